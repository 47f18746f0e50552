#pragma once

// QVariant is in a larger tier than the one <QString> earns.
#include <QString>

inline QVariant emptyValue() { return QVariant(); }
