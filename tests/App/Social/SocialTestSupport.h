#pragma once

#include "App/BridgesTestSupport.h"

#include "Core/API/Accounts/JurvanSDLibraryAccount.h"
#include "Core/Model/JurvanUser.h"
#include "Core/Model/JurvanVendor.h"
#include "Vendors/Weibo/SinaWeiboStandIn.h"

#include <QUrlQuery>

// Sign-ins of the three platforms against the local server, with the server's vendor list
// holding the microblog's app key and WeChat's secret.
class SocialSignInTest : public BridgesTest
{
protected:
    static inline const QString MicroblogKey = QStringLiteral("3387206621");
    static inline const QString WeChatSecret = QStringLiteral("sample-wechat-secret");

    SocialSignInTest() { saveSampleVendors(); }

    // A binding stores the server's vendor list in their place.
    static void saveSampleVendors()
    {
        JurvanSDLibraryAccount::saveVendors(JurvanSDLibraryAccount::VendorList{
            vendor(QStringLiteral("11"), MicroblogKey, QStringLiteral("microblog-secret")),
            vendor(QStringLiteral("15"), QString(), QString()),
            vendor(QStringLiteral("16"), WeChatKey, WeChatSecret)});
    }

    static std::shared_ptr<JurvanVendor> vendor(const QString &id, const QString &key, const QString &secret)
    {
        auto made = std::make_shared<JurvanVendor>();
        made->vendorId = id;
        made->ssoKey = key;
        made->ssoSecret = secret;
        return made;
    }

    static std::shared_ptr<SinaWeiboStandIn> microblog()
    {
        return std::dynamic_pointer_cast<SinaWeiboStandIn>(JurvanAppDelegateServices::current()->sinaweibo());
    }

    // The binding request's parameters; empty when none was sent.
    QVariantMap bindingSent()
    {
        const auto sent = server.requests().lastTo(QStringLiteral("/api/user/bind"));
        QVariantMap params;
        if (sent) {
            for (const auto &[name, value] : sent->form)
                params.insert(name, value);
        }
        return params;
    }

    int requestsTo(const char *path) { return int(server.requests().to(QString::fromLatin1(path)).size()); }

    static QString signedInUserId()
    {
        const auto user = JurvanSDLibraryAccount::getCurrentUser();
        return user ? user->userId : QString();
    }
};
