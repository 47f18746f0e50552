// The user homes are made by name and handed what they show in one call; what the home then
// does with it is tested on each home.

#include "Core/Model/JurvanUser.h"
#include "Platform/UI/ViewController.h"
#include "ViewControllers/Shared/UserParts/UserHomeOpener.h"
#include "ViewControllers/UserHome/OtherUserHomeViewController.h"
#include "ViewControllers/UserHome/UserHomeViewController.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Each call makes a new user, so a test that compares by pointer must keep the one it passed in.
std::shared_ptr<JurvanUser> handedUser()
{
    auto user = std::make_shared<JurvanUser>();
    user->userId = QStringLiteral("2003");
    user->userName = QStringLiteral("老街茶客");
    return user;
}

} // namespace

TEST(UserHomeOpenerTest, AnotherUsersHomeTakesTheIdToFetchAndWhatSendingAMessageDoes)
{
    // The returned holder must stay in scope, since the next line takes only a raw pointer from
    // it.
    const auto made = UserHomeOpener::otherUserHome(QStringLiteral("2003"), OtherUserHomeViewController::BackToConversation);
    auto *home = qobject_cast<OtherUserHomeViewController *>(made.get());
    ASSERT_NE(home, nullptr);
    EXPECT_EQ(home->userId(), QStringLiteral("2003"));
    // With only an id given there is no user yet, so the home has to start from userId().
    EXPECT_EQ(home->user(), nullptr);
    EXPECT_EQ(home->sendMessageType(), OtherUserHomeViewController::BackToConversation);
    EXPECT_EQ(home->title(), OtherUserHomeViewController::Title);
}

// The counterpart of opening by id: the user is set and the id stays empty, although the user
// carries "2003" itself. The call leaves out the message type, which must then come out as 0.
TEST(UserHomeOpenerTest, AnotherUsersHomeTakesAGivenUserAndOpensANewConversation)
{
    const auto user = handedUser();
    const auto made = UserHomeOpener::otherUserHome(user);
    auto *home = qobject_cast<OtherUserHomeViewController *>(made.get());
    ASSERT_NE(home, nullptr);
    // Compares pointers, so a copy with the same id and name would fail.
    EXPECT_EQ(home->user(), user);
    EXPECT_EQ(home->userId(), QString());
    EXPECT_EQ(home->sendMessageType(), 0);
}

// The cast also proves the class: another user's home would give null here and stop the test
// before the pointer is used.
TEST(UserHomeOpenerTest, TheOwnHomeTakesTheUserUnderItsTitle)
{
    const auto user = handedUser();
    const auto made = UserHomeOpener::ownHome(user);
    auto *home = qobject_cast<UserHomeViewController *>(made.get());
    ASSERT_NE(home, nullptr);
    EXPECT_EQ(home->user(), user);
    EXPECT_EQ(home->title(), UserHomeOpener::OwnHomeTitle);
}
