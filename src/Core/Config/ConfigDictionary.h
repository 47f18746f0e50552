#pragma once

#include <optional>

#include <QString>
#include <QVariantMap>

// Reads the values of a configuration property list, whose values are texts. A number or
// boolean stored by hand reads as its decimal text; any other kind reads as nil.
class ConfigDictionary
{
public:
    explicit ConfigDictionary(const QVariantMap &values) : m_values(values) {}

    QString text(const QString &key) const;
    // The switch rule: YES only for the text "1".
    bool isOn(const QString &key) const;
    // 0 for the text "0", 1 for anything else, a missing key included.
    qint32 loginType(const QString &key) const;
    // The text's boolean value: YES when, after blanks, an optional sign and leading zeros, it
    // starts with "Y", "y", "T", "t" or a digit 1 to 9.
    bool boolValue(const QString &key) const;

    static bool boolValueOfText(const QString &text);
    // The property list in the file when it is a dictionary; nil when missing or unreadable.
    static std::optional<QVariantMap> readFile(const QString &path);

private:
    QVariantMap m_values;
};
