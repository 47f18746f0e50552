/*
 * Hands each answered page to the shared paged list and passes back whether there was a page to
 * use.
 */
#include "ViewControllers/PersonalDetail/OtherUserPostsListRules.h"

#include "Core/Model/JurvanArticle.h"

bool OtherUserPostsListRules::firstPageAnswered(const std::optional<UserPostsReply::Page> &page)
{
    return m_list.firstPageAnswered(page);
}

bool OtherUserPostsListRules::nextPageAnswered(const std::optional<UserPostsReply::Page> &page)
{
    return m_list.nextPageAnswered(page);
}
