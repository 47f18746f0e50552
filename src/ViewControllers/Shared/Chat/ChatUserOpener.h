#pragma once

#include <memory>

class JurvanUser;

namespace pf {
class ViewController;
} // namespace pf

// What a row of the member and people lists opens for its user: the user's home, or a
// conversation with the user (the application's own screens, made by name). Both are pushed on
// the asking screen's stack with the bottom bar hidden; one's own row opens neither.
class ChatUserOpener
{
public:
    static constexpr int kPersonTask = 1;
    static constexpr int kBackButton = 1;

    ChatUserOpener() = delete;

    // Whether the user is not the one signed in.
    static bool isSomeoneElse(const JurvanUser &user);
    static void openHome(const JurvanUser &user, pf::ViewController *asking);
    static void openConversation(const JurvanUser &user, pf::ViewController *asking);
};
