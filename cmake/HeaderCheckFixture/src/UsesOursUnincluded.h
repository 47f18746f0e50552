#pragma once

// Uses Base.h without including it: the tier that holds Base.h must not hide that.
#include <QString>

inline QString nameTwice() { return baseName() + baseName(); }
