#pragma once

#include "Platform/UI/Images/Image.h"
#include "Platform/UI/View.h"

#include <QColor>
#include <QPainterPath>
#include <QPointer>
#include <QTransform>

namespace pf {
class ImageView;
} // namespace pf

// A container that rounds chosen corners without clipping its content: small corner pieces,
// painted in the colour of what lies behind, cover its corners, and it can carry a drop shadow
// drawn once into an image. Both are drawn on the thread pool with QImage and can be shared
// through the drawn-image cache under a caller's key. Content added later still lies below the
// corner pieces. The shadow sits right behind the view in its superview, 20 points around it,
// since a view here cannot draw outside its own rectangle. GUI thread.
class JVSDCornerSuperView : public pf::View
{
    Q_OBJECT

public:
    static constexpr qreal ShadowOutset = 20;

    explicit JVSDCornerSuperView(const QRectF &frame = {}, QWidget *parent = nullptr);
    ~JVSDCornerSuperView() override;

    qint32 cornerStyle() const { return m_cornerStyle; }
    void setCornerStyle(qint32 style) { m_cornerStyle = style; }
    qreal cornerRadius() const { return m_cornerRadius; }
    void setCornerRadius(qreal radius) { m_cornerRadius = radius; }
    QColor cornerColor() const { return m_cornerColor; }
    void setCornerColor(const QColor &color) { m_cornerColor = color; }

    pf::ImageView *topLeftCorner() const { return m_corners[0]; }
    pf::ImageView *topRightCorner() const { return m_corners[1]; }
    pf::ImageView *bottomLeftCorner() const { return m_corners[2]; }
    pf::ImageView *bottomRightCorner() const { return m_corners[3]; }
    pf::ImageView *shadowView() const;
    bool isMaskView(const pf::View *view) const;
    // The subviews without the corner pieces.
    QList<pf::View *> contentSubviews() const;

    // The region between a square top-left corner at the point and its rounding.
    static QPainterPath newCornerPathAtPoint(const QPointF &point, qreal radius, const QTransform &transform = {});
    // r × r, the top-left region filled with the colour.
    static pf::Image topLeftCornerImage(qreal radius, const QColor &color, qreal scale);
    static QString cornerCacheKey(const QString &key, qreal radius);
    static QString shadowCacheKey(const QString &key, qreal radius);
    // The shadow of the rounded centre rectangle, with the shape itself cut out.
    static pf::Image shadowImage(const QSizeF &containerSize, const QRectF &centerBounds, const QSizeF &offset,
                                 qreal blur, const QColor &color, qint32 style, qreal radius, qreal scale);

    void setCornerImageWithLeftTopImage(const pf::Image &image);
    void showCorner();
    // Draws the corner once per key and radius; later views take it from the cache.
    void showCornerWithKey(const QString &key);
    void setShadowOffset(const QSizeF &offset, qreal blur, const QColor &color);
    void setShadowKey(const QString &key, const QSizeF &offset, qreal blur, const QColor &color);

protected:
    void didAddSubview(pf::View *subview) override;
    void layoutSubviews() override;

private:
    void installShadow(const pf::Image &image);
    void placeShadow();
    void drawShadow(const QString &key, const QSizeF &offset, qreal blur, const QColor &color);

    pf::ImageView *m_corners[4] = {};
    QPointer<pf::ImageView> m_shadowView;
    qint32 m_cornerStyle = 0;
    qreal m_cornerRadius = 0;
    QColor m_cornerColor;
};
