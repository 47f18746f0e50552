#include "ViewControllers/BaseViewController/JurvanNavigationBarBaseViewController.h"

#include "Core/API/Transport/WelmRequestOperation.h"
#include "Core/Model/SkinPalette.h"
#include "Core/Skins/JurvanSDSkinManager.h"
#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/NavigationController.h"
#include "Platform/UI/View.h"
#include "ViewControllers/BaseViewController/FrameMetrics.h"
#include "ViewControllers/BaseViewController/FramePresenter.h"
#include "ViewControllers/BaseViewController/JVNavigationBar.h"

JurvanNavigationBarBaseViewController::JurvanNavigationBarBaseViewController(const QString &nibName,
                                                                             QObject *parent)
    : JVBaseViewController(nibName, parent)
{
}

void JurvanNavigationBarBaseViewController::loadView()
{
    JVBaseViewController::loadView();
    view()->setBackgroundColor(JurvanSDSkinManager::sharedInstance().getSkinColor(SkinPalette::l));
    loadNavigationBar();
}

void JurvanNavigationBarBaseViewController::loadNavigationBar()
{
    pf::View *root = view();
    m_navigationBar = new JVNavigationBar(QRectF(0, 0, root->bounds().width(), FrameMetrics::kNavigationBarHeight));
    m_navigationBar->setAutoresizingMask(pf::View::FlexibleWidth | pf::View::FlexibleBottomMargin);
    m_navigationBar->setTitle(title());
    root->addSubview(m_navigationBar);
    if (showAsTabbedView())
        return; // the root of a tab has nothing to go back to
    if (pf::Button *left = JVNavigationBar::navigationLeftButtonWithType(leftNaviButtonType())) {
        left->addTarget(this, pf::Control::TouchUpInside, [this](pf::Control *) { navigationLeftButtonTapped(); });
        m_navigationBar->setLeftButton(left);
    }
}

void JurvanNavigationBarBaseViewController::setTitle(const QString &title)
{
    JVBaseViewController::setTitle(title);
    if (m_navigationBar)
        m_navigationBar->setTitle(title);
}

void JurvanNavigationBarBaseViewController::navigationLeftButtonTapped()
{
    prepareForPopover();
    // The root of a presented stack has nothing to pop: its close button dismisses it.
    FramePresenter::leave(this);
}

void JurvanNavigationBarBaseViewController::prepareForPopover()
{
    if (auto operation = activeOperation())
        operation->cancel();
}

void JurvanNavigationBarBaseViewController::viewDidBeginPopover()
{
    JVBaseViewController::viewDidBeginPopover();
    prepareForPopover();
}
