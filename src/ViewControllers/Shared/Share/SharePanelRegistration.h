#pragma once

#include "ViewControllers/BaseViewController/ScreenRegistration.h"

// Registers a share panel class by its name in ViewControllerRegistry at start-up, so that pages
// show it through SharePanelByName without including it. Put it at namespace scope in the
// panel's .cpp.
#define JV_REGISTER_SHARE_PANEL(ClassName) JV_REGISTER_SCREEN_WITH_(ClassName, makeBare)
