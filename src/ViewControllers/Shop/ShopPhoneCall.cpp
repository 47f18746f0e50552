/*
 * Builds the phone sheet for a shop's owner and, if calls are to be recorded, gives it a callback
 * that does so.
 */
#include "ViewControllers/Shop/ShopPhoneCall.h"

#include "Core/API/Commerce/JurvanSDLibraryShops.h"
#include "Core/Model/JurvanFormContact.h"
#include "Core/Model/JurvanShop.h"
#include "UIUtils/JVSDUtilitiesAlerts.h"

pf::ActionSheet *ShopPhoneCall::sheetFor(const JurvanShop &shop, Record record)
{
    const QString phone = shop.owner ? shop.owner->tel : QString();
    const QString formId = shop.formId;
    std::function<void()> placed;
    if (record == Record::Call) {
        // Id and number are captured as copies, so the callback does not need the shop to outlive
        // the sheet.
        placed = [formId, phone] {
            if (!formId.isEmpty() && !phone.isEmpty())
                JurvanSDLibraryShops::recordFormPhoneCalledWithFormId(formId, phone);
        };
    }
    return JVSDUtilitiesAlerts::actionSheetWithPhone(phone, placed);
}
