/*
 * Stateless checks on a coupon draft: some decide whether it may be sent and which alert to show,
 * the others whether an edit differs from the original. The current time is passed in rather than
 * read here.
 */
#include "ViewControllers/Shared/FormPictures/CouponFormRules.h"

#include "Core/Model/JurvanCoupon.h"
#include "Core/Model/JurvanImage.h"
#include "Core/Model/Support/JVSDUtilities.h"

bool CouponFormRules::isValidName(const QString &name)
{
    // Blankness is judged on the trimmed text but length on the whole, so 49 letters with two
    // trailing spaces fail at 51.
    return !name.trimmed().isEmpty() && name.size() <= kNameLimit;
}

bool CouponFormRules::isValidPeriod(bool unlimited, const QDateTime &starts, const QDateTime &ends,
                                    const QDateTime &now)
{
    if (unlimited)
        return true;
    if (!starts.isValid() || !ends.isValid())
        return false;
    // Times of day are ignored: a period ending today at 00:00 still passes at 18:00.
    return ends.date() >= now.date() && starts.date() <= ends.date();
}

std::optional<QString> CouponFormRules::firstAlert(const JurvanCoupon &coupon, bool unlimitedPeriod,
                                                   const QDateTime &now)
{
    if (!isValidName(coupon.title))
        return InvalidNameAlert;
    if (!isValidPeriod(unlimitedPeriod, coupon.fromDate, coupon.toDate, now))
        return InvalidPeriodAlert;
    return std::nullopt;
}

bool CouponFormRules::changesCoupon(const JurvanCoupon &draft, const JurvanCoupon &original)
{
    return draft.title != original.title || draft.rawDesc() != original.rawDesc()
        || !JVSDUtilities::isDate(draft.fromDate, original.fromDate)
        || !JVSDUtilities::isDate(draft.toDate, original.toDate) || draft.totalCount != original.totalCount;
}

bool CouponFormRules::changesImages(const QList<pf::CodingPtr> &pictures, const JurvanCoupon &original)
{
    if (pictures.size() != original.images.size())
        return true;
    // The size check above keeps both lists in range; the loop compares pointers, so an equal
    // picture held in another object counts as a change.
    for (qsizetype i = 0; i < pictures.size(); ++i) {
        if (pictures.at(i) != pf::CodingPtr(original.images.at(i)))
            return true;
    }
    return false;
}
