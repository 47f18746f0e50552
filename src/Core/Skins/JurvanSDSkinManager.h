#pragma once

#include <QColor>
#include <QString>
#include <QVariant>
#include <QVariantMap>

#include <optional>

// The current theme's colours by short key ("b" for label text, "k" for hairlines …) and its
// resource folder. A theme is the folder "<theme>.bundle" of the application's resources; its
// colour table "skinofDefaultModel.plist" is a dictionary of groups of key → six-digit
// hexadecimal red-green-blue text. Group names are not kept: keys are unique across groups.
// GUI thread.
class JurvanSDSkinManager
{
public:
    // Used when a colour is needed before any theme was set, and for a theme without a bundle.
    static inline const QString FallbackTheme = QStringLiteral("grey_st01");
    // Used when the configuration names no theme.
    static inline const QString NilTheme = QStringLiteral("blue_st01");
    static inline const QString ColorTableName = QStringLiteral("skinofDefaultModel");
    static inline const QString GlobalBackGroundKey = QStringLiteral("GlobalBackGroundKey");
    static inline const QString HtmlStyleNameKey = QStringLiteral("HtmlStyleName");

    static JurvanSDSkinManager &sharedInstance();

    // Starts with the table of the application's own resources, when they hold one.
    JurvanSDSkinManager();

    // A null theme means NilTheme. Replaces the bundle and the whole table.
    void setTheme(const QString &theme);

    // The clear colour when the key gives no colour (missing, or not six hexadecimal digits).
    QColor getSkinColor(const QString &key);
    QColor getSkinColor(const QString &key, float alpha);
    // The group is accepted for the callers' sake and not used: the table is flat.
    QColor getSkinColor(const QString &key, const QString &colorKeyGroup);
    QColor getSkinColor(const QString &key, const QString &colorKeyGroup, float alpha);
    // The fallback holds red, green and blue in bits 16-23, 8-15 and 0-7.
    QColor getSkinColorDefaultValue(const QString &key, quint64 defaultValue);
    // Computed once and kept, whatever theme comes later.
    QColor backGroundColor();
    QColor backGroundColorWithAlpha(float alpha);
    // The theme's style name for article pages; null when the table has none.
    QString getHtmlContentStyle();

    // The folder of the theme's bundle; null when there is none or the name cannot name one.
    static QString resourceBundleForTheme(const QString &theme);
    // The current bundle; the fallback theme's when none is set (kept from then on).
    QString resourceBundle();
    const QVariantMap &skinColorsDict();
    // Rebuilds the table from the current bundle's file; empty when there is none.
    void setupColorDict();
    // Replaces the table with the union of the groups; anything but a dictionary changes nothing.
    void setUp(const QVariant &groups);
    // The table's text for the key; null when missing or not text.
    QString getSkinColorString(const QString &key);

    // Exactly six hexadecimal digits, no "#" or "0x" in front.
    static bool isHexTypeColor(const QString &text);
    static QColor colorFromHexString(const QString &text, float alpha);

private:
    std::optional<QColor> colorForKey(const QString &key, float alpha);

    std::optional<QVariantMap> m_skinColorsDict;
    QString m_resourceBundle;
    std::optional<QColor> m_backGroundColor;
};
