/*
 * Shows progress by the width of one image view laid over another. The track colour is the view's
 * own background, under both of them. m_progress holds the value and barFrame() turns it into a
 * rectangle, which setProgress() and layoutSubviews() both apply.
 */
#include "Platform/UI/Controls/ProgressView.h"

#include "Platform/UI/ViewAnimation.h"

namespace pf {

namespace {

constexpr double kProgressSeconds = 0.25;

} // namespace

ProgressView::ProgressView(QWidget *parent) : View(parent)
{
    init();
}

ProgressView::ProgressView(const QRectF &frame, QWidget *parent) : View(frame, parent)
{
    init();
}

void ProgressView::init()
{
    setUserInteractionEnabled(false);
    setBackgroundColor(QColor(183, 183, 183));
    // The track is created first so that the bar lies above it.
    m_track = new ImageView(this);
    m_track->setAutoresizingMask(FlexibleWidth | FlexibleHeight);
    m_bar = new ImageView(this);
    m_bar->setBackgroundColor(QColor(0, 122, 255));
    layoutSubviews();
}

void ProgressView::setProgress(qreal progress, bool animated)
{
    // Stored before barFrame() is called, which reads it.
    m_progress = std::clamp<qreal>(progress, 0, 1);
    if (animated)
        ViewAnimation::animate(kProgressSeconds, [this] { m_bar->setFrame(barFrame()); });
    else
        m_bar->setFrame(barFrame());
}

void ProgressView::setProgressTintColor(const QColor &color)
{
    m_bar->setBackgroundColor(color);
}

void ProgressView::setTrackTintColor(const QColor &color)
{
    setBackgroundColor(color);
}

void ProgressView::setProgressImage(const Image &image)
{
    m_bar->setImage(image);
    m_bar->setBackgroundColor(image.isNull() ? QColor(0, 122, 255) : QColor());
}

void ProgressView::setTrackImage(const Image &image)
{
    m_track->setImage(image);
    setBackgroundColor(image.isNull() ? QColor(183, 183, 183) : QColor());
}

QRectF ProgressView::barFrame() const
{
    // At 0.25 in a view 200 wide the bar is 50 wide.
    return QRectF(0, 0, bounds().width() * m_progress, bounds().height());
}

void ProgressView::layoutSubviews()
{
    m_track->setFrame(QRectF(QPointF(0, 0), bounds().size()));
    // Worked out afresh from the progress, so the bar keeps its share when the view changes size.
    m_bar->setFrame(barFrame());
}

QSizeF ProgressView::sizeThatFits(const QSizeF &size) const
{
    return QSizeF(size.width(), kHeight);
}

} // namespace pf
