/*
 * Turns a failed request's error or reply into text and prints it to standard output with the
 * place it was reported from. The describe overloads choose what to say, text lays out the block,
 * and print writes it.
 */
#include "UIUtils/FailureDiagnostic.h"

#include "Core/API/FacadeBase/ReplyVerdict.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <cstdio>

QString FailureDiagnostic::describe(const QJsonValue &reply, const std::optional<pf::Error> &error)
{
    if (error)
        return error->localizedDescription();
    if (reply.isUndefined() || reply.isNull())
        return QString();
    // Wrapped in an array, so that a bare text or number prints as JSON too.
    const QByteArray wrapped = QJsonDocument(QJsonArray{reply}).toJson(QJsonDocument::Compact);
    // Cuts off the array's brackets: ["ok"] becomes "ok", with its quotes kept.
    return QString::fromUtf8(wrapped.mid(1, wrapped.size() - 2));
}

QString FailureDiagnostic::describe(const ReplyVerdict &verdict)
{
    return describe(verdict.envelope(), verdict.error());
}

QString FailureDiagnostic::text(const char *function, int line, const char *file, const QString &additional)
{
    return QStringLiteral("\n func: %1\n line: %2\n file: %3\n\n---- ADDITIONAL ----\n%4\n\n")
        .arg(QString::fromUtf8(function))
        .arg(line)
        .arg(QString::fromUtf8(file), additional.isNull() ? QStringLiteral("nil") : additional);
}

void FailureDiagnostic::print(const char *function, int line, const char *file, const QString &additional)
{
    std::fputs(text(function, line, file, additional).toUtf8().constData(), stdout);
    // Flushed at once, so that the block does not wait in the output buffer.
    std::fflush(stdout);
}
