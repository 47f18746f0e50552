/*
 * Checks contact details before payment and stops at the first failure, so an offline group order
 * gets the group text even with cash disabled.
 */
#include "ViewControllers/Payment/OrderConfirmChecks.h"

QString OrderConfirmChecks::failure(const Entries &entries)
{
    if (entries.phone.isEmpty())
        return NoPhoneText;
    if (entries.addr.isEmpty())
        return NoAddressText;
    if (entries.isGroupProductOrder && !entries.isPayOnline)
        return GroupNeedsOnlineText;
    if (!entries.isCashEnabled && !entries.isPayOnline)
        return NoPaymentWayText;
    return QString();
}
