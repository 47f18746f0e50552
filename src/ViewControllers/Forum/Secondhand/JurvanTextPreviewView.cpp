/*
 * Measures and draws a title above an abstract in two passes. sizeThatFits runs both texts through
 * the kept layouts, hands each label the lines it was measured with and stores the two sizes;
 * layoutSubviews then only turns those sizes into frames. A change of text, font or line limit
 * therefore needs a new measurement before the next layout, or the old sizes place the labels.
 */
#include "ViewControllers/Forum/Secondhand/JurvanTextPreviewView.h"

#include "Core/Skins/SkinColor.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/Controls/TextLayoutCache.h"
#include "UICommon/CellCache/JurvanCellHelper.h"
#include "ViewControllers/Forum/ForumPostTextLabel.h"
#include "ViewControllers/Shared/FeedCommon/FeedGeometry.h"
#include "ViewControllers/Shared/FeedCommon/FeedScreenMetrics.h"

#include <QVariant>

namespace {

using Layout = std::shared_ptr<const pf::TextLayout>;

ForumPostTextLabel *previewLabel(pf::View *parent, const QString &colour, qreal fontSize)
{
    auto *label = new ForumPostTextLabel(parent);
    label->setTextColor(skinColor(colour));
    label->setFont(pf::Font::system(fontSize));
    // The label itself sets no limit: the cut to a number of lines comes with the layout that
    // measured() hands over.
    label->setNumberOfLines(0);
    label->setBackgroundColor(Qt::transparent);
    return label;
}

// The shared layout cache keeps the last few hundred texts and a feed shows more: the lines are
// kept with the cell caches, so a row shown long after it was measured lays nothing out again.
Layout keptLayout(const QString &text, const pf::TextLayout::Options &options, qreal width)
{
    // The break mode and the font's family are not part of the key, so a hit is used only once
    // serves() has accepted it for this text, these options and this width. Otherwise the new
    // layout replaces it under the same key.
    const QString key = QStringLiteral("JurvanTextPreviewView+%1+%2+%3+")
                            .arg(pf::Font::size(options.font))
                            .arg(options.maxLines)
                            .arg(width)
        + text;
    const Layout kept = JurvanCellHelper::cacheObjectForKey(key).value<Layout>();
    if (kept && kept->serves(text, options, width))
        return kept;
    Layout made = pf::TextLayoutCache::layout(text, options, width);
    JurvanCellHelper::setCacheObject(QVariant::fromValue(made), key);
    return made;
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

QSizeF JurvanTextPreviewView::measured(ForumPostTextLabel *label, quint64 lines, qreal width)
{
    if (label->text().isEmpty())
        return QSizeF(0, 0);
    // The label draws the lines measured here, so the text is laid out once for both.
    const pf::TextLayout::Options options{label->font(), int(lines), label->lineBreakMode()};
    const Layout layout = keptLayout(label->text(), options, width);
    label->setTextLayout(layout);
    const qreal height = FeedGeometry::ceilPoint(layout->size().height());
    // The width is the full one offered, not that of the longest line; without any height the
    // width drops to 0 as well, which gives the label an empty frame.
    return height > 0 ? QSizeF(width, height) : QSizeF(0, 0);
}

// Although const, this writes the mutable sizes and the labels' layouts, so measuring with another
// width changes what the next layout pass places.
QSizeF JurvanTextPreviewView::sizeThatFits(const QSizeF &size) const
{
    const qreal w = size.width() > 0 ? size.width() : FeedScreenMetrics::screenWidth();
    m_textSize = measured(m_textLabel, m_maxLinesOfText, w);
    m_detailSize = measured(m_detailTextLabel, m_maxLinesOfDetail, w);
    const qreal t = m_textSize.height();
    const qreal d = m_detailSize.height();
    // The gap counts only between two texts: heights of 22 and 18 give 22 + 18 + 4 = 44, a title
    // alone gives 22.
    return QSizeF(w, t + d + (t > 0 && d > 0 ? kGap : 0));
}

void JurvanTextPreviewView::layoutSubviews()
{
    FeedGeometry::setFrame(m_textLabel, m_textSize.isEmpty() ? QRectF() : QRectF(QPointF(0, 0), m_textSize));
    // Below a title 22 high the abstract starts at 26; without a title it moves up to 0.
    const qreal y = m_textSize.height() > 0 ? m_textSize.height() + kGap : 0;
    FeedGeometry::setFrame(m_detailTextLabel, m_detailSize.isEmpty() ? QRectF() : QRectF(QPointF(0, y), m_detailSize));
}

void JurvanTextPreviewView::setBackgroundColor(const QColor &color)
{
    pf::View::setBackgroundColor(color);
    m_textLabel->setBackgroundColor(color);
    m_detailTextLabel->setBackgroundColor(color);
}

pf::Label *JurvanTextPreviewView::textLabel() const
{
    return m_textLabel;
}

pf::Label *JurvanTextPreviewView::detailTextLabel() const
{
    return m_detailTextLabel;
}
