#include "UICommon/RichText/RLBAttributedLabelDelegate.h"

void RLBAttributedLabelDelegate::didSelectLink(RLBAttributedLabel *label, const TextCheckingResult &result)
{
    bool handled = false;
    switch (result.resultType) {
    case TextCheckingResult::Date:
        handled = (result.timeZone
                   && attributedLabelDidSelectLinkWithDateTimeZoneDuration(label, result.date, *result.timeZone,
                                                                           result.duration))
            || attributedLabelDidSelectLinkWithDate(label, result.date);
        break;
    case TextCheckingResult::Address:
        handled = attributedLabelDidSelectLinkWithAddress(label, result.components);
        break;
    case TextCheckingResult::Link:
        handled = attributedLabelDidSelectLinkWithURL(label, result.url);
        break;
    case TextCheckingResult::PhoneNumber:
        handled = attributedLabelDidSelectLinkWithPhoneNumber(label, result.phoneNumber);
        break;
    case TextCheckingResult::TransitInformation:
        handled = attributedLabelDidSelectLinkWithTransitInformation(label, result.components);
        break;
    }
    if (!handled)
        attributedLabelDidSelectLinkWithTextCheckingResult(label, result);
}
