/*
 * Builds the requests of the "order/..." shop calls and hands each to the shared client, with the
 * caller's completion moved along. The creating and updating calls share one path: formParameters
 * starts the map from the contact and the shop's own texts, the caller adds its ids, and
 * addListsAndAdditionals closes it. Later inserts replace earlier ones, so the order of these
 * steps decides which value is sent. The shorter overloads only fill in defaults and forward to
 * the full ones. No state is kept between calls; where an id or list is checked here, a missing
 * one ends the call before a request is built.
 */
#include "Core/API/Commerce/JurvanSDLibraryShops.h"

#include "Core/API/FacadeBase/FacadeParameters.h"
#include "Core/API/FacadeBase/JurvanRequestParameters.h"
#include "Core/API/Community/JurvanSDLibrarySettings.h"
#include "Core/Model/JurvanFormContact.h"
#include "Platform/Foundation/NotificationCenter.h"

namespace {

// Shared by the field, picture and product lists of a shop and by the id list of the liked-status
// query, so a change here alters the format of all four.
const QString listSeparator = QStringLiteral(";");
// Every shop made or changed on the device is of this kind, whatever its editor says.
const QString shopTypeText = QStringLiteral("2");

} // namespace

// Builds the part of the request that creation and update have in common. The contact's entries
// form the base, and the shop's own values are laid over them.
QVariantMap JurvanSDLibraryShops::formParameters(const ContactPtr &contactInfo, const QString &imageId,
                                                 const QString &title, const QString &desc, const QString &openTime,
                                                 const QString &closeTime, bool acceptMsg)
{
    // A null contact is allowed and gives an empty map, so the request then carries no contact
    // entries from here.
    QVariantMap parameters = contactInfo ? contactInfo->dictionaryDesc() : QVariantMap();
    // Inserting a map into a map replaces equal keys. If the contact's dictionary also held a
    // "title", the title given here would be the one sent; building the map the other way round
    // would let the contact win.
    parameters.insert(FacadeParameters::withoutNil({{QStringLiteral("title"), title},
                                                    {QStringLiteral("desc"), desc},
                                                    {QStringLiteral("imageId"), imageId},
                                                    {QStringLiteral("type"), shopTypeText},
                                                    {QStringLiteral("openTime"), openTime},
                                                    {QStringLiteral("closeTime"), closeTime}}));
    JurvanRequestParameters::setFlag(parameters, acceptMsg, QStringLiteral("msg"));
    return parameters;
}

// Completes a map that already holds the single values. With fieldNames "size" and "colour", for
// example, "fieldNames" becomes "size;colour".
void JurvanSDLibraryShops::addListsAndAdditionals(QVariantMap &parameters, const QStringList &fieldNames,
                                                  const QStringList &productIds, const QStringList &pics,
                                                  const QVariantMap &additionals)
{
    setJoined(parameters, fieldNames, listSeparator, QStringLiteral("fieldNames"));
    setJoined(parameters, pics, listSeparator, QStringLiteral("pics"));
    setJoined(parameters, productIds, listSeparator, QStringLiteral("products"));
    // This insert has to stay behind the three lists: additionals with a "pics" entry then replace
    // the joined pictures, whereas an earlier insert would be overwritten by them.
    parameters.insert(additionals);
}

// The full creation, which the two shorter overloads end in. The overloads are told apart by their
// number of arguments, and clipId, tagId and imageId are neighbours of the same type, so the
// compiler does not notice when two of them are swapped.
JurvanSDLibraryShops::OperationPtr JurvanSDLibraryShops::simpleCreateFormOfType(
    qint32, const QString &clipId, const QString &tagId, const QString &imageId, const ContactPtr &contactInfo,
    const QStringList &fieldNames, const QStringList &productIds, const QString &title, const QString &desc,
    const QString &openTime, const QString &closeTime, bool acceptMsg, const QStringList &pics,
    const QVariantMap &additionals, CompletionBlock completion)
{
    QVariantMap parameters = formParameters(contactInfo, imageId, title, desc, openTime, closeTime, acceptMsg);
    // The ids go in after the contact and before the additionals: they replace contact entries of
    // the same name, but an additional "clipId" or "tagId" still replaces them.
    parameters.insert(
        FacadeParameters::withoutNil({{QStringLiteral("clipId"), clipId}, {QStringLiteral("tagId"), tagId}}));
    addListsAndAdditionals(parameters, fieldNames, productIds, pics, additionals);
    return client().POSTOperationOfPath(QStringLiteral("order/simple"), parameters, std::move(completion));
}

// Creation without a tag. The null string stands for the tag and the empty map for the
// additionals, so the lists are the last entries added to the request.
JurvanSDLibraryShops::OperationPtr JurvanSDLibraryShops::simpleCreateFormOfType(
    qint32 type, const QString &clipId, const QString &imageId, const ContactPtr &contactInfo,
    const QStringList &fieldNames, const QStringList &productIds, const QString &title, const QString &desc,
    const QString &openTime, const QString &closeTime, bool acceptMsg, const QStringList &pics,
    CompletionBlock completion)
{
    return simpleCreateFormOfType(type, clipId, QString(), imageId, contactInfo, fieldNames, productIds, title, desc,
                                  openTime, closeTime, acceptMsg, pics, {}, std::move(completion));
}

// The shortest creation. It passes true for acceptMsg and no pictures to the overload above, which
// in turn supplies the empty tag and additionals, so a default changed there takes effect here
// too.
JurvanSDLibraryShops::OperationPtr JurvanSDLibraryShops::simpleCreateFormOfType(
    qint32 type, const QString &clipId, const QString &imageId, const ContactPtr &contactInfo,
    const QStringList &fieldNames, const QStringList &productIds, const QString &title, const QString &desc,
    const QString &openTime, const QString &closeTime, CompletionBlock completion)
{
    return simpleCreateFormOfType(type, clipId, imageId, contactInfo, fieldNames, productIds, title, desc, openTime,
                                  closeTime, true, {}, std::move(completion));
}

// The full update. It sends the whole set of values again, not a difference from the stored shop,
// so a caller passes the values that stay the same as well.
JurvanSDLibraryShops::OperationPtr JurvanSDLibraryShops::simpleUpdateFormOfId(
    const QString &formId, qint32, const QString &imageId, const ContactPtr &contactInfo,
    const QStringList &fieldNames, const QStringList &productIds, const QString &title, const QString &desc,
    const QString &openTime, const QString &closeTime, bool acceptMsg, const QStringList &pics,
    const QVariantMap &additionals, CompletionBlock completion)
{
    // The test is for null, not for empty: QString() is refused here, while an empty string that
    // is not null goes on. Returning at once also means that the completion is moved only a single
    // time.
    if (formId.isNull())
        return refuseMissingArgument(std::move(completion));
    QVariantMap parameters = formParameters(contactInfo, imageId, title, desc, openTime, closeTime, acceptMsg);
    // Set before the additionals, so an entry named "v" among them replaces this value, unlike the
    // shop id, which follows them.
    parameters.insert(QStringLiteral("v"), QStringLiteral("2"));
    addListsAndAdditionals(parameters, fieldNames, productIds, pics, additionals);
    parameters.insert(ItemIdKey, formId);
    return client().POSTOperationOfPath(QStringLiteral("order/updateSimple"), parameters, std::move(completion));
}

// The update for editors without a message switch or pictures. It passes acceptMsg as true
// whatever the shop had before, so a caller that must keep it off needs the full overload.
JurvanSDLibraryShops::OperationPtr JurvanSDLibraryShops::simpleUpdateFormOfId(
    const QString &formId, qint32 type, const QString &imageId, const ContactPtr &contactInfo,
    const QStringList &fieldNames, const QStringList &productIds, const QString &title, const QString &desc,
    const QString &openTime, const QString &closeTime, CompletionBlock completion)
{
    return simpleUpdateFormOfId(formId, type, imageId, contactInfo, fieldNames, productIds, title, desc, openTime,
                                closeTime, true, {}, {}, std::move(completion));
}

JurvanSDLibraryShops::OperationPtr JurvanSDLibraryShops::getFormWithFormId(const QString &formId,
                                                                           CompletionBlock completion)
{
    return getWithRequired(QStringLiteral("order/item"), ItemIdKey, formId, std::move(completion));
}

// Both public ways of deleting end here and differ only in the withdraw flag, so the id check and
// the path are kept in one place.
JurvanSDLibraryShops::OperationPtr JurvanSDLibraryShops::removeShop(const QString &shopId, bool withdraw,
                                                                    CompletionBlock completion)
{
    if (shopId.isNull())
        return refuseMissingArgument(std::move(completion));
    QVariantMap parameters{{ItemIdKey, shopId}};
    JurvanRequestParameters::setFlag(parameters, withdraw, QStringLiteral("withdraw"));
    // Although it is a GET, this request changes data on the server. It therefore uses the
    // sent-once call, while the reading GETs in this class use the plain one.
    return client().GETOperationOfPathSentOnce(QStringLiteral("order/removeItem"), parameters, std::move(completion));
}

JurvanSDLibraryShops::OperationPtr JurvanSDLibraryShops::removeFormWithFormId(const QString &formId,
                                                                              CompletionBlock completion)
{
    return removeShop(formId, false, std::move(completion));
}

JurvanSDLibraryShops::OperationPtr JurvanSDLibraryShops::deleteShopAndWithdraw(const QString &shopId,
                                                                               CompletionBlock completion)
{
    return removeShop(shopId, true, std::move(completion));
}

// Neither id is checked here, so a list can be asked for by clip, by tag or by both; the paging
// entries are added after them.
JurvanSDLibraryShops::OperationPtr JurvanSDLibraryShops::getShopListWithClipId(const QString &clipId,
                                                                               const QString &tagId,
                                                                               const QString &offset, qint32 size,
                                                                               CompletionBlock completion)
{
    QVariantMap parameters =
        FacadeParameters::withoutNil({{QStringLiteral("clipId"), clipId}, {QStringLiteral("tagId"), tagId}});
    JurvanRequestParameters::setPage(parameters, offset, size);
    return client().GETOperationOfPath(QStringLiteral("order/shops"), parameters, std::move(completion));
}

// A null userId is not refused, because getCreatedShopListWithOffset relies on it. A caller that
// means another user has to make sure the id is set.
JurvanSDLibraryShops::OperationPtr JurvanSDLibraryShops::getShopListWithUserId(const QString &userId,
                                                                               const QString &offset, qint32 size,
                                                                               CompletionBlock completion)
{
    QVariantMap parameters = FacadeParameters::withoutNil({{QStringLiteral("userId"), userId}});
    JurvanRequestParameters::setPage(parameters, offset, size);
    return client().GETOperationOfPath(QStringLiteral("order/items"), parameters, std::move(completion));
}

// The null user id makes the request name nobody, which is how the same path is asked for the
// shops of the signed-in user.
JurvanSDLibraryShops::OperationPtr JurvanSDLibraryShops::getCreatedShopListWithOffset(const QString &offset,
                                                                                      qint32 size,
                                                                                      CompletionBlock completion)
{
    return getShopListWithUserId(QString(), offset, size, std::move(completion));
}

JurvanSDLibraryShops::OperationPtr JurvanSDLibraryShops::getLikedShopsWithOffset(const QString &offset, qint32 size,
                                                                                 CompletionBlock completion)
{
    QVariantMap parameters;
    JurvanRequestParameters::setPage(parameters, offset, size);
    return client().GETOperationOfPath(QStringLiteral("order/liked"), parameters, std::move(completion));
}

// Asks about several shops in one request: the ids "7" and "9" travel as "7;9" under "id", not
// under the item key of the other calls. LikedShops reads the reply.
JurvanSDLibraryShops::OperationPtr JurvanSDLibraryShops::getLikedStatusWithShopIds(const QStringList &shopIds,
                                                                                   CompletionBlock completion)
{
    if (shopIds.isEmpty())
        return refuseMissingArgument(std::move(completion));
    return client().GETOperationOfPath(QStringLiteral("order/status"),
                                       {{QStringLiteral("id"), shopIds.join(listSeparator)}}, std::move(completion));
}

JurvanSDLibraryShops::OperationPtr JurvanSDLibraryShops::likeShop(const QString &shopId, CompletionBlock completion)
{
    return changeWithRequired(QStringLiteral("order/like"), ItemIdKey, shopId, std::move(completion));
}

JurvanSDLibraryShops::OperationPtr JurvanSDLibraryShops::unlikeShop(const QString &shopId, CompletionBlock completion)
{
    return changeWithRequired(QStringLiteral("order/unlike"), ItemIdKey, shopId, std::move(completion));
}

JurvanSDLibraryShops::OperationPtr JurvanSDLibraryShops::getShopContactWithCompletionBlock(CompletionBlock completion)
{
    return client().GETOperationOfPath(QStringLiteral("order/defaults"), {}, std::move(completion));
}

// Takes no completion, so the result can be followed only through the notification.
JurvanSDLibraryShops::OperationPtr JurvanSDLibraryShops::recordFormPhoneCalledWithFormId(const QString &formId,
                                                                                         const QString &phone)
{
    // With no block to report a missing id to, the call returns a null operation. A caller that
    // keeps or cancels the operation has to allow for that.
    if (formId.isNull())
        return nullptr;
    // The lambda holds its own copy of formId, because it runs when the request ends and the
    // caller's string may be gone by then.
    return JurvanSDLibrarySettings::userClickWithType(
        QStringLiteral("sp"), phone, {{QStringLiteral("articleId"), formId}},
        [formId](const QJsonValue &, const std::optional<pf::Error> &error) {
            if (!error)
                pf::NotificationCenter::defaultCenter().post(JurvanFormPhoneDidCallNotification, formId);
        });
}
