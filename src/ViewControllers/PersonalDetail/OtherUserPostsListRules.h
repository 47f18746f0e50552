#pragma once

#include "Core/API/Community/UserPostsReply.h"
#include "ViewControllers/BaseViewController/PagedRecords.h"

#include <QList>
#include <QString>

#include <memory>
#include <optional>

class JurvanArticle;

// The rows and paging of one user's published articles, without a screen, from the pages
// UserPostsReply reads. A first page replaces the rows and reopens paging, a further page appends.
// The page's "next" comes through the string guard, so a number -1 ends paging as the text "-1"
// does; a missing or non-text "next" ends it too, since a page asked without an offset would be
// the first page again. No page (a failed reply) leaves rows and paging as they were.
class OtherUserPostsListRules
{
public:
    using Articles = QList<std::shared_ptr<JurvanArticle>>;

    static constexpr qint32 kPageSize = 20;

    const Articles &articles() const { return m_list.records(); }
    int count() const { return m_list.count(); }
    std::shared_ptr<JurvanArticle> articleAt(int row) const { return m_list.at(row); }
    QString next() const { return m_list.paging().next(); }
    bool isNoMore() const { return m_list.paging().isNoMore(); }
    // The offset of the next page; null once paging has ended.
    QString nextOffset() const { return m_list.nextOffset(); }

    // Each answers whether there was a page.
    bool firstPageAnswered(const std::optional<UserPostsReply::Page> &page);
    bool nextPageAnswered(const std::optional<UserPostsReply::Page> &page);

private:
    PagedRecords<JurvanArticle> m_list;
};
