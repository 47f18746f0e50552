/*
 * Returns an empty map inline; including it requires Qt Widgets for QWidget.
 */
#pragma once

#include <QColor>
#include <QFont>
#include <QHash>
#include <QImage>
#include <QVariantMap>
#include <QWidget>

inline QVariantMap emptyMap() { return {}; }
