/*
 * Answers the product pages from what a seller has filled in so far: it turns pictures into server
 * ids, date text into dates, and dates and group size into labelled pairs. The start and end pairs
 * go through the header's date getters into saleDate. Nothing is cached, so each call reads the
 * fields as they stand.
 */
#include "Core/Model/JurvanProductDraft.h"

#include "Core/Model/JurvanDraftImage.h"
#include "Core/Model/JurvanImage.h"
#include "Core/Model/Support/JVSDUtilities.h"
#include "Core/Model/TimeLimitedBuyingProduct.h"

namespace {

QString imageIdOf(const pf::CodingPtr &picture)
{
    // The picture object is shared, so an id that an upload stored in it is seen here on the next
    // call. A null pointer fails both casts and ends as no id.
    if (const auto draftImage = std::dynamic_pointer_cast<JurvanDraftImage>(picture))
        return draftImage->imageId;
    if (const auto serverImage = std::dynamic_pointer_cast<JurvanImage>(picture))
        return serverImage->imageId;
    return {};
}

LabelValuePair pair(const QString &key, const QString &value)
{
    return TimeLimitedBuyingProduct::keyValuePairWithKey(key, value);
}

} // namespace

QStringList JurvanProductDraft::renderImages() const
{
    QStringList ids;
    for (const pf::CodingPtr &picture : productImages) {
        const QString imageId = imageIdOf(picture);
        if (!imageId.isEmpty())
            ids.append(imageId);
    }
    return ids;
}

QDateTime JurvanProductDraft::saleDate(const QString &text) const
{
    if (text.isEmpty())
        return {};
    // A flash sale starts at a minute of a day, a group buy on a day.
    const QString format = type == FlashSaleType ? QStringLiteral("yyyy-MM-dd HH:mm:ss") : JVSDUtilities::DayFormat;
    // For a flash sale, 2015-06-01 10:30:00 is in the right form; a group buy takes 2015-06-01.
    return JVSDUtilities::dateFromString(text, format);
}

LabelValuePair JurvanProductDraft::renderGroupStartDatePair() const
{
    return pair(QStringLiteral("开始时间："),
                JVSDUtilities::stringFromDate(renderGroupStartDate(), JVSDUtilities::DayFormat));
}

LabelValuePair JurvanProductDraft::renderGroupEndDatePair() const
{
    return pair(QStringLiteral("结束时间："),
                JVSDUtilities::stringFromDate(renderGroupEndDate(), JVSDUtilities::DayFormat));
}

LabelValuePair JurvanProductDraft::renderGroupAmountPair() const
{
    return pair(QStringLiteral("起团量："), QStringLiteral("%1人").arg(groupAmount));
}

LabelValuePair JurvanProductDraft::renderGroupNoticePair() const
{
    return pair(QString(), QString());
}
