/*
 * Publishes product drafts of the retail, flash sale and group buy types and checks exactly which
 * parameters are sent for them. The task uploads pictures that have no id, writes the new ids into
 * the shared draft and then sends one request that either creates a product in a shop or updates
 * an existing one. Its outcome arrives as one of three notifications, which the fixture records
 * for the tests to read. The remaining tests cover refusals, faults, unusable replies and a retry
 * after a failed picture.
 */
#include "Core/API/Accounts/AccountCallsTest.h"

#include "Core/API/Uploads/JurvanProductUploadTask.h"
#include "Core/API/Uploads/QNImageUploadService.h"
#include "Core/Model/GroupProduct.h"
#include "Core/Model/JurvanDraftImage.h"
#include "Core/Model/JurvanImage.h"
#include "Core/Model/JurvanProduct.h"
#include "Core/Model/JurvanProductDraft.h"

#include <QJsonObject>

namespace {

using sample::Fault;

// Directs picture uploads to the fixture's store. The reference does not keep the store alive, so
// the fixture must not be torn down while a task may still use it.
class LocalProductTask : public JurvanProductUploadTask
{
public:
    LocalProductTask(std::shared_ptr<JurvanProductDraft> draft, QNImageUploadService &service)
        : JurvanProductUploadTask(std::move(draft)), m_service(service)
    {
    }

protected:
    QNImageUploadService &uploadService() override { return m_service; }

private:
    QNImageUploadService &m_service;
};

// A picture without an id, which the task has to upload before it can send the product.
std::shared_ptr<JurvanDraftImage> pickedPicture()
{
    QImage bitmap(48, 32, QImage::Format_RGB32);
    bitmap.fill(Qt::darkGreen);
    return JurvanDraftImage::withOriginImage(bitmap);
}

// Stands for a picture the server already has, so no upload is expected for it.
std::shared_ptr<JurvanImage> serverImage(const QString &imageId)
{
    auto image = std::make_shared<JurvanImage>();
    image->imageId = imageId;
    return image;
}

// Used as a draft's origin product. Its id is what makes the task send an update with "productId"
// in place of a new product with the shop's "itemId".
std::shared_ptr<JurvanProduct> existing(const QString &productId)
{
    auto product = std::make_shared<JurvanProduct>();
    product->productId = productId;
    return product;
}

// A draft as the editors fill it, in the signed-in merchant's shop 6003.
std::shared_ptr<JurvanProductDraft> draft(qint32 type, const QString &price)
{
    // The one picture already has an id, so a test that keeps it expects no upload. With no origin
    // product set, the draft describes a new product.
    auto d = std::make_shared<JurvanProductDraft>();
    d->type = type;
    d->shopId = QStringLiteral("6003");
    d->name = QStringLiteral("东魁杨梅");
    d->desc = QStringLiteral("当天现摘");
    d->price = Money::fromText(price);
    d->reserve = 3;
    d->productImages = {serverImage(QStringLiteral("product.400.400.0.6"))};
    return d;
}

class JurvanProductUploadTaskTest : public AccountCallsTest
{
protected:
    struct Ended
    {
        QString name;
        QVariantMap userInfo;
    };

    // The base fixture with its server is ready before the store is constructed from its address.
    // The name is captured by value because each handler outlives the loop turn that registered
    // it.
    JurvanProductUploadTaskTest() : store(QUrl(server.baseUrl() + QStringLiteral("/")))
    {
        signIn(QStringLiteral("aming"));
        for (const QString &name : {JurvanProductUploadTask::PostImageFailedNotification,
                                    JurvanProductUploadTask::PostProductFailedNotification,
                                    JurvanProductUploadTask::PostProductSucceedNotification})
            pf::NotificationCenter::defaultCenter().addObserver(&observer, name, [this, name](const pf::Notification &n) {
                ended.append({name, n.userInfo()});
            });
    }
    // Clears the connections before the base class takes the server down, since a derived
    // destructor runs ahead of its base.
    ~JurvanProductUploadTaskTest() override { store.clearConnectionCache(); }

    // Starts a task over the draft and lets it go, as an editor that was closed would.
    void publish(const std::shared_ptr<JurvanProductDraft> &productDraft)
    {
        // The list must be empty before the start, or the wait below would end on a result of the
        // previous run. Clearing the request log lets the tests count the uploads of this run
        // alone.
        ended.clear();
        server.requests().clear();
        // The temporary pointer is released as soon as start() returns, so the task must hold on
        // to itself until it has posted its result.
        std::make_shared<LocalProductTask>(productDraft, store)->start();
        ASSERT_TRUE(waitUntil([&] { return !ended.isEmpty(); }));
    }
    Params sentProduct() { return paramsOf(lastTo(QStringLiteral("/api/order/createProduct"))); }
    // Returns null if nothing was recorded or if the notification does not carry a product.
    std::shared_ptr<JurvanProduct> savedProduct() const
    {
        return std::dynamic_pointer_cast<JurvanProduct>(
            ended.value(0).userInfo.value(JurvanProductUploadTask::ProductUserInfoKey).value<pf::CodingPtr>());
    }

    QNImageUploadService store;
    QObject observer;
    QList<Ended> ended;
};

TEST_F(JurvanProductUploadTaskTest, ANewProductUploadsOnlyItsNewPicturesAndIsAnnouncedAsSaved)
{
    const auto fresh = pickedPicture();
    // Money is sent with two decimals, so "12.5" is expected as "12.50".
    const auto d = draft(JurvanProductDraft::RetailType, QStringLiteral("12.5"));
    d->productImages = {serverImage(QStringLiteral("product.400.400.0.6")), fresh};
    publish(d);

    ASSERT_EQ(ended.size(), 1);
    EXPECT_EQ(ended.first().name, JurvanProductUploadTask::PostProductSucceedNotification);
    EXPECT_EQ(server.requests().to(QStringLiteral("/")).size(), 1);
    ASSERT_FALSE(fresh->imageId.isEmpty()) << "the id is written back into the shared picture";
    // Compares the complete set of parameters, so an extra one fails the test just as a missing
    // one does.
    EXPECT_EQ(sentProduct(),
              (Params{{"type", "0"}, {"itemId", "6003"}, {"name", "东魁杨梅"}, {"desc", "当天现摘"},
                      {"imageId", "product.400.400.0.6;" + fresh->imageId}, {"price", "12.50"}, {"stock", "3"}}));
    const auto saved = savedProduct();
    ASSERT_TRUE(saved);
    EXPECT_FALSE(saved->productId.isEmpty());
    EXPECT_EQ(saved->name, QStringLiteral("东魁杨梅"));
}

TEST_F(JurvanProductUploadTaskTest, EachTypeSendsItsOwnFieldsToTheCent)
{
    struct Case
    {
        const char *name;
        std::function<void(JurvanProductDraft &)> fill;
        Params sent;
    };
    // The expected sets are complete, which also pins down what is left out for each type. The
    // large prices guard against loss of cents: a 32-bit float would turn 200000.01 into
    // 200000.015625, which rounds to 200000.02, and could not hold the cents of 9999999.01 at all.
    const Case cases[] = {
        {"retail update of a large price, no stock",
         [](JurvanProductDraft &d) {
             d.originProduct = existing(QStringLiteral("8005"));
             d.price = Money::fromText(QStringLiteral("9999999.01"));
             // A reserve of -1 means that no stock is sent; the draft's usual 3 would go out as
             // "3".
             d.reserve = -1;
         },
         {{"type", "0"}, {"productId", "8005"}, {"name", "东魁杨梅"}, {"desc", "当天现摘"},
          {"imageId", "product.400.400.0.6"}, {"price", "9999999.01"}}},
        {"new flash sale without limit or total",
         [](JurvanProductDraft &d) {
             // The limit and the maximum amount are not set here and must be missing from the
             // request. The start and end keep their time of day, whereas the group buy below
             // sends plain dates.
             d.type = JurvanProductDraft::FlashSaleType;
             d.price = Money::fromText(QStringLiteral("200000.01"));
             d.groupPrice = Money::fromText(QStringLiteral("199999.99"));
             d.groupStartDate = QStringLiteral("2026-12-20 10:30:00");
             d.groupEndDate = QStringLiteral("2026-12-21 10:30:00");
         },
         {{"type", "1"}, {"itemId", "6003"}, {"name", "东魁杨梅"}, {"desc", "当天现摘"},
          {"imageId", "product.400.400.0.6"}, {"price", "200000.01"}, {"stock", "3"}, {"groupPrice", "199999.99"},
          {"groupStartTime", "2026-12-20 10:30:00"}, {"groupCloseTime", "2026-12-21 10:30:00"}}},
        {"group buy update without a regular price",
         [](JurvanProductDraft &d) {
             d.type = JurvanProductDraft::GroupBuyType;
             d.originProduct = existing(QStringLiteral("8006"));
             // An empty amount leaves "price" out altogether instead of sending a zero; the group
             // price is still sent.
             d.price = Money();
             d.groupPrice = Money::fromText(QStringLiteral("88"));
             // Goes out as "groupMinAmount", the number of buyers or items being a lower bound,
             // while groupMaxAmount keeps its name.
             d.groupAmount = 5;
             d.groupLimit = 2;
             d.groupMaxAmount = 40;
             d.groupStartDate = QStringLiteral("2026-12-20");
             d.groupEndDate = QStringLiteral("2026-12-27");
             d.deliveryTime = 3;
             d.deliveryArea = QStringLiteral("城关镇");
         },
         {{"type", "2"}, {"productId", "8006"}, {"name", "东魁杨梅"}, {"desc", "当天现摘"},
          {"imageId", "product.400.400.0.6"}, {"stock", "3"}, {"groupPrice", "88.00"}, {"groupMinAmount", "5"},
          {"groupLimit", "2"}, {"groupMaxAmount", "40"}, {"groupStartTime", "2026-12-20"},
          {"groupCloseTime", "2026-12-27"}, {"deliveryTime", "3"}, {"deliveryArea", "城关镇"},
          {"overrideShop", "0"}}},
    };
    for (const Case &c : cases) {
        // A fresh draft for each case, so that what one fill function sets cannot show up in the
        // next.
        const auto d = draft(JurvanProductDraft::RetailType, QStringLiteral("25"));
        c.fill(*d);
        publish(d);

        ASSERT_EQ(ended.size(), 1) << c.name;
        EXPECT_EQ(ended.first().name, JurvanProductUploadTask::PostProductSucceedNotification) << c.name;
        EXPECT_EQ(sentProduct(), c.sent) << c.name;
        EXPECT_TRUE(server.requests().to(QStringLiteral("/")).isEmpty()) << c.name;
        ASSERT_TRUE(savedProduct()) << c.name;
        // The product built from the server's reply must report the same type number that was
        // sent, for example 2 for the group buy.
        EXPECT_EQ(savedProduct()->renderType(), c.sent.at("type").toInt()) << c.name;
    }
}

TEST_F(JurvanProductUploadTaskTest, OnlyAnAcceptanceIsASuccess)
{
    struct Case
    {
        const char *name;
        QString productId;
        std::optional<Fault> fault;
        QString message; // the server's refusal, passed on to the editor
    };
    // The first case names a product the server does not know and gets a refusal with text. The
    // two faults supply no text, so the message is expected to be empty.
    const Case cases[] = {
        {"refused", QStringLiteral("99999"), std::nullopt, QStringLiteral("商品不存在")},
        {"server error", QStringLiteral("8005"), Fault::of(Fault::Kind::ServerError), QString()},
        {"malformed reply", QStringLiteral("8005"), Fault::of(Fault::Kind::MalformedJson), QString()},
    };
    for (const Case &c : cases) {
        // Removes the fault of the previous case before the next one is set up.
        server.faults().clearAll();
        if (c.fault)
            server.faults().inject(QStringLiteral("/api/order/createProduct"), *c.fault);
        const auto d = draft(JurvanProductDraft::RetailType, QStringLiteral("25"));
        d->originProduct = existing(c.productId);
        publish(d);

        ASSERT_EQ(ended.size(), 1) << c.name;
        EXPECT_EQ(ended.first().name, JurvanProductUploadTask::PostProductFailedNotification) << c.name;
        EXPECT_EQ(ended.first().userInfo.value(QStringLiteral("message")).toString(), c.message) << c.name;
    }
    server.faults().clearAll();
}

TEST_F(JurvanProductUploadTaskTest, AnAnswerWithoutAProductOrWithAPositiveCodeFails)
{
    // The first reply has a positive code, the second has code 0 but a type that none of the
    // drafts here use, and the third has a usable type but no code. An accepted product therefore
    // needs both the code and a type that is recognised.
    const QJsonObject replies[] = {
        {{"code", 1}, {"message", "价格有误"}},
        {{"code", 0}, {"id", "8100"}, {"type", 7}},
        {{"id", "8100"}, {"type", 0}},
    };
    for (const QJsonObject &reply : replies) {
        ended.clear();
        const auto task = std::make_shared<JurvanProductUploadTask>(draft(JurvanProductDraft::RetailType, "1"));
        // The reply is handed over without starting the task, so the result is expected as soon as
        // the call returns.
        task->processAPIResult(reply, std::nullopt);

        ASSERT_EQ(ended.size(), 1);
        EXPECT_EQ(ended.first().name, JurvanProductUploadTask::PostProductFailedNotification) << reply["type"].toInt();
    }
}

TEST_F(JurvanProductUploadTaskTest, AFailedPictureSendsNothingAndTheRetryUploadsOnlyIt)
{
    const auto d = draft(JurvanProductDraft::RetailType, QStringLiteral("25"));
    d->productImages = {pickedPicture(), pickedPicture(), pickedPicture()};
    Fault once = Fault::of(Fault::Kind::ServerError);
    // Limits the fault to a single request, so one of the three uploads fails and the other two
    // succeed.
    once.times = 1;
    server.faults().inject(QStringLiteral("/"), once);
    publish(d);

    ASSERT_EQ(ended.size(), 1);
    EXPECT_EQ(ended.first().name, JurvanProductUploadTask::PostImageFailedNotification);
    EXPECT_TRUE(server.requests().to(QStringLiteral("/api/order/createProduct")).isEmpty());

    // Publishing the same draft again relies on the ids kept in its pictures: two are already set,
    // so one upload remains. The product must still be sent with all three ids.
    publish(d);
    ASSERT_EQ(ended.size(), 1);
    EXPECT_EQ(ended.first().name, JurvanProductUploadTask::PostProductSucceedNotification);
    EXPECT_EQ(server.requests().to(QStringLiteral("/")).size(), 1);
    EXPECT_EQ(sentProduct().at("imageId").split(QLatin1Char(';')).size(), 3);
}

} // namespace
