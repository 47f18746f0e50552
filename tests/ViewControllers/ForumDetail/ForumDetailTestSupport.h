#pragma once

#include "ViewControllers/PostDetail/PostDetailTestSupport.h"

#include "Core/API/Archives/PendingArchiveWrites.h"
#include "Core/API/Feeds/FeedArchive.h"
#include "Core/Model/Context/ViewControllerRegistry.h"
#include "Core/Model/JurvanArticle.h"
#include "Platform/Foundation/UserDefaults.h"
#include "Platform/UI/TableView.h"
#include "ViewControllers/Forum/ForumDetail/ForumArticleDetailViewController.h"
#include "ViewControllers/Forum/ForumDetail/ForumArticlePageActions.h"
#include "support/ScopedScreenRegistrations.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace forumtest {

// The post page against the sample portal, pushed on a stack over a first screen.
class ForumPageTest : public posttest::DetailPageTest
{
protected:
    // The posts the page fetched, liked or changed are kept in the article cache, which later
    // tests of the program would read in place of the server's (the cache keeps no group card).
    ~ForumPageTest() override
    {
        for (const QString &id : {"3301", "3302", "3303", "3304", "3305", "3311", "3312", "3313"})
            PendingArchiveWrites::remove(FeedArchive::articlePath(id));
    }

    // A post as a feed lists it: id, item id, author and counts.
    static std::shared_ptr<JurvanArticle> post(const QString &id, const QString &authorId, qint64 likes = 0,
                                               qint64 comments = 0)
    {
        const QJsonObject dictionary{{QStringLiteral("id"), id},
                                     {QStringLiteral("itemId"), id},
                                     {QStringLiteral("title"), QStringLiteral("南山云海")},
                                     {QStringLiteral("likes"), likes},
                                     {QStringLiteral("comments"), comments},
                                     {QStringLiteral("creator"), QJsonObject{{QStringLiteral("userId"), authorId.toLongLong()}}}};
        return JurvanArticle::fromDictionary(dictionary);
    }

    // A post of the sample boards as the server sends it.
    std::shared_ptr<JurvanArticle> boardPost(const QString &id)
    {
        auto fetched = fetchArticle(id);
        EXPECT_TRUE(fetched) << id.toStdString();
        return fetched;
    }

    // The page the registry makes for the post, pushed and waiting for its first page.
    ForumArticleDetailViewController *open(const std::shared_ptr<JurvanArticle> &article, bool trade = false)
    {
        ScreenRequest request;
        request.className = ForumArticleDetailViewController::ClassName;
        request.initializer = ScreenRequest::Initializer::WithArticle;
        request.record = article;
        request.transactionArticle = trade;
        auto *page = qobject_cast<ForumArticleDetailViewController *>(ViewControllerRegistry::make({request}).release());
        EXPECT_TRUE(page);
        return push(page);
    }

    static bool firstPageEnded(const ForumArticleDetailViewController *page)
    {
        return !page->paging().isLoadingFirstPage();
    }

    // The text of the table's text footer, null for none or the pull footer.
    static QString footerText(const ForumArticleDetailViewController *page)
    {
        pf::View *footer = page->tableView()->tableFooterView();
        if (!footer || footer == page->dragFooterView())
            return {};
        const auto labels = footer->findChildren<pf::Label *>();
        return labels.isEmpty() ? QString() : labels.first()->text();
    }
};

} // namespace forumtest
