#include "ViewControllers/PersonalDetail/OtherUserPostsListRules.h"

#include "Core/Model/JurvanArticle.h"

std::shared_ptr<JurvanArticle> OtherUserPostsListRules::articleAt(int row) const
{
    return row >= 0 && row < m_articles.size() ? m_articles.at(row) : nullptr;
}

QString OtherUserPostsListRules::nextOffset() const
{
    return m_paging.isNoMore() ? QString() : m_paging.next();
}

bool OtherUserPostsListRules::firstPageAnswered(const std::optional<UserPostsReply::Page> &page)
{
    if (!page)
        return false;
    m_articles = page->records;
    m_paging.reopen();
    m_paging.takeCursor(page->next);
    return true;
}

bool OtherUserPostsListRules::nextPageAnswered(const std::optional<UserPostsReply::Page> &page)
{
    if (!page)
        return false;
    m_articles.append(page->records);
    m_paging.takeCursor(page->next);
    return true;
}
