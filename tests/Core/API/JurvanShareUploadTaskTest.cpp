/*
 * Runs share upload tasks against the fixture's local server and checks the form they send and the
 * notification they post when done. Tasks come from an article, shop or coupon record or are built
 * directly; run() fills in text and targets, starts the task and waits for its report. The
 * fixture's observers collect the reports in one outcome, so a test runs its tasks one after
 * another. The first table relies on the server's own replies, the later tests mostly on fixed
 * replies or faults.
 */
#include "Core/API/Feeds/FeedsTestSupport.h"

#include "Core/API/Transport/JurvanHttpClient.h"
#include "Core/API/Uploads/JurvanShareAppUploadTask.h"
#include "Core/API/Uploads/JurvanShareArticleUploadTask.h"
#include "Core/API/Uploads/JurvanShareCouponUploadTask.h"
#include "Core/API/Uploads/JurvanShareFormUploadTask.h"
#include "Core/API/Uploads/JurvanSharePluginUploadTask.h"
#include "Core/API/Uploads/JurvanShareUploadTask.h"
#include "Core/API/Uploads/JurvanShareWebItemUploadTask.h"
#include "Core/Model/JurvanArticle.h"
#include "Core/Model/JurvanCoupon.h"
#include "Core/Model/JurvanShop.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "support/WaitUntil.h"

#include <QJsonObject>

#include <functional>
#include <ostream>

namespace {

using namespace feedstest;
using sample::Fault;
using TaskPtr = std::shared_ptr<JurvanShareUploadTask>;

// The one notification a task posted.
struct ShareOutcome
{
    // Names of the reports since run() began; a list, so that a second report shows up instead of
    // hiding the first. The two members below keep only the latest report.
    QStringList names;
    QVariant object;
    QVariantMap userInfo;

    QString message() const { return userInfo.value(JurvanUploadDataTaskMessageUserInfoKey).toString(); }
};

class JurvanShareUploadTaskTest : public FeedsApiTest
{
protected:
    JurvanShareUploadTaskTest()
    {
        auto &center = pf::NotificationCenter::defaultCenter();
        for (const QString &name :
             {JurvanShareUploadTaskUploadSucceedNotification, JurvanShareUploadTaskUploadFailedNotification}) {
            // Observes by name alone, so a report from whichever task is running lands here. The
            // name is copied into the lambda because the loop's reference ends with the loop.
            center.addObserver(&m_observer, name, [this, name](const pf::Notification &notification) {
                m_outcome.names.append(name);
                m_outcome.object = notification.object();
                m_outcome.userInfo = notification.userInfo();
            });
        }
    }

    // Fills the task as the compose screen does, starts it and lets it report.
    ShareOutcome run(const TaskPtr &task, const QString &targets, std::function<void()> whileSending = {})
    {
        m_outcome = {};
        task->targets = targets;
        task->shareText = QStringLiteral("推荐给大家");
        // Empty but not null: the kinds sent to the article path pass it on as an empty imageId,
        // whereas ids that were not set are left out of the form, as the plugin case shows.
        task->imageId = QStringLiteral("");
        task->start();
        if (whileSending)
            whileSending();
        EXPECT_TRUE(waitUntil([this] { return !m_outcome.names.isEmpty(); }));
        // The wait above ends at the first report; what is still posted gets its turn here, so
        // that a duplicate would be in names before the outcome is copied.
        waitForPostedTasks();
        return m_outcome;
    }

    static bool isTask(const QVariant &value, const TaskPtr &task)
    {
        return value.value<std::shared_ptr<JurvanUploadDataTask>>() == task;
    }

private:
    QObject m_observer;
    ShareOutcome m_outcome;
};

TaskPtr articleTask()
{
    return JurvanArticle::fromDictionary(QJsonObject{{"id", 3001}, {"itemId", 13001}})->shareUploadTask();
}

TaskPtr shopTask()
{
    // A shop has a single id, and its task uses it as entity and as item: 15 is sent both as
    // articleId and as itemId.
    return JurvanShop::fromDictionary(QJsonObject{{"itemId", "15"}, {"title", "溪口早餐铺"}})->shareUploadTask();
}

TaskPtr couponTask(int couponId)
{
    return JurvanCoupon::fromDictionary(QJsonObject{{"id", couponId}, {"title", "早餐券"}})->shareUploadTask();
}

TaskPtr webItemTask(qint32 type)
{
    auto task = std::make_shared<JurvanShareWebItemUploadTask>();
    task->itemType = type;
    return task;
}

struct ShareCase
{
    const char *name;
    // A factory rather than a task: the table is set up before the tests run, and each test then
    // makes a fresh task of its own.
    std::function<TaskPtr()> make;
    QString targets;
    QString path;
    QList<QPair<QString, QString>> parameters;
    bool succeeds;
    // Empty means that the report must have no message key, not that it carries an empty message.
    QString message;
};

void PrintTo(const ShareCase &c, std::ostream *os)
{
    *os << c.name;
}

class ShareTaskCases : public JurvanShareUploadTaskTest, public ::testing::WithParamInterface<ShareCase>
{
};

TEST_P(ShareTaskCases, SendsItsShareAndReportsOnce)
{
    const ShareOutcome outcome = run(GetParam().make(), GetParam().targets);

    EXPECT_EQ(sentParameters(lastTo(GetParam().path)), GetParam().parameters);
    const QString expected = GetParam().succeeds ? JurvanShareUploadTaskUploadSucceedNotification
                                                 : JurvanShareUploadTaskUploadFailedNotification;
    EXPECT_EQ(outcome.names, QStringList{expected});
    EXPECT_EQ(outcome.message(), GetParam().message);
    // Needed besides the comparison above, since message() reads a missing key as empty.
    EXPECT_EQ(outcome.userInfo.contains(JurvanUploadDataTaskMessageUserInfoKey), !GetParam().message.isEmpty());
}

// Five kinds share this path and are told apart by type: plugin 0, article 1, shop 2, coupon 3,
// and the web item its own itemType, 7 below. The app task has a path of its own and names its
// list targets, not target.
const QString sharePath = QStringLiteral("/api/share/article");

INSTANTIATE_TEST_SUITE_P(
    Kinds, ShareTaskCases,
    ::testing::Values(
        ShareCase{"Article", articleTask, "11,", sharePath,
                  pairs({{"articleId", "3001"}, {"comment", "1"}, {"imageId", ""}, {"itemId", "13001"},
                         {"target", "11,"}, {"text", "推荐给大家"}, {"type", "1"}}),
                  true, "分享成功"},
        ShareCase{"ArticleToAVendorWhoseBindingRanOut", articleTask, "12,", sharePath,
                  pairs({{"articleId", "3001"}, {"comment", "1"}, {"imageId", ""}, {"itemId", "13001"},
                         {"target", "12,"}, {"text", "推荐给大家"}, {"type", "1"}}),
                  false, "分享失败, 请重新绑定微博"},
        ShareCase{"ShopSendsItsFormIdTwice", shopTask, "11,14,", sharePath,
                  pairs({{"articleId", "15"}, {"comment", "1"}, {"imageId", ""}, {"itemId", "15"},
                         {"target", "11,14,"}, {"text", "推荐给大家"}, {"type", "2"}}),
                  true, "分享成功"},
        ShareCase{"Coupon", [] { return couponTask(9001); }, "11,", sharePath,
                  pairs({{"couponId", "9001"}, {"imageId", ""}, {"target", "11,"}, {"text", "推荐给大家"}, {"type", "3"}}),
                  true, "分享成功"},
        ShareCase{"CouponRefusedWithTheServersWords", [] { return couponTask(1); }, "11,", sharePath,
                  pairs({{"couponId", "1"}, {"imageId", ""}, {"target", "11,"}, {"text", "推荐给大家"}, {"type", "3"}}),
                  false, "优惠券不存在"},
        ShareCase{"App", [] { return std::make_shared<JurvanShareAppUploadTask>(); }, "11,", "/api/share/app",
                  pairs({{"targets", "11,"}, {"text", "推荐给大家"}}), true, "分享成功"},
        ShareCase{"AppRefusedWithTheServersWords", [] { return std::make_shared<JurvanShareAppUploadTask>(); }, "12,",
                  "/api/share/app", pairs({{"targets", "12,"}, {"text", "推荐给大家"}}), false, "腾讯微博授权已过期"},
        ShareCase{"PluginWithoutIds", [] { return std::make_shared<JurvanSharePluginUploadTask>(); }, "11,", sharePath,
                  pairs({{"comment", "1"}, {"imageId", ""}, {"target", "11,"}, {"text", "推荐给大家"}, {"type", "0"}}),
                  true, "分享成功"},
        ShareCase{"WebItemWithItsType", [] { return webItemTask(7); }, "11,", sharePath,
                  pairs({{"comment", "1"}, {"imageId", ""}, {"target", "11,"}, {"text", "推荐给大家"}, {"type", "7"}}),
                  true, "分享成功"}),
    [](const auto &testInfo) { return std::string(testInfo.param.name); });

TEST_F(JurvanShareUploadTaskTest, SuccessCarriesTheTaskAsObjectAndData)
{
    const TaskPtr task = articleTask();
    const ShareOutcome outcome = run(task, "11,");

    EXPECT_TRUE(isTask(outcome.object, task));
    EXPECT_TRUE(isTask(outcome.userInfo.value(JurvanUploadDataTaskDataUserInfoKey), task));
}

struct RefusalCase
{
    const char *name;
    const char *reply;
    std::function<TaskPtr()> make;
    QString message;
};

void PrintTo(const RefusalCase &c, std::ostream *os)
{
    *os << c.name;
}

class ShareTaskRefusals : public JurvanShareUploadTaskTest, public ::testing::WithParamInterface<RefusalCase>
{
};

TEST_P(ShareTaskRefusals, FailWithTheWordsTheKindShows)
{
    // The reply is spliced in as JSON text, so it must be valid JSON by itself; a row with
    // {"code": 0} gives the route {"method": "POST", "reply": {"code": 0}}.
    serveRoutes({{"api/share/article", QByteArray(R"({"method": "POST", "reply": )") + GetParam().reply + "}"}});

    const ShareOutcome outcome = run(GetParam().make(), "11,");

    EXPECT_EQ(outcome.names, QStringList{JurvanShareUploadTaskUploadFailedNotification});
    EXPECT_EQ(outcome.message(), GetParam().message);
}

// An article does not repeat the server's message here: "x" with code 5 is reported without words.
// A coupon does, turning the number 42 into text. Code 1 fails a coupon even next to result 0, and
// a code inside an array is not looked at.
INSTANTIATE_TEST_SUITE_P(
    Replies, ShareTaskRefusals,
    ::testing::Values(RefusalCase{"ArticleOtherCodeHasNoWords", R"({"result": 1, "code": 5, "message": "x"})", articleTask, ""},
                      RefusalCase{"ArticleCodeZeroIsNotEnough", R"({"code": 0})", articleTask, ""},
                      RefusalCase{"CouponNumericMessage", R"({"code": 1, "message": 42})", [] { return couponTask(9); }, "42"},
                      RefusalCase{"CouponWithoutMessage", R"({"code": 1, "result": 0})", [] { return couponTask(9); }, ""},
                      RefusalCase{"CouponReplyNotADictionary", R"([{"code": 0}])", [] { return couponTask(9); }, ""}),
    [](const auto &testInfo) { return std::string(testInfo.param.name); });

TEST_F(JurvanShareUploadTaskTest, CouponSucceedsOnCodeAloneArticleOnResult)
{
    // One reply for both runs: with code 0 and no result the coupon is done, while the article
    // looks for a result.
    serveRoutes({{"api/share/article", R"({"method": "POST", "reply": {"code": 0}})"}});
    EXPECT_EQ(run(couponTask(9), "11,").names, QStringList{JurvanShareUploadTaskUploadSucceedNotification});
    EXPECT_EQ(run(articleTask(), "11,").names, QStringList{JurvanShareUploadTaskUploadFailedNotification});
}

TEST_F(JurvanShareUploadTaskTest, TransportFailureHasNoWords)
{
    server.faults().inject(sharePath, Fault::of(Fault::Kind::ServerError));
    // run() has already waited for a report, so an empty userInfo means a report with neither
    // message nor task in it.
    EXPECT_TRUE(run(articleTask(), "11,").userInfo.isEmpty());
    EXPECT_TRUE(run(couponTask(9001), "11,").userInfo.isEmpty());
}

TEST_F(JurvanShareUploadTaskTest, CancelStopsTheShareInFlight)
{
    // The delay holds the reply back long enough for cancel() to meet an open request.
    server.faults().inject(sharePath, Fault::delayed(std::chrono::seconds(3)));
    const TaskPtr task = articleTask();

    const ShareOutcome outcome = run(task, "11,", [&task] {
        ASSERT_TRUE(task->taskUploadingOperation());
        task->cancel();
    });

    // A cancelled task still reports, once and as a failure, with no message to show.
    EXPECT_EQ(outcome.names, QStringList{JurvanShareUploadTaskUploadFailedNotification});
    EXPECT_TRUE(outcome.userInfo.isEmpty());
}

TEST(JurvanSharableEntity, RecordsPresetTheirTaskWithTheirIds)
{
    const TaskPtr article = articleTask();
    EXPECT_TRUE(std::dynamic_pointer_cast<JurvanShareArticleUploadTask>(article));
    EXPECT_EQ(article->entityId, "3001");
    EXPECT_EQ(article->itemId, "13001");
    const TaskPtr shop = shopTask();
    EXPECT_TRUE(std::dynamic_pointer_cast<JurvanShareFormUploadTask>(shop));
    EXPECT_EQ(shop->entityId, "15");
    EXPECT_EQ(shop->itemId, "15");
    const TaskPtr coupon = couponTask(9001);
    EXPECT_TRUE(std::dynamic_pointer_cast<JurvanShareCouponUploadTask>(coupon));
    EXPECT_EQ(coupon->entityId, "9001");
    EXPECT_TRUE(coupon->itemId.isNull());
    // Compares the pointers: two calls must not hand out the same task, since it carries the
    // targets and text of one share.
    EXPECT_NE(articleTask(), articleTask()) << "a new task each time";
}

} // namespace
