/*
 * Offers three font sizes as buttons and colours the chosen one. The button's tag ties it
 * together: it is the index into kChoices, and fontSizeToTag and tagToFontSize translate between
 * tag and size. Both setFontSize and a tap go through setSelectedButtonWithFontSize, but only the
 * tap writes to the settings.
 */
#include "ViewControllers/Shared/SettingsRows/JVSDFontSizeView.h"

#include "Core/Config/PerAppSettings.h"
#include "Core/Skins/JurvanSDSkinManager.h"
#include "Core/Skins/SkinColor.h"
#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/Label.h"

namespace {

struct Choice
{
    const char16_t *title;
    qint64 size;
};
// The position in this table is the button's tag, so its order must agree with the numbers in
// fontSizeToTag.
constexpr Choice kChoices[] = {{u"小", 14}, {u"中", 16}, {u"大", 20}};
constexpr int kMiddleTag = 1;

} // namespace

JVSDFontSizeView::JVSDFontSizeView(const QRectF &frame, QWidget *parent) : pf::View(frame, parent)
{
    for (int tag = 0; tag < 3; ++tag) {
        // The buttons start at 0, 65 and 130, with 10 points between them, and the last ends at
        // 185. The top is worked out once from the frame passed in: a height of 45 gives 5.
        auto *button = new pf::Button(QRectF(65 * tag, (frame.height() - 35) / 2, 55, 35), this);
        button->setTag(tag);
        button->setTitle(QString::fromUtf16(kChoices[tag].title));
        button->titleLabel()->setFont(pf::Font::system(qreal(kChoices[tag].size)));
        button->titleLabel()->setShadowOffset(QSizeF(0, 1));
        button->setTitleColor(skinColor(SkinPalette::c));
        button->addTarget(this, pf::Control::TouchUpInside,
                          [this, button](pf::Control *) { fontSizeButtonTapped(button); });
        m_buttons << button;
    }
}

int JVSDFontSizeView::fontSizeToTag(qint64 fontSize)
{
    if (fontSize == 14)
        return 0;
    if (fontSize == 20)
        return 2;
    // A size that has no button, such as 18, selects the middle one.
    return kMiddleTag;
}

qint64 JVSDFontSizeView::tagToFontSize(int tag)
{
    // The range check keeps a foreign tag from reading outside the table.
    return tag >= 0 && tag < 3 ? kChoices[tag].size : kChoices[kMiddleTag].size;
}

void JVSDFontSizeView::setFontSize(qint64 fontSize)
{
    // m_fontSize starts at 0, so a first real size gets past this check and colours its button.
    if (fontSize == m_fontSize)
        return;
    m_fontSize = fontSize;
    setSelectedButtonWithFontSize(fontSize);
}

void JVSDFontSizeView::setSelectedButtonWithFontSize(qint64 fontSize)
{
    const int chosen = fontSizeToTag(fontSize);
    // All buttons are recoloured, which also takes the highlight off the one chosen before.
    for (pf::Button *button : m_buttons)
        button->setTitleColor(skinColor(button->tag() == chosen ? SkinPalette::a : SkinPalette::c));
}

void JVSDFontSizeView::fontSizeButtonTapped(pf::Button *button)
{
    const qint64 size = tagToFontSize(button->tag());
    setSelectedButtonWithFontSize(size);
    PerAppSettings::setArticleFontSize(size);
}
