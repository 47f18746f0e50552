#pragma once

// Has <QString> through our own header only.
#include "Base.h"

inline QString twice(const QString &text) { return text + text; }
