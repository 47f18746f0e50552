/*
 * Fills a share panel once, at construction, with the QR code ahead of the categories that can be
 * offered at that moment.
 */
#include "ViewControllers/Shared/Share/ShareAppActionView.h"

#include "ViewControllers/Shared/Share/ShareCategory.h"
#include "ViewControllers/Shared/Share/SharePanelRegistration.h"

ShareAppActionView::ShareAppActionView(QWidget *parent) : ShareActionView(parent)
{
    setTitle(AppShareTitle);
    setItems(QList<ShareCategory *> {ShareCategory::qrcode()} + ShareCategory::validShareActionCategories());
}

JV_REGISTER_SHARE_PANEL(ShareAppActionView)
