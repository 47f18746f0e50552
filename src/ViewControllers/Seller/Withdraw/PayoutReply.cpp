/*
 * Wraps the shared toast calls: the busy one passes no duration, so each showBusy needs a matching
 * removeBusy, while the outcome one passes the default seconds.
 */
#include "ViewControllers/Seller/Withdraw/PayoutReply.h"

#include "UIUtils/JVSDUtilitiesToast.h"

void PayoutReply::showBusy(pf::View *view, const QString &text)
{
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
