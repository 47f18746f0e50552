/*
 * Builds the whole bar in the constructor: the children get fixed frames and are then coloured,
 * filled and tagged from the skin current at that moment. This code follows no later skin change
 * or resize. Button actions are not connected here; the accessors hand the buttons out for that.
 */
#include "ViewControllers/Article/ArticleDetail/ArticleTopBar.h"

#include "Core/Model/SkinPalette.h"
#include "Core/Skins/JurvanSDSkinManager.h"
#include "Core/Skins/UIImageThemes.h"
#include "Core/Utilities/UtilHelper.h"
#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/Label.h"

// The fixed frames suit a bar 320 wide: the title spans 80 to 240, so its middle is at 160, and
// the font button ends at 276 + 44 = 320. Each starts at 20 and is 44 high, which ends at kHeight.
ArticleTopBar::ArticleTopBar(qreal width, QWidget *parent)
    : pf::View(QRectF(0, 0, width, kHeight), parent),
      m_titleLabel(new pf::Label(QRectF(80, 20, 160, 44), this)),
      m_backButton(new pf::Button(QRectF(12, 20, 64, 44), this)),
      m_fontButton(new pf::Button(QRectF(276, 20, 44, 44), this))
{
    auto &skins = JurvanSDSkinManager::sharedInstance();
    setBackgroundColor(skins.getSkinColor(SkinPalette::m, 0.9f));
    setUserInteractionEnabled(true);
    // Starts at 63.5 and is 0.5 high, so its lower edge meets the bar's at 64.
    auto *line = new pf::View(QRectF(0, 63.5, 320, 0.5), this);
    line->setBackgroundColor(skins.getSkinColor(SkinPalette::k));

    m_titleLabel->setTextAlignment(pf::TextAlignment::Center);
    m_titleLabel->setBackgroundColor(Qt::transparent);
    m_titleLabel->setFont(pf::Font::system(16));
    m_titleLabel->setTextColor(skins.getSkinColor(SkinPalette::a));
    m_titleLabel->setText(UtilHelper::currentAppSoftName());
    m_titleLabel->setTag(TitleLabelTag);

    m_backButton->setBackgroundColor(Qt::transparent);
    m_backButton->setContentHorizontalAlignment(pf::Control::HorizontalAlignment::Left);
    m_backButton->setImage(UIImageThemes::imageWithCurrentThemeNamed(QStringLiteral("image_button_back_navi_article")));

    m_fontButton->setTag(FontButtonTag);
    // Nothing in this class enables it again; that is left to the holder of fontButton().
    m_fontButton->setEnabled(false);
    m_fontButton->setImage(UIImageThemes::imageWithCurrentThemeNamed(QStringLiteral("image_button_font.png")));
    m_fontButton->setImage(UIImageThemes::imageWithCurrentThemeNamed(QStringLiteral("image_button_highlight_font.png")),
                           pf::Control::Highlighted);
}
