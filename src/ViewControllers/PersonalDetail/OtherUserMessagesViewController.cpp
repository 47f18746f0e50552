/*
 * Points the inherited message list at another user's records. The constructor fixes the owner,
 * and requestPage() picks the request from the list's kind and sends it with m_userId, so the id
 * has to be set before the first page is asked for. Paging and the opening of a row stay with the
 * base class.
 */
#include "ViewControllers/PersonalDetail/OtherUserMessagesViewController.h"

#include "Core/API/Community/JurvanSDLibraryUserCentre.h"
#include "Core/API/Transport/WelmRequestOperation.h"
#include "Platform/UI/TableView.h"
#include "ViewControllers/BaseViewController/ScreenRegistration.h"

JV_REGISTER_VIEW_CONTROLLER(OtherUserMessagesViewController)

using Library = JurvanSDLibraryUserCentre;

OtherUserMessagesViewController::OtherUserMessagesViewController(QObject *parent)
    : MessagesViewController(MessagesListRules::Owner::OtherUser, parent)
{
}

// The facade keeps the liked list's cursor per user; a first page always starts from the top.
std::shared_ptr<WelmRequestOperation> OtherUserMessagesViewController::requestPage(const QString &argument, bool first,
                                                                                  Answer answer) const
{
    // Liked articles ignore argument: first decides between starting over and going on.
    if (list().kind() == MessagesListRules::Kind::LikedArticles) {
        return first ? Library::getOtherUserLikedArticlesWithUserIDUserInfo(m_userId, {}, std::move(answer))
                     : Library::getMoreOtherUserLikedArticlesWithUserId(m_userId, {}, std::move(answer));
    }
    // Comments carry their position in argument, so one call serves first and further pages alike.
    return Library::getOtherUserCommentedWithUserId(m_userId, argument, {}, std::move(answer));
}

void OtherUserMessagesViewController::loadTableView()
{
    // The base goes first, since tableView() is used right after it.
    MessagesViewController::loadTableView();
    if (list().kind() == MessagesListRules::Kind::LikedArticles)
        tableView()->setSeparatorInset(QMarginsF(kLikedSeparatorLeftInset, 0, 0, 0));
}

void OtherUserMessagesViewController::tableViewDidSelectRowAtIndexPath(pf::TableView *table,
                                                                       const pf::IndexPath &indexPath)
{
    table->deselectRowAtIndexPath(indexPath, true);
    MessagesViewController::tableViewDidSelectRowAtIndexPath(table, indexPath);
}
