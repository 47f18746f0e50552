/*
 * Turns the JSON replies for a product's reviews into the rows of the list and the cursor for its
 * next page. Both answer methods parse the reply with reviewsOf first and touch the stored rows
 * and paging only when that yields a page, so a failed or refused reply leaves the list as it was.
 * A first page replaces the rows, a later one is appended.
 */
#include "ViewControllers/Commerce/BuyerProductReviewsRules.h"

#include "Core/Model/Json/JurvanAPIUtil.h"
#include "Core/Model/JurvanUser.h"
#include "Core/Model/ProductReview.h"

#include <QJsonArray>
#include <QJsonObject>

namespace {

const QString itemsKey = QStringLiteral("items");
const QString messageKey = QStringLiteral("message");

} // namespace

std::optional<BuyerProductReviewsRules::Reviews> BuyerProductReviewsRules::reviewsOf(const QJsonValue &reply)
{
    if (!JurvanAPIUtil::isExecutionSucceedByCheckReturnCode(reply))
        return std::nullopt;
    Reviews reviews;
    // An accepted reply without a usable items array counts as an empty page, not as a failure.
    // Elements that are not objects are dropped, so two reviews and a null give two rows.
    for (const QJsonValue &element : JurvanAPIUtil::arrayOrNilOfData(reply[itemsKey]).value_or(QJsonArray())) {
        if (element.isObject())
            reviews.append(ProductReview::fromDictionary(element));
    }
    return reviews;
}

QString BuyerProductReviewsRules::failureText(const QJsonValue &reply)
{
    const QJsonValue message = reply[messageKey];
    return message.isString() && !message.toString().isEmpty() ? message.toString() : FailedText;
}

bool BuyerProductReviewsRules::opensReviewerHome(const QString &userId, const JurvanUser *reader)
{
    // Without a signed-in reader any non-empty id passes.
    return !userId.isEmpty() && !(reader && reader->userId == userId);
}

BuyerProductReviewsRules::ReviewPtr BuyerProductReviewsRules::reviewAt(int row) const
{
    return row >= 0 && row < m_reviews.size() ? m_reviews.at(row) : nullptr;
}

QString BuyerProductReviewsRules::nextOffset() const
{
    return m_paging.isNoMore() ? QString() : m_paging.next();
}

bool BuyerProductReviewsRules::firstPageAnswered(const QJsonValue &reply, bool failed)
{
    std::optional<Reviews> page = failed ? std::nullopt : reviewsOf(reply);
    if (!page)
        return false;
    m_reviews = std::move(*page);
    // Reopened before the new cursor is taken, so that an end reached by the earlier list does not
    // carry over into this one.
    m_paging.reopen();
    m_paging.takeCursorOf(reply);
    return true;
}

bool BuyerProductReviewsRules::nextPageAnswered(const QJsonValue &reply, bool failed)
{
    std::optional<Reviews> page = failed ? std::nullopt : reviewsOf(reply);
    if (!page)
        return false;
    m_reviews.append(*page);
    m_paging.takeCursorOf(reply);
    return true;
}
