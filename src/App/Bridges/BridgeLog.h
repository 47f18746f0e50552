#pragma once

#include <QLoggingCategory>

// The platform bridges' diagnostics ("app.bridges"). Never a token, a sign-in, an order string
// or a payload value that identifies someone: only what happened and why.
Q_DECLARE_LOGGING_CATEGORY(lcBridges)
