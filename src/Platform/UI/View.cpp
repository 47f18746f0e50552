#include "Platform/UI/View.h"

#include "Platform/UI/GestureDispatcher.h"
#include "Platform/UI/GestureRecognizer.h"
#include "Platform/UI/LayoutScheduler.h"
#include "Platform/UI/OpaqueCover.h"
#include "Platform/UI/ViewAnimation.h"
#include "Platform/UI/ViewAutoresizing.h"
#include "Platform/UI/ViewChrome.h"
#include "Platform/UI/ViewCompositor.h"
#include "Platform/UI/ViewGeometry.h"

#include <QPainter>
#include <QTouchEvent>

#include <cmath>

namespace pf {

namespace {

// Where stowed views wait: above any content a superview scrolls to.
constexpr qreal kStowedTop = -1e6;

// The frames of the subviews whose fills hide what is under them wherever they lie, half points
// included: opaque, square, unbordered (a border turns antialiasing on) and not composited.
QList<QRectF> opaqueSubviewFrames(const View &view)
{
    QList<QRectF> frames;
    for (const View *subview : view.subviews()) {
        const ViewChrome chrome {subview->backgroundColor(), subview->cornerRadius(), subview->borderWidth(),
                                 subview->borderColor()};
        if (!subview->isHidden() && chrome.isOpaque() && !chrome.isBordered() && !subview->graphicsEffect())
            frames.append(subview->frame());
    }
    return frames;
}

} // namespace

View::View(QWidget *parent) : View(QRectF(), parent) {}

View::View(const QRectF &frame, QWidget *parent) : QWidget(nullptr)
{
    m_frame = frame;
    applyGeometry();
    m_needsLayout = true;
    LayoutScheduler::schedule(this);
    if (auto *superview = qobject_cast<View *>(parent)) {
        superview->addSubview(this);
    } else if (parent) {
        setParent(parent);
        QWidget::setVisible(true);
    }
}

View::~View()
{
    // QWidget's destructor still asks the effect for its bounds, which read this view's geometry:
    // the effect goes while the view is whole.
    if (m_compositor)
        setGraphicsEffect(nullptr);
}

QRectF View::frame() const
{
    return ViewGeometry::transformedFrame(m_frame, m_transform);
}

void View::setFrame(const QRectF &frame)
{
    if (!ViewAnimation::intercept(this, ViewProperty::Frame, this->frame(), frame))
        applyFrame(frame);
}

void View::applyFrame(const QRectF &frame)
{
    const QSizeF oldSize = m_frame.size();
    m_frame = ViewGeometry::untransformedFrame(frame, m_transform, oldSize);
    applyGeometry();
    if (m_frame.size() != oldSize)
        frameSizeDidChange(oldSize);
}

void View::setBounds(const QRectF &bounds)
{
    if (!ViewAnimation::intercept(this, ViewProperty::Bounds, this->bounds(), bounds))
        applyBounds(bounds);
}

void View::applyBounds(const QRectF &bounds)
{
    const QSizeF oldSize = m_frame.size();
    const bool originChanged = bounds.topLeft() != m_boundsOrigin;
    m_boundsOrigin = bounds.topLeft();
    if (bounds.size() != oldSize) {
        const QPointF centre = m_frame.center();
        m_frame = QRectF(centre.x() - bounds.width() / 2, centre.y() - bounds.height() / 2,
                         bounds.width(), bounds.height());
    }
    applyGeometry();
    if (originChanged)
        boundsOriginDidChange();
    if (m_frame.size() != oldSize)
        frameSizeDidChange(oldSize);
}

void View::setCenter(const QPointF &center)
{
    if (!ViewAnimation::intercept(this, ViewProperty::Center, this->center(), center))
        applyCenter(center);
}

void View::applyCenter(const QPointF &center)
{
    m_frame.moveCenter(center);
    applyGeometry();
}

void View::setTransform(const QTransform &transform)
{
    if (!ViewAnimation::intercept(this, ViewProperty::Transform, QVariant::fromValue(m_transform),
                                  QVariant::fromValue(transform)))
        applyTransform(transform);
}

void View::applyTransform(const QTransform &transform)
{
    if (transform == m_transform)
        return;
    m_transform = transform;
    applyGeometry();
    updateCompositor();
}

void View::setBackgroundColor(const QColor &color)
{
    if (!ViewAnimation::intercept(this, ViewProperty::BackgroundColor, m_backgroundColor, color))
        applyBackgroundColor(color);
}

void View::applyBackgroundColor(const QColor &color)
{
    if (color == m_backgroundColor)
        return;
    m_backgroundColor = color;
    updateOpaquePainting();
    update();
}

void View::setAlpha(qreal alpha)
{
    alpha = qBound<qreal>(0, alpha, 1);
    if (!ViewAnimation::intercept(this, ViewProperty::Alpha, m_alpha, alpha))
        applyAlpha(alpha);
}

void View::applyAlpha(qreal alpha)
{
    if (alpha == m_alpha)
        return;
    m_alpha = alpha;
    updateCompositor();
    updateMouseTransparency();
}

void View::setHidden(bool hidden)
{
    m_hidden = hidden;
    if (!hidden && m_stowed) {
        m_stowed = false;
        // Paints the whole view where it now stands.
        setUpdatesEnabled(true);
    }
    if (parentWidget())
        QWidget::setVisible(!hidden);
}

void View::stow()
{
    m_hidden = true;
    // By whole points: the fraction of a point the view sits at stays, so its subviews need no
    // placing again (a cell stowed and reused as a list scrolls would move every one of them).
    m_frame.translate(0, std::round(kStowedTop - m_frame.bottom()));
    applyGeometry();
    // Out of sight, a reused view is refilled before it is shown again: the changes of its
    // subviews would only add regions for Qt to repaint, and showing it repaints it whole.
    m_stowed = true;
    setUpdatesEnabled(false);
}

void View::applyAnimatedValue(ViewProperty property, const QVariant &value)
{
    switch (property) {
    case ViewProperty::Frame:
        applyFrame(value.toRectF());
        break;
    case ViewProperty::Bounds:
        applyBounds(value.toRectF());
        break;
    case ViewProperty::Center:
        applyCenter(value.toPointF());
        break;
    case ViewProperty::Alpha:
        applyAlpha(value.toDouble());
        break;
    case ViewProperty::Transform:
        applyTransform(value.value<QTransform>());
        break;
    case ViewProperty::BackgroundColor:
        applyBackgroundColor(value.value<QColor>());
        break;
    }
}

void View::setCornerRadius(qreal radius)
{
    m_cornerRadius = qMax<qreal>(0, radius);
    updateCompositor();
    updateOpaquePainting();
    update();
}

void View::setBorderWidth(qreal width)
{
    m_borderWidth = qMax<qreal>(0, width);
    update();
}

void View::setBorderColor(const QColor &color)
{
    m_borderColor = color;
    update();
}

void View::setClipsToBounds(bool clips)
{
    m_clipsToBounds = clips;
    updateCompositor();
}

void View::setMaskPath(const QPainterPath &path)
{
    m_maskPath = path;
    updateCompositor();
}

void View::setShadowColor(const QColor &color)
{
    m_shadowColor = color;
    updateCompositor();
}

void View::setShadowOpacity(qreal opacity)
{
    m_shadowOpacity = qBound<qreal>(0, opacity, 1);
    updateCompositor();
}

void View::setShadowOffset(const QSizeF &offset)
{
    m_shadowOffset = offset;
    updateCompositor();
}

void View::setShadowRadius(qreal radius)
{
    m_shadowRadius = qMax<qreal>(0, radius);
    updateCompositor();
}

View *View::viewWithTag(int tag)
{
    if (m_tag == tag)
        return this;
    for (View *subview : subviews()) {
        if (View *found = subview->viewWithTag(tag))
            return found;
    }
    return nullptr;
}

void View::setUserInteractionEnabled(bool enabled)
{
    m_userInteractionEnabled = enabled;
    updateMouseTransparency();
}

View *View::hitTest(const QPointF &point)
{
    if (m_hidden || !m_userInteractionEnabled || m_alpha < 0.01 || !pointInside(point))
        return nullptr;
    const QList<View *> views = subviews();
    for (auto it = views.crbegin(); it != views.crend(); ++it) {
        if (View *hit = (*it)->hitTest((*it)->pointFromSuperview(point)))
            return hit;
    }
    return this;
}

bool View::pointInside(const QPointF &point) const
{
    return bounds().contains(point);
}

void View::touchesCancelled()
{
    if (View *next = superview())
        next->touchesCancelled();
}

void View::addGestureRecognizer(GestureRecognizer *recognizer)
{
    if (!recognizer || recognizer->m_view == this)
        return;
    if (recognizer->m_view)
        recognizer->m_view->removeGestureRecognizer(recognizer);
    GestureDispatcher::instance(); // starts watching the mouse
    recognizer->setParent(this);
    recognizer->m_view = this;
    m_recognizers.append(recognizer);
    if (recognizer->needsTouchEvents())
        setAttribute(Qt::WA_AcceptTouchEvents);
}

void View::removeGestureRecognizer(GestureRecognizer *recognizer)
{
    if (!recognizer || !m_recognizers.removeAll(recognizer))
        return;
    recognizer->m_view = nullptr;
    recognizer->setParent(nullptr);
}

QList<GestureRecognizer *> View::gestureRecognizers() const
{
    QList<GestureRecognizer *> list;
    for (const QPointer<GestureRecognizer> &recognizer : m_recognizers) {
        if (recognizer)
            list.append(recognizer);
    }
    return list;
}

bool View::gestureRecognizerShouldBegin(GestureRecognizer *recognizer)
{
    Q_UNUSED(recognizer);
    return true;
}

bool View::event(QEvent *event)
{
    switch (event->type()) {
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
        if (testAttribute(Qt::WA_AcceptTouchEvents)) {
            GestureDispatcher::instance().handleTouchEvent(this, static_cast<QTouchEvent *>(event));
            event->accept();
            return true;
        }
        break;
    default:
        break;
    }
    return QWidget::event(event);
}

void View::setNeedsLayout()
{
    if (m_needsLayout)
        return;
    m_needsLayout = true;
    LayoutScheduler::schedule(this);
}

void View::layoutIfNeeded()
{
    layoutSelfIfNeeded();
    for (View *subview : subviews())
        subview->layoutIfNeeded();
}

void View::layoutSelfIfNeeded()
{
    if (!m_needsLayout)
        return;
    m_needsLayout = false;
    LayoutScheduler::countLayout();
    layoutSubviews();
}

QSizeF View::sizeThatFits(const QSizeF &size) const
{
    Q_UNUSED(size);
    return m_frame.size();
}

void View::sizeToFit()
{
    setFrame(QRectF(frame().topLeft(), sizeThatFits(m_frame.size())));
}

void View::addSubview(View *view)
{
    attach(view, -1);
}

void View::insertSubview(View *view, int index)
{
    attach(view, index);
}

void View::insertSubviewBelow(View *view, View *sibling)
{
    const int index = sibling && sibling->superview() == this ? subviews().indexOf(sibling) : -1;
    attach(view, index);
}

void View::insertSubviewAbove(View *view, View *sibling)
{
    if (!sibling || sibling->superview() != this) {
        attach(view, -1);
        return;
    }
    QList<View *> views = subviews();
    views.removeOne(view);
    attach(view, views.indexOf(sibling) + 1);
}

void View::bringSubviewToFront(View *view)
{
    if (view && view->superview() == this)
        view->raise();
}

void View::sendSubviewToBack(View *view)
{
    if (view && view->superview() == this)
        view->lower();
}

void View::removeFromSuperview()
{
    if (!parentWidget())
        return;
    View *old = superview();
    setParent(nullptr);
    if (old)
        old->setNeedsLayout();
    didMoveToSuperview();
}

QList<View *> View::subviews() const
{
    QList<View *> views;
    views.reserve(children().size());
    for (QObject *child : children()) {
        if (auto *view = qobject_cast<View *>(child))
            views.append(view);
    }
    return views;
}

View *View::superview() const
{
    return qobject_cast<View *>(parentWidget());
}

bool View::isDescendantOf(const View *view) const
{
    for (const View *v = this; v; v = v->superview()) {
        if (v == view)
            return true;
    }
    return false;
}

QPointF View::convertPointTo(const QPointF &point, const View *view) const
{
    const QPointF inTop = pointToTopLevel(point);
    return view ? view->pointFromTopLevel(inTop) : inTop;
}

QPointF View::convertPointFrom(const QPointF &point, const View *view) const
{
    return pointFromTopLevel(view ? view->pointToTopLevel(point) : point);
}

QRectF View::convertRectTo(const QRectF &rect, const View *view) const
{
    return QRectF(convertPointTo(rect.topLeft(), view), convertPointTo(rect.bottomRight(), view))
        .normalized();
}

QRectF View::convertRectFrom(const QRectF &rect, const View *view) const
{
    return QRectF(convertPointFrom(rect.topLeft(), view),
                  convertPointFrom(rect.bottomRight(), view))
        .normalized();
}

QPointF View::pointToSuperview(const QPointF &point) const
{
    return m_frame.center() + m_transform.map(point - bounds().center());
}

QPointF View::pointFromSuperview(const QPointF &point) const
{
    return m_transform.inverted().map(point - m_frame.center()) + bounds().center();
}

QPointF View::pointToTopLevel(QPointF point) const
{
    const View *view = this;
    while (view->parentWidget()) {
        point = view->pointToSuperview(point);
        if (const View *superview = view->superview()) {
            view = superview;
            continue;
        }
        const QWidget *parent = view->parentWidget();
        return parent->mapTo(parent->window(), point);
    }
    // The outermost view is the top-level widget: its pixels are the top-level coordinates.
    return view->pointToWidget(point);
}

QPointF View::pointFromTopLevel(QPointF point) const
{
    QList<const View *> chain;
    for (const View *v = this; v; v = v->superview())
        chain.prepend(v);
    const View *outermost = chain.first();
    if (const QWidget *parent = outermost->parentWidget()) {
        point = outermost->pointFromSuperview(parent->mapFrom(parent->window(), point));
    } else {
        point = outermost->pointFromWidget(point);
    }
    for (qsizetype i = 1; i < chain.size(); ++i)
        point = chain.at(i)->pointFromSuperview(point);
    return point;
}

void View::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event);
    const ViewChrome chrome {m_backgroundColor, m_cornerRadius, m_borderWidth, m_borderColor};
    // A container (a cell's content view, a plain view) without fill or border draws nothing:
    // opening a painter on it for every frame would be spent for nothing.
    if (!chrome.isFilled() && !chrome.isBordered() && !m_drawsContent)
        return;
    QPainter painter(this);
    painter.translate(-m_widgetOrigin);
    if (chrome.isOpaque() && !chrome.isBordered()) {
        for (const QRectF &band : OpaqueCover::uncoveredBands(bounds(), opaqueSubviewFrames(*this), painter.deviceTransform()))
            painter.fillRect(band, m_backgroundColor);
    } else {
        chrome.paintBackground(painter, bounds());
    }
    // The border goes over the content in the view's own state; without one, what draw() leaves
    // in the painter is thrown away with it, and keeping the state would cost a copy per view.
    if (!chrome.isBordered() || drawsBorder()) {
        draw(painter);
        return;
    }
    painter.save();
    draw(painter);
    painter.restore();
    chrome.paintBorder(painter, bounds());
}

void View::applyGeometry()
{
    const View *parent = superview();
    QPointF topLeft = m_frame.topLeft() - (parent ? parent->m_widgetOrigin : QPointF());
    if (m_transform.type() == QTransform::TxTranslate)
        topLeft += QPointF(m_transform.dx(), m_transform.dy());
    const ViewGeometry::Pixels pixels = ViewGeometry::pixelsFor(topLeft, m_frame.size());
    const QPointF widgetOrigin = m_boundsOrigin - pixels.fraction;
    const bool originMoved = !ViewGeometry::sameFraction(widgetOrigin, m_widgetOrigin);
    if (originMoved)
        m_widgetOrigin = widgetOrigin;
    if (pixels.exact != m_wholePixels) {
        m_wholePixels = pixels.exact;
        updateOpaquePainting();
    }
    setGeometry(pixels.rect);
    if (originMoved) {
        repositionSubviews();
        update();
    }
}

void View::repositionSubviews()
{
    for (View *subview : subviews())
        subview->applyGeometry();
}

void View::frameSizeDidChange(const QSizeF &oldSize)
{
    if (m_autoresizesSubviews)
        autoresizeSubviews(oldSize);
    if (m_compositor)
        updateCompositor();
    setNeedsLayout();
}

void View::autoresizeSubviews(const QSizeF &oldSize)
{
    const QSizeF newSize = m_frame.size();
    for (View *subview : subviews()) {
        const Autoresizing mask = subview->m_autoresizing;
        if (mask == AutoresizingNone)
            continue;
        const QSizeF subviewOldSize = subview->m_frame.size();
        const QRectF resized = ViewAutoresizing::resized(subview->m_frame, mask, oldSize, newSize);
        // A subview pinned to the edges that did not move (the labels of a row whose height
        // changed) stays where it is: placing its widget again would only cost.
        if (resized == subview->m_frame)
            continue;
        subview->m_frame = resized;
        subview->applyGeometry();
        if (subview->m_frame.size() != subviewOldSize)
            subview->frameSizeDidChange(subviewOldSize);
    }
}

void View::updateCompositor()
{
    const bool needed = ViewCompositor::isNeededFor(*this);
    if (needed && !m_compositor) {
        m_compositor = new ViewCompositor(this);
        setGraphicsEffect(m_compositor);
    } else if (needed) {
        m_compositor->refresh();
    } else if (m_compositor) {
        m_compositor = nullptr;
        setGraphicsEffect(nullptr);
    }
    updateOpaquePainting();
}

// A view whose fill covers every pixel of its widget tells Qt so: Qt then paints nothing of what
// lies under it (the superview's fill under a table's cells, the window background under the
// table), and the superview's paint event does not come at all when such views cover it.
void View::updateOpaquePainting()
{
    const ViewChrome chrome {m_backgroundColor, m_cornerRadius, m_borderWidth, m_borderColor};
    const bool opaque = chrome.isOpaque() && m_wholePixels && !m_compositor;
    if (testAttribute(Qt::WA_OpaquePaintEvent) != opaque)
        setAttribute(Qt::WA_OpaquePaintEvent, opaque);
}

void View::updateMouseTransparency()
{
    setAttribute(Qt::WA_TransparentForMouseEvents, !m_userInteractionEnabled || m_alpha < 0.01);
}

void View::attach(View *view, int index)
{
    if (!view || view == this || isDescendantOf(view))
        return;
    const bool moved = view->parentWidget() != this;
    if (moved)
        view->setParent(this);
    QList<View *> siblings = subviews();
    siblings.removeOne(view);
    if (index < 0 || index >= siblings.size())
        view->raise();
    else
        view->stackUnder(siblings.at(index));
    if (moved) {
        view->applyGeometry();
        view->QWidget::setVisible(!view->m_hidden);
        if (m_clipsToBounds && m_cornerRadius > 0 && !m_compositor)
            updateCompositor();
        setNeedsLayout();
        view->didMoveToSuperview();
        didAddSubview(view);
    }
}

} // namespace pf
