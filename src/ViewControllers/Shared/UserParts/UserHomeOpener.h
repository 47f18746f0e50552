#pragma once

#include <QString>

#include <memory>

class JurvanUser;

namespace pf {
class ViewController;
} // namespace pf

// Makes a user's home by class name, handed what it shows in one call (`UserHomeOpening` through
// `ScreenHandOff`). Whether the home may open and how it is shown (pushed, presented) stay with
// the caller. Null when the home is not in the application.
class UserHomeOpener
{
public:
    static inline const QString OtherUserHomeClass = QStringLiteral("OtherUserHomeViewController");
    static inline const QString OwnHomeClass = QStringLiteral("UserHomeViewController");
    static inline const QString OwnHomeTitle = QStringLiteral("个人中心");

    UserHomeOpener() = delete;

    // Another user's home, fetching the user by id; `sendMessageType` as `UserHomeOpening` says.
    static std::unique_ptr<pf::ViewController> otherUserHome(const QString &userId, int sendMessageType = 0);
    // Another user's home showing the user as given.
    static std::unique_ptr<pf::ViewController> otherUserHome(const std::shared_ptr<JurvanUser> &user);
    // The signed-in user's own home, titled "个人中心".
    static std::unique_ptr<pf::ViewController> ownHome(const std::shared_ptr<JurvanUser> &user);
};
