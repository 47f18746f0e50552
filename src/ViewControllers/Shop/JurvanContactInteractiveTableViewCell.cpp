/*
 * Lays out a line of up to three labels above up to two buttons, from the texts and titles set at
 * that moment. Placement runs left to right and then down: the hint, the text after it, the detail
 * after the last of these, and the buttons below the resulting line. heightWithHasText gives the
 * row height without a cell, so its two flags must match what the cell will show.
 */
#include "ViewControllers/Shop/JurvanContactInteractiveTableViewCell.h"

#include "Core/Model/SkinPalette.h"
#include "Core/Skins/SkinColor.h"
#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/Label.h"
#include "UIUtils/Drawing/PointRounding.h"

#include <algorithm>
#include <cmath>

namespace {

pf::Label *contactLabel(qreal fontSize, const QString &skinKey)
{
    auto *label = new pf::Label;
    label->setFont(pf::Font::system(fontSize));
    label->setTextColor(skinColor(skinKey));
    return label;
}

pf::Button *contactButton(const QString &skinKey)
{
    auto *button = new pf::Button(pf::Button::Type::Custom);
    button->setBackgroundColor(skinColor(skinKey));
    button->titleLabel()->setFont(pf::Font::system(13));
    return button;
}

qreal contactLineHeight(const pf::Label *label)
{
    return PointRounding::up(pf::Font::lineHeight(label->font()));
}

QSizeF contactTextSize(const pf::Label *label)
{
    // No row width is passed in, so layoutSubviews has to cap the width itself.
    return PointRounding::up(label->sizeThatFits(QSizeF()));
}

} // namespace

JurvanContactInteractiveTableViewCell::JurvanContactInteractiveTableViewCell(const QString &reuseIdentifier)
    : pf::TableViewCell(reuseIdentifier), m_hintLabel(contactLabel(15, SkinPalette::b)),
      m_textLabel(contactLabel(15, SkinPalette::a)), m_detailTextLabel(contactLabel(13, SkinPalette::b)),
      m_leftButton(contactButton(SkinPalette::f)), m_rightButton(contactButton(SkinPalette::d))
{
    setSelectionStyle(SelectionStyle::None);
    // The list's type is spelled out because labels and buttons have different pointer types and
    // no common one would be deduced.
    for (pf::View *part : std::initializer_list<pf::View *>{m_hintLabel, m_textLabel, m_detailTextLabel,
                                                            m_leftButton, m_rightButton})
        contentView()->addSubview(part);
}

void JurvanContactInteractiveTableViewCell::setTextInset(const QMarginsF &inset)
{
    m_textInset = inset;
    setNeedsLayout();
}

qreal JurvanContactInteractiveTableViewCell::heightWithHasText(bool hasText, bool hasButton, const QMarginsF &textInset)
{
    if (!hasText && !hasButton)
        return 0;
    qreal height = textInset.top();
    if (hasText)
        height += PointRounding::up(pf::Font::lineHeight(pf::Font::system(15))) + (hasButton ? kTextButtonGap : 0);
    if (hasButton)
        height += kButtonHeight;
    return height + textInset.bottom();
}

void JurvanContactInteractiveTableViewCell::setBackgroundColor(const QColor &color)
{
    pf::TableViewCell::setBackgroundColor(color);
    for (pf::Label *label : {m_hintLabel.data(), m_textLabel.data(), m_detailTextLabel.data()})
        label->setBackgroundColor(color);
}

QRectF JurvanContactInteractiveTableViewCell::buttonFrame(const pf::Button *button, qreal x, qreal y) const
{
    // A button without a normal title gets an empty frame. It takes no room, and an empty
    // rectangle never intersects, so the other button keeps its full width.
    if (button->title(pf::Control::Normal).isEmpty())
        return QRectF();
    return QRectF(x, y, kButtonWidth, kButtonHeight);
}

void JurvanContactInteractiveTableViewCell::layoutSubviews()
{
    pf::TableViewCell::layoutSubviews();
    const qreal left = m_textInset.left();
    const qreal top = m_textInset.top();
    const qreal w = contentView()->bounds().width() - left - m_textInset.right();

    QRectF hint;
    if (!m_hintLabel->text().isEmpty()) {
        const QSizeF size = contactTextSize(m_hintLabel);
        hint = QRectF(left, top, std::min(size.width(), w), size.height());
    }
    m_hintLabel->setFrame(hint);

    QRectF text;
    if (!m_textLabel->text().isEmpty()) {
        const QSizeF size = contactTextSize(m_textLabel);
        const QPointF origin = hint.isEmpty() ? QPointF(left, top) : QPointF(hint.right(), hint.top());
        // The text gets what the hint leaves: with w = 290 and a hint 60 wide, at most 230.
        text = QRectF(origin, QSizeF(std::min(size.width(), w - hint.width()), size.height()));
    }
    m_textLabel->setFrame(text);

    QRectF detail;
    if (!m_detailTextLabel->text().isEmpty()) {
        const QSizeF size = contactTextSize(m_detailTextLabel);
        // The detail follows the text if there is one, otherwise the hint; with neither it starts
        // the line itself.
        const QRectF anchor = !text.isEmpty() ? text : hint;
        if (anchor.isEmpty()) {
            detail = QRectF(left, top, std::min(size.width(), w), size.height());
        } else {
            // On the first line's baseline area, after the anchor.
            const qreal width = std::max<qreal>(0, std::min(size.width(), w - anchor.right()));
            detail = QRectF(anchor.right(), top + contactLineHeight(m_textLabel) - size.height(), width, size.height());
        }
    }
    m_detailTextLabel->setFrame(detail);

    qreal line = std::max(hint.height(), text.height());
    // A detail standing alone still counts as a full line of the main text's font, in keeping with
    // heightWithHasText, which knows only that one line height.
    if (line == 0 && !detail.isEmpty())
        line = contactLineHeight(m_textLabel);
    // The gap is added only under a line, so buttons without text start right at the top inset.
    if (line != 0)
        line += kTextButtonGap;
    const qreal y = top + line;
    QRectF leftFrame = buttonFrame(m_leftButton, left, y);
    QRectF rightFrame = buttonFrame(m_rightButton, left + w - kButtonWidth, y);
    // At a width of 320 with the default insets, w is 290 and the buttons span 15–155 and 165–305,
    // so they stay. At 300, w is 270 and they would overlap; each becomes floor(260 / 2) = 130
    // wide, at 15–145 and 155–285.
    if (leftFrame.intersects(rightFrame)) {
        const qreal half = std::floor((w - kButtonsGap) / 2);
        leftFrame.setWidth(half);
        rightFrame = QRectF(left + w - half, y, half, kButtonHeight);
    }
    for (auto [button, frame] : {std::pair{m_leftButton.data(), leftFrame}, std::pair{m_rightButton.data(), rightFrame}}) {
        button->setFrame(frame);
        // Half the height gives fully rounded ends, 15 for a 30-point button and 0 for an empty
        // frame.
        button->setCornerRadius(frame.height() / 2);
        button->setClipsToBounds(true);
    }
}
