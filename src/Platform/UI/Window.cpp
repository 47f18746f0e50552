#include "Platform/UI/Window.h"

#include "Platform/UI/Screen.h"
#include "Platform/UI/ScrollView.h"
#include "Platform/UI/TapGestureRecognizer.h"
#include "Platform/UI/ViewController.h"

#include <QFont>
#include <QPointer>

namespace pf {

namespace {

QPointer<Window> &currentKeyWindow()
{
    static QPointer<Window> window;
    return window;
}

// Visible scroll views that take a status bar tap.
void collectScrollsToTop(View *view, QList<ScrollView *> &found)
{
    if (view->isHidden())
        return;
    if (auto *scrollView = qobject_cast<ScrollView *>(view); scrollView && scrollView->scrollsToTop())
        found.append(scrollView);
    for (View *subview : view->subviews())
        collectScrollsToTop(subview, found);
}

} // namespace

Window::Window(QWidget *parent) : View(Screen::main().bounds(), parent)
{
    QFont font(QStringList{QStringLiteral("Noto Sans CJK SC"), QStringLiteral("Noto Color Emoji")});
    font.setPixelSize(17);
    setFont(font);
    setBackgroundColor(Qt::black);
    const Screen &screen = Screen::main();
    m_statusBar = new StatusBarView(QRectF(0, 0, screen.size().width(), screen.statusBarHeight()), this);
    m_statusBar->setAutoresizingMask(FlexibleWidth);
    auto *tap = new TapGestureRecognizer;
    tap->addAction([this](GestureRecognizer *) { scrollToTop(); });
    m_statusBar->addGestureRecognizer(tap);
}

Window::~Window()
{
    if (currentKeyWindow() == this)
        currentKeyWindow() = nullptr;
}

ViewController *Window::rootViewController() const
{
    return m_rootViewController;
}

void Window::setRootViewController(ViewController *controller)
{
    if (controller == m_rootViewController)
        return;
    ViewController *old = m_rootViewController;
    if (old) {
        if (isVisible())
            old->beginAppearanceTransition(false, false);
        if (View *oldView = old->viewIfLoaded())
            oldView->removeFromSuperview();
        if (isVisible())
            old->endAppearanceTransition();
        ViewController::releaseLater(old);
    }
    m_rootViewController = controller;
    if (!controller)
        return;
    controller->setParent(this);
    View *rootView = controller->view();
    rootView->setAutoresizingMask(FlexibleWidth | FlexibleHeight);
    rootView->setFrame(bounds());
    insertSubview(rootView, 0);
    if (isVisible()) {
        controller->beginAppearanceTransition(true, false);
        controller->endAppearanceTransition();
    }
}

void Window::makeKeyAndVisible()
{
    currentKeyWindow() = this;
    show();
}

Window *Window::keyWindow()
{
    return currentKeyWindow();
}

bool Window::isStatusBarHidden() const
{
    return m_statusBar->isHidden();
}

void Window::setStatusBarHidden(bool hidden)
{
    m_statusBar->setHidden(hidden);
}

StatusBarView::Style Window::statusBarStyle() const
{
    return m_statusBar->style();
}

void Window::setStatusBarStyle(StatusBarView::Style style)
{
    m_statusBar->setStyle(style);
}

void Window::scrollToTop()
{
    QList<ScrollView *> candidates;
    for (View *subview : subviews())
        collectScrollsToTop(subview, candidates);
    // As on the phone, only an unambiguous scroll view is scrolled.
    if (candidates.size() == 1)
        candidates.first()->scrollToTop();
}

namespace {

const char *const kStaysAboveStatusBar = "pf.staysAboveStatusBar";

} // namespace

void Window::setStaysAboveStatusBar(View *view, bool stays)
{
    if (!view)
        return;
    view->setProperty(kStaysAboveStatusBar, stays);
    if (auto *window = qobject_cast<Window *>(view->superview()))
        window->keepStatusBarInFront();
}

void Window::keepStatusBarInFront()
{
    if (!m_statusBar)
        return;
    bringSubviewToFront(m_statusBar);
    for (View *subview : subviews()) {
        if (subview->property(kStaysAboveStatusBar).toBool())
            bringSubviewToFront(subview);
    }
}

void Window::layoutSubviews()
{
    keepStatusBarInFront();
}

void Window::didAddSubview(View *subview)
{
    if (subview != m_statusBar)
        keepStatusBarInFront();
}

void Window::showEvent(QShowEvent *event)
{
    View::showEvent(event);
    if (m_rootViewController) {
        m_rootViewController->beginAppearanceTransition(true, false);
        m_rootViewController->endAppearanceTransition();
    }
}

void Window::hideEvent(QHideEvent *event)
{
    View::hideEvent(event);
    if (m_rootViewController) {
        m_rootViewController->beginAppearanceTransition(false, false);
        m_rootViewController->endAppearanceTransition();
    }
}

} // namespace pf
