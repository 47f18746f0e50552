/*
 * Lays out a text row whose label and hairline are built once in the constructor and placed from
 * the row's bounds and insets on a layout pass. Subclasses build on that layout by changing the
 * label's line count, answering another height from sizeThatFits, or adding a view of their own.
 * Text is set through the label itself, and an empty text leaves the label with an empty frame.
 */
#include "ViewControllers/Coupon/JurvanCouponDetailCell.h"

#include "Core/Model/SkinPalette.h"
#include "Core/Skins/SkinColor.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Screen.h"
#include "UICommon/RichText/RLBAttributedLabel.h"

#include <cmath>

namespace {

constexpr qreal kDetailCellHairline = 0.5;

} // namespace

JurvanCouponDetailCell::JurvanCouponDetailCell(const QRectF &frame, QWidget *parent)
    : pf::View(frame, parent), m_textLabel(new RLBAttributedLabel), m_separator(new pf::View)
{
    setBackgroundColor(Qt::white);
    setClipsToBounds(true);
    m_textLabel->setBackgroundColor(backgroundColor());
    m_textLabel->setFont(pf::Font::boldSystem(17));
    m_textLabel->setTextColor(skinColor(SkinPalette::a));
    addSubview(m_textLabel);
    m_separator->setBackgroundColor(skinColor(SkinPalette::k));
    addSubview(m_separator);
}

// A width of zero or less counts as not given.
qreal JurvanCouponDetailCell::widthOrScreen(const QSizeF &size)
{
    return size.width() > 0 ? size.width() : pf::Screen::main().applicationFrame().width();
}

bool JurvanCouponDetailCell::hasText() const
{
    return !m_textLabel->attributedText().string().isEmpty();
}

QSizeF JurvanCouponDetailCell::sizeThatFits(const QSizeF &size) const
{
    return QSizeF(widthOrScreen(size), kHeight);
}

void JurvanCouponDetailCell::layoutSubviews()
{
    const QRectF content = bounds().marginsRemoved(m_textInset);
    QRectF label;
    if (hasText()) {
        const QSizeF measured = m_textLabel->sizeThatFits(QSizeF(content.width(), 0));
        // A one-line label takes the font's line height, whatever the text measured; other line
        // counts take the measured height. In a 45 point row the insets leave 19, so a 21 point
        // line starts at 13 + (19 - 21) / 2 = 12 and is still centred.
        const qreal height = m_textLabel->numberOfLines() == 1 ? std::ceil(pf::Font::lineHeight(m_textLabel->font()))
                                                               : std::ceil(measured.height());
        label = QRectF(content.left(), content.top() + (content.height() - height) / 2,
                       std::ceil(qMin(measured.width(), content.width())), height);
    }
    if (m_textLabel->frame() != label)
        m_textLabel->setFrame(label);
    const QRectF line(m_textInset.left(), bounds().height() - kDetailCellHairline, bounds().width() - m_textInset.left(),
                      kDetailCellHairline);
    if (m_separator->frame() != line)
        m_separator->setFrame(line);
}
