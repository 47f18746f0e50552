/*
 * Draws a panel's border as four thin child views, made in the constructor and placed at each
 * layout. Views added later are pushed beneath them, so the border stays visible.
 */
#include "ViewControllers/Forum/Secondhand/BorderView.h"

#include "Core/Skins/SkinColor.h"
#include "ViewControllers/Shared/FeedCommon/FeedGeometry.h"

BorderView::BorderView(const QRectF &frame, QWidget *parent)
    : pf::View(frame, parent)
{
    m_topSeparator = separator();
    m_bottomSeparator = separator();
    m_leftSeparator = separator();
    m_rightSeparator = separator();
}

pf::View *BorderView::separator()
{
    auto *line = new pf::View(this);
    line->setBackgroundColor(skinColor(SkinPalette::k));
    return line;
}

void BorderView::didAddSubview(pf::View *subview)
{
    // The lines are made first; the last of them is not there yet while they are being added.
    if (!m_rightSeparator || subview == m_topSeparator || subview == m_bottomSeparator
        || subview == m_leftSeparator || subview == m_rightSeparator)
        return;
    // The top line was made first and so lies lowest of the four; going below it means going below
    // all of them.
    insertSubviewBelow(subview, m_topSeparator);
}

void BorderView::setBorderWidth(qreal width)
{
    if (width == m_borderWidth)
        return;
    m_borderWidth = width;
    // The width only takes effect in layoutSubviews.
    setNeedsLayout();
}

void BorderView::setBorderStyle(const QMarginsF &style)
{
    if (style == m_borderStyle)
        return;
    m_borderStyle = style;
    // Hiding is enough, with no new layout: hidden lines keep getting frames and are in place when
    // shown again.
    m_topSeparator->setHidden(style.top() == 0);
    m_leftSeparator->setHidden(style.left() == 0);
    m_bottomSeparator->setHidden(style.bottom() == 0);
    m_rightSeparator->setHidden(style.right() == 0);
}

void BorderView::layoutSubviews()
{
    const qreal w = bounds().width();
    const qreal h = bounds().height();
    const qreal bw = m_borderWidth;
    FeedGeometry::setFrame(m_topSeparator, QRectF(0, 0, w, bw));
    // Bottom and right lines lie inside the bounds: at height 40 and width 0.5 the bottom one
    // starts at 39.5.
    FeedGeometry::setFrame(m_bottomSeparator, QRectF(0, h - bw, w, bw));
    FeedGeometry::setFrame(m_leftSeparator, QRectF(0, 0, bw, h));
    FeedGeometry::setFrame(m_rightSeparator, QRectF(w - bw, 0, bw, h));
}
