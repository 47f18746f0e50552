/*
 * Offers the WeChat categories that fit the current ability, followed by the friend category. The
 * constructor fills the panel through reloadItems, and a later call reads the ability afresh.
 */
#include "ViewControllers/Share/ShareGroupProductActionView.h"

#include "ViewControllers/Share/ShareCategory.h"
#include "ViewControllers/Share/SharePanelRegistration.h"

ShareGroupProductActionView::ShareGroupProductActionView(QWidget *parent) : ShareActionView(parent)
{
    setTitle(GroupProductTitle);
    reloadItems();
}

void ShareGroupProductActionView::reloadItems()
{
    setItems(ShareCategory::wechatCategories(ShareCategory::currentAbilities().wechatUsable)
             << ShareCategory::friendCategory());
}

JV_REGISTER_SHARE_PANEL(ShareGroupProductActionView)
