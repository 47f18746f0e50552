#include "Vendors/MapService/MAAnnotationView.h"

#include <QPainter>

#include <utility>

MAAnnotationView::MAAnnotationView(MAAnnotationPtr annotation, const QString &reuseIdentifier, QWidget *parent)
    : pf::View(parent), m_annotation(std::move(annotation)), m_reuseIdentifier(reuseIdentifier)
{
}

void MAAnnotationView::setImage(const pf::Image &image)
{
    m_image = image;
    const QPointF center = this->center();
    setFrame(QRectF(QPointF(0, 0), image.size()));
    setCenter(center);
    setNeedsDisplay();
}

void MAAnnotationView::draw(QPainter &painter)
{
    if (!m_image.isNull())
        m_image.draw(painter, bounds());
}
