/*
 * Opens a screen for a user tapped in a list, after checking that it isn't the signed-in user.
 * Each opener builds its screen and hands ownership to FramePresenter, which pushes it for the
 * asking screen.
 */
#include "ViewControllers/Shared/Chat/ChatUserOpener.h"

#include "Core/API/Accounts/JurvanSDLibraryAccount.h"
#include "Core/Model/JurvanUser.h"
#include "Platform/UI/ViewController.h"
#include "ViewControllers/BaseViewController/FramePresenter.h"
#include "ViewControllers/BaseViewController/ScreenByName.h"
#include "ViewControllers/Shared/UserParts/UserHomeOpener.h"

bool ChatUserOpener::isSomeoneElse(const JurvanUser &user)
{
    const std::shared_ptr<JurvanUser> current = JurvanSDLibraryAccount::getCurrentUser();
    // With nobody signed in, every user counts as someone else.
    return !current || current->userId != user.userId;
}

void ChatUserOpener::openHome(const JurvanUser &user, pf::ViewController *asking)
{
    if (!isSomeoneElse(user))
        return;
    FramePresenter::push(UserHomeOpener::otherUserHome(user.userId), asking);
}

void ChatUserOpener::openConversation(const JurvanUser &user, pf::ViewController *asking)
{
    if (!isSomeoneElse(user))
        return;
    // Properties and title are set before the push, because the move leaves this pointer empty.
    // The user's id serves as the task id.
    auto conversation = ScreenByName::make(QStringLiteral("PublicViewController"));
    ScreenByName::set(conversation.get(), "taskId", user.userId);
    ScreenByName::set(conversation.get(), "taskType", kPersonTask);
    ScreenByName::set(conversation.get(), "leftNaviButtonType", kBackButton);
    if (conversation)
        conversation->setTitle(user.userName);
    FramePresenter::push(std::move(conversation), asking);
}
