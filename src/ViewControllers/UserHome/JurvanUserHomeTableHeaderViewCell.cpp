/*
 * Lays out one line of the header as two labels side by side, a text and a detail. The static
 * functions hold the arithmetic: sizeFor gives the size the line asks for, and widthsFor shares
 * out the width it really gets. Both round the label sizes up first, so that measuring and layout
 * agree.
 */
#include "ViewControllers/UserHome/JurvanUserHomeTableHeaderViewCell.h"

#include "Core/Model/SkinPalette.h"
#include "Core/Skins/JurvanSDSkinManager.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Screen.h"
#include "UICommon/Labels/JurvanTagLabel.h"
#include "UIUtils/Drawing/PointRounding.h"

#include <algorithm>

namespace {

pf::Label *makeLineLabel(JurvanUserHomeTableHeaderViewCell::Kind kind, bool detail)
{
    // The level line's detail is a tag with its own look, so it returns before the plain line
    // style is applied.
    if (detail && kind == JurvanUserHomeTableHeaderViewCell::Kind::Level)
        return new JurvanTagLabel;
    auto *label = new pf::Label;
    label->setBackgroundColor(QColor());
    label->setFont(pf::Font::boldSystem(12));
    label->setTextColor(JurvanSDSkinManager::sharedInstance().getSkinColor(SkinPalette::b));
    return label;
}

} // namespace

// Only the wider label is cut; the narrower keeps its full width. With a line of 100, a text of 80
// and a detail of 30, the text gets 70 less kGap. The cut stops at 0 when the other label fills
// the line.
JurvanUserHomeTableHeaderViewCell::Widths JurvanUserHomeTableHeaderViewCell::widthsFor(qreal lineWidth, qreal textWidth,
                                                                                        qreal detailWidth)
{
    textWidth = PointRounding::up(textWidth);
    detailWidth = PointRounding::up(detailWidth);
    // A tie cuts the detail, as the text is the line's subject.
    if (textWidth > detailWidth)
        return {std::min(textWidth, std::max<qreal>(0, lineWidth - detailWidth - kGap)), detailWidth};
    return {textWidth, std::min(detailWidth, std::max<qreal>(0, lineWidth - textWidth - kGap))};
}

QSizeF JurvanUserHomeTableHeaderViewCell::sizeFor(qreal width, const QSizeF &text, const QSizeF &detail)
{
    const QSizeF roundedText = PointRounding::up(text);
    const QSizeF roundedDetail = PointRounding::up(detail);
    // The gap counts even when the detail is empty, just as layoutSubviews reserves it.
    return QSizeF(std::min(width, roundedText.width() + kGap + roundedDetail.width()),
                  std::max(roundedText.height(), roundedDetail.height()));
}

JurvanUserHomeTableHeaderViewCell::JurvanUserHomeTableHeaderViewCell(Kind kind, QWidget *parent)
    : pf::View(parent), m_kind(kind), m_textLabel(makeLineLabel(kind, false)), m_detailTextLabel(makeLineLabel(kind, true))
{
    addSubview(m_textLabel);
    addSubview(m_detailTextLabel);
}

QSizeF JurvanUserHomeTableHeaderViewCell::sizeThatFits(const QSizeF &size) const
{
    // A width of zero or less means no limit was given, and the screen's width stands in.
    const qreal width = size.width() > 0 ? size.width() : pf::Screen::main().applicationFrame().width();
    return sizeFor(width, m_textLabel->sizeThatFits(QSizeF()), m_detailTextLabel->sizeThatFits(QSizeF()));
}

void JurvanUserHomeTableHeaderViewCell::layoutSubviews()
{
    const QSizeF area = bounds().size();
    const QSizeF text = PointRounding::up(m_textLabel->sizeThatFits(area));
    const QSizeF detail = PointRounding::up(m_detailTextLabel->sizeThatFits(area));
    const Widths widths = widthsFor(area.width(), text.width(), detail.width());
    m_textLabel->setFrame(QRectF(0, (area.height() - text.height()) / 2, widths.text, text.height()));
    m_detailTextLabel->setFrame(
        QRectF(widths.text + kGap, (area.height() - detail.height()) / 2, widths.detail, detail.height()));
}
