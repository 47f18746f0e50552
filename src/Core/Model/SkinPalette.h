#pragma once

#include <QString>

// The keys of the skin table's palette. Code names a palette colour through these, so that a
// mistyped key fails to compile instead of drawing in the clear colour.
namespace SkinPalette {
inline const QString a = QStringLiteral("a");
inline const QString b = QStringLiteral("b");
inline const QString c = QStringLiteral("c");
inline const QString d = QStringLiteral("d");
inline const QString e = QStringLiteral("e");
inline const QString f = QStringLiteral("f");
inline const QString g = QStringLiteral("g");
inline const QString h = QStringLiteral("h");
inline const QString i = QStringLiteral("i");
inline const QString j = QStringLiteral("j");
inline const QString k = QStringLiteral("k");
inline const QString l = QStringLiteral("l");
inline const QString m = QStringLiteral("m");
inline const QString n = QStringLiteral("n");
inline const QString o = QStringLiteral("o");
inline const QString p = QStringLiteral("p");
inline const QString q = QStringLiteral("q");
inline const QString r = QStringLiteral("r");
inline const QString s = QStringLiteral("s");
inline const QString t = QStringLiteral("t");
inline const QString u = QStringLiteral("u");
inline const QString k0 = QStringLiteral("k0");
inline const QString k1 = QStringLiteral("k1");
inline const QString k2 = QStringLiteral("k2");
inline const QString a0 = QStringLiteral("a0");
inline const QString b0 = QStringLiteral("b0");
inline const QString l0 = QStringLiteral("l0");
inline const QString m0 = QStringLiteral("m0");
} // namespace SkinPalette
