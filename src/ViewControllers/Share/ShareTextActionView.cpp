/*
 * Holds the share parameters both as received and as the item parsed from them; setShareParameters
 * updates the two together so that they match.
 */
#include "ViewControllers/Share/ShareTextActionView.h"

#include "ViewControllers/Share/JSAPIShareItem.h"
#include "ViewControllers/Share/SharePanelRegistration.h"

ShareTextActionView::ShareTextActionView(QWidget *parent) : ShareActionView(parent)
{
    setTitle(DefaultTitle);
}

void ShareTextActionView::setShareParameters(const QStringList &parameters)
{
    m_shareParameters = parameters;
    m_shareItem = JSAPIShareItem::fromParameters(parameters);
}

JV_REGISTER_SHARE_PANEL(ShareTextActionView)
