#pragma once

#include "Core/API/FacadeBase/JurvanSDLibraryBase.h"
#include "Core/Model/Context/CurrentAccount.h"

#include <memory>
#include <optional>

#include <QList>
#include <QString>
#include <QVariant>

class JurvanClip;
class JurvanUser;
class JurvanVendor;

// The identity of the person using the application: the current user and the user token that
// every request carries, with a few values tied to the account (social-login vendors, a free
// stored value, the columns last chosen in the post and shop editors). Values are read on first
// use and then served from memory. The user and the token are also read by the request road
// from any thread; everything else belongs to the GUI thread.
//
// Secrets (the token and the user's own token) live in the secret store; the rest in the user
// defaults.
class JurvanSDLibraryAccount : public JurvanSDLibraryBase
{
public:
    using VendorList = QList<std::shared_ptr<JurvanVendor>>;

    static inline const QString NewUserWillStoreNotification =
        QStringLiteral("Notification_NewUserWillStoreToUserDefaults");
    static inline const QString NewUserDidStoreNotification = CurrentAccount::UserDidStoreNotification;
    static inline const QString QQVendorId = QStringLiteral("15");

    JurvanSDLibraryAccount() = delete;

    static std::shared_ptr<JurvanUser> getCurrentUser();
    // With `notified`, posts the will-store notification before anything changes and the
    // did-store one after the user was stored; both carry the new user (nil included).
    static void setCurrentUser(const std::shared_ptr<JurvanUser> &user, bool notified);
    static void setUser(const std::shared_ptr<JurvanUser> &user) { setCurrentUser(user, true); }
    static void setUser(const std::shared_ptr<JurvanUser> &user, const QString &token);
    // The signed-in user's id for the request road; nil for nobody and for the anonymous user.
    static QString loggedInUserId();

    // Kept in memory as given; stored only when it has a character (the empty text removes the
    // stored token but is answered until the next launch).
    static void setToken(const QString &token);
    static void removeUserToken();
    static QString userToken();
    // Forgets the stored social sign-ins (the microblog's, through the application delegate, and
    // WeChat's) and the token; the current user stays.
    static void removeStoredSSOObject();

    // Without a QQ application id in the configuration, the QQ vendor is left out.
    static std::optional<VendorList> getVendors();
    static void saveVendors(const std::optional<VendorList> &vendors);

    static void setFormData(const QVariant &value);
    static QVariant formData();

    static std::shared_ptr<JurvanClip> lastPostClip();
    static void saveLastPostClip(const std::shared_ptr<JurvanClip> &clip);
    static std::shared_ptr<JurvanClip> lastFormClip();
    static void saveLastFormClip(const std::shared_ptr<JurvanClip> &clip);

private:
    static std::shared_ptr<JurvanClip> storedClip(const QString &name);
    static void storeClip(const std::shared_ptr<JurvanClip> &clip, const QString &name);
};
