#pragma once

#include "ViewControllers/BaseViewController/CursorPaging.h"

#include <QJsonValue>
#include <QList>
#include <QString>

#include <memory>
#include <optional>

class JurvanArticle;

// The rows and paging of one user's published articles, without a screen. A first page replaces
// the rows and reopens paging, a further page appends. The reply's "next" is read through the
// string guard, so a number -1 ends paging as the text "-1" does; a missing or non-text "next"
// ends it too, since a page asked without an offset would be the first page again. A reply that
// is not a dictionary with an "items" list counts as failed: rows and paging stay as they were.
class OtherUserPostsListRules
{
public:
    using Articles = QList<std::shared_ptr<JurvanArticle>>;

    static constexpr qint32 kPageSize = 20;

    // The articles of a reply's "items" (elements that make no article are left out); nil when
    // the reply holds no such list.
    static std::optional<Articles> articlesOf(const QJsonValue &reply);

    const Articles &articles() const { return m_articles; }
    int count() const { return int(m_articles.size()); }
    std::shared_ptr<JurvanArticle> articleAt(int row) const;
    QString next() const { return m_paging.next(); }
    bool isNoMore() const { return m_paging.isNoMore(); }
    // The offset of the next page; null once paging has ended.
    QString nextOffset() const;

    // Each answers whether the reply was usable.
    bool firstPageAnswered(const QJsonValue &reply);
    bool nextPageAnswered(const QJsonValue &reply);

private:
    void takeNext(const QJsonValue &reply);

    Articles m_articles;
    CursorPaging m_paging;
};
