#pragma once

#include <QString>

// Uses QVariantMap before its includes, which would earn the tier that declares it.
inline QVariantMap emptyMap() { return {}; }

#include <QHash>
#include <QObject>
#include <QVariantMap>
