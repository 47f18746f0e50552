/*
 * Registers JurvanSAPostView by name during static initialisation, for plain construction only.
 */
#include "ViewControllers/Share/JurvanSAPostView.h"

#include "ViewControllers/Share/SharePanelRegistration.h"

JV_REGISTER_SHARE_PANEL(JurvanSAPostView)
