#pragma once

#include "Platform/UI/View.h"

#include <QColor>
#include <QPainterPath>

// A view that strokes one path (no fill) in its own coordinates: the scanner's window corners.
class ShapeView : public pf::View
{
    Q_OBJECT

public:
    explicit ShapeView(const QRectF &frame, QWidget *parent = nullptr) : pf::View(frame, parent) {}

    QPainterPath path() const { return m_path; }
    void setPath(const QPainterPath &path);
    QColor strokeColor() const { return m_strokeColor; }
    void setStrokeColor(const QColor &color);
    qreal lineWidth() const { return m_lineWidth; }
    void setLineWidth(qreal width);

protected:
    void draw(QPainter &painter) override;

private:
    QPainterPath m_path;
    QColor m_strokeColor = Qt::black;
    qreal m_lineWidth = 1;
};
