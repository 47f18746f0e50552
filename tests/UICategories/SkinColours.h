/*
 * Replaces the shared skin manager's colour table on construction and has it rebuilt on
 * destruction, so a test can compare a control's colours with fixed values.
 */
#pragma once

#include "Core/Skins/JurvanSDSkinManager.h"

#include <QColor>
#include <QVariantMap>

// Known skin colours for the fixture's life; the theme's own table comes back afterwards.
class SkinColours
{
public:
    static inline const QColor Text{0x4a, 0x4a, 0x4a};     // "b"
    static inline const QColor Disabled{0xcc, 0xcc, 0xcc}; // "c"
    static inline const QColor Hairline{0xdd, 0xdd, 0xdd}; // "k"

    // The hex texts must stay equal to the constants above, since tests compare against those.
    SkinColours()
    {
        JurvanSDSkinManager::sharedInstance().setUp(QVariantMap{
            {QStringLiteral("common"), QVariantMap{{QStringLiteral("b"), QStringLiteral("4a4a4a")},
                                                   {QStringLiteral("c"), QStringLiteral("cccccc")},
                                                   {QStringLiteral("k"), QStringLiteral("dddddd")}}}});
    }
    ~SkinColours() { JurvanSDSkinManager::sharedInstance().setupColorDict(); }
    // A copy would rebuild the table when it is destroyed, while the original still needs these
    // colours.
    SkinColours(const SkinColours &) = delete;
    SkinColours &operator=(const SkinColours &) = delete;
};
