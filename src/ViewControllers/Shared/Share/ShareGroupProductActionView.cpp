/*
 * Fills a share panel with the WeChat targets, if usable, and then the friend target, which is
 * there in any case. Calling reloadItems again picks up a change in WeChat's availability.
 */
#include "ViewControllers/Shared/Share/ShareGroupProductActionView.h"

#include "ViewControllers/Shared/Share/ShareCategory.h"
#include "ViewControllers/Shared/Share/SharePanelRegistration.h"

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
