#pragma once

#include "Platform/UI/Images/Image.h"
#include "Platform/UI/View.h"

#include <QColor>
#include <QSizeF>
#include <QString>

class JurvanImageView;

namespace pf {
class ImageView;
} // namespace pf

// A picture (an image, or a server image by id) under a drawn rectangular border, with a drop
// shadow. The border and shadow settings take effect at the next picture (or
// setClearBackgroundWithBorder); the two inner views are made with the first picture and kept.
class JVSDBorderImageView : public pf::View
{
    Q_OBJECT

public:
    explicit JVSDBorderImageView(const QRectF &frame = {}, QWidget *parent = nullptr);

    // The bounds stroked with a line twice the border width, so that the half inside shows.
    pf::Image drawBorderImageWithBounds() const;
    // No picture: only the border and the shadow.
    void setClearBackgroundWithBorder();
    void redrawShadow();

    pf::Image image() const;
    void setImage(const pf::Image &image);
    // Null before the first picture.
    QString imageId() const;
    void setImageId(const QString &imageId);

    JurvanImageView *imageView() const { return m_imageView; }
    pf::ImageView *borderImageView() const { return m_borderImageView; }

    // Settings kept for the next picture; they stand in front of the view's own border and
    // shadow, which redrawShadow sets from them.
    QColor borderColor() const { return m_borderColor; }
    void setBorderColor(const QColor &color) { m_borderColor = color; }
    qreal borderWidth() const { return m_borderWidth; }
    void setBorderWidth(qreal width) { m_borderWidth = width; }
    QColor shadowColor() const { return m_shadowColor; }
    void setShadowColor(const QColor &color) { m_shadowColor = color; }
    qreal shadowOpacity() const { return m_shadowOpacity; }
    void setShadowOpacity(qreal opacity) { m_shadowOpacity = opacity; }
    qreal shadowRadius() const { return m_shadowRadius; }
    void setShadowRadius(qreal radius) { m_shadowRadius = radius; }
    QSizeF shadowOffset() const { return m_shadowOffset; }
    void setShadowOffset(const QSizeF &offset) { m_shadowOffset = offset; }

private:
    void initializeVariable();
    // Both inner views over the bounds, following its size when asked.
    void makeInnerViews(bool flexible);
    void makeBorderImageView(bool flexible);
    void showBorderImage();

    JurvanImageView *m_imageView = nullptr;
    pf::ImageView *m_borderImageView = nullptr;
    QColor m_borderColor;
    qreal m_borderWidth = 0;
    QColor m_shadowColor;
    qreal m_shadowOpacity = 0;
    qreal m_shadowRadius = 0;
    QSizeF m_shadowOffset;
};
