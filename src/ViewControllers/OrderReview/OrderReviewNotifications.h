#pragma once

// The review screens' notifications are heard by the order screens of another area.
#include "ViewControllers/ScreenHandOffs/PortalNotifications.h"
