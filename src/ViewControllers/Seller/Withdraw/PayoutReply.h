#pragma once

#include <QString>

namespace pf {
class View;
} // namespace pf

// How the payout screens tell the seller: a request shows a busy toast in the middle without a
// timer, its reply removes it, and the outcome stays 2 s in the middle.
class PayoutReply
{
public:
    PayoutReply() = delete;

    static void showBusy(pf::View *view, const QString &text);
    static void removeBusy();
    static void showOutcome(pf::View *view, const QString &text);
};
