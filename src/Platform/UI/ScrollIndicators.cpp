#include "Platform/UI/ScrollIndicators.h"

#include "Platform/UI/ScrollView.h"
#include "Platform/UI/ViewAnimation.h"

namespace pf {

namespace {

constexpr double kFadeDuration = 0.25;

// Length and position of a bar along one axis: the visible share of the content, shortened
// by how far the content is pulled past an edge.
QPair<qreal, qreal> barSpan(qreal offset, qreal minimum, qreal maximum, qreal viewport, qreal content,
                            qreal track)
{
    const qreal overshoot = offset < minimum ? minimum - offset : (offset > maximum ? offset - maximum : 0);
    const qreal length = qMax(ScrollIndicators::kMinimumLength,
                              track * viewport / qMax(content, viewport) - overshoot);
    const qreal range = maximum - minimum;
    const qreal progress = range > 0 ? qBound<qreal>(0, (offset - minimum) / range, 1) : 0;
    return {progress * (track - length), length};
}

} // namespace

ScrollIndicators::ScrollIndicators(ScrollView *scrollView) : QObject(scrollView), m_scrollView(scrollView)
{
}

void ScrollIndicators::setShowsVertical(bool shows)
{
    m_showsVertical = shows;
    if (!shows && m_vertical)
        m_vertical->setHidden(true);
}

void ScrollIndicators::setShowsHorizontal(bool shows)
{
    m_showsHorizontal = shows;
    if (!shows && m_horizontal)
        m_horizontal->setHidden(true);
}

View *ScrollIndicators::makeBar()
{
    auto *bar = new View(QRectF(0, 0, kThickness, kThickness));
    bar->setBackgroundColor(QColor(0, 0, 0, 90));
    bar->setCornerRadius(kThickness / 2);
    bar->setUserInteractionEnabled(false);
    bar->setHidden(true);
    m_scrollView->addSubview(bar);
    return bar;
}

void ScrollIndicators::contentDidMove()
{
    // Only a moving finger or moving content shows the bars, not a programmatic jump.
    if (!m_scrollView->isDragging() && !m_scrollView->isDecelerating())
        return;
    flash();
}

void ScrollIndicators::flash()
{
    place();
    linger();
}

void ScrollIndicators::place()
{
    const QRectF visible = m_scrollView->bounds();
    const QSizeF content = m_scrollView->contentSize();
    const QMarginsF inset = m_scrollView->contentInset();
    const QPointF minimum = m_scrollView->minimumContentOffset();
    const QPointF maximum = m_scrollView->maximumContentOffset();
    const bool vertical = m_showsVertical && content.height() + inset.top() + inset.bottom() > visible.height();
    const bool horizontal = m_showsHorizontal && content.width() + inset.left() + inset.right() > visible.width();
    auto show = [this](QPointer<View> &bar, bool wanted, const QRectF &frame) {
        if (!wanted) {
            if (bar)
                bar->setHidden(true);
            return;
        }
        if (!bar)
            bar = makeBar();
        ViewAnimation::performWithoutAnimation([&] {
            bar->setFrame(frame);
            bar->setAlpha(1);
        });
        if (bar->isHidden()) {
            bar->setHidden(false);
            m_scrollView->bringSubviewToFront(bar);
        }
    };
    const qreal verticalTrack = visible.height() - inset.top() - inset.bottom() - 2 * kMargin;
    const auto [y, height] = barSpan(visible.top(), minimum.y(), maximum.y(), visible.height(),
                                     content.height() + inset.top() + inset.bottom(), verticalTrack);
    show(m_vertical, vertical,
         QRectF(visible.right() - kMargin - kThickness, visible.top() + inset.top() + kMargin + y, kThickness, height));
    const qreal horizontalTrack = visible.width() - inset.left() - inset.right() - 2 * kMargin;
    const auto [x, width] = barSpan(visible.left(), minimum.x(), maximum.x(), visible.width(),
                                    content.width() + inset.left() + inset.right(), horizontalTrack);
    show(m_horizontal, horizontal,
         QRectF(visible.left() + inset.left() + kMargin + x, visible.bottom() - kMargin - kThickness, width, kThickness));
}

void ScrollIndicators::linger()
{
    m_linger.start(std::chrono::milliseconds(kLingerMs), false, [this] { fadeOut(); });
}

void ScrollIndicators::fadeOut()
{
    if (m_scrollView->isDragging() || m_scrollView->isDecelerating()) {
        linger();
        return;
    }
    for (const QPointer<View> &bar : {m_vertical, m_horizontal}) {
        if (!bar || bar->isHidden())
            continue;
        QPointer<View> guard = bar;
        ViewAnimation::animate(kFadeDuration, [guard] { guard->setAlpha(0); }, [guard](bool finished) {
            if (guard && finished)
                guard->setHidden(true);
        });
    }
}

} // namespace pf
