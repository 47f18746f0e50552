/*
 * Stacks a main text over a detail text, each wrapped to the view's width and limited to its own
 * number of lines. sizeThatFits() measures both and remembers the sizes, and layoutSubviews()
 * places the labels from those sizes without measuring again. After a change of text, line limit
 * or width, sizeThatFits() must therefore run before the layout.
 */
#include "ViewControllers/Secondhand/JurvanTextPreviewView.h"

#include "Core/Skins/SkinColor.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/Controls/TextLayoutCache.h"
#include "ViewControllers/FeedCommon/FeedGeometry.h"
#include "ViewControllers/FeedCommon/FeedScreenMetrics.h"

namespace {

pf::Label *previewLabel(pf::View *parent, const QString &colour, qreal fontSize)
{
    auto *label = new pf::Label(parent);
    label->setTextColor(skinColor(colour));
    label->setFont(pf::Font::system(fontSize));
    label->setNumberOfLines(0);
    label->setBackgroundColor(Qt::transparent);
    return label;
}

} // namespace

JurvanTextPreviewView::JurvanTextPreviewView(const QRectF &frame, QWidget *parent)
    : pf::View(frame, parent),
      m_textLabel(previewLabel(this, SkinPalette::a, 18)),
      m_detailTextLabel(previewLabel(this, SkinPalette::b, 15))
{
    pf::View::setBackgroundColor(Qt::transparent);
    setClipsToBounds(true);
}

// The result has the full width asked for, not that of the longest line, and is zero in both
// directions for a text that takes no height.
QSizeF JurvanTextPreviewView::measured(const pf::Label *label, quint64 lines, qreal width)
{
    if (label->text().isEmpty())
        return QSizeF(0, 0);
    // The layout the label draws its lines from when the frame holds them, so the text is laid
    // out once for both.
    const pf::TextLayout::Options options{label->font(), int(lines), label->lineBreakMode()};
    const qreal height = FeedGeometry::ceilPoint(pf::TextLayoutCache::layout(label->text(), options, width)->size().height());
    return height > 0 ? QSizeF(width, height) : QSizeF(0, 0);
}

QSizeF JurvanTextPreviewView::sizeThatFits(const QSizeF &size) const
{
    const qreal w = size.width() > 0 ? size.width() : FeedScreenMetrics::screenWidth();
    // Kept although the method is const, because layoutSubviews() depends on these two sizes.
    m_textSize = measured(m_textLabel, m_maxLinesOfText, w);
    m_detailSize = measured(m_detailTextLabel, m_maxLinesOfDetail, w);
    const qreal t = m_textSize.height();
    const qreal d = m_detailSize.height();
    // The gap counts only between two texts: heights 44 and 18 give 62 plus the gap, while 44 and
    // 0 give just 44.
    return QSizeF(w, t + d + (t > 0 && d > 0 ? kGap : 0));
}

void JurvanTextPreviewView::layoutSubviews()
{
    FeedGeometry::setFrame(m_textLabel, m_textSize.isEmpty() ? QRectF() : QRectF(QPointF(0, 0), m_textSize));
    // Without a main text the detail moves up to the top edge, matching the height reported by
    // sizeThatFits().
    const qreal y = m_textSize.height() > 0 ? m_textSize.height() + kGap : 0;
    FeedGeometry::setFrame(m_detailTextLabel, m_detailSize.isEmpty() ? QRectF() : QRectF(QPointF(0, y), m_detailSize));
}

// The labels take the colour too, so they do not stand out against the view.
void JurvanTextPreviewView::setBackgroundColor(const QColor &color)
{
    pf::View::setBackgroundColor(color);
    m_textLabel->setBackgroundColor(color);
    m_detailTextLabel->setBackgroundColor(color);
}
