#include "UIUtils/Text/AttributedText.h"

void AttributedText::append(const QString &text, const QVariantMap &attributes)
{
    if (!text.isEmpty())
        m_runs.append({text, attributes});
}

void AttributedText::append(const AttributedText &other)
{
    m_runs.append(other.m_runs);
}

QString AttributedText::string() const
{
    QString text;
    for (const Run &run : m_runs)
        text += run.text;
    return text;
}
