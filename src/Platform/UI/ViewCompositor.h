#pragma once

#include <QGraphicsEffect>

namespace pf {

class View;

// Draws a view (with its subviews) through what a plain widget cannot do itself: alpha over the
// whole subtree, a scale or rotation about the centre, a blurred shadow and clipping to rounded
// corners. Installed by the view only while one of these is in use, so plain views paint
// directly.
class ViewCompositor : public QGraphicsEffect
{
    Q_OBJECT

public:
    explicit ViewCompositor(View *view);

    // Whether the view has something on that only a compositor draws.
    static bool isNeededFor(const View &view);

    QRectF boundingRectFor(const QRectF &sourceRect) const override;
    void refresh();

protected:
    void draw(QPainter *painter) override;

private:
    QTransform displayTransform() const;
    QImage shadowImage(const QPixmap &source) const;

    View *m_view;
};

} // namespace pf
