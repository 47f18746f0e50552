/*
 * Pure arithmetic and text building on the arguments, with no state kept between calls.
 */
#include "ViewControllers/Commerce/ProductReviewsCommentsRules.h"

#include <algorithm>

quint64 ProductReviewsCommentsRules::properCount(qint32 type, qint32 productCount, qsizetype records)
{
    if (type != Reviews && type != Comments)
        return 0;
    // A product count of 27 with 2 records gives 2, and with 10 records gives 3. A count of -1
    // becomes 4294967295, so the records or the cap decide.
    return std::min({quint64(quint32(productCount)), quint64(records), kMostShown});
}

QString ProductReviewsCommentsRules::tabTitle(qint32 type, qint32 count)
{
    const QString title = type == Reviews ? ReviewsTitle : CommentsTitle;
    return count >= 1 ? QStringLiteral("%1（%2）").arg(title).arg(count) : title;
}

QString ProductReviewsCommentsRules::reviewsFooterText(quint64 count)
{
    return QStringLiteral("查看全部%1条评论").arg(count);
}

qreal ProductReviewsCommentsRules::panelHeight(quint64 properCount, qreal listHeight)
{
    // Empty gives 35 + 82 = 117, whatever the list measures.
    return kTabsHeight + (properCount == 0 ? kEmptyTextHeight : listHeight);
}
