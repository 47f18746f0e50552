#pragma once

#include "ViewControllers/PostDetail/PostDetailTestSupport.h"

#include "Platform/UI/TableView.h"
#include "ViewControllers/BaseViewController/JVBaseViewController.h"
#include "ViewControllers/BaseViewController/ScreenByName.h"
#include "ViewControllers/PersonalDetail/MessagesViewController.h"
#include "support/ScopedScreenRegistrations.h"

#include <QPointer>

namespace messageslisttest {

// An article or post page as the lists open it by name: it keeps what it was given.
class OpenedPage : public JVBaseViewController
{
    Q_OBJECT
    Q_PROPERTY(QString articleId MEMBER articleId)

public:
    QString className;
    QString articleId;
    pf::CodingPtr record;
};

// The related-to-me lists against the sample portal, pushed on a stack; the pages they open are
// stand-ins.
class MessagesListTest : public posttest::DetailPageTest
{
protected:
    MessagesListTest()
    {
        for (const QString &name : {QStringLiteral("ArticleDetailViewController"), QStringLiteral("PostDetailViewController")})
            registrations.registerClass(name, [this, name](const ScreenRequest &request) {
                auto page = std::make_unique<OpenedPage>();
                page->className = name;
                page->record = request.record;
                opened.append(page.get());
                return page;
            });
    }

    static bool settled(const RefreshMoreTableViewController *list)
    {
        return !list->isRefreshing() && !list->isFetchingMore();
    }
    // The list as my home or the forum opens it.
    MessagesViewController *openList(int requestType, const QString &title, bool wait = true)
    {
        auto made = ScreenByName::make(QStringLiteral("MessagesViewController"));
        made->setTitle(title);
        made->setHidesBottomBarWhenPushed(true);
        EXPECT_TRUE(ScreenByName::set(made.get(), "requestType", requestType));
        auto *list = push(qobject_cast<MessagesViewController *>(made.release()));
        if (wait)
            EXPECT_TRUE(waitUntil([list] { return settled(list); }));
        uitest::settle();
        return list;
    }
    // Shows the last row (which brings the footer in), then lets go 40 points past the end (a
    // list shorter than the table is pulled up 40 points).
    static void dragPastTheEnd(RefreshMoreTableViewController *list)
    {
        pf::TableView *table = list->tableView();
        auto end = [table] { return qMax(0.0, table->contentSize().height() - table->frame().height()); };
        table->setContentOffset(QPointF(0, end()));
        uitest::settle();
        table->setContentOffset(QPointF(0, end() + 40));
        list->scrollViewDidEndDragging(table, false);
    }
    // Pages until the list ends; answers the number of further pages asked.
    static int pageToTheEnd(MessagesViewController *list)
    {
        int pages = 0;
        while (!list->list().isNoMore() && pages < 20) {
            dragPastTheEnd(list);
            if (!list->isFetchingMore())
                break;
            ++pages;
            EXPECT_TRUE(waitUntil([list] { return settled(list); }));
            uitest::settle();
        }
        return pages;
    }
    static pf::TableViewCell *cellAt(RefreshMoreTableViewController *list, int row)
    {
        list->tableView()->scrollToRowAtIndexPath(pf::IndexPath(0, row), pf::TableView::ScrollPosition::Top, false);
        uitest::settle();
        return list->tableView()->cellForRowAtIndexPath(pf::IndexPath(0, row));
    }
    // As a finger does: the row is selected, then the screen told.
    static void tapRow(RefreshMoreTableViewController *list, int row)
    {
        list->tableView()->selectRowAtIndexPath(pf::IndexPath(0, row), false, pf::TableView::ScrollPosition::None);
        list->tableViewDidSelectRowAtIndexPath(list->tableView(), pf::IndexPath(0, row));
        uitest::settle();
    }

    ScopedScreenRegistrations registrations;
    QList<QPointer<OpenedPage>> opened;
};

} // namespace messageslisttest
