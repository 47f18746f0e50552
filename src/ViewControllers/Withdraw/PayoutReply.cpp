/*
 * Reads payout replies and places the toasts for them in the middle of a view.
 */
#include "ViewControllers/Withdraw/PayoutReply.h"

#include "Core/Model/Json/JurvanAPIUtil.h"
#include "UIUtils/JVSDUtilitiesToast.h"

bool PayoutReply::succeeded(const QJsonValue &reply, const std::optional<pf::Error> &error)
{
    // An error decides first, so the reply's code is not looked at when one is present.
    return !error && JurvanAPIUtil::isExecutionSucceedByCheckReturnCode(reply);
}

void PayoutReply::showBusy(pf::View *view, const QString &text)
{
    // No duration is passed, so removeBusy has to follow.
    JVSDUtilitiesToast::showToastInView(view, text, JVSDUtilitiesToast::kGravityCenter);
}

void PayoutReply::removeBusy()
{
    JVSDUtilitiesToast::removeToastFromParentView();
}

void PayoutReply::showOutcome(pf::View *view, const QString &text)
{
    JVSDUtilitiesToast::showToastInView(view, text, JVSDUtilitiesToast::kDefaultSeconds,
                                        JVSDUtilitiesToast::kGravityCenter);
}
