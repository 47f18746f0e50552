/*
 * Builds user home screens by packing the request into one UserHomeOpening and opening the screen
 * by its class name, so callers need not include the screen classes. The caller owns the returned
 * controller.
 */
#include "ViewControllers/Shared/UserParts/UserHomeOpener.h"

#include "Platform/UI/ViewController.h"
#include "ViewControllers/BaseViewController/ScreenHandOff.h"
#include "ViewControllers/ScreenHandOffs/UserHomeOpening.h"

std::unique_ptr<pf::ViewController> UserHomeOpener::otherUserHome(const QString &userId, int sendMessageType)
{
    UserHomeOpening opening;
    opening.userId = userId;
    opening.sendMessageType = sendMessageType;
    // Only the id and message type are filled in; the opening's user keeps its default.
    return ScreenHandOff::open(OtherUserHomeClass, opening);
}

std::unique_ptr<pf::ViewController> UserHomeOpener::otherUserHome(const std::shared_ptr<JurvanUser> &user)
{
    UserHomeOpening opening;
    opening.user = user;
    return ScreenHandOff::open(OtherUserHomeClass, opening);
}

std::unique_ptr<pf::ViewController> UserHomeOpener::ownHome(const std::shared_ptr<JurvanUser> &user)
{
    UserHomeOpening opening;
    opening.user = user;
    auto home = ScreenHandOff::open(OwnHomeClass, opening);
    // The open may yield null, so the title is set only on a real screen and null is passed on.
    if (home)
        home->setTitle(OwnHomeTitle);
    return home;
}
