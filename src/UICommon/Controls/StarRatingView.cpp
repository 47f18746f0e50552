#include "UICommon/Controls/StarRatingView.h"

#include <QMouseEvent>
#include <QPainter>

#include <cmath>

StarRatingView::StarRatingView(const QRectF &frame, QWidget *parent) : pf::View(frame, parent) {}

void StarRatingView::setRating(float rating)
{
    m_rating = rating;
    update();
}

void StarRatingView::setStarCount(quint64 count)
{
    m_starCount = count;
    update();
}

void StarRatingView::setHorizontalMargin(qreal margin)
{
    m_horizontalMargin = margin;
    update();
}

void StarRatingView::setStarGap(qreal gap)
{
    m_starGap = gap;
    update();
}

void StarRatingView::setDisplayMode(int mode)
{
    m_displayMode = mode;
    update();
}

void StarRatingView::setStarImage(const pf::Image &image)
{
    m_starImage = image;
    update();
}

void StarRatingView::setStarHighlightedImage(const pf::Image &image)
{
    m_starHighlightedImage = image;
    update();
}

QRectF StarRatingView::starRect(quint64 index) const
{
    const QSizeF size = m_starHighlightedImage.size();
    const qreal y = (bounds().height() - size.height()) / 2;
    return {m_horizontalMargin + qreal(index) * (size.width() + m_starGap), y, size.width(), size.height()};
}

float StarRatingView::ratingAtX(qreal x) const
{
    const qreal starWidth = m_starHighlightedImage.size().width();
    if (starWidth <= 0)
        return 0;
    const qreal pitch = starWidth + m_starGap;
    const qreal offset = qMax<qreal>(0, x - m_horizontalMargin);
    const qreal whole = std::floor(offset / pitch);
    const qreal within = qMin<qreal>(1, (offset - whole * pitch) / starWidth);
    qreal rating = whole + within;
    if (m_displayMode == DisplayFull)
        rating = std::ceil(rating);
    else if (m_displayMode == DisplayHalf)
        rating = std::ceil(rating * 2) / 2;
    return float(qBound<qreal>(0, rating, qreal(m_starCount)));
}

void StarRatingView::draw(QPainter &painter)
{
    for (quint64 index = 0; index < m_starCount; ++index) {
        const QRectF rect = starRect(index);
        m_starImage.draw(painter, rect);
        const qreal filled = qBound<qreal>(0, m_rating - qreal(index), 1);
        if (filled <= 0 || m_starHighlightedImage.isNull())
            continue;
        painter.save();
        painter.setClipRect(QRectF(rect.topLeft(), QSizeF(rect.width() * filled, rect.height())));
        m_starHighlightedImage.draw(painter, rect);
        painter.restore();
    }
}

void StarRatingView::touchAt(qreal x)
{
    if (!m_editable)
        return;
    const float rating = ratingAtX(x);
    if (rating == m_rating)
        return;
    setRating(rating);
    if (m_delegate)
        m_delegate->starsSelectionChanged(this, rating);
    if (m_returnBlock)
        m_returnBlock(rating);
}

void StarRatingView::mousePressEvent(QMouseEvent *event)
{
    if (!m_editable)
        return pf::View::mousePressEvent(event);
    touchAt(pointFromWidget(event->position()).x());
}

void StarRatingView::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_editable)
        return pf::View::mouseMoveEvent(event);
    touchAt(pointFromWidget(event->position()).x());
}

void StarRatingView::mouseReleaseEvent(QMouseEvent *event)
{
    if (!m_editable)
        return pf::View::mouseReleaseEvent(event);
    touchAt(pointFromWidget(event->position()).x());
}
