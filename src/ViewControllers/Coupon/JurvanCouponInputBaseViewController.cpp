/*
 * Sets the title, back button and bottom-bar behaviour at construction, so a subclass constructor
 * can still replace them.
 */
#include "ViewControllers/Coupon/JurvanCouponInputBaseViewController.h"

JurvanCouponInputBaseViewController::JurvanCouponInputBaseViewController(QObject *parent)
    : JurvanScrollViewController(QString(), parent)
{
    setTitle(QStringLiteral("请输入"));
    setLeftNaviButtonType(JVNavigationBar::Back);
    setHidesBottomBarWhenPushed(true);
}
