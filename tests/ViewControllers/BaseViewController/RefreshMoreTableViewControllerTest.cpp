#include "ViewControllers/FrameTestSupport.h"

#include "Core/API/Feeds/JurvanSDLibraryFeeds.h"
#include "Core/API/Transport/JurvanHttpClient.h"
#include "Core/API/Transport/WelmRequestOperation.h"
#include "Core/Application/WelmAppClientContext.h"
#include "Core/Config/WelmAppInfoManager.h"
#include "Platform/UI/ScrollView.h"
#include "Platform/UI/TableViewCell.h"
#include "Platform/UI/TableViewDataSource.h"
#include "ViewControllers/BaseViewController/CursorPaging.h"
#include "ViewControllers/BaseViewController/EmptyListLabel.h"
#include "ViewControllers/BaseViewController/JurvanNavigationController.h"
#include "ViewControllers/BaseViewController/RefreshMoreTableViewController.h"
#include "support/LocalServer.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>

namespace {

using frametest::FrameTest;

// A column's articles, paged as the paged lists of the application page.
class ArticlePagesScreen : public RefreshMoreTableViewController
{
public:
    QVariantList articles;
    int failures = 0;

    int tableViewNumberOfRowsInSection(pf::TableView *, int) override { return int(articles.size()); }

protected:
    void refreshSubviewDidTriggerRefresh() override { request(QString(), true); }
    void footerViewDidTriggerMore() override { request(next(), false); }
    void footerViewDidCancelMore() override
    {
        if (m_more)
            m_more->cancel();
    }
    bool shouldDisplayDragFooterViewAtIndexPath(const pf::IndexPath &indexPath) override
    {
        return !isNoMore() && indexPath.row() == articles.size() - 1;
    }

private:
    void request(const QString &offset, bool first)
    {
        const int generation = pagingGeneration();
        QPointer<ArticlePagesScreen> self(this);
        auto operation = JurvanSDLibraryFeeds::getClipArticlesWithClip(
            QStringLiteral("101"), offset, [self, generation, first](const QVariantMap &result) {
                if (self && self->isPagingGenerationCurrent(generation))
                    self->pageArrived(result, first);
            });
        setActiveOperation(operation);
        if (!first)
            m_more = operation;
    }

    void pageArrived(const QVariantMap &result, bool first)
    {
        first ? resetTableRefreshSubview() : resetTableDragFooterView();
        if (result.contains(JurvanSDLibraryBase::ErrorKey)) {
            ++failures;
            return;
        }
        if (first)
            articles.clear();
        articles += result.value(JurvanSDLibraryBase::DataKey).toList();
        setNext(result.value(JurvanSDLibraryBase::NextKey).toString());
        tableView()->reloadData();
    }

    std::shared_ptr<WelmRequestOperation> m_more;
};

class RefreshMoreTableViewControllerTest : public FrameTest
{
protected:
    RefreshMoreTableViewControllerTest()
    {
        WelmAppInfoManager::defaultManager().setAppId(QStringLiteral("12"));
        WelmClientContext::install(std::make_shared<WelmAppClientContext>());
        JurvanHttpClient::setAPIHost(server.host());
        screen = new ArticlePagesScreen;
        showRoot(new JurvanNavigationController(screen));
        uitest::settle();
    }
    ~RefreshMoreTableViewControllerTest() override { JurvanHttpClient::sharedClient().clearConnectionCache(); }

    void refresh()
    {
        screen->pullTableViewToRefresh();
        ASSERT_TRUE(waitUntil([this] { return !screen->isRefreshing(); }));
        uitest::settle();
    }
    // Lets go with the bottom of the visible area 40 points past the end of the content.
    void dragPastTheEnd()
    {
        pf::TableView *table = screen->tableView();
        table->setContentOffset(QPointF(0, table->contentSize().height() + 40 - table->frame().height()));
        screen->scrollViewDidEndDragging(table, false);
    }
    bool footerInTable() const { return screen->tableView()->tableFooterView() == screen->tableFooterView(); }

    LocalServer server;
    QPointer<ArticlePagesScreen> screen;
};

TEST(JVDragViewsTest, HeaderAndFooterTriggerAtTheirThresholdsOnly)
{
    struct HeaderCase {
        qreal offset;
        bool triggers;
    };
    struct Owner : JVRefreshTableHeaderDelegate, JVDragFooterViewDelegate {
        int refreshes = 0, mores = 0;
        bool loading = false;
        void refreshTableHeaderDidTriggerRefresh(JVDragRefreshTableHeaderView *) override { ++refreshes; }
        bool refreshTableHeaderDataSourceIsLoading(JVDragRefreshTableHeaderView *) override { return loading; }
        void refreshFooterDidTriggerRefresh(JVDragFooterView *) override { ++mores; }
        bool refreshFooterDataSourceIsLoading(JVDragFooterView *) override { return loading; }
    };
    pf::ScrollView scroll(QRectF(0, 0, 320, 500));
    scroll.setContentSize(QSizeF(320, 1000));
    for (const HeaderCase c : {HeaderCase{-38.9, false}, HeaderCase{-39, true}, HeaderCase{-80, true}}) {
        Owner owner;
        JVDragRefreshTableHeaderView header;
        header.setDelegate(&owner);
        scroll.setContentOffset(QPointF(0, c.offset));
        header.refreshScrollViewDidEndDragging(&scroll);
        EXPECT_EQ(owner.refreshes, c.triggers ? 1 : 0) << c.offset;
        EXPECT_EQ(header.state(), c.triggers ? JVDragRefreshTableHeaderView::Loading
                                             : JVDragRefreshTableHeaderView::Normal);
        owner.loading = true;
        header.refreshScrollViewDidEndDragging(&scroll);
        EXPECT_LE(owner.refreshes, 1) << "never while loading";
    }
    for (const HeaderCase c : {HeaderCase{539.9, false}, HeaderCase{540, true}, HeaderCase{600, true}}) {
        Owner owner;
        JVDragFooterView footer(QRectF(0, 0, 320, 56));
        footer.setDelegate(&owner);
        scroll.setContentOffset(QPointF(0, c.offset));
        footer.refreshScrollViewDidEndDragging(&scroll);
        EXPECT_EQ(owner.mores, c.triggers ? 1 : 0) << c.offset;
        owner.loading = true;
        footer.refreshScrollViewDidEndDragging(&scroll);
        EXPECT_LE(owner.mores, 1) << "never while loading";
    }
    JVDragRefreshTableHeaderView header;
    header.refreshScrollViewDidEndDragging(nullptr);
    EXPECT_EQ(JVDragRefreshTableHeaderView::defaultFrame(), QRectF(0, -34, 320, 34));
}

TEST(JVDragViewsTest, HeaderHoldsA34PointInsetWhileLoadingAndFooterTextsCanBeReplaced)
{
    uitest::ImmediateAnimations immediate;
    struct Owner : JVRefreshTableHeaderDelegate {
        void refreshTableHeaderDidTriggerRefresh(JVDragRefreshTableHeaderView *) override {}
        bool refreshTableHeaderDataSourceIsLoading(JVDragRefreshTableHeaderView *) override { return false; }
    } owner;
    pf::ScrollView scroll(QRectF(0, 0, 320, 500));
    JVDragRefreshTableHeaderView header;
    header.setDelegate(&owner);
    scroll.setContentOffset(QPointF(0, -50));
    header.refreshScrollViewDidEndDragging(&scroll);
    uitest::settle();
    EXPECT_EQ(scroll.contentInset().top(), 34);
    EXPECT_EQ(header.statusLabel()->text(), QStringLiteral("正在加载..."));
    header.refreshScrollViewDataSourceDidFinishedLoading(&scroll);
    uitest::settle();
    EXPECT_EQ(scroll.contentInset().top(), 0);
    EXPECT_EQ(header.statusLabel()->text(), QStringLiteral("下拉刷新"));

    JVDragFooterView footer(QRectF(0, 0, 320, 56));
    EXPECT_EQ(footer.statusLabel()->text(), QStringLiteral("加载更多..."));
    footer.setCustomization({{JVDragFooterViewCustomTextKeyNormal, QStringLiteral("查看更多评论")}});
    EXPECT_EQ(footer.statusLabel()->text(), QStringLiteral("查看更多评论"));
    footer.setState(JVDragFooterView::Loading);
    EXPECT_EQ(footer.statusLabel()->text(), QStringLiteral("加载中..."));
    EXPECT_TRUE(footer.activityIndicator()->isAnimating());
}

// The text shows for an answered list without rows, under the table's header, and follows the
// rows as the table counts them.
TEST(EmptyListLabelTest, ShowsWhileAnAnsweredListHasNoRows)
{
    struct Rows : pf::TableViewDataSource {
        int count = 0;
        int tableViewNumberOfRowsInSection(pf::TableView *, int) override { return count; }
        pf::TableViewCell *tableViewCellForRowAtIndexPath(pf::TableView *, const pf::IndexPath &) override
        {
            return new pf::TableViewCell(QStringLiteral("row"));
        }
    } rows;
    pf::TableView table(QRectF(0, 0, 320, 400));
    table.setDataSource(&rows);
    auto *label = new EmptyListLabel(&table);
    table.reloadData();
    EXPECT_TRUE(label->isHidden()) << "not before the list is answered";

    struct Step {
        int rows;
        qreal headerHeight;
        bool shown;
    };
    label->listAnswered();
    for (const Step step : {Step{0, 0, true}, Step{2, 0, false}, Step{0, 0, true}, Step{0, 100, true}}) {
        rows.count = step.rows;
        table.setTableHeaderView(step.headerHeight > 0 ? new pf::View(QRectF(0, 0, 320, step.headerHeight)) : nullptr);
        table.reloadData();
        EXPECT_EQ(!label->isHidden(), step.shown) << step.rows << " rows";
        if (step.shown) {
            EXPECT_EQ(label->frame(), QRectF(0, step.headerHeight, 320, EmptyListLabel::kHeight));
            EXPECT_EQ(label->text(), EmptyListLabel::DefaultText);
        }
    }
}

TEST_F(RefreshMoreTableViewControllerTest, PagesUntilNextIsMinusOneAndAFailureKeepsTheRows)
{
    EXPECT_FALSE(footerInTable()) << "no footer before any reply";
    refresh();
    ASSERT_EQ(screen->articles.size(), 10);
    EXPECT_EQ(screen->next(), QStringLiteral("10"));
    EXPECT_TRUE(footerInTable()) << "the last row showed";

    dragPastTheEnd();
    EXPECT_TRUE(screen->isFetchingMore());
    ASSERT_TRUE(waitUntil([this] { return !screen->isFetchingMore(); }));
    uitest::settle();
    EXPECT_EQ(screen->articles.size(), 18);
    EXPECT_TRUE(screen->isNoMore());
    EXPECT_FALSE(footerInTable());
    dragPastTheEnd();
    EXPECT_FALSE(screen->isFetchingMore()) << "nothing after the last page";

    server.faults().inject(QStringLiteral("/api/clip/items"), sample::Fault::of(sample::Fault::Kind::ServerError));
    refresh();
    EXPECT_EQ(screen->failures, 1);
    EXPECT_EQ(screen->articles.size(), 18) << "a failed refresh keeps the rows";
    server.faults().clearAll();
    refresh();
    EXPECT_EQ(screen->articles.size(), 10);
    EXPECT_FALSE(screen->isNoMore()) << "a finished refresh pages again";
}

TEST_F(RefreshMoreTableViewControllerTest, ARefreshOutdatesTheRunningLoadMore)
{
    refresh();
    server.faults().inject(QStringLiteral("/api/clip/items"),
                           sample::Fault::delayed(std::chrono::milliseconds(300)).limitedTo(1));
    dragPastTheEnd();
    ASSERT_TRUE(screen->isFetchingMore());
    screen->pullTableViewToRefresh();
    EXPECT_FALSE(screen->isFetchingMore()) << "the refresh stopped the load-more";
    dragPastTheEnd();
    EXPECT_FALSE(screen->isFetchingMore()) << "no load-more while refreshing";
    ASSERT_TRUE(waitUntil([this] { return !screen->isRefreshing(); }));
    processEventsFor(400);
    EXPECT_EQ(screen->articles.size(), 10) << "the late page never lands on the fresh list";
    EXPECT_EQ(screen->next(), QStringLiteral("10"));
}

// The paging state the base and the lists' rules hold.
QJsonObject cursorPage(const QJsonValue &next)
{
    QJsonObject reply{{"items", QJsonArray{}}};
    if (!next.isUndefined())
        reply.insert("next", next);
    return reply;
}

TEST(CursorPaging, EachListEndsWhereItsServerSays)
{
    const struct {
        CursorPaging::EndRule endsAt;
        QJsonValue next;
        bool noMore;
        QString cursor;
    } cases[] = {
        {&CursorPaging::endsAtMinusOneOrNone, QJsonValue("20"), false, "20"},
        {&CursorPaging::endsAtMinusOneOrNone, QJsonValue(40), false, "40"},
        {&CursorPaging::endsAtMinusOneOrNone, QJsonValue("0"), false, "0"},
        {&CursorPaging::endsAtMinusOneOrNone, QJsonValue("-1"), true, "-1"},
        {&CursorPaging::endsAtMinusOneOrNone, QJsonValue(-1), true, "-1"},
        {&CursorPaging::endsAtMinusOneOrNone, QJsonValue("-3"), false, "-3"},
        {&CursorPaging::endsAtMinusOneOrNone, QJsonValue(QJsonValue::Undefined), true, QString()},
        {&CursorPaging::endsAtMinusOneOrNone, QJsonValue(QJsonValue::Null), true, QString()},
        {&CursorPaging::endsAtMinusOneOrNone, QJsonValue(""), true, ""},
        {&CursorPaging::endsAtMinusOneOrNone, QJsonValue(QJsonArray{20}), true, QString()},
        {&CursorPaging::endsAtNegativeOrNone, QJsonValue("-3"), true, "-3"},
        {&CursorPaging::endsAtNegativeOrNone, QJsonValue(-1), true, "-1"},
        {&CursorPaging::endsAtNegativeOrNone, QJsonValue("20"), false, "20"},
        {&CursorPaging::endsAtNegativeOrNone, QJsonValue(QJsonValue::Undefined), true, QString()},
        {&CursorPaging::endsAtMinusOneOnly, QJsonValue(-1), true, "-1"},
        {&CursorPaging::endsAtMinusOneOnly, QJsonValue("-3"), false, "-3"},
        {&CursorPaging::endsAtMinusOneOnly, QJsonValue(QJsonValue::Undefined), false, QString()},
        {&CursorPaging::endsAtMinusOneOnly, QJsonValue(""), false, ""},
    };
    for (const auto &c : cases) {
        CursorPaging paging(c.endsAt);
        paging.takeFirstPageCursorOf(cursorPage(c.next));
        const std::string label = QJsonDocument(cursorPage(c.next)).toJson(QJsonDocument::Compact).toStdString() +
                                  " rule " + std::to_string(&c - cases);
        EXPECT_EQ(paging.isNoMore(), c.noMore) << label;
        EXPECT_EQ(paging.next(), c.cursor) << label;
        EXPECT_EQ(paging.canFetchMore(), !c.noMore) << label;
    }
}

// An end holds through later pages until a first page opens the list again; a fetch under way
// keeps the footer from asking twice.
TEST(CursorPaging, AnEndHoldsUntilAFirstPageAndAFetchBlocksTheNext)
{
    CursorPaging paging;
    paging.takeFirstPageCursorOf(cursorPage(20));
    paging.setFetchingMore(true);
    EXPECT_FALSE(paging.canFetchMore());
    paging.setFetchingMore(false);
    paging.takeCursorOf(cursorPage(-1));
    paging.takeCursorOf(cursorPage(40));
    EXPECT_TRUE(paging.isNoMore()) << "a late page does not reopen an ended list";
    EXPECT_EQ(paging.next(), QStringLiteral("40"));

    paging.takeFirstPageCursorOf(cursorPage(20));
    EXPECT_FALSE(paging.isNoMore());
    EXPECT_TRUE(paging.canFetchMore());
    paging.close();
    EXPECT_TRUE(paging.isNoMore()) << "a short page closes a list paged by size";
}

} // namespace
