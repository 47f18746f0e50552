#include "ViewControllers/Registration/JurvanRegistrationFlowSuperViewController.h"

#include "Core/Model/SkinPalette.h"
#include "Core/Skins/JurvanSDSkinManager.h"
#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/Screen.h"
#include "UIUtils/Images/JVSDUtilitiesImageTransforms.h"

JurvanRegistrationFlowSuperViewController::JurvanRegistrationFlowSuperViewController(
    pf::NavigationController *navigationController, QObject *parent)
    : pf::ViewController(parent), m_internalNavigationController(navigationController),
      m_navigationStatusViewController(navigationController ? navigationController->topViewController() : nullptr)
{
}

void JurvanRegistrationFlowSuperViewController::loadView()
{
    pf::View *start = m_navigationStatusViewController ? m_navigationStatusViewController->viewIfLoaded() : nullptr;
    auto *root = new pf::View(start ? start->frame() : pf::Screen::main().bounds());
    root->setBackgroundColor(JurvanSDSkinManager::sharedInstance().getSkinColor(SkinPalette::l));
    auto *picture = new pf::ImageView(root->bounds(), root);
    if (start)
        picture->setImage(JVSDUtilitiesImageTransforms::imageForView(start));
    setView(root);
}

void JurvanRegistrationFlowSuperViewController::startFlow()
{
    pf::ViewController *first = startViewController();
    if (!m_internalNavigationController || !first)
        return;
    m_flowStatus = 0;
    m_internalNavigationController->pushViewController(this, false);
    m_internalNavigationController->pushViewController(first, true);
}

void JurvanRegistrationFlowSuperViewController::finishFlow()
{
    if (m_internalNavigationController && m_navigationStatusViewController)
        m_internalNavigationController->popToViewController(m_navigationStatusViewController, true);
}

bool JurvanRegistrationFlowSuperViewController::isOnStack() const
{
    return m_internalNavigationController && m_internalNavigationController->viewControllers().contains(
                                                 const_cast<JurvanRegistrationFlowSuperViewController *>(this));
}

pf::ViewController *JurvanRegistrationFlowSuperViewController::topViewController() const
{
    return m_internalNavigationController ? m_internalNavigationController->topViewController() : nullptr;
}

void JurvanRegistrationFlowSuperViewController::pushStep(pf::ViewController *step)
{
    if (m_internalNavigationController)
        m_internalNavigationController->pushViewController(step, true);
}

void JurvanRegistrationFlowSuperViewController::navigationBackButtonTapped(QObject *sender)
{
    (void)sender;
    if (topViewController() && topViewController() == startViewController()) {
        if (auto *delegate = m_delegate.get())
            delegate->flowViewControllerDidFinish(this);
    } else if (m_internalNavigationController) {
        m_internalNavigationController->popViewController(true);
    }
    if (m_flowStatus == 1)
        m_flowStatus = 0;
    else if (m_flowStatus == 2 || m_flowStatus == 3)
        m_flowStatus = 1;
}
