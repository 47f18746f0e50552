#pragma once

#include <QString>

// The drawer's own colours in the skin table (its "LeftNavigationColorDict" group).
namespace DrawerSkinKeys {
inline const QString TextColorTitle = QStringLiteral("TextColorTitle");
inline const QString BackgroundTitleView = QStringLiteral("BackgroundTitleView");
inline const QString BackgroundCellSelectedIndicator = QStringLiteral("BackgroundCellSelectedIndicator");
} // namespace DrawerSkinKeys
