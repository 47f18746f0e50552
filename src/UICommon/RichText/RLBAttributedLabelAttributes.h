#pragma once

#include <QString>

// The attributed label's own text attributes: a rounded box behind a run and a line through it.
// Colours are QColor, the padding QMarginsF, the radius and inset numbers, the strike-out a bool.
inline const QString kRLBBackgroundFillColorAttributeName = QStringLiteral("RLBBackgroundFillColor");
inline const QString kRLBBackgroundStrokeColorAttributeName = QStringLiteral("RLBBackgroundStrokeColor");
inline const QString kRLBBackgroundFillPaddingAttributeName = QStringLiteral("RLBBackgroundFillPadding");
inline const QString kRLBBackgroundCornerRadiusAttributeName = QStringLiteral("RLBBackgroundCornerRadius");
// By how much the box is inset on every side.
inline const QString kRLBBackgroundLineWidthAttributeName = QStringLiteral("RLBBackgroundLineWidth");
inline const QString kRLBStrikeOutAttributeName = QStringLiteral("RLBStrikeOutAttribute");
