/*
 * Publishes shop drafts through the form upload task and checks the request, the announced shop
 * and the ways it can fail. A draft without a form id goes to the call for new shops, and one with
 * an id goes to the update call. Missing pictures are uploaded first and their ids are written
 * back into the draft's shared picture objects, which is what lets a second attempt with the same
 * draft skip those already done. The fixture collects the end notifications, and publish() clears
 * the records, starts a task and waits for the first one.
 */
#include "Core/API/Accounts/AccountCallsTest.h"

#include "Core/API/Uploads/JurvanFormUploadTask.h"
#include "Core/API/Uploads/QNImageUploadService.h"
#include "Core/Model/JurvanDraftImage.h"
#include "Core/Model/JurvanFormContact.h"
#include "Core/Model/JurvanFormDraft.h"
#include "Core/Model/JurvanFormField.h"
#include "Core/Model/JurvanImage.h"
#include "Core/Model/JurvanShop.h"

#include <QJsonObject>

namespace {

using sample::Fault;

// Sends picture uploads to the service passed in, which is held by reference and must therefore
// live longer than the task. The draft is shared with the caller, so ids the task writes into its
// pictures can be seen by the test.
class LocalFormTask : public JurvanFormUploadTask
{
public:
    LocalFormTask(std::shared_ptr<JurvanFormDraft> draft, QNImageUploadService &service)
        : JurvanFormUploadTask(std::move(draft)), m_service(service)
    {
    }

protected:
    QNImageUploadService &uploadService() override { return m_service; }

private:
    QNImageUploadService &m_service;
};

// Has pixels but no id, which marks it as a picture still to be uploaded.
std::shared_ptr<JurvanDraftImage> picked()
{
    QImage bitmap(48, 32, QImage::Format_RGB32);
    bitmap.fill(Qt::darkCyan);
    return JurvanDraftImage::withOriginImage(bitmap);
}

// Has an id but no pixels; the task can only pass the id on.
std::shared_ptr<JurvanImage> onServer(const QString &imageId)
{
    auto image = std::make_shared<JurvanImage>();
    image->imageId = imageId;
    return image;
}

std::shared_ptr<JurvanFormField> field(const QString &name)
{
    auto f = std::make_shared<JurvanFormField>();
    f->name = name;
    return f;
}

// A new shop as the editor fills it for the signed-in merchant.
std::shared_ptr<JurvanFormDraft> newShop()
{
    // The form id, both coordinates and the pictures are left unset, so the result counts as a new
    // shop without a location. Tests change just the parts they are about.
    auto shop = std::make_shared<JurvanShop>();
    shop->title = QStringLiteral("溪口鲜果铺");
    shop->memo = QStringLiteral("每日清晨进货");
    shop->type = 2;
    shop->clipId = QStringLiteral("31");
    shop->tagId = QStringLiteral("311");
    shop->imageId = QStringLiteral("shop.400.400.0.1");
    shop->openTime = QStringLiteral("08:00");
    shop->closeTime = QStringLiteral("21:30");
    shop->msg = false;
    // Only the names of the fields are sent, joined as "name;tel".
    shop->fields = {field(QStringLiteral("name")), field(QStringLiteral("tel"))};
    shop->owner = std::make_shared<JurvanFormContact>();
    shop->owner->name = QStringLiteral("阿明");
    shop->owner->tel = QStringLiteral("13905760001");
    shop->owner->address = QStringLiteral("城南桂花巷");
    auto draft = std::make_shared<JurvanFormDraft>();
    draft->virtualForm = shop;
    return draft;
}

class JurvanFormUploadTaskTest : public AccountCallsTest
{
protected:
    struct Ended
    {
        QString name;
        QVariantMap userInfo;
    };

    // The store can use the server's address here because the base fixture is constructed first.
    // The handlers capture the name by value, as the loop variable does not live until they run.
    JurvanFormUploadTaskTest() : store(QUrl(server.baseUrl() + QStringLiteral("/")))
    {
        signIn(QStringLiteral("aming"));
        for (const QString &name : {JurvanFormUploadTask::PostFormPicsFailedNotification,
                                    JurvanFormUploadTask::PostFormFailedNotification,
                                    JurvanFormUploadTask::PostFormSucceedNotification})
            pf::NotificationCenter::defaultCenter().addObserver(&observer, name, [this, name](const pf::Notification &n) {
                ended.append({name, n.userInfo()});
            });
    }
    // Runs before the base fixture and its server are destroyed, so the store lets go of its
    // connections while the other end is still there.
    ~JurvanFormUploadTaskTest() override { store.clearConnectionCache(); }

    // Starts a task over the draft and lets it go, as a preview that was closed would.
    void publish(const std::shared_ptr<JurvanFormDraft> &draft)
    {
        ended.clear();
        server.requests().clear();
        // The only outside owner is a temporary that is gone at the end of this statement. The
        // task has to keep itself alive until it posts its notification, or the wait below would
        // see nothing.
        std::make_shared<LocalFormTask>(draft, store)->start();
        ASSERT_TRUE(waitUntil([&] { return !ended.isEmpty(); }));
    }
    // A missing notification, a missing entry and an object of another type all come back as null,
    // so tests must check the result before using it.
    std::shared_ptr<JurvanShop> savedShop() const
    {
        return std::dynamic_pointer_cast<JurvanShop>(
            ended.value(0).userInfo.value(JurvanFormUploadTask::FormUserInfoKey).value<pf::CodingPtr>());
    }

    QNImageUploadService store;
    QObject observer;
    QList<Ended> ended;
};

TEST_F(JurvanFormUploadTaskTest, ANewShopUploadsItsNewPicturesAndSendsNoHalfLocation)
{
    const auto fresh = picked();
    const auto draft = newShop();
    draft->pics = {onServer(QStringLiteral("shop.400.300.0.2")), fresh};
    // Only the latitude is set. Half a location is useless to the server call, so neither
    // coordinate may be sent.
    draft->virtualForm->lat = QStringLiteral("28.120000");
    publish(draft);

    ASSERT_EQ(ended.size(), 1);
    EXPECT_EQ(ended.first().name, JurvanFormUploadTask::PostFormSucceedNotification);
    EXPECT_EQ(server.requests().to(QStringLiteral("/")).size(), 1);
    // Checked with ASSERT because the expected picture list below is built from this id.
    ASSERT_FALSE(fresh->imageId.isEmpty());
    const Params sent = paramsOf(lastTo(QStringLiteral("/api/order/simple")));
    EXPECT_EQ(sent.count("lat") + sent.count("lng"), 0u);
    // These two parameters belong to an update and must not appear for a new shop.
    EXPECT_EQ(sent.count("v") + sent.count("itemId"), 0u);
    for (const auto &[key, value] : Params{{"title", "溪口鲜果铺"}, {"desc", "每日清晨进货"},
                                           {"imageId", "shop.400.400.0.1"}, {"clipId", "31"}, {"tagId", "311"},
                                           {"type", "2"}, {"openTime", "08:00"}, {"closeTime", "21:30"},
                                           {"msg", "0"}, {"fieldNames", "name;tel"},
                                           {"pics", "shop.400.300.0.2;" + fresh->imageId}, {"tel", "13905760001"}})
        EXPECT_EQ(sent.count(key) ? sent.at(key) : QStringLiteral("<none>"), value) << key.toStdString();
    const auto shop = savedShop();
    ASSERT_TRUE(shop);
    EXPECT_FALSE(shop->formId.isEmpty());
    EXPECT_EQ(shop->title, QStringLiteral("溪口鲜果铺"));
    EXPECT_EQ(ended.first().userInfo.value(JurvanFormUploadTask::CodeUserInfoKey).toInt(), 0);
}

TEST_F(JurvanFormUploadTaskTest, AnUpdateNamesTheShopAndKeepsItsColumn)
{
    const auto draft = newShop();
    // The form id alone turns the same draft into an update.
    draft->virtualForm->formId = QStringLiteral("6003");
    draft->virtualForm->lat = QStringLiteral("28.120000");
    draft->virtualForm->lng = QStringLiteral("120.450000");
    publish(draft);

    ASSERT_EQ(ended.size(), 1);
    EXPECT_EQ(ended.first().name, JurvanFormUploadTask::PostFormSucceedNotification);
    const Params sent = paramsOf(lastTo(QStringLiteral("/api/order/updateSimple")));
    // The draft does carry a clip id and a tag id, but an update leaves them out. The pictures are
    // absent because this draft has none.
    EXPECT_EQ(sent.count("clipId") + sent.count("tagId") + sent.count("pics"), 0u);
    for (const auto &[key, value] : Params{{"itemId", "6003"}, {"v", "2"}, {"type", "2"}, {"lat", "28.120000"},
                                           {"lng", "120.450000"}, {"title", "溪口鲜果铺"}})
        EXPECT_EQ(sent.count(key) ? sent.at(key) : QStringLiteral("<none>"), value) << key.toStdString();
    ASSERT_TRUE(savedShop());
    EXPECT_EQ(savedShop()->title, QStringLiteral("溪口鲜果铺"));
}

TEST_F(JurvanFormUploadTaskTest, OnlyAnAcceptanceIsASuccess)
{
    struct Case
    {
        const char *name;
        QString formId;
        QString title;
        std::optional<Fault> fault;
        QString message;
    };
    // The first case has a form id and so goes through the update call. The other two have none
    // and go through the call for new shops, which is why the fault is set on that path. The
    // second is refused for its empty title.
    const Case cases[] = {
        {"another merchant's shop", QStringLiteral("6001"), QStringLiteral("溪口鲜果铺"), std::nullopt,
         QStringLiteral("无权管理该店铺")},
        {"refused with a positive code", QString(), QString(), std::nullopt, QStringLiteral("请填写店铺名称")},
        {"server error", QString(), QStringLiteral("溪口鲜果铺"), Fault::of(Fault::Kind::ServerError), QString()},
    };
    for (const Case &c : cases) {
        server.faults().clearAll();
        if (c.fault)
            server.faults().inject(QStringLiteral("/api/order/simple"), *c.fault);
        const auto draft = newShop();
        draft->virtualForm->formId = c.formId;
        draft->virtualForm->title = c.title;
        publish(draft);

        ASSERT_EQ(ended.size(), 1) << c.name;
        EXPECT_EQ(ended.first().name, JurvanFormUploadTask::PostFormFailedNotification) << c.name;
        EXPECT_EQ(ended.first().userInfo.value(QStringLiteral("message")).toString(), c.message) << c.name;
    }
    server.faults().clearAll();

    // Neither reply counts as accepted: the first has a positive code, and the second looks like a
    // shop but has no code at all. They are handed in directly, without a start or a wait, so the
    // failure must be posted before the call returns.
    for (const QJsonObject &reply : {QJsonObject{{"code", 1}}, QJsonObject{{"id", "6100"}, {"title", "x"}}}) {
        ended.clear();
        std::make_shared<JurvanFormUploadTask>(newShop())->processAPIResult(reply, std::nullopt);
        ASSERT_EQ(ended.size(), 1);
        EXPECT_EQ(ended.first().name, JurvanFormUploadTask::PostFormFailedNotification);
    }
}

TEST_F(JurvanFormUploadTaskTest, AFailedPictureSendsNoShopAndTheRetryUploadsOnlyIt)
{
    const auto draft = newShop();
    draft->pics = {picked(), picked(), picked()};
    // The fault is used up after one request, so of the three uploads one fails and the other two
    // receive their ids.
    Fault once = Fault::of(Fault::Kind::ServerError);
    once.times = 1;
    server.faults().inject(QStringLiteral("/"), once);
    publish(draft);

    ASSERT_EQ(ended.size(), 1);
    EXPECT_EQ(ended.first().name, JurvanFormUploadTask::PostFormPicsFailedNotification);
    EXPECT_TRUE(server.requests().to(QStringLiteral("/api/order/simple")).isEmpty());

    // The same draft object is used again on purpose, since the two ids already gained are stored
    // in its pictures. The request log was cleared, so the single upload counted below is the
    // failed picture alone, while the shop is sent with all three ids.
    publish(draft);
    ASSERT_EQ(ended.size(), 1);
    EXPECT_EQ(ended.first().name, JurvanFormUploadTask::PostFormSucceedNotification);
    EXPECT_EQ(server.requests().to(QStringLiteral("/")).size(), 1);
    EXPECT_EQ(paramsOf(lastTo(QStringLiteral("/api/order/simple"))).at("pics").split(QLatin1Char(';')).size(), 3);
}

} // namespace
