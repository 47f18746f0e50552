#pragma once

#include "Platform/Foundation/Error.h"

#include <QJsonValue>
#include <QString>

#include <optional>

namespace pf {
class View;
} // namespace pf

// How the payout screens read a reply and tell the seller: a request shows a busy toast in the
// middle without a timer, its reply removes it, and the outcome stays 2 s in the middle.
class PayoutReply
{
public:
    PayoutReply() = delete;

    // No error and "code" is the number 0.
    static bool succeeded(const QJsonValue &reply, const std::optional<pf::Error> &error);

    static void showBusy(pf::View *view, const QString &text);
    static void removeBusy();
    static void showOutcome(pf::View *view, const QString &text);
};
