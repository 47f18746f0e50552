#pragma once

#include <QList>
#include <QSizeF>
#include <QString>
#include <QVariant>
#include <QVariantMap>

// A text with attributes over ranges of its characters: one UTF-16 string, so that locations and
// lengths count the same units everywhere, and attribute runs that cover it without gaps. Price
// lines and counters build one by appending pieces; the rich-text label reads and changes
// attributes over ranges (links, active links, decorations).
class AttributedText
{
public:
    // Attribute names and the kinds of their values.
    static inline const QString FontAttribute = QStringLiteral("font");                     // QFont
    static inline const QString ForegroundColorAttribute = QStringLiteral("foregroundColor"); // QColor
    static inline const QString StrikethroughStyleAttribute = QStringLiteral("strikethroughStyle"); // int, 0 none
    static inline const QString StrikethroughColorAttribute = QStringLiteral("strikethroughColor"); // QColor
    static inline const QString KernAttribute = QStringLiteral("kern");                     // double, points
    static inline const QString ParagraphStyleAttribute = QStringLiteral("paragraphStyle"); // ParagraphStyle
    static inline const QString UnderlineStyleAttribute = QStringLiteral("underlineStyle"); // int, 0 none
    // A link the text carries itself: a QUrl, or a QString read as one.
    static inline const QString LinkAttribute = QStringLiteral("link");
    static inline const QString SuperscriptAttribute = QStringLiteral("superscript");       // int: 1 up, -1 down
    // Any true value: the run takes the colour of whoever draws it.
    static inline const QString ForegroundColorFromContextAttribute = QStringLiteral("foregroundColorFromContext");
    // On an object replacement character (U+FFFC): the room it takes (InlineObjectMetrics).
    static inline const QString InlineObjectAttribute = QStringLiteral("inlineObject");

    struct Run
    {
        QString text;
        QVariantMap attributes;
        qsizetype location = 0;

        bool operator==(const Run &other) const = default;
    };

    AttributedText() = default;
    explicit AttributedText(const QString &text, const QVariantMap &attributes = {});

    // An empty text adds nothing.
    void append(const QString &text, const QVariantMap &attributes);
    void append(const AttributedText &other);

    const QString &string() const { return m_string; }
    qsizetype length() const { return m_string.size(); }
    bool isEmpty() const { return m_string.isEmpty(); }
    // The runs in text order, each with its characters and where they start.
    QList<Run> runs() const;

    // The attributes at the index; the run's range when asked. An index outside the text has none.
    QVariantMap attributesAt(qsizetype index, qsizetype *runStart = nullptr, qsizetype *runEnd = nullptr) const;
    QVariant attributeAt(const QString &name, qsizetype index) const;
    // Whether any run carries the attribute: lets a pass that looks for one skip the runs.
    bool hasAttribute(const QString &name) const;

    // Range operations cut the range to the text; an empty range changes nothing.
    void addAttribute(const QString &name, const QVariant &value, qsizetype location, qsizetype length);
    void addAttributes(const QVariantMap &attributes, qsizetype location, qsizetype length);
    void setAttributes(const QVariantMap &attributes, qsizetype location, qsizetype length);
    void removeAttribute(const QString &name, qsizetype location, qsizetype length);
    // The characters of the range with their attributes.
    AttributedText mid(qsizetype location, qsizetype length) const;

    // A size a caller measured for this text and keeps with it (zero: none). It is no part of
    // the text: equality ignores it, and any change of the text drops it.
    QSizeF attachedSize() const { return m_attachedSize; }
    void setAttachedSize(const QSizeF &size) { m_attachedSize = size; }

    // Same characters with the same attributes at every index, however the runs are split.
    bool operator==(const AttributedText &other) const;

private:
    struct Span
    {
        qsizetype start = 0;
        QVariantMap attributes;
    };

    qsizetype spanEnd(qsizetype span) const;
    qsizetype spanAt(qsizetype index) const;
    // Makes a span start at the index (inside the text) and answers it.
    qsizetype splitAt(qsizetype index);
    template <typename Change>
    void changeRange(qsizetype location, qsizetype length, Change change);

    QString m_string;
    QList<Span> m_spans;
    QSizeF m_attachedSize{0, 0};
};
