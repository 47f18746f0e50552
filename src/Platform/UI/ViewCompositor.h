#pragma once

#include <QGraphicsEffect>
#include <QImage>
#include <QRgb>
#include <QSize>

namespace pf {

class View;

// Draws a view (with its subviews) through what a plain widget cannot do itself: alpha over the
// whole subtree, a scale or rotation about the centre, a blurred shadow and clipping to rounded
// corners. Installed by the view only while one of these is in use, so plain views paint
// directly.
//
// The shadow of an opaque rectangular view (the drawer's centre, say) is its bounds blurred, kept
// until its size or look changes: sliding such a view costs no blur per frame.
class ViewCompositor : public QGraphicsEffect
{
    Q_OBJECT

public:
    explicit ViewCompositor(View *view);

    // Whether the view has something on that only a compositor draws.
    static bool isNeededFor(const View &view);

    QRectF boundingRectFor(const QRectF &sourceRect) const override;
    void refresh();

    // Silhouettes blurred so far in the process, for tests.
    static int shadowBlurs();

protected:
    void draw(QPainter *painter) override;

private:
    struct ShadowKey {
        QSize size;
        qreal dpr = 0;
        qreal radius = 0;
        QRgb colour = 0;
        bool operator==(const ShadowKey &) const = default;
    };

    QTransform displayTransform() const;
    bool hasRectangularSilhouette() const;
    QImage shadowImage(const QImage &silhouette, qreal dpr) const;
    const QImage &boundsShadow(QSize size, qreal dpr);
    void drawShadow(QPainter *painter, const QImage &shadow, QPointF origin, qreal alpha) const;

    View *m_view;
    ShadowKey m_boundsShadowKey;
    QImage m_boundsShadow;
};

} // namespace pf
