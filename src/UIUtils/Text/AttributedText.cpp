#include "UIUtils/Text/AttributedText.h"

#include <algorithm>

AttributedText::AttributedText(const QString &text, const QVariantMap &attributes)
{
    append(text, attributes);
}

void AttributedText::append(const QString &text, const QVariantMap &attributes)
{
    if (text.isEmpty())
        return;
    m_spans.append({m_string.size(), attributes});
    m_string += text;
    m_attachedSize = QSizeF(0, 0);
}

void AttributedText::append(const AttributedText &other)
{
    for (const Span &span : other.m_spans)
        m_spans.append({span.start + m_string.size(), span.attributes});
    m_string += other.m_string;
    if (!other.isEmpty())
        m_attachedSize = QSizeF(0, 0);
}

qsizetype AttributedText::spanEnd(qsizetype span) const
{
    return span + 1 < m_spans.size() ? m_spans.at(span + 1).start : m_string.size();
}

qsizetype AttributedText::spanAt(qsizetype index) const
{
    const auto after = std::upper_bound(m_spans.cbegin(), m_spans.cend(), index,
                                        [](qsizetype i, const Span &span) { return i < span.start; });
    return qsizetype(after - m_spans.cbegin()) - 1;
}

QList<AttributedText::Run> AttributedText::runs() const
{
    QList<Run> runs;
    runs.reserve(m_spans.size());
    for (qsizetype i = 0; i < m_spans.size(); ++i) {
        const qsizetype start = m_spans.at(i).start;
        runs.append({m_string.mid(start, spanEnd(i) - start), m_spans.at(i).attributes, start});
    }
    return runs;
}

bool AttributedText::hasAttribute(const QString &name) const
{
    return std::any_of(m_spans.cbegin(), m_spans.cend(), [&name](const Span &span) { return span.attributes.contains(name); });
}

QVariantMap AttributedText::attributesAt(qsizetype index, qsizetype *runStart, qsizetype *runEnd) const
{
    if (index < 0 || index >= m_string.size())
        return {};
    const qsizetype span = spanAt(index);
    if (runStart)
        *runStart = m_spans.at(span).start;
    if (runEnd)
        *runEnd = spanEnd(span);
    return m_spans.at(span).attributes;
}

QVariant AttributedText::attributeAt(const QString &name, qsizetype index) const
{
    return attributesAt(index).value(name);
}

qsizetype AttributedText::splitAt(qsizetype index)
{
    const qsizetype span = spanAt(index);
    if (m_spans.at(span).start == index)
        return span;
    m_spans.insert(span + 1, {index, m_spans.at(span).attributes});
    return span + 1;
}

template <typename Change>
void AttributedText::changeRange(qsizetype location, qsizetype length, Change change)
{
    const qsizetype start = std::clamp<qsizetype>(location, 0, m_string.size());
    const qsizetype end = std::clamp<qsizetype>(location + std::max<qsizetype>(length, 0), start, m_string.size());
    if (start == end)
        return;
    const qsizetype first = splitAt(start);
    const qsizetype last = end < m_string.size() ? splitAt(end) : m_spans.size();
    for (qsizetype i = first; i < last; ++i)
        change(m_spans[i].attributes);
    m_attachedSize = QSizeF(0, 0);
}

void AttributedText::addAttribute(const QString &name, const QVariant &value, qsizetype location, qsizetype length)
{
    changeRange(location, length, [&](QVariantMap &attributes) { attributes.insert(name, value); });
}

void AttributedText::addAttributes(const QVariantMap &added, qsizetype location, qsizetype length)
{
    changeRange(location, length, [&](QVariantMap &attributes) { attributes.insert(added); });
}

void AttributedText::setAttributes(const QVariantMap &replacing, qsizetype location, qsizetype length)
{
    changeRange(location, length, [&](QVariantMap &attributes) { attributes = replacing; });
}

void AttributedText::removeAttribute(const QString &name, qsizetype location, qsizetype length)
{
    changeRange(location, length, [&](QVariantMap &attributes) { attributes.remove(name); });
}

AttributedText AttributedText::mid(qsizetype location, qsizetype length) const
{
    const qsizetype start = std::clamp<qsizetype>(location, 0, m_string.size());
    const qsizetype end = std::clamp<qsizetype>(location + std::max<qsizetype>(length, 0), start, m_string.size());
    AttributedText part;
    for (qsizetype at = start; at < end;) {
        const qsizetype span = spanAt(at);
        const qsizetype stop = std::min(spanEnd(span), end);
        part.append(m_string.mid(at, stop - at), m_spans.at(span).attributes);
        at = stop;
    }
    return part;
}

bool AttributedText::operator==(const AttributedText &other) const
{
    // Copies of one text (a cached one taken by several labels) share their characters and runs.
    if (m_string.constData() == other.m_string.constData() && m_spans.constData() == other.m_spans.constData()
        && m_string.size() == other.m_string.size() && m_spans.size() == other.m_spans.size())
        return true;
    if (m_string != other.m_string)
        return false;
    for (qsizetype at = 0; at < m_string.size();) {
        const qsizetype mine = spanAt(at);
        const qsizetype theirs = other.spanAt(at);
        if (m_spans.at(mine).attributes != other.m_spans.at(theirs).attributes)
            return false;
        at = std::min(spanEnd(mine), other.spanEnd(theirs));
    }
    return true;
}
