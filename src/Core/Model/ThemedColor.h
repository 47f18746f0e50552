#pragma once

#include <QColor>
#include <QString>

// A colour that a record's rule names: either a fixed colour or a key of the current skin's
// colour table, which whoever draws it looks up at that time (a skin can change while a record
// lives). The clear colour is a fixed, fully transparent colour.
class ThemedColor
{
public:
    static ThemedColor fixed(const QColor &color) { return ThemedColor(color, QString()); }
    static ThemedColor fixed(int red, int green, int blue) { return fixed(QColor(red, green, blue)); }
    static ThemedColor skin(const QString &key) { return ThemedColor(QColor(), key); }
    static ThemedColor clear() { return fixed(QColor(Qt::transparent)); }

    bool isSkinColor() const { return !m_skinKey.isEmpty(); }
    // The skin key ("a", "e" …); empty for a fixed colour.
    QString skinKey() const { return m_skinKey; }
    // The fixed colour; invalid for a skin colour.
    QColor fixedColor() const { return m_color; }

    bool operator==(const ThemedColor &other) const = default;

private:
    ThemedColor(const QColor &color, const QString &skinKey) : m_color(color), m_skinKey(skinKey) {}

    QColor m_color;
    QString m_skinKey;
};
