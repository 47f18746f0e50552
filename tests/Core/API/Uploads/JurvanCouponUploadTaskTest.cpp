/*
 * Runs the coupon upload task against the fixture's test server and checks the parameters it
 * sends, the notification it ends with and what the server stored. The fixture records the task's
 * three possible end notifications in a list, which the tests read as the outcome. Pictures
 * without an id are uploaded first, to the path "/", and their ids are then joined into the coupon
 * request to the add or edit call. A picture that fails ends the task before that request. One
 * test skips the network and hands replies straight to the task's result handler.
 */
#include "Core/API/Accounts/AccountCallsTest.h"

#include "Core/API/Commerce/JurvanSDLibraryCoupons.h"
#include "Core/API/FacadeBase/JurvanSDLibraryBase.h"
#include "Core/API/Uploads/JurvanCouponUploadTask.h"
#include "Core/API/Uploads/QNImageUploadService.h"
#include "Core/Model/JurvanCoupon.h"
#include "Core/Model/JurvanDraftImage.h"
#include "Core/Model/JurvanImage.h"

#include <QJsonArray>
#include <QJsonObject>

namespace {

using sample::Fault;

// Replaces the picture service so that uploads reach the fixture's server. The task holds only a
// reference, so the service must outlive it; the fixture keeps it as a member for that reason.
class LocalCouponTask : public JurvanCouponUploadTask
{
public:
    explicit LocalCouponTask(QNImageUploadService &service) : m_service(service) {}

protected:
    QNImageUploadService &uploadService() override { return m_service; }

private:
    QNImageUploadService &m_service;
};

// With no id the picture still has to be uploaded, and the small bitmap gives it something to
// send. With an id it is a draft that has already gone up, which the task must reuse without a
// second upload.
std::shared_ptr<JurvanDraftImage> draftPicture(const QString &imageId = QString())
{
    QImage bitmap(48, 32, QImage::Format_RGB32);
    bitmap.fill(Qt::darkYellow);
    auto image = JurvanDraftImage::withOriginImage(bitmap);
    image->imageId = imageId;
    return image;
}

std::shared_ptr<JurvanImage> serverPicture(const QString &imageId)
{
    auto image = std::make_shared<JurvanImage>();
    image->imageId = imageId;
    return image;
}

class JurvanCouponUploadTaskTest : public AccountCallsTest
{
protected:
    struct Ended
    {
        QString name;
        QVariantMap userInfo;
    };

    // The server belongs to the base fixture, so it already exists when the store is given its
    // address. Sign-in comes first because the calls are made as the merchant who owns shop 6003.
    // The handlers copy the name, since the loop's reference to it is gone by the time a
    // notification arrives.
    JurvanCouponUploadTaskTest() : store(QUrl(server.baseUrl() + QStringLiteral("/")))
    {
        signIn(QStringLiteral("aming"));
        for (const QString &name : {JurvanCouponUploadTask::ImageFailedNotification,
                                    JurvanCouponUploadTask::SucceedNotification,
                                    JurvanCouponUploadTask::FailedNotification})
            pf::NotificationCenter::defaultCenter().addObserver(&observer, name, [this, name](const pf::Notification &n) {
                ended.append({name, n.userInfo()});
            });
    }
    // The destructor body runs before the base fixture is torn down, so the cached connections are
    // dropped while the server still exists.
    ~JurvanCouponUploadTaskTest() override { store.clearConnectionCache(); }

    // A new coupon of 6003, a shop of the signed-in merchant.
    std::shared_ptr<LocalCouponTask> makeTask(const QList<pf::CodingPtr> &pictures)
    {
        auto task = std::make_shared<LocalCouponTask>(store);
        task->itemId = QStringLiteral("6003");
        task->title = QStringLiteral("夏日鲜果满百减二十");
        task->desc = QStringLiteral("到店出示券号");
        task->total = 100;
        task->images = pictures;
        return task;
    }
    // Both records are cleared before the start, because the wait ends as soon as the list holds
    // anything and an old entry would end it at once. A failed ASSERT leaves only this function
    // and not the calling test, so callers check the size of the list before they read from it.
    void run(const std::shared_ptr<LocalCouponTask> &task)
    {
        ended.clear();
        server.requests().clear();
        task->start();
        ASSERT_TRUE(waitUntil([&] { return !ended.isEmpty(); }));
    }
    // Gives null when nothing has ended, when the notification carries no data and when the data
    // is not a coupon, so one ASSERT_TRUE in the test covers all three.
    std::shared_ptr<JurvanCoupon> announcedCoupon() const
    {
        return std::dynamic_pointer_cast<JurvanCoupon>(
            ended.value(0).userInfo.value(JurvanUploadDataTaskDataUserInfoKey).value<pf::CodingPtr>());
    }
    // Reads the list back from the server, which shows what was stored and not merely what the
    // task announced. The wait is checked with EXPECT because ASSERT cannot be used in a function
    // that returns a value.
    QStringList validTitlesOf6003()
    {
        apitest::Completion fetched;
        JurvanSDLibraryCoupons::getValidCouponsWithShopId(QStringLiteral("6003"), fetched.block());
        EXPECT_TRUE(fetched.waitForCall());
        QStringList titles;
        for (const QJsonValue &item : fetched.reply[QStringLiteral("items")].toArray())
            titles.append(item[QStringLiteral("title")].toString());
        return titles;
    }

    QNImageUploadService store;
    QObject observer;
    QList<Ended> ended;
};

TEST_F(JurvanCouponUploadTaskTest, CreatesWithEveryPictureIdInOrderUploadingOnlyThoseWithout)
{
    const auto fresh = draftPicture();
    // Three kinds of picture in one list: a server image with an id, a draft without one and a
    // draft that already has one. Only the middle one may be uploaded, yet its id must come out in
    // second place.
    const auto task = makeTask({serverPicture(QStringLiteral("coupon.640.360.0.3")), fresh,
                                draftPicture(QStringLiteral("coupon.640.360.0.4"))});
    task->fromDate = QStringLiteral("2026-12-14");
    task->toDate = QStringLiteral("2026-12-31");
    task->startTime = QStringLiteral("2026-12-15 10:05");
    // A negative total is sent as "-1" whatever its size, so -7 must not reach the server as it
    // stands.
    task->total = -7;
    run(task);

    ASSERT_EQ(ended.size(), 1);
    EXPECT_EQ(ended.first().name, JurvanCouponUploadTask::SucceedNotification);
    EXPECT_EQ(server.requests().to(QStringLiteral("/")).size(), 1) << "only the picture without an id goes up";
    // The upload writes the new id into the shared picture, so it can be read here only after the
    // run.
    const QString images = QStringLiteral("coupon.640.360.0.3;%1;coupon.640.360.0.4").arg(fresh->imageId);
    EXPECT_EQ(paramsOf(lastTo(QStringLiteral("/api/coupon/add"))),
              (Params{{"itemId", "6003"}, {"title", "夏日鲜果满百减二十"}, {"desc", "到店出示券号"}, {"images", images},
                      {"from", "2026-12-14"}, {"to", "2026-12-31"}, {"startTime", "2026-12-15 10:05"}, {"total", "-1"}}));
    const auto coupon = announcedCoupon();
    ASSERT_TRUE(coupon);
    EXPECT_EQ(coupon->title, QStringLiteral("夏日鲜果满百减二十"));
    EXPECT_EQ(coupon->images.size(), 3);
    EXPECT_EQ(validTitlesOf6003().first(), coupon->title) << "the new coupon heads the shop's list";
}

TEST_F(JurvanCouponUploadTaskTest, AChangeGoesToEditWithoutTheLimitsLeftOpen)
{
    // The dates and the start time stay unset and must be missing from the request. The shop id
    // set by makeTask is not sent either, since an edit names the coupon alone.
    const auto task = makeTask({serverPicture(QStringLiteral("coupon.640.360.0.3"))});
    task->taskType = JurvanCouponUploadTask::EditTaskType;
    task->couponId = QStringLiteral("9003");
    // Zero is a real value and goes out as "0", unlike the unset dates, which are left out.
    task->total = 0;
    run(task);

    ASSERT_EQ(ended.size(), 1);
    EXPECT_EQ(ended.first().name, JurvanCouponUploadTask::SucceedNotification);
    EXPECT_EQ(paramsOf(lastTo(QStringLiteral("/api/coupon/edit"))),
              (Params{{"couponId", "9003"}, {"title", "夏日鲜果满百减二十"}, {"desc", "到店出示券号"},
                      {"images", "coupon.640.360.0.3"}, {"total", "0"}}));
    EXPECT_TRUE(server.requests().to(QStringLiteral("/api/coupon/add")).isEmpty());
    ASSERT_TRUE(announcedCoupon());
    EXPECT_EQ(announcedCoupon()->couponId, QStringLiteral("9003"));
    EXPECT_TRUE(validTitlesOf6003().contains(QStringLiteral("夏日鲜果满百减二十")));
}

TEST_F(JurvanCouponUploadTaskTest, OnlyAnAcceptedCouponIsASuccess)
{
    struct Case
    {
        const char *name;
        QString shopId;
        std::optional<Fault> fault;
        QString message; // the server's text, when it gave one
    };
    // A refusal passes on the server's text, while the two faults give none and so expect an empty
    // message. All three must still carry an error object.
    const Case cases[] = {
        {"another merchant's shop", QStringLiteral("6001"), std::nullopt, QStringLiteral("无权管理该店铺")},
        {"server error", QStringLiteral("6003"), Fault::of(Fault::Kind::ServerError), QString()},
        {"malformed reply", QStringLiteral("6003"), Fault::of(Fault::Kind::MalformedJson), QString()},
    };
    // Taken before the failures and compared after them, to show that none of them left a coupon
    // behind.
    const QStringList before = validTitlesOf6003();
    for (const Case &c : cases) {
        // A fault set for one case must not reach the next.
        server.faults().clearAll();
        if (c.fault)
            server.faults().inject(QStringLiteral("/api/coupon/add"), *c.fault);
        const auto task = makeTask({});
        task->itemId = c.shopId;
        run(task);

        ASSERT_EQ(ended.size(), 1) << c.name;
        EXPECT_EQ(ended.first().name, JurvanCouponUploadTask::FailedNotification) << c.name;
        EXPECT_TRUE(ended.first().userInfo.value(JurvanUploadDataTaskErrorUserInfoKey).canConvert<pf::Error>()) << c.name;
        EXPECT_EQ(ended.first().userInfo.value(JurvanUploadDataTaskMessageUserInfoKey).toString(), c.message) << c.name;
    }
    server.faults().clearAll();
    EXPECT_EQ(validTitlesOf6003(), before);
}

TEST_F(JurvanCouponUploadTaskTest, AnEmptyOrRefusingAnswerFailsWithTheUnsucceedError)
{
    struct Case
    {
        const char *name;
        QJsonValue reply;
        QString description;
    };
    // The expected error text is the server's message when there is one and otherwise the reply as
    // compact JSON, so a bare code of 0 gives {"code":0}. A null description means that the text
    // is not checked.
    const Case cases[] = {
        {"no answer", QJsonValue(), QString()},
        {"empty dictionary", QJsonObject(), QStringLiteral("{}")},
        {"refusal", QJsonObject{{"code", 5}, {"message", "优惠券数量超出上限"}}, QStringLiteral("优惠券数量超出上限")},
        {"accepted without a coupon", QJsonObject{{"code", 0}}, QStringLiteral("{\"code\":0}")},
    };
    for (const Case &c : cases) {
        ended.clear();
        const auto task = makeTask({});
        // Nothing is started and nothing is waited for, so the notification has to be posted
        // before this call returns.
        task->processAPIResult(c.reply, std::nullopt);

        ASSERT_EQ(ended.size(), 1) << c.name;
        EXPECT_EQ(ended.first().name, JurvanCouponUploadTask::FailedNotification) << c.name;
        const auto error = ended.first().userInfo.value(JurvanUploadDataTaskErrorUserInfoKey).value<pf::Error>();
        EXPECT_EQ(error.code(), JurvanSDLibraryBase::UnsucceedErrorCode) << c.name;
        if (!c.description.isNull())
            EXPECT_EQ(error.localizedDescription(), c.description) << c.name;
    }
}

TEST_F(JurvanCouponUploadTaskTest, AFailedPictureSendsNoCoupon)
{
    // The second picture has neither an id nor a bitmap, so it cannot be uploaded. One such
    // picture is enough to hold back the whole coupon.
    run(makeTask({draftPicture(), std::make_shared<JurvanDraftImage>()}));

    ASSERT_EQ(ended.size(), 1);
    EXPECT_EQ(ended.first().name, JurvanCouponUploadTask::ImageFailedNotification);
    EXPECT_TRUE(server.requests().to(QStringLiteral("/api/coupon/add")).isEmpty());
}

} // namespace
