/*
 * Registers JurvanSAArticleView by name during static initialisation, for plain construction only.
 */
#include "ViewControllers/Share/JurvanSAArticleView.h"

#include "ViewControllers/Share/SharePanelRegistration.h"

JV_REGISTER_SHARE_PANEL(JurvanSAArticleView)
