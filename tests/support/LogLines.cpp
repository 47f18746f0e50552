#include "support/LogLines.h"

namespace {

LogLines *s_current = nullptr;

} // namespace

LogLines::LogLines(const char *category) : m_category(category)
{
    s_current = this;
    m_previous = qInstallMessageHandler(&LogLines::keep);
}

LogLines::~LogLines()
{
    qInstallMessageHandler(m_previous);
    s_current = nullptr;
}

void LogLines::keep(QtMsgType, const QMessageLogContext &context, const QString &message)
{
    if (s_current && context.category && s_current->m_category == context.category)
        s_current->lines.append(message);
}
