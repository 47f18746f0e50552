/*
 * Shows a one-line title above a detail text that is either cut to kCollapsedLines or shown whole.
 * The setters fill the two labels and ask for a new layout. Measuring and layout both rely on
 * titleSize and detailSize, so the reported height and the label frames agree.
 */
#include "ViewControllers/CommercialStreet/EssenceContentInfoCellView.h"

#include "Core/Model/SkinPalette.h"
#include "Core/Skins/SkinColor.h"
#include "Platform/UI/Controls/Font.h"
#include "UICategories/JurvanSeparator.h"
#include "UICommon/RichText/RLBAttributedLabel.h"
#include "UIUtils/Drawing/PointRounding.h"
#include "UIUtils/Text/ParagraphStyle.h"

#include <limits>

namespace {

constexpr qreal kContentLineSpacing = 5;
// Measuring with no height limit leaves the label's line count as the only thing that shortens the
// text.
constexpr qreal kUnbounded = std::numeric_limits<qreal>::max();

// Takes its own copy, so the caller's text stays unchanged, and spreads the spacing and tail
// truncation over the full length.
AttributedText styled(AttributedText text)
{
    ParagraphStyle style;
    style.lineSpacing = kContentLineSpacing;
    style.lineBreakMode = pf::LineBreakMode::TruncateTail;
    text.addAttribute(AttributedText::ParagraphStyleAttribute, QVariant::fromValue(style), 0, text.length());
    return text;
}

} // namespace

EssenceContentInfoCellView::EssenceContentInfoCellView(const QRectF &frame, QWidget *parent)
    : JurvanCellView(frame, parent)
{
    // sizeThatFits takes the side insets off the width but adds none to the height, so a top or
    // bottom inset set here would have to be added there too.
    setContentInsets(QMarginsF());
    setBetweenTextLabelsGap(kTitleToDetailGap);
    topSeparator()->setHidden(true);
    bottomSeparator()->setHidden(true);
    textLabel()->setTextColor(skinColor(SkinPalette::a));
    textLabel()->setFont(pf::Font::system(14));
    textLabel()->setNumberOfLines(1);
    detailTextLabel()->setTextColor(skinColor(SkinPalette::b));
    detailTextLabel()->setFont(pf::Font::system(12));
    detailTextLabel()->setNumberOfLines(kCollapsedLines);
    detailTextLabel()->setLineBreakMode(pf::LineBreakMode::TruncateTail);
}

void EssenceContentInfoCellView::setShowsFullContent(bool shows)
{
    if (shows == m_showsFullContent)
        return;
    m_showsFullContent = shows;
    // Zero lifts the line limit.
    detailTextLabel()->setNumberOfLines(shows ? 0 : kCollapsedLines);
    setNeedsLayout();
}

void EssenceContentInfoCellView::setTitle(const QString &title)
{
    textLabel()->setText(title);
    setNeedsLayout();
}

void EssenceContentInfoCellView::setContent(const QString &content)
{
    detailTextLabel()->setTextAfterInheritingLabelAttributesAndConfiguringWithBlock(
        content.isNull() ? QString(QLatin1String("")) : content, styled);
    setNeedsLayout();
}

void EssenceContentInfoCellView::setAttributedContent(const std::optional<AttributedText> &content)
{
    // Missing content clears the label, so a reused view does not keep the earlier text.
    detailTextLabel()->setText(content ? styled(*content) : AttributedText());
    setNeedsLayout();
}

bool EssenceContentInfoCellView::hasText() const
{
    return !textLabel()->text().isEmpty() || !detailTextLabel()->text().isEmpty();
}

QSizeF EssenceContentInfoCellView::titleSize(qreal width) const
{
    // An empty label counts as zero height, which also removes the gap between title and detail.
    if (textLabel()->text().isEmpty())
        return QSizeF(0, 0);
    const QSizeF natural = PointRounding::up(textLabel()->sizeThatFits(QSizeF(width, kUnbounded)));
    // Rounding up can push the width past the space available, so it is capped again.
    return QSizeF(qMin(natural.width(), width), natural.height());
}

QSizeF EssenceContentInfoCellView::detailSize(qreal width) const
{
    if (detailTextLabel()->text().isEmpty())
        return QSizeF(0, 0);
    const QSizeF natural = PointRounding::up(detailTextLabel()->sizeThatFits(QSizeF(width, kUnbounded)));
    return QSizeF(qMin(natural.width(), width), natural.height());
}

bool EssenceContentInfoCellView::hasMoreContentInSize(const QSizeF &size) const
{
    const qreal width = fittingWidth(size.width()) - contentInsets().left() - contentInsets().right();
    auto *detail = detailTextLabel();
    const int lines = detail->numberOfLines();
    const qreal shown = detailSize(width).height();
    // Lifts the line limit just long enough to measure the whole text, then puts the old one back,
    // so the label ends as it began. Heights of 34 shown and 85 whole give true; an already
    // expanded text gives equal heights and so false.
    detail->setNumberOfLines(0);
    const qreal whole = detailSize(width).height();
    detail->setNumberOfLines(lines);
    return shown < whole;
}

QSizeF EssenceContentInfoCellView::sizeThatFits(const QSizeF &size) const
{
    const qreal width = fittingWidth(size.width());
    // Without any text the view keeps its width but takes no height.
    if (!hasText())
        return QSizeF(width, 0);
    const qreal inner = width - contentInsets().left() - contentInsets().right();
    const qreal title = titleSize(inner).height();
    const qreal detail = detailSize(inner).height();
    // The gap counts only between two visible texts: a title of 17 alone gives 17, and with a
    // detail of 34 it gives 51 plus the gap.
    const qreal gap = title > 0 && detail > 0 ? kTitleToDetailGap : 0;
    return QSizeF(width, title + gap + detail);
}

void EssenceContentInfoCellView::layoutSubviews()
{
    JurvanCellView::layoutSubviews();
    const QRectF content = contentRect();
    const QSizeF title = titleSize(content.width());
    textLabel()->setFrame(QRectF(content.topLeft(), title));
    const QSizeF detail = detailSize(content.width());
    // Must follow the same gap rule as sizeThatFits, or the detail would run past the measured
    // height.
    const qreal gap = title.height() > 0 && detail.height() > 0 ? kTitleToDetailGap : 0;
    detailTextLabel()->setFrame(QRectF(QPointF(content.left(), content.top() + title.height() + gap), detail));
}
