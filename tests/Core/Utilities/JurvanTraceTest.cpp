/*
 * Verifies that page views are timed from a begin call to its matching end call and reported under
 * the right page name. JurvanTrace forwards to a shared analytics service; the fixture swaps in a
 * recording one, whose lists the tests read. The clock is set by hand, so durations are exact.
 */
#include "Core/Utilities/JurvanTrace.h"

#include "Platform/Foundation/Clock.h"
#include "Vendors/Analytics/AnalyticsStandIn.h"

#include "../CoreTestSupport.h"

#include <gtest/gtest.h>

namespace {

class JurvanTraceTest : public ::testing::Test
{
protected:
    JurvanTraceTest() : m_previous(JurvanTrace::analyticsService()) { JurvanTrace::setAnalyticsService(m_service); }
    // Service and clock are both process-wide. Without these two steps later tests would report to
    // this recorder and run at a frozen time.
    ~JurvanTraceTest() override
    {
        JurvanTrace::setAnalyticsService(m_previous);
        pf::Clock::useSystemTime();
    }

    std::shared_ptr<AnalyticsStandIn> m_service = std::make_shared<AnalyticsStandIn>();

private:
    std::shared_ptr<AnalyticsService> m_previous;
};

TEST_F(JurvanTraceTest, NamedPairsTimeTheirPages)
{
    // Each begin and end function is paired with the page name the service must receive. A begin
    // wired to another page fails the isTiming check, and a mismatched end fails the name or the
    // duration.
    const struct
    {
        void (*begin)();
        void (*end)();
        const char *page;
    } pairs[] = {
        {JurvanTrace::beginLogFeedsView, JurvanTrace::endLogFeedsView, "主Feed流"},
        {JurvanTrace::beginLogArticleDetailView, JurvanTrace::endLogArticleDetailView, "阅读文章"},
        {JurvanTrace::beginLogForum, JurvanTrace::endLogForum, "浏览讨论区"},
        {JurvanTrace::beginLogNewPostView, JurvanTrace::endLogNewPostView, "新增投稿"},
        {JurvanTrace::beginLogCommentsView, JurvanTrace::endLogCommentsView, "阅读评论"},
        {JurvanTrace::beginLogWeiboView, JurvanTrace::endLogWeiboView, "微博分享"},
        {JurvanTrace::beginLogMailView, JurvanTrace::endLogMailView, "邮件分享"},
        {JurvanTrace::beginLogSMSView, JurvanTrace::endLogSMSView, "短信分享"},
        {JurvanTrace::beginLogSettingView, JurvanTrace::endLogSettingView, "设置界面"},
        {JurvanTrace::beginLogPublicView, JurvanTrace::endLogPublicView, "交流平台"},
        {JurvanTrace::beginLogDeliverView, JurvanTrace::endLogDeliverView, "新的投稿"},
        {JurvanTrace::beginLogJVSDImagePickerView, JurvanTrace::endLogJVSDImagePickerView, "JVSD相册"},
        {JurvanTrace::beginLogUIImagePickerView, JurvanTrace::endLogUIImagePickerView, "系统相册"},
        {JurvanTrace::beginLogDraftView, JurvanTrace::endLogDraftView, "草稿箱"},
        {JurvanTrace::beginLogPersonalView, JurvanTrace::endLogPersonalView, "个人中心"},
        {JurvanTrace::beginLogPersonalDetailView, JurvanTrace::endLogPersonalDetailView, "个人资料详情"},
        {JurvanTrace::beginLogPersonalMessagesView, JurvanTrace::endLogPersonalMessagesView, "个人中心－消息"},
        {JurvanTrace::beginLogPostArticleView, JurvanTrace::endLogPostArticleView, "发布到栏目"},
    };
    const QDateTime start = QDateTime::fromSecsSinceEpoch(1700000000);
    for (const auto &pair : pairs) {
        pf::Clock::setFixedTime(start);
        pair.begin();
        EXPECT_TRUE(m_service->isTiming(QString::fromUtf8(pair.page))) << pair.page;
        // The clock moves only between begin and end, so the recorded view must last exactly 1500
        // milliseconds.
        pf::Clock::setFixedTime(start.addMSecs(1500));
        pair.end();
        // Asserted because constLast must not be called on an empty list.
        ASSERT_FALSE(m_service->finishedPageViews().isEmpty());
        EXPECT_EQ(m_service->finishedPageViews().constLast().pageName, QString::fromUtf8(pair.page));
        EXPECT_EQ(m_service->finishedPageViews().constLast().milliseconds, 1500);
    }
    // One finished view per pair, so no call reported an extra page.
    EXPECT_EQ(m_service->finishedPageViews().size(), qsizetype(std::size(pairs)));
}

TEST_F(JurvanTraceTest, EndWithoutBeginIsDroppedAndOwnNamesWork)
{
    // Ending a page that was not begun leaves no record, so the single view counted below is the
    // one with both calls.
    JurvanTrace::endLog("未开始");
    JurvanTrace::beginLog("店铺");
    JurvanTrace::endLog("店铺");
    ASSERT_EQ(m_service->finishedPageViews().size(), 1);
    EXPECT_EQ(m_service->finishedPageViews().first().pageName, "店铺");
}

} // namespace
