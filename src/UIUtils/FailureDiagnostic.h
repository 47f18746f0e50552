#pragma once

#include "Platform/Foundation/Error.h"

#include <QJsonValue>
#include <QString>

#include <optional>

class ReplyVerdict;

// The one block a screen prints to standard output when a request fails or its reply is of no
// use: the handler's name, line and file, then what went wrong ("nil" when nothing came). The
// user sees nothing of it. Callers write PRINT_FAILURE_DIAGNOSTIC(additional) in the handler.
class FailureDiagnostic
{
public:
    FailureDiagnostic() = delete;

    // What the block says of a reply: the error's description, else the reply as compact JSON,
    // else null (printed as "nil").
    static QString describe(const QJsonValue &reply, const std::optional<pf::Error> &error = std::nullopt);
    // The error's description, else the verdict's envelope.
    static QString describe(const ReplyVerdict &verdict);
    static QString text(const char *function, int line, const char *file, const QString &additional);
    static void print(const char *function, int line, const char *file, const QString &additional);
};

#define PRINT_FAILURE_DIAGNOSTIC(additional) FailureDiagnostic::print(__func__, __LINE__, __FILE__, (additional))
