#include "ViewControllers/UserHome/JurvanUserHomeTableHeaderView.h"

#include "Core/Model/JurvanUser.h"
#include "Core/Model/JurvanUserScore.h"
#include "Core/Model/SkinPalette.h"
#include "Core/Skins/JurvanSDSkinManager.h"
#include "Core/Skins/UIImageThemes.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/Screen.h"
#include "UICategories/UIImageViewExtensions.h"
#include "UICommon/Labels/JurvanTagLabel.h"

#include <cmath>
#include <limits>

namespace {

constexpr qreal kInsetTopBottom = 10;
constexpr qreal kInsetSideWithAccessory = 31;
constexpr qreal kLineGap = 9;
constexpr qreal kLinesTop = 8;
constexpr qreal kDescriptionTop = 6;
constexpr QSizeF kAccessorySize(11, 17);

QSizeF roundedUp(const QSizeF &size)
{
    return QSizeF(std::ceil(float(size.width())), std::ceil(float(size.height())));
}

} // namespace

JurvanUserHomeTableHeaderView::JurvanUserHomeTableHeaderView(QWidget *parent)
    : pf::View(QRectF(), parent),
      m_contentView(new pf::View),
      m_imageView(new pf::ImageView),
      m_accessoryImageView(new pf::ImageView),
      m_levelText(new pf::Label),
      m_levelTag(new JurvanTagLabel),
      m_textLabel(new pf::Label)
{
    setClipsToBounds(true);
    auto &skins = JurvanSDSkinManager::sharedInstance();
    m_imageView->setContentMode(pf::ImageView::ContentMode::ScaleAspectFill);
    m_imageView->setCornerRadius(kAvatarSide / 2);
    m_imageView->setClipsToBounds(true);
    m_accessoryImageView->setImage(UIImageThemes::imageWithCurrentThemeNamed(QStringLiteral("icon_accessory_disclosure_indicator_dark")));
    m_levelText->setFont(pf::Font::boldSystem(12));
    m_levelText->setTextColor(skins.getSkinColor(SkinPalette::b));
    m_textLabel->setFont(pf::Font::system(12));
    m_textLabel->setTextColor(skins.getSkinColor(SkinPalette::a));
    m_textLabel->setNumberOfLines(2);
    m_textLabel->setTextAlignment(pf::TextAlignment::Center);
    addSubview(m_accessoryImageView);
    addSubview(m_contentView);
    for (pf::View *part : std::initializer_list<pf::View *>{m_imageView, m_levelText, m_levelTag, m_textLabel})
        m_contentView->addSubview(part);
}

void JurvanUserHomeTableHeaderView::setUser(const std::shared_ptr<JurvanUser> &user,
                                            const std::shared_ptr<JurvanUserScore> &userScore,
                                            const QString &levelHintText)
{
    m_user = user;
    m_userScore = userScore;
    UIImageViewExtensions::setImage(m_imageView, user ? user->userAvatar : QString(), 0, 0);
    m_levelText->setText(!levelHintText.isEmpty() ? levelHintText : (user ? user->userName : QString()));
    m_levelTag->setText(QStringLiteral("Lv.%1").arg(user ? user->level : 0));
    m_textLabel->setText(user ? user->desc : QString());
    sizeToFit();
    setNeedsLayout();
}

qreal JurvanUserHomeTableHeaderView::contentWidth() const
{
    return pf::Screen::main().applicationFrame().width() - 2 * kInsetSideWithAccessory;
}

// The name is cut so that the tag and the gap before it still fit.
QSizeF JurvanUserHomeTableHeaderView::levelLineSize(qreal width) const
{
    const QSizeF text = roundedUp(m_levelText->sizeThatFits(QSizeF()));
    const QSizeF tag = roundedUp(m_levelTag->sizeThatFits(QSizeF()));
    const qreal textWidth = std::min(text.width(), std::max<qreal>(0, width - tag.width() - kLineGap));
    return QSizeF(textWidth + kLineGap + tag.width(), std::max(text.height(), tag.height()));
}

qreal JurvanUserHomeTableHeaderView::descriptionHeight(qreal width) const
{
    if (m_textLabel->text().isEmpty())
        return 0;
    return roundedUp(m_textLabel->sizeThatFits(QSizeF(width, std::numeric_limits<qreal>::max()))).height();
}

QSizeF JurvanUserHomeTableHeaderView::sizeThatFits(const QSizeF &) const
{
    if (!m_user)
        return QSizeF();
    const qreal width = contentWidth();
    qreal height = kInsetTopBottom + kAvatarSide + kLinesTop + levelLineSize(width).height();
    if (const qreal description = descriptionHeight(width); description > 0)
        height += kDescriptionTop + description;
    return QSizeF(pf::Screen::main().applicationFrame().width(), height + kInsetTopBottom);
}

void JurvanUserHomeTableHeaderView::layoutSubviews()
{
    const QRectF area = bounds();
    m_accessoryImageView->setFrame(QRectF(QPointF(area.width() - 26, (area.height() - kAccessorySize.height()) / 2), kAccessorySize));
    m_contentView->setFrame(area.marginsRemoved(QMarginsF(kInsetSideWithAccessory, kInsetTopBottom, kInsetSideWithAccessory, kInsetTopBottom)));
    const qreal width = m_contentView->bounds().width();
    m_imageView->setFrame(QRectF((width - kAvatarSide) / 2, 0, kAvatarSide, kAvatarSide));

    const QSizeF line = levelLineSize(width);
    const qreal lineTop = kAvatarSide + kLinesTop;
    const qreal tagWidth = std::ceil(float(m_levelTag->sizeThatFits(QSizeF()).width()));
    const qreal left = (width - line.width()) / 2;
    const qreal textWidth = line.width() - kLineGap - tagWidth;
    m_levelText->setFrame(QRectF(left, lineTop, textWidth, line.height()));
    m_levelTag->setFrame(QRectF(left + textWidth + kLineGap, lineTop, tagWidth, line.height()));

    const qreal description = descriptionHeight(width);
    m_textLabel->setFrame(description > 0 ? QRectF(0, lineTop + line.height() + kDescriptionTop, width, description) : QRectF());
}
