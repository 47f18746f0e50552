#include "ViewControllers/BaseViewController/JVBaseViewController.h"

#include "Core/API/Transport/WelmRequestOperation.h"
#include "Platform/UI/NavigationController.h"
#include "Platform/UI/PanGestureRecognizer.h"
#include "Platform/UI/Screen.h"
#include "Platform/UI/View.h"
#include "Platform/UI/ViewAnimation.h"

#include <QColor>
#include <QtMath>

#include <cmath>

namespace {

const QSize kFourInchPixels(640, 1136);

QString nibForScreen(const QString &nibName)
{
    if (nibName.isNull() || pf::Screen::main().pixelSize() != kFourInchPixels)
        return nibName;
    return nibName + JVBaseViewController::FourInchNibSuffix;
}

QColor overlayColor(qreal alpha)
{
    QColor color(Qt::black);
    color.setAlphaF(float(alpha));
    return color;
}

QTransform uniformScale(qreal scale)
{
    return QTransform::fromScale(scale, scale);
}

} // namespace

JVBaseViewController::JVBaseViewController(const QString &nibName, QObject *parent)
    : JVSDTabbedViewController(parent), m_nibName(nibForScreen(nibName))
{
}

void JVBaseViewController::viewDidLoad()
{
    JVSDTabbedViewController::viewDidLoad();
    m_popRecognizer = new pf::PanGestureRecognizer;
    m_popRecognizer->setDelegate(this);
    m_popRecognizer->addAction([this](pf::GestureRecognizer *recognizer) {
        handlePanGestureRecognizer(static_cast<pf::PanGestureRecognizer *>(recognizer));
    });
    view()->addGestureRecognizer(m_popRecognizer);
}

void JVBaseViewController::disablePopGestureRecognizer()
{
    if (m_popRecognizer)
        m_popRecognizer->setEnabled(false);
}

void JVBaseViewController::enablePopGestureRecognizer()
{
    if (m_popRecognizer)
        m_popRecognizer->setEnabled(true);
}

void JVBaseViewController::setPopGestureEnabledOf(QObject *screen, bool enabled)
{
    auto *page = qobject_cast<JVBaseViewController *>(screen);
    if (page && enabled)
        page->enablePopGestureRecognizer();
    else if (page)
        page->disablePopGestureRecognizer();
}

void JVBaseViewController::viewDidEndPopover()
{
    if (auto operation = activeOperation())
        operation->cancel();
}

bool JVBaseViewController::gestureRecognizerShouldBegin(pf::GestureRecognizer *recognizer)
{
    if (recognizer != m_popRecognizer)
        return true;
    pf::NavigationController *navigation = navigationController();
    if (!navigation || navigation->viewControllers().size() <= 1)
        return false;
    return isHorizontalPanGesture(m_popRecognizer);
}

bool JVBaseViewController::isHorizontalPanGesture(pf::PanGestureRecognizer *recognizer) const
{
    pf::View *own = viewIfLoaded();
    return isHorizontalPan(recognizer->velocityInView(own), recognizer->translationInView(own));
}

bool JVBaseViewController::isHorizontalPan(const QPointF &velocity, const QPointF &translation)
{
    double horizontal = std::abs(velocity.x());
    double vertical = std::abs(velocity.y());
    if (horizontal == 0 && std::abs(translation.x()) > 0) {
        horizontal = std::abs(translation.x());
        vertical = std::abs(translation.y());
    }
    if (horizontal == 0 && vertical == 0)
        return false;
    const float angle = std::atan(float(vertical / horizontal)) * float(180.0 / M_PI);
    return angle <= kMaximumSwipeAngle;
}

void JVBaseViewController::handlePanGestureRecognizer(pf::PanGestureRecognizer *recognizer)
{
    const qreal translation = recognizer->translationInView(viewIfLoaded()).x();
    switch (recognizer->state()) {
    case pf::GestureRecognizer::State::Began:
        swipeBegan(translation);
        break;
    case pf::GestureRecognizer::State::Ended:
    case pf::GestureRecognizer::State::Cancelled:
        swipeEnded();
        break;
    default:
        swipeMoved(translation);
        break;
    }
}

pf::View *JVBaseViewController::swipeOverlay() const
{
    return m_transformView ? m_transformView->viewWithTag(kSwipeOverlayTag) : nullptr;
}

// The previous screen goes behind this one, shrunk and darkened, as a sibling in the container.
void JVBaseViewController::swipeBegan(qreal translation)
{
    m_previousTranslation = translation;
    m_totalTranslation = 0;
    pf::NavigationController *navigation = navigationController();
    pf::View *own = viewIfLoaded();
    if (!navigation || !own || !own->superview())
        return;
    const QList<pf::ViewController *> stack = navigation->viewControllers();
    pf::View *previous = stack.at(stack.size() >= 2 ? stack.size() - 2 : 0)->view();
    if (previous == own)
        return;
    const QSizeF size = own->frame().size();
    previous->setCenter(QPointF(size.width() / 2, size.height() / 2));
    auto *overlay = new pf::View(previous->bounds());
    overlay->setBackgroundColor(overlayColor(kOverlayAlpha));
    overlay->setTag(kSwipeOverlayTag);
    previous->addSubview(overlay);
    previous->setTransform(uniformScale(kPreviousViewScale));
    own->superview()->insertSubviewBelow(previous, own);
    m_transformView = previous;
}

void JVBaseViewController::swipeMoved(qreal translation)
{
    pf::View *own = viewIfLoaded();
    if (!m_transformView || !own)
        return;
    const qreal width = own->frame().width();
    qreal delta = translation - m_previousTranslation;
    m_previousTranslation = translation;
    if (m_totalTranslation + delta < 0)
        delta = -m_totalTranslation;
    else if (m_totalTranslation + delta > width)
        delta = width - m_totalTranslation;
    m_totalTranslation += delta;
    if (pf::View *overlay = swipeOverlay())
        overlay->setBackgroundColor(overlayColor(kOverlayAlpha - m_totalTranslation * kOverlayAlpha / width));
    m_transformView->setTransform(
        uniformScale(kPreviousViewScale + m_totalTranslation * (1 - kPreviousViewScale) / width));
    own->setCenter(own->center() + QPointF(delta, 0));
}

void JVBaseViewController::swipeEnded()
{
    if (!m_transformView || !viewIfLoaded())
        return;
    if (m_totalTranslation >= kCloseDistance)
        closeBySwipe(swipeOverlay());
    else
        springBack(swipeOverlay());
}

void JVBaseViewController::closeBySwipe(pf::View *overlay)
{
    pf::View *own = view();
    QPointer<pf::View> previous = m_transformView;
    QPointer<pf::View> guardOverlay = overlay;
    const qreal remaining = own->frame().width() - m_totalTranslation;
    pf::ViewAnimation::animate(kSettleDuration, [this, own, previous, guardOverlay, remaining] {
        if (guardOverlay)
            guardOverlay->setBackgroundColor(QColor(Qt::transparent));
        if (previous)
            previous->setTransform(QTransform());
        own->setCenter(own->center() + QPointF(remaining, 0));
        viewDidBeginPopover();
    }, [self = QPointer<JVBaseViewController>(this), guardOverlay](bool) {
        if (!self)
            return;
        if (pf::NavigationController *navigation = self->navigationController())
            navigation->popViewController(false);
        delete guardOverlay.data();
        self->m_transformView = nullptr;
        self->viewDidEndPopover();
    });
}

// The previous view leaves the container again, upright, so that a later pop shows it whole.
void JVBaseViewController::springBack(pf::View *overlay)
{
    pf::View *own = view();
    QPointer<pf::View> previous = m_transformView;
    QPointer<pf::View> guardOverlay = overlay;
    const qreal travelled = m_totalTranslation;
    pf::ViewAnimation::animate(kSettleDuration, [own, previous, guardOverlay, travelled] {
        if (guardOverlay)
            guardOverlay->setBackgroundColor(overlayColor(kOverlayAlpha));
        if (previous)
            previous->setTransform(uniformScale(kPreviousViewScale));
        own->setCenter(own->center() - QPointF(travelled, 0));
    }, [self = QPointer<JVBaseViewController>(this), previous, guardOverlay](bool) {
        delete guardOverlay.data();
        if (previous) {
            previous->removeFromSuperview();
            previous->setTransform(QTransform());
        }
        if (self)
            self->m_transformView = nullptr;
    });
}
