/*
 * Defines the bridges' logging category once for all its users.
 */
#include "App/Bridges/BridgeLog.h"

Q_LOGGING_CATEGORY(lcBridges, "app.bridges")
