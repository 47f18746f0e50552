#pragma once

#include "ViewControllers/PostDetail/PostDetailTestSupport.h"

#include "Core/Model/Context/ViewControllerRegistry.h"
#include "Core/Model/JurvanAudioComment.h"
#include "Core/Model/JurvanShop.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/TableView.h"
#include "ViewControllers/BaseViewController/JVDragFooterView.h"
#include "ViewControllers/Shop/ShopCommentsListViewController.h"

namespace shopcommentstest {

// The comments of a sample shop, pushed on a stack over a first screen. Shop 6001 has 45
// comments (pages of 20, 20 and 5, ids 7800–7843 then 7903, oldest first); 6006 has none.
class ShopCommentsTest : public posttest::DetailPageTest
{
protected:
    static std::shared_ptr<JurvanShop> shop(const QString &formId)
    {
        auto made = std::make_shared<JurvanShop>();
        made->formId = formId;
        return made;
    }

    ShopCommentsListViewController *open(const QString &formId)
    {
        ScreenRequest request;
        request.className = ShopCommentsListViewController::ClassName;
        request.initializer = ScreenRequest::Initializer::WithForm;
        request.record = shop(formId);
        auto *screen = qobject_cast<ShopCommentsListViewController *>(ViewControllerRegistry::make({request}).release());
        EXPECT_TRUE(screen);
        push(screen);
        EXPECT_TRUE(waitUntil([screen] { return !screen->paging().isLoadingFirstPage(); }));
        uitest::settle();
        return screen;
    }

    // Shows the last row and pulls the footer for the next page, until it has come.
    void loadNextPage(ShopCommentsListViewController *screen)
    {
        const int rows = screen->tableView()->numberOfRowsInSection(0);
        screen->tableView()->scrollToRowAtIndexPath(pf::IndexPath(0, rows - 1), pf::TableView::ScrollPosition::Bottom,
                                                    false);
        uitest::settle();
        screen->refreshFooterDidTriggerRefresh(screen->dragFooterView());
        EXPECT_TRUE(waitUntil([screen] { return !screen->paging().isFetchingMore(); }));
        uitest::settle();
    }

    // The text of the table's text footer, null for none or the pull footer.
    static QString footerText(const ShopCommentsListViewController *screen)
    {
        pf::View *footer = screen->tableView()->tableFooterView();
        if (!footer || footer == screen->dragFooterView())
            return {};
        const auto labels = footer->findChildren<pf::Label *>();
        return labels.isEmpty() ? QString() : labels.first()->text();
    }

    static QStringList commentIds(const ShopCommentsListViewController *screen)
    {
        QStringList ids;
        for (const auto &comment : screen->comments().comments())
            ids.append(comment->commentId);
        return ids;
    }

    std::optional<sample::RecordedRequest> lastListRequest() { return server.requests().lastTo("/api/article/cmt"); }
};

} // namespace shopcommentstest
