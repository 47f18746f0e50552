#pragma once

#include "Core/API/FacadeBase/JurvanSDLibraryCommerceBase.h"

#include <memory>

#include <QString>
#include <QStringList>
#include <QVariantMap>

class JurvanFormContact;

// Posted on the main queue when a call to a shop's phone was recorded; the object is the shop id.
inline const QString JurvanFormPhoneDidCallNotification = QStringLiteral("JurvanFormPhoneDidCallNotification");

// Shops ("forms" or "items" on the wire, the id travels as "itemId"): creating and updating a
// shop from its editor, reading, deleting and listing shops, favourites, the default contact of
// a new shop, and the record of a buyer calling a shop. Replies go to the block unchanged.
class JurvanSDLibraryShops : public JurvanSDLibraryCommerceBase
{
public:
    using ContactPtr = std::shared_ptr<JurvanFormContact>;

    JurvanSDLibraryShops() = delete;

    // The type argument is accepted and not sent: every shop is sent as type "2". The lists are
    // joined with ";" and sent only when they hold something; the additionals go in last and
    // replace keys of the same name.
    static OperationPtr simpleCreateFormOfType(qint32 type, const QString &clipId, const QString &tagId,
                                               const QString &imageId, const ContactPtr &contactInfo,
                                               const QStringList &fieldNames, const QStringList &productIds,
                                               const QString &title, const QString &desc, const QString &openTime,
                                               const QString &closeTime, bool acceptMsg, const QStringList &pics,
                                               const QVariantMap &additionals, CompletionBlock completion);
    static OperationPtr simpleCreateFormOfType(qint32 type, const QString &clipId, const QString &imageId,
                                               const ContactPtr &contactInfo, const QStringList &fieldNames,
                                               const QStringList &productIds, const QString &title,
                                               const QString &desc, const QString &openTime,
                                               const QString &closeTime, bool acceptMsg, const QStringList &pics,
                                               CompletionBlock completion);
    static OperationPtr simpleCreateFormOfType(qint32 type, const QString &clipId, const QString &imageId,
                                               const ContactPtr &contactInfo, const QStringList &fieldNames,
                                               const QStringList &productIds, const QString &title,
                                               const QString &desc, const QString &openTime,
                                               const QString &closeTime, CompletionBlock completion);
    // As the creation, without column and tag, with "v" "2"; the shop id is set last, so it wins
    // over the additionals.
    static OperationPtr simpleUpdateFormOfId(const QString &formId, qint32 type, const QString &imageId,
                                             const ContactPtr &contactInfo, const QStringList &fieldNames,
                                             const QStringList &productIds, const QString &title,
                                             const QString &desc, const QString &openTime, const QString &closeTime,
                                             bool acceptMsg, const QStringList &pics, const QVariantMap &additionals,
                                             CompletionBlock completion);
    static OperationPtr simpleUpdateFormOfId(const QString &formId, qint32 type, const QString &imageId,
                                             const ContactPtr &contactInfo, const QStringList &fieldNames,
                                             const QStringList &productIds, const QString &title,
                                             const QString &desc, const QString &openTime, const QString &closeTime,
                                             CompletionBlock completion);

    static OperationPtr getFormWithFormId(const QString &formId, CompletionBlock completion);
    // Deleting keeps the shop's balance; deleteShopAndWithdraw pays it out.
    static OperationPtr removeFormWithFormId(const QString &formId, CompletionBlock completion);
    static OperationPtr deleteShopAndWithdraw(const QString &shopId, CompletionBlock completion);

    static OperationPtr getShopListWithClipId(const QString &clipId, const QString &tagId, const QString &offset,
                                              qint32 size, CompletionBlock completion);
    static OperationPtr getShopListWithUserId(const QString &userId, const QString &offset, qint32 size,
                                              CompletionBlock completion);
    // The signed-in user's own shops.
    static OperationPtr getCreatedShopListWithOffset(const QString &offset, qint32 size, CompletionBlock completion);
    static OperationPtr getLikedShopsWithOffset(const QString &offset, qint32 size, CompletionBlock completion);
    // An empty list is a missing argument.
    static OperationPtr getLikedStatusWithShopIds(const QStringList &shopIds, CompletionBlock completion);
    static OperationPtr likeShop(const QString &shopId, CompletionBlock completion);
    static OperationPtr unlikeShop(const QString &shopId, CompletionBlock completion);
    static OperationPtr getShopContactWithCompletionBlock(CompletionBlock completion);

    // Records the call as a click of type "sp"; once the request ends without an error (whatever
    // the reply says), posts JurvanFormPhoneDidCallNotification about the shop id.
    static OperationPtr recordFormPhoneCalledWithFormId(const QString &formId, const QString &phone);

private:
    static QVariantMap formParameters(const ContactPtr &contactInfo, const QString &imageId, const QString &title,
                                      const QString &desc, const QString &openTime, const QString &closeTime,
                                      bool acceptMsg);
    static void addListsAndAdditionals(QVariantMap &parameters, const QStringList &fieldNames,
                                       const QStringList &productIds, const QStringList &pics,
                                       const QVariantMap &additionals);
    static OperationPtr removeShop(const QString &shopId, bool withdraw, CompletionBlock completion);
};
