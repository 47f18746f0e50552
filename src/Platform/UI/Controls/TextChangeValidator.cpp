/*
 * Turns a proposed text into one edit against the last text taken, and remembers the new text only
 * when the filter lets it through.
 */
#include "Platform/UI/Controls/TextChangeValidator.h"

namespace pf {

TextChangeValidator::TextChangeValidator(const TextChangeFilter &filter, QObject *parent)
    : QValidator(parent), m_filter(filter)
{
}

QValidator::State TextChangeValidator::validate(QString &input, int &pos) const
{
    if (input == m_current)
        return Acceptable;
    if (!m_filter.allows(m_current, TextChangeFilter::difference(m_current, input, pos)))
        return Invalid;
    m_current = input;
    return Acceptable;
}

} // namespace pf
