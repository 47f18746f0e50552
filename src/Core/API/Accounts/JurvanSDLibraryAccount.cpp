/*
 * Keeps the current user, the tokens, the vendors, the form data and the last clips across
 * launches, with the tokens in SecretStore and the rest in the user defaults. All but the clips
 * are served from one AccountCache, guarded by cacheMutex and filled on first use. Setters change
 * the cache under the lock and write to storage after releasing it. Notifications are posted
 * outside the lock too, because the mutex is not recursive and an observer reading the account
 * would deadlock.
 */
#include "Core/API/Accounts/JurvanSDLibraryAccount.h"

#include "Core/Config/JurvanAppDelegateServices.h"
#include "Core/Config/PerAppKey.h"
#include "Core/Config/SecretStore.h"
#include "Core/Config/WXLibrary.h"
#include "Core/Config/WelmAppInfoManager.h"
#include "Core/Model/JurvanClip.h"
#include "Core/Model/JurvanUser.h"
#include "Core/Model/JurvanVendor.h"
#include "Platform/Foundation/AppFolders.h"
#include "Platform/Foundation/KeyedArchiver.h"
#include "Platform/Foundation/KeyedUnarchiver.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/Foundation/UserDefaults.h"

#include <QMutex>
#include <QMutexLocker>

namespace {

const QString accountUserKey = QStringLiteral("user");
// Two separate secrets: "user_token" is the one setToken writes, "user.userToken" belongs to the
// stored user record.
const QString userTokenKey = QStringLiteral("user_token");
const QString currentUserTokenKey = QStringLiteral("user.userToken");
const QString accountVendorsKey = QStringLiteral("vendors");
const QString formDataKey = QStringLiteral("JurvanSDLibraryFormDataKey");

// What is served from memory, for the data root it was read from.
struct AccountCache
{
    QString dataRoot;
    bool userLoaded = false;
    std::shared_ptr<JurvanUser> user;
    QString loggedInUserId;
    QString token;
    std::optional<JurvanSDLibraryAccount::VendorList> vendors;
    QVariant formData;
};

// Not recursive: a function that holds it must not call a public method here that locks it again.
QMutex cacheMutex;

// The caller must hold cacheMutex for as long as it uses the returned reference.
AccountCache &cacheLocked()
{
    static AccountCache cache;
    const QString root = pf::AppFolders::dataRoot();
    // A changed data root drops the whole cache, so values read under one root are not served
    // under another.
    if (cache.dataRoot != root) {
        cache = AccountCache();
        cache.dataRoot = root;
    }
    return cache;
}

// Null for an anonymous user as well as for no user.
QString loggedInIdOf(const std::shared_ptr<JurvanUser> &user)
{
    return user && !user->isAnoymous ? user->userId : QString();
}

// Archives written before the token moved to the secret store hold it in the clear: move it
// there (unless the store already has one) and store the user again without it.
void moveArchivedTokenToSecretStore(const std::shared_ptr<JurvanUser> &user)
{
    if (SecretStore::shared().secret(currentUserTokenKey).isEmpty())
        SecretStore::shared().setSecret(currentUserTokenKey, user->userToken);
    // The user still carries its token in memory here, so the new archive is free of it only as
    // long as JurvanUser's encoding leaves it out.
    pf::UserDefaults::standardUserDefaults().setObject(pf::KeyedArchiver::archivedData(user), accountUserKey);
}

std::shared_ptr<JurvanUser> readStoredUser()
{
    auto user = pf::KeyedUnarchiver::unarchivedObject<JurvanUser>(
        pf::UserDefaults::standardUserDefaults().dataForKey(accountUserKey));
    if (!user)
        return user;
    if (!user->userToken.isEmpty())
        moveArchivedTokenToSecretStore(user);
    // The secret store has the last word: if it already held a token, that one replaces the token
    // from an old archive.
    user->userToken = SecretStore::shared().secret(currentUserTokenKey);
    return user;
}

// Needs cacheMutex held. userLoaded is separate from the pointer because a null user is also a
// valid result, which must not cause another read on each call.
void loadUserLocked(AccountCache &cache)
{
    if (cache.userLoaded)
        return;
    cache.user = readStoredUser();
    cache.loggedInUserId = loggedInIdOf(cache.user);
    cache.userLoaded = true;
}

void removeQQVendor(JurvanSDLibraryAccount::VendorList &vendors)
{
    vendors.removeIf([](const std::shared_ptr<JurvanVendor> &vendor) {
        return vendor->vendorId == JurvanSDLibraryAccount::QQVendorId;
    });
}

} // namespace

// Hands out the cached object itself, so a change made through the pointer is seen by other
// holders but is not stored until the user is set again.
std::shared_ptr<JurvanUser> JurvanSDLibraryAccount::getCurrentUser()
{
    QMutexLocker lock(&cacheMutex);
    AccountCache &cache = cacheLocked();
    loadUserLocked(cache);
    return cache.user;
}

// Announces, updates the cache, stores, then announces again: during the first notification the
// cache still holds the previous user, by the second the new one is cached and written. A null
// user is allowed; it replaces the archive with empty data and the user's secret with a null
// string.
void JurvanSDLibraryAccount::setCurrentUser(const std::shared_ptr<JurvanUser> &user, bool notified)
{
    const QVariant object = user ? QVariant::fromValue(pf::CodingPtr(user)) : QVariant();
    if (notified)
        pf::NotificationCenter::defaultCenter().post(NewUserWillStoreNotification, object);
    {
        QMutexLocker lock(&cacheMutex);
        AccountCache &cache = cacheLocked();
        cache.user = user;
        cache.loggedInUserId = loggedInIdOf(user);
        // Set for a null user too, so that later reads do not go back to storage.
        cache.userLoaded = true;
    }
    pf::UserDefaults &defaults = pf::UserDefaults::standardUserDefaults();
    defaults.setObject(user ? pf::KeyedArchiver::archivedData(user) : QByteArray(), accountUserKey);
    SecretStore::shared().setSecret(currentUserTokenKey, user ? user->userToken : QString());
    defaults.synchronize();
    if (notified)
        pf::NotificationCenter::defaultCenter().post(NewUserDidStoreNotification, object);
}

void JurvanSDLibraryAccount::setUser(const std::shared_ptr<JurvanUser> &user, const QString &token)
{
    setUser(user);
    setToken(token);
}

// Null for an anonymous user, even though getCurrentUser returns that user.
QString JurvanSDLibraryAccount::loggedInUserId()
{
    QMutexLocker lock(&cacheMutex);
    AccountCache &cache = cacheLocked();
    loadUserLocked(cache);
    return cache.loggedInUserId;
}

void JurvanSDLibraryAccount::setToken(const QString &token)
{
    {
        QMutexLocker lock(&cacheMutex);
        cacheLocked().token = token;
    }
    // Empty and null tokens both reach the secret store as null.
    SecretStore::shared().setSecret(userTokenKey, token.isEmpty() ? QString() : token);
}

void JurvanSDLibraryAccount::removeUserToken()
{
    {
        QMutexLocker lock(&cacheMutex);
        cacheLocked().token = QString();
    }
    SecretStore::shared().setSecret(userTokenKey, QString());
}

QString JurvanSDLibraryAccount::userToken()
{
    QMutexLocker lock(&cacheMutex);
    AccountCache &cache = cacheLocked();
    // Null means not read yet, whereas an empty token that is not null is served as it is. If the
    // store has none and returns null, the next call asks it again.
    if (cache.token.isNull())
        cache.token = SecretStore::shared().secret(userTokenKey);
    return cache.token;
}

// Clears the token set by setToken along with the sign-on data; the stored user and its own token
// stay.
void JurvanSDLibraryAccount::removeStoredSSOObject()
{
    const auto services = JurvanAppDelegateServices::current();
    services->removeSSOSinaAuthData();
    services->resetSinaSSOObject();
    WXLibrary::removeWroteObject();
    setToken(QString());
}

// nullopt means that no list could be read, which differs from a stored list that is empty. It is
// not remembered, so the next call looks in storage again.
std::optional<JurvanSDLibraryAccount::VendorList> JurvanSDLibraryAccount::getVendors()
{
    QMutexLocker lock(&cacheMutex);
    AccountCache &cache = cacheLocked();
    if (!cache.vendors) {
        const QVariant stored = pf::KeyedUnarchiver::unarchivedValue(
            pf::UserDefaults::standardUserDefaults().dataForKey(accountVendorsKey));
        if (stored.typeId() == QMetaType::QVariantList) {
            VendorList vendors;
            for (const QVariant &element : stored.toList()) {
                // Elements that do not decode to a JurvanVendor are skipped, and the others keep
                // their order.
                if (auto vendor = std::dynamic_pointer_cast<JurvanVendor>(element.value<pf::CodingPtr>()))
                    vendors.append(std::move(vendor));
            }
            cache.vendors = vendors;
        }
    }
    // Checked on every call, not just on loading, because saveVendors can put the QQ vendor back
    // into the cache. qqAppId() runs with cacheMutex held, so it must not call back into this
    // class's locking methods.
    if (cache.vendors && WelmAppInfoManager::defaultManager().qqAppId().isEmpty())
        removeQQVendor(*cache.vendors);
    return cache.vendors;
}

void JurvanSDLibraryAccount::saveVendors(const std::optional<VendorList> &vendors)
{
    {
        QMutexLocker lock(&cacheMutex);
        cacheLocked().vendors = vendors;
    }
    pf::UserDefaults &defaults = pf::UserDefaults::standardUserDefaults();
    // An empty list is archived as such; only nullopt removes the key.
    if (vendors) {
        QVariantList list;
        // Each vendor is wrapped as a CodingPtr, the type getVendors unwraps on reading.
        for (const auto &vendor : *vendors)
            list.append(QVariant::fromValue(pf::CodingPtr(vendor)));
        defaults.setObject(pf::KeyedArchiver::archivedData(QVariant(list)), accountVendorsKey);
    } else {
        defaults.removeObjectForKey(accountVendorsKey);
    }
    defaults.synchronize();
}

void JurvanSDLibraryAccount::setFormData(const QVariant &value)
{
    {
        QMutexLocker lock(&cacheMutex);
        cacheLocked().formData = value;
    }
    pf::UserDefaults &defaults = pf::UserDefaults::standardUserDefaults();
    defaults.setObject(value, formDataKey);
    defaults.synchronize();
}

QVariant JurvanSDLibraryAccount::formData()
{
    QMutexLocker lock(&cacheMutex);
    AccountCache &cache = cacheLocked();
    // An invalid value stands for not loaded, so after setFormData with an invalid QVariant the
    // next call reads the defaults again.
    if (!cache.formData.isValid())
        cache.formData = pf::UserDefaults::standardUserDefaults().objectForKey(formDataKey);
    return cache.formData;
}

std::shared_ptr<JurvanClip> JurvanSDLibraryAccount::lastPostClip()
{
    return storedClip(QStringLiteral("lastPostClip"));
}

void JurvanSDLibraryAccount::saveLastPostClip(const std::shared_ptr<JurvanClip> &clip)
{
    storeClip(clip, QStringLiteral("lastPostClip"));
}

std::shared_ptr<JurvanClip> JurvanSDLibraryAccount::lastFormClip()
{
    return storedClip(QStringLiteral("lastFormClip"));
}

void JurvanSDLibraryAccount::saveLastFormClip(const std::shared_ptr<JurvanClip> &clip)
{
    storeClip(clip, QStringLiteral("lastFormClip"));
}

// Not cached: each call unarchives the clip anew, so changes to the result are kept only by saving
// it. Reader and writer must use the same name, from which PerAppKey makes the key.
std::shared_ptr<JurvanClip> JurvanSDLibraryAccount::storedClip(const QString &name)
{
    return pf::KeyedUnarchiver::unarchivedObject<JurvanClip>(
        pf::UserDefaults::standardUserDefaults().dataForKey(PerAppKey::forName(name)));
}

void JurvanSDLibraryAccount::storeClip(const std::shared_ptr<JurvanClip> &clip, const QString &name)
{
    pf::UserDefaults &defaults = pf::UserDefaults::standardUserDefaults();
    // A null clip overwrites the entry with empty data and leaves the key in place.
    defaults.setObject(clip ? pf::KeyedArchiver::archivedData(clip) : QByteArray(), PerAppKey::forName(name));
    defaults.synchronize();
}
