#pragma once

#include "Core/API/Accounts/JurvanSDLibraryAccount.h"
#include "Core/API/Transport/WelmHTTPRequestOperationManager.h"
#include "Core/Application/WelmAppClientContext.h"
#include "Core/Model/JurvanUser.h"
#include "support/LocalServer.h"
#include "support/WaitUntil.h"

#include <gtest/gtest.h>

namespace coupontest {

// Signs in as aming (2001) with a bound phone, so that a claim passes its sign-in and phone gates
// and "coupon/get" takes the token (the application's client context puts it on requests).
inline void signInWithPhone(LocalServer &server)
{
    WelmClientContext::install(std::make_shared<WelmAppClientContext>());
    WelmHTTPRequestOperationManager login(QUrl(server.baseUrl() + QStringLiteral("/")));
    QString token;
    login.POSTOperationOfPath(QStringLiteral("login/check"),
                              {{QStringLiteral("username"), QStringLiteral("aming")},
                               {QStringLiteral("password"), QStringLiteral("yunxi123")}},
                              [&token](const QJsonValue &reply, const std::optional<pf::Error> &) {
                                  token = reply[QStringLiteral("token")].toString();
                              });
    ASSERT_TRUE(waitUntil([&] { return !token.isEmpty(); }, 3000));
    login.clearConnectionCache();
    JurvanSDLibraryAccount::setToken(token);
    auto user = std::make_shared<JurvanUser>();
    user->userId = QStringLiteral("2001");
    user->userName = QStringLiteral("溪畔阿明");
    user->phoneNumber = QStringLiteral("13900000101");
    JurvanSDLibraryAccount::setCurrentUser(user, false);
}

} // namespace coupontest
