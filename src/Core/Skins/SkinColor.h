#pragma once

#include "Core/Model/SkinPalette.h"

#include <QColor>
#include <QString>

// The current skin's colour for a key, with the alpha given; the clear colour when the skin has
// none for the key.
QColor skinColor(const QString &key, float alpha = 1);
