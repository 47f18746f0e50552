/*
 * Sets the panel's title and items once, at construction: the QR code item first, then the share
 * categories valid at that moment.
 */
#include "ViewControllers/Share/ShareAppActionView.h"

#include "ViewControllers/Share/ShareCategory.h"
#include "ViewControllers/Share/SharePanelRegistration.h"

ShareAppActionView::ShareAppActionView(QWidget *parent) : ShareActionView(parent)
{
    setTitle(AppShareTitle);
    setItems(QList<ShareCategory *> {ShareCategory::qrcode()} + ShareCategory::validShareActionCategories());
}

JV_REGISTER_SHARE_PANEL(ShareAppActionView)
