/*
 * Registers the post panel, so that it can be made by class name.
 */
#include "ViewControllers/Shared/Share/JurvanSAPostView.h"

#include "ViewControllers/Shared/Share/SharePanelRegistration.h"

JV_REGISTER_SHARE_PANEL(JurvanSAPostView)
