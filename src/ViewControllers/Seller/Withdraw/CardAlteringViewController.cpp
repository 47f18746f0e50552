/*
 * Registers the altering screen and sets its title; the form itself is inherited from the base
 * class.
 */
#include "ViewControllers/Seller/Withdraw/CardAlteringViewController.h"

#include "ViewControllers/BaseViewController/ScreenRegistration.h"

JV_REGISTER_VIEW_CONTROLLER(CardAlteringViewController)

CardAlteringViewController::CardAlteringViewController(QObject *parent) : BankCardBindingBaseViewController(parent)
{
    setTitle(Title);
}
