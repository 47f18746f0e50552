/*
 * Strokes a path with round caps and joins, asking for a repaint whenever its path, colour or
 * width is set.
 */
#include "ViewControllers/CodeScanner/ShapeView.h"

#include <QPainter>
#include <QPen>

void ShapeView::setPath(const QPainterPath &path)
{
    m_path = path;
    update();
}

void ShapeView::setStrokeColor(const QColor &color)
{
    m_strokeColor = color;
    update();
}

void ShapeView::setLineWidth(qreal width)
{
    m_lineWidth = width;
    update();
}

void ShapeView::draw(QPainter &painter)
{
    painter.setRenderHint(QPainter::Antialiasing);
    // The pen is centred on the path: a width of 4 reaches 2 to either side.
    painter.setPen(QPen(m_strokeColor, m_lineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(m_path);
}
