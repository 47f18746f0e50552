#include "UICommon/Images/JVSDBorderImageView.h"

#include "Core/Utilities/ImageContext.h"
#include "Platform/UI/Controls/ImageView.h"
#include "UICommon/Images/JurvanImageView.h"

#include <QPen>

JVSDBorderImageView::JVSDBorderImageView(const QRectF &frame, QWidget *parent) : pf::View(frame, parent)
{
    initializeVariable();
}

void JVSDBorderImageView::initializeVariable()
{
    m_borderColor = Qt::red;
    m_borderWidth = 5.0;
    m_shadowColor = Qt::green;
    m_shadowOpacity = 10.0;
    m_shadowRadius = 0;
    m_shadowOffset = QSizeF(3, 3);
}

pf::Image JVSDBorderImageView::drawBorderImageWithBounds() const
{
    ImageContext context(bounds().size(), false);
    context.painter().setRenderHint(QPainter::Antialiasing);
    context.painter().setPen(QPen(m_borderColor, 2 * m_borderWidth));
    context.painter().setBrush(Qt::NoBrush);
    context.painter().drawRect(QRectF(QPointF(0, 0), bounds().size()));
    return context.takeImage();
}

void JVSDBorderImageView::makeInnerViews(bool flexible)
{
    if (!m_imageView) {
        m_imageView = new JurvanImageView(bounds(), this);
        m_imageView->setImageViewContentMode(int(pf::ImageView::ContentMode::ScaleAspectFill));
        if (flexible)
            m_imageView->setAutoresizingMask(FlexibleWidth | FlexibleHeight);
    }
    makeBorderImageView(flexible);
}

void JVSDBorderImageView::makeBorderImageView(bool flexible)
{
    if (m_borderImageView)
        return;
    m_borderImageView = new pf::ImageView(this);
    m_borderImageView->setFrame(bounds());
    if (flexible)
        m_borderImageView->setAutoresizingMask(FlexibleWidth | FlexibleHeight);
}

void JVSDBorderImageView::showBorderImage()
{
    m_borderImageView->setImage(drawBorderImageWithBounds());
}

void JVSDBorderImageView::setClearBackgroundWithBorder()
{
    if (m_imageView)
        m_imageView->setHidden(true);
    makeBorderImageView(false);
    showBorderImage();
    redrawShadow();
}

void JVSDBorderImageView::redrawShadow()
{
    pf::View::setShadowOpacity(float(m_shadowOpacity));
    pf::View::setShadowRadius(m_shadowRadius);
    pf::View::setShadowColor(m_shadowColor);
    pf::View::setShadowOffset(m_shadowOffset);
}

pf::Image JVSDBorderImageView::image() const
{
    return m_imageView ? m_imageView->image() : pf::Image();
}

void JVSDBorderImageView::setImage(const pf::Image &image)
{
    makeInnerViews(false);
    m_imageView->setImage(image);
    showBorderImage();
    redrawShadow();
}

QString JVSDBorderImageView::imageId() const
{
    return m_imageView ? m_imageView->imageId() : QString();
}

void JVSDBorderImageView::setImageId(const QString &imageId)
{
    makeInnerViews(true);
    m_imageView->displayImageId(imageId);
    showBorderImage();
    redrawShadow();
}
