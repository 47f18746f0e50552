#pragma once

#include <QColor>
#include <QFont>
#include <QString>
#include <QVariantMap>

#include <optional>

// One run of an attributed text being assembled: its characters and attributes (names of
// AttributedText). Starts with no strike-through.
class JurvanTextDescriptor
{
public:
    // A missing font or an invalid colour adds no attribute.
    JurvanTextDescriptor(const QString &text, const std::optional<QFont> &font, const QColor &color);

    // Ignored for a null name or an invalid value.
    void addAttribute(const QString &name, const QVariant &value);

    QString text() const { return m_text; }
    void setText(const QString &text) { m_text = text; }
    const QVariantMap &attributes() const { return m_attributes; }
    void setAttributes(const QVariantMap &attributes) { m_attributes = attributes; }

private:
    QString m_text;
    QVariantMap m_attributes;
};
