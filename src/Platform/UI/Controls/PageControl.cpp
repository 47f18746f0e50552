/*
 * Shows a row of dots for a number of pages and turns taps into steps of one page. Drawing and tap
 * handling both take positions from dotRect(), which centres the row in the bounds. The current
 * page is kept between 0 and the last page, or at 0 when there are none. Setters only repaint; a
 * tap that changes the page also sends ValueChanged.
 */
#include "Platform/UI/Controls/PageControl.h"

#include "Platform/UI/Images/RoundedFillCache.h"
#include "Platform/UI/PainterScale.h"

#include <QPainter>

#include <algorithm>

namespace pf {

PageControl::PageControl(QWidget *parent) : Control(parent) {}

PageControl::PageControl(const QRectF &frame, QWidget *parent) : Control(frame, parent) {}

void PageControl::setNumberOfPages(int pages)
{
    m_pages = std::max(0, pages);
    // Going from 5 pages to 3 while on page 4 moves to page 2. The inner max keeps the upper bound
    // from falling to -1 with no pages, which std::clamp does not allow.
    m_current = std::clamp(m_current, 0, std::max(0, m_pages - 1));
    update();
}

void PageControl::setCurrentPage(int page)
{
    m_current = std::clamp(page, 0, std::max(0, m_pages - 1));
    update();
}

void PageControl::setHidesForSinglePage(bool hides)
{
    m_hidesForSinglePage = hides;
    update();
}

void PageControl::setPageIndicatorTintColor(const QColor &color)
{
    m_dotColor = color;
    update();
}

void PageControl::setCurrentPageIndicatorTintColor(const QColor &color)
{
    m_currentDotColor = color;
    update();
}

QSizeF PageControl::sizeForNumberOfPages(int pages)
{
    const int count = std::max(0, pages);
    // There is one gap fewer than dots, so zero pages is handled apart to avoid a negative width.
    return QSizeF(count > 0 ? count * kDotDiameter + (count - 1) * kDotSpacing : 0, kHeight);
}

QSizeF PageControl::sizeThatFits(const QSizeF &size) const
{
    Q_UNUSED(size);
    return sizeForNumberOfPages(m_pages);
}

QRectF PageControl::dotRect(int page) const
{
    const QRectF area = bounds();
    const qreal rowWidth = sizeForNumberOfPages(m_pages).width();
    const qreal left = area.center().x() - rowWidth / 2;
    return QRectF(left + page * (kDotDiameter + kDotSpacing), area.center().y() - kDotDiameter / 2, kDotDiameter,
                  kDotDiameter);
}

void PageControl::endTracking(const QPointF &point, bool inside)
{
    if (!inside || m_pages < 2)
        return;
    // The side of the current dot's centre decides the direction, so the whole control is the
    // target, not single dots. On page 0 a tap to the left gives -1 and is ignored, as is a step
    // past the last page.
    const int page = point.x() < dotRect(m_current).center().x() ? m_current - 1 : m_current + 1;
    if (page < 0 || page >= m_pages)
        return;
    // Stored before the event goes out, so handlers read the new page.
    m_current = page;
    update();
    sendActionsForControlEvents(ValueChanged);
}

void PageControl::draw(QPainter &painter)
{
    if (m_pages == 0 || (m_pages == 1 && m_hidesForSinglePage))
        return;
    const qreal scale = PainterScale::of(painter);
    // Dots smoothed once: an antialiased ellipse filled on every frame costs more than the rest
    // of a pager's overlay.
    const QSizeF size(kDotDiameter, kDotDiameter);
    const QPixmap dot = RoundedFillCache::fill(size, kDotDiameter / 2, m_dotColor, scale);
    const QPixmap currentDot = RoundedFillCache::fill(size, kDotDiameter / 2, m_currentDotColor, scale);
    // The dots are already smoothed for the painter's scale, so they are drawn without further
    // filtering.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    for (int page = 0; page < m_pages; ++page)
        painter.drawPixmap(dotRect(page).topLeft(), page == m_current ? currentDot : dot);
}

} // namespace pf
