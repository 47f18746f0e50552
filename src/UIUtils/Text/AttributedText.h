#pragma once

#include <QList>
#include <QString>
#include <QVariantMap>

// A text in runs, each with its own attributes (font, colours, strike-through), as price and
// count labels show it.
class AttributedText
{
public:
    // Attribute names and the kinds of their values.
    static inline const QString FontAttribute = QStringLiteral("font");                     // QFont
    static inline const QString ForegroundColorAttribute = QStringLiteral("foregroundColor"); // QColor
    static inline const QString StrikethroughStyleAttribute = QStringLiteral("strikethroughStyle"); // int, 0 none
    static inline const QString StrikethroughColorAttribute = QStringLiteral("strikethroughColor"); // QColor

    struct Run
    {
        QString text;
        QVariantMap attributes;

        bool operator==(const Run &other) const = default;
    };

    // An empty text adds nothing.
    void append(const QString &text, const QVariantMap &attributes);
    void append(const AttributedText &other);

    const QList<Run> &runs() const { return m_runs; }
    QString string() const;
    bool isEmpty() const { return m_runs.isEmpty(); }

    bool operator==(const AttributedText &other) const = default;

private:
    QList<Run> m_runs;
};
