/*
 * Registers the binding screen and sets its title; the form itself is inherited from the base
 * class.
 */
#include "ViewControllers/Seller/Withdraw/CardBindingViewController.h"

#include "ViewControllers/BaseViewController/ScreenRegistration.h"

JV_REGISTER_VIEW_CONTROLLER(CardBindingViewController)

CardBindingViewController::CardBindingViewController(QObject *parent) : BankCardBindingBaseViewController(parent)
{
    setTitle(Title);
}
