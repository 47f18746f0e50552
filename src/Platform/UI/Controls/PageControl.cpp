#include "Platform/UI/Controls/PageControl.h"

#include <QPainter>

namespace pf {

PageControl::PageControl(QWidget *parent) : Control(parent) {}

PageControl::PageControl(const QRectF &frame, QWidget *parent) : Control(frame, parent) {}

void PageControl::setNumberOfPages(int pages)
{
    m_pages = std::max(0, pages);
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
    const int page = point.x() < dotRect(m_current).center().x() ? m_current - 1 : m_current + 1;
    if (page < 0 || page >= m_pages)
        return;
    m_current = page;
    update();
    sendActionsForControlEvents(ValueChanged);
}

void PageControl::draw(QPainter &painter)
{
    if (m_pages == 0 || (m_pages == 1 && m_hidesForSinglePage))
        return;
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    for (int page = 0; page < m_pages; ++page) {
        painter.setBrush(page == m_current ? m_currentDotColor : m_dotColor);
        painter.drawEllipse(dotRect(page));
    }
}

} // namespace pf
