/*
 * Sets the panel's default title, parses the script call's parameters into the share item as they
 * are set, and registers the panel under its class name.
 */
#include "ViewControllers/Shared/Share/ShareTextActionView.h"

#include "ViewControllers/Shared/Share/JSAPIShareItem.h"
#include "ViewControllers/Shared/Share/SharePanelRegistration.h"

ShareTextActionView::ShareTextActionView(QWidget *parent) : ShareActionView(parent)
{
    setTitle(DefaultTitle);
}

void ShareTextActionView::setShareParameters(const QStringList &parameters)
{
    // The raw list and the item made from it change together here; setShareItem replaces the item
    // alone.
    m_shareParameters = parameters;
    m_shareItem = JSAPIShareItem::fromParameters(parameters);
}

JV_REGISTER_SHARE_PANEL(ShareTextActionView)
