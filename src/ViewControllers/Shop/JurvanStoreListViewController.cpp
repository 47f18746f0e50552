/*
 * Registers the screen; its behaviour is inherited unchanged from ShopListViewController.
 */
#include "ViewControllers/Shop/JurvanStoreListViewController.h"

#include "ViewControllers/BaseViewController/ScreenRegistration.h"

JV_REGISTER_VIEW_CONTROLLER(JurvanStoreListViewController)
