#include "UIUtils/Text/JurvanTextDescriptor.h"

#include "UIUtils/Text/AttributedText.h"

JurvanTextDescriptor::JurvanTextDescriptor(const QString &text, const std::optional<QFont> &font, const QColor &color)
    : m_text(text)
{
    m_attributes.insert(AttributedText::StrikethroughStyleAttribute, 0);
    if (font)
        m_attributes.insert(AttributedText::FontAttribute, *font);
    if (color.isValid())
        m_attributes.insert(AttributedText::ForegroundColorAttribute, color);
}

void JurvanTextDescriptor::addAttribute(const QString &name, const QVariant &value)
{
    if (!name.isNull() && value.isValid())
        m_attributes.insert(name, value);
}
