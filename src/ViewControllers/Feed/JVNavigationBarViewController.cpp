/*
 * Stacks a navigation bar and a child screen in one black root view, and asks the child to clear
 * itself when the user leaves. The constructor makes the bar without a parent and takes the child
 * over; loadView hangs the bar in the root, and viewDidLoad then fits the child's view under it,
 * so the child has to be set by then. Leaving by the left button or by the end of a popover
 * reaches the child through a guarded pointer, because the child may be gone when the deferred
 * call runs.
 */
#include "ViewControllers/Feed/JVNavigationBarViewController.h"

#include "Core/Model/JurvanClip.h"
#include "Platform/Foundation/MainQueue.h"
#include "Platform/UI/NavigationController.h"
#include "Platform/UI/PanGestureRecognizer.h"
#include "Platform/UI/Screen.h"
#include "ViewControllers/BaseViewController/FrameMetrics.h"
#include "ViewControllers/BaseViewController/JurvanNavigationController.h"
#include "ViewControllers/BaseViewController/ScreenByName.h"
#include "ViewControllers/BaseViewController/ScreenRegistration.h"
#include "ViewControllers/Feed/FeedsViewController.h"
#include "ViewControllers/Shared/FeedCommon/FeedPanGestureHolders.h"
#include "ViewControllers/Shared/FeedCommon/FeedScreenRouting.h"

#include <QTimer>

JV_REGISTER_VIEW_CONTROLLER(JVNavigationBarViewController)

JVNavigationBarViewController::JVNavigationBarViewController(pf::ViewController *child, QObject *parent)
    : JVBaseViewController(QString(), parent), m_navigationBar(new JVNavigationBar)
{
    setController(child);
}

JVNavigationBarViewController::~JVNavigationBarViewController()
{
    FeedPanGestureHolders::withdraw(panGestureRecognizerForPopViewController());
    // Once loadView has run, the root view owns the bar; a bar that was never given a parent has
    // no other owner and is deleted here.
    if (m_navigationBar && !m_navigationBar->parent())
        delete m_navigationBar;
}

void JVNavigationBarViewController::setNavigationBar(JVNavigationBar *bar)
{
    m_navigationBar = bar;
}

void JVNavigationBarViewController::setController(pf::ViewController *controller)
{
    if (controller == m_controller)
        return;
    m_controller = controller;
    if (controller)
        controller->setParent(this);
}

void JVNavigationBarViewController::setControllerObject(QObject *controller)
{
    // An object of another class casts to null, which clears the child.
    setController(qobject_cast<pf::ViewController *>(controller));
}

void JVNavigationBarViewController::loadView()
{
    const QRectF frame = pf::Screen::main().applicationFrame();
    auto *root = new pf::View(frame);
    root->setBackgroundColor(Qt::black);
    setView(root);
    if (!m_navigationBar)
        return;
    m_navigationBar->setFrame(QRectF(0, 0, frame.width(), FrameMetrics::kNavigationBarHeight));
    setNavigationBarToDefaultStatus();
    root->addSubview(m_navigationBar);
}

void JVNavigationBarViewController::setNavigationBarToDefaultStatus()
{
    if (!m_navigationBar)
        return;
    m_navigationBar->setTitle(title());
    // With type None the method stops before the left button, so a button set elsewhere keeps its
    // state.
    if (leftNaviButtonType() == JVNavigationBar::None)
        return;
    // A button that is already there is kept with its target, so repeated calls do not connect the
    // tap twice.
    if (!m_navigationBar->leftButton()) {
        if (pf::Button *button = JVNavigationBar::navigationLeftButtonWithType(leftNaviButtonType())) {
            button->addTarget(this, pf::Control::TouchUpInside, [this](pf::Control *) { leftNavigationButtonTapped(); });
            m_navigationBar->setLeftButton(button);
        }
    }
    if (pf::Button *left = m_navigationBar->leftButton())
        left->setHidden(false);
}

void JVNavigationBarViewController::viewDidLoad()
{
    JVBaseViewController::viewDidLoad();
    FeedPanGestureHolders::publish(panGestureRecognizerForPopViewController());
    if (!m_controller)
        return;
    const qreal bar = FrameMetrics::kNavigationBarHeight;
    const QRectF area = view()->bounds();
    pf::View *childView = m_controller->view();
    // The child takes what the bar leaves: in a view 480 high with a bar of 44 it would start at
    // 44 and be 436 high.
    childView->setFrame(QRectF(0, bar, area.width(), area.height() - bar));
    childView->setAutoresizingMask(pf::View::FlexibleHeight);
    // Going in below the bar keeps the bar in front of the child; a bar outside this view cannot
    // serve as the reference sibling.
    if (m_navigationBar && m_navigationBar->superview() == view())
        view()->insertSubviewBelow(childView, m_navigationBar);
    else
        view()->addSubview(childView);
    addChildViewController(m_controller);
}

void JVNavigationBarViewController::leftNavigationButtonTapped()
{
    if (m_dismissType == kDismissByPop) {
        if (pf::NavigationController *stack = navigationController())
            stack->popViewController(true);
    } else {
        dismissViewController(true);
    }
    if (auto *feeds = qobject_cast<FeedsViewController *>(m_controller.data())) {
        QPointer<FeedsViewController> guarded(feeds);
        // The lambda captures the feed and not this container, so it does not matter if the pop
        // deletes the container before the delay is over.
        QTimer::singleShot(kClearOnDismissDelayMs, [guarded] {
            if (guarded)
                guarded->clearOnDismiss();
        });
    }
}

void JVNavigationBarViewController::viewDidEndPopover()
{
    JVBaseViewController::viewDidEndPopover();
    QPointer<pf::ViewController> child = m_controller;
    pf::MainQueue::post([child] {
        // Invoked by name, so the child need not be a FeedsViewController here, unlike after the
        // left button.
        if (child)
            ScreenByName::invoke(child, "clearOnDismiss");
    });
}

void JVNavigationBarViewController::feedPostArticleButtonTapped()
{
    auto editor = ScreenByName::make(QStringLiteral("JurvanDeliverPostViewController"));
    if (!editor)
        return;
    std::shared_ptr<JurvanClip> column;
    // A column feed passes on its own clip, while another child, or none, falls back to the last
    // editable one. A value that is no JurvanClip casts to null, and postClip then stays unset.
    if (m_controller && m_controller->property("sourceType").toInt() == FeedsViewController::ColumnFeed)
        column = std::dynamic_pointer_cast<JurvanClip>(m_controller->property("clip").value<pf::CodingPtr>());
    else
        column = FeedScreenRouting::editableLastPostClip();
    if (column)
        ScreenByName::set(editor.get(), "postClip", QVariant::fromValue(pf::CodingPtr(column)));
    ScreenByName::set(editor.get(), "postType", 1);
    editor->setHidesBottomBarWhenPushed(true);
    presentViewController(new JurvanNavigationController(editor.release()), true);
}
