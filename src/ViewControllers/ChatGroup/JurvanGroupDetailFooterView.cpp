/*
 * Lays out the footer's controls once, at construction, from a ready-made
 * GroupDetailRules::Footer. The quit button and the status label are created only when that value
 * asks for them, so their accessors can return null.
 */
#include "ViewControllers/ChatGroup/JurvanGroupDetailFooterView.h"

#include "Core/Skins/SkinColor.h"
#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/Label.h"

namespace {

constexpr qreal kGroupFooterCornerRadius = 2.5;
constexpr qreal kGroupFooterStatusFontSize = 12;

} // namespace

JurvanGroupDetailFooterView::JurvanGroupDetailFooterView(const QRectF &frame, const GroupDetailRules::Footer &footer,
                                                         QWidget *parent)
    : pf::View(frame, parent)
{
    m_primaryButton = makeButton(kPrimaryTop, footer.primaryTitle, SkinPalette::f);
    if (footer.offersQuit)
        m_quitButton = makeButton(kQuitTop, GroupDetailRules::QuitText, SkinPalette::e);
    if (!footer.statusText.isEmpty()) {
        // Starts where the primary button ends (30 + 45 = 75) and takes the remaining height: a
        // footer 110 high leaves 35 for the label.
        m_statusLabel = new pf::Label(QRectF(0, kStatusTop, frame.width(), frame.height() - kStatusTop), this);
        m_statusLabel->setTextAlignment(pf::TextAlignment::Center);
        m_statusLabel->setFont(pf::Font::system(kGroupFooterStatusFontSize));
        m_statusLabel->setTextColor(skinColor(SkinPalette::b));
        m_statusLabel->setNumberOfLines(1);
        m_statusLabel->setText(footer.statusText);
    }
}

pf::Button *JurvanGroupDetailFooterView::makeButton(qreal top, const QString &title, const QString &colorKey)
{
    // The margin is taken off both sides, so a 320 wide footer gets buttons 300 wide. The view is
    // their parent and owns them.
    auto *button = new pf::Button(QRectF(kButtonLeft, top, frame().width() - 2 * kButtonLeft, kButtonHeight), this);
    button->setBackgroundColor(skinColor(colorKey));
    button->setCornerRadius(kGroupFooterCornerRadius);
    button->setClipsToBounds(true);
    button->setTitle(title);
    return button;
}
