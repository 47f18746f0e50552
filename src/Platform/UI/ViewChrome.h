#pragma once

#include <QColor>
#include <QRectF>

class QPainter;

namespace pf {

// What a view paints of itself around its own drawing: the background under it, the border
// over it, both rounded by the corner radius.
class ViewChrome
{
public:
    QColor background;
    qreal cornerRadius = 0;
    qreal borderWidth = 0;
    QColor borderColor;

    bool isFilled() const { return background.isValid() && background.alpha() > 0; }
    // Covers its whole rectangle: an opaque fill without rounded corners.
    bool isOpaque() const { return background.isValid() && background.alpha() == 255 && cornerRadius <= 0; }
    bool isBordered() const { return borderWidth > 0 && borderColor.alpha() > 0; }

    // Also turns antialiasing on for a rounded or bordered view, and the view's drawing keeps it.
    void paintBackground(QPainter &painter, const QRectF &rect) const;
    void paintBorder(QPainter &painter, const QRectF &rect) const;
};

} // namespace pf
