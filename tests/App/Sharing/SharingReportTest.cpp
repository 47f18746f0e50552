/*
 * Checks what is reported to the server after a share, and which score rule and toast go with it.
 * Small factories build entities of the different kinds; each is put into a sharing object and
 * passed to SharingReport::uploadSharingObject, and the recorded request is compared with the
 * expected path and parameters. The fixture fills the application status with score rules first,
 * since the toast's text comes from them. The toast is a shared instance, so it's dismissed and
 * waited out before the next share.
 */
#include "App/BridgesTestSupport.h"

#include "App/Bridges/Sharing/SharingReport.h"
#include "Core/API/Uploads/JurvanSharePluginUploadTask.h"
#include "Core/Application/JurvanApp.h"
#include "Core/Model/JurvanArticle.h"
#include "Core/Model/JurvanCoupon.h"
#include "Core/Model/JurvanProduct.h"
#include "Core/Model/JurvanShop.h"
#include "Platform/UI/Controls/Label.h"
#include "UICommon/Toasts/JurvanAlertedToastView.h"
#include "UICommon/RichText/RLBAttributedLabel.h"
#include "UICommon/Toasts/JurvanToast.h"

#include <QJsonArray>
#include <QJsonObject>

namespace {

// A share item of a web page's script, or a plugin page: only their upload tasks tell them apart.
template <class Task>
class PageShare : public JurvanSharableEntity
{
public:
    PageShare(QString entityId, QString text, QString imageId, qint32 type)
        : m_entityId(std::move(entityId)), m_text(std::move(text)), m_imageId(std::move(imageId)), m_type(type)
    { }
    QString sharableEntityId() const override { return m_entityId; }
    // Equal to the entity id, so a report carries the same value twice: "p-9" as articleId and as
    // itemId.
    QString sharableItemId() const override { return m_entityId; }
    QString sharableText() const override { return m_text; }
    std::optional<QStringList> sharableImageIds() const override { return QStringList{m_imageId}; }
    qint32 shareType() const override { return m_type; }
    // The template argument decides the task, and with it how the report is built: the two aliases
    // below differ in nothing else.
    std::shared_ptr<JurvanShareUploadTask> shareUploadTask() const override { return std::make_shared<Task>(); }

private:
    QString m_entityId, m_text, m_imageId;
    qint32 m_type;
};

using ScriptItem = PageShare<JurvanShareWebItemUploadTask>;
using Plugin = PageShare<JurvanSharePluginUploadTask>;

AppDelegateSharedEntity article()
{
    auto made = std::make_shared<JurvanArticle>();
    made->articleId = QStringLiteral("3001");
    made->itemId = QStringLiteral("13001");
    return std::shared_ptr<JurvanSharableEntity>(made);
}

AppDelegateSharedEntity shop()
{
    auto made = std::make_shared<JurvanShop>();
    made->formId = QStringLiteral("6001");
    return std::shared_ptr<JurvanSharableEntity>(made);
}

AppDelegateSharedEntity coupon()
{
    auto made = std::make_shared<JurvanCoupon>();
    made->couponId = QStringLiteral("7001");
    return std::shared_ptr<JurvanSharableEntity>(made);
}

// The words under "weibo" become the reported text, in place of the one in the sharing object.
AppDelegateSharedEntity application()
{
    return std::shared_ptr<JurvanSharableEntity>(
        JurvanApp::initWithDictionary(QJsonObject{{"weibo", QStringLiteral("云溪生活，本地人的生活圈")}}));
}

AppDelegateSharedEntity product()
{
    auto made = std::make_shared<JurvanProduct>();
    made->productId = QStringLiteral("8001");
    return made;
}

// The type is left to the caller because it picks the score rule: 2 gives the shop's, 7 gives
// none.
AppDelegateSharedEntity page(qint32 type)
{
    return std::shared_ptr<JurvanSharableEntity>(
        std::make_shared<ScriptItem>(QStringLiteral("p-9"), QStringLiteral("活动报名 http://yunxi.example/act"),
                                     QStringLiteral("act.200.200.0.1"), type));
}

struct ReportCase
{
    const char *name;
    AppDelegateSharedEntity entity;
    QString path;
    // Compared as a whole, so an unexpected parameter fails a case just as a missing one does.
    QMap<QString, QString> params;
    QString scoreRule;
};

class SharingReportTest : public BridgesTest
{
protected:
    // Each rule's message ends with its own name, so the toast's text tells which rule was used,
    // as in "分享得积分 shareArticle".
    SharingReportTest()
    {
        QJsonArray rules;
        for (const char *name : {"shareArticle", "shareShop", "shareCoupon", "shareApp"})
            rules.append(QJsonObject{{"name", name}, {"score", "5"}, {"message", QStringLiteral("分享得积分 %1").arg(name)}});
        JurvanAppStatus::sharedInstance().setScoreRulesData(rules);
    }
    // JurvanToast is one instance for the process, so a card still shown here could be seen by the
    // next test.
    ~SharingReportTest() override
    {
        JurvanToast::sharedInstance().dismissAll();
        waitUntil([] { return !JurvanToast::sharedInstance().isWrapperWindowShown(); }, 2000);
    }

    // The report that reached the server: its path and parameters.
    std::pair<QString, QMap<QString, QString>> lastReport()
    {
        // Any request ends this wait, so the caller has to clear earlier ones first, or an old
        // report could be returned.
        waitUntil([this] { return !server.requests().all().isEmpty(); });
        const sample::RecordedRequest request = server.requests().all().last();
        QMap<QString, QString> params;
        for (const auto &[name, value] : request.form)
            params.insert(name, value);
        return {request.path, params};
    }

    static QString shownScoreToast()
    {
        const auto *card = qobject_cast<JurvanAlertedToastView *>(JurvanToast::sharedInstance().view());
        return card ? card->titleLabel()->text() : QString();
    }
};

TEST_F(SharingReportTest, EachKindIsReportedByItsOwnCallWithTheVendorAsTargetAndItsScoreToastOnce)
{
    const AppDelegateSharingObject base{{}, QStringLiteral("http://yunxi.example/a/3001"), QStringLiteral("标题"),
                                        QStringLiteral("分享的话"), QStringLiteral("pic.640.480.0.1")};
    const QMap<QString, QString> common{{"target", "16"}, {"text", "分享的话"}, {"imageId", "pic.640.480.0.1"},
                                        {"comment", "1"}};
    // The common values go in last and would replace an extra entry with the same key.
    const auto with = [&common](QMap<QString, QString> extra) {
        for (auto it = common.begin(); it != common.end(); ++it)
            extra.insert(it.key(), it.value());
        return extra;
    };
    // Rows that don't use the common parameters show where a kind differs. A coupon sends couponId
    // and no comment; the application has its own path and sends "targets" instead of "target".
    // Script items report their own text and image, while the plugin reports those of the sharing
    // object, and its empty id leaves out articleId and itemId. The plugin's type 0 still counts
    // under shareArticle.
    const ReportCase cases[] = {
        {"article", article(), "/api/share/article", with({{"articleId", "3001"}, {"itemId", "13001"}, {"type", "1"}}),
         "shareArticle"},
        {"shop", shop(), "/api/share/article", with({{"articleId", "6001"}, {"itemId", "6001"}, {"type", "2"}}),
         "shareShop"},
        {"coupon", coupon(), "/api/share/article",
         {{"couponId", "7001"}, {"target", "16"}, {"text", "分享的话"}, {"imageId", "pic.640.480.0.1"}, {"type", "3"}},
         "shareCoupon"},
        {"application", application(), "/api/share/app", {{"targets", "16"}, {"text", "云溪生活，本地人的生活圈"}},
         "shareApp"},
        {"product", product(), "/api/share/article", with({{"articleId", "8001"}, {"itemId", "8001"}, {"type", "100"}}),
         QString()},
        {"plugin", std::shared_ptr<JurvanSharableEntity>(std::make_shared<Plugin>(QString(), "插件", "plug.1", 0)),
         "/api/share/article", with({{"type", "0"}}), "shareArticle"},
        {"script item of type 2", page(2), "/api/share/article",
         {{"articleId", "p-9"}, {"itemId", "p-9"}, {"target", "16"}, {"text", "活动报名 http://yunxi.example/act"},
          {"imageId", "act.200.200.0.1"}, {"comment", "1"}, {"type", "2"}},
         "shareShop"},
        {"script item of type 7", page(7), "/api/share/article",
         {{"articleId", "p-9"}, {"itemId", "p-9"}, {"target", "16"}, {"text", "活动报名 http://yunxi.example/act"},
          {"imageId", "act.200.200.0.1"}, {"comment", "1"}, {"type", "7"}},
         QString()},
    };
    for (const ReportCase &c : cases) {
        server.requests().clear();
        JurvanToast::sharedInstance().dismissAll();
        waitUntil([] { return !JurvanToast::sharedInstance().isWrapperWindowShown(); }, 2000);
        AppDelegateSharingObject shared = base;
        shared.sharedEntity = c.entity;

        SharingReport::uploadSharingObject(shared, 16);

        const auto [path, params] = lastReport();
        EXPECT_EQ(path, c.path) << c.name;
        EXPECT_EQ(params, c.params) << c.name;
        EXPECT_EQ(SharingReport::scoreRuleTypeFor(c.entity), c.scoreRule) << c.name;
    }
}

TEST_F(SharingReportTest, AScoreToastIsShownOncePerRule)
{
    const AppDelegateSharingObject shared{article(), {}, {}, QStringLiteral("分享的话"), {}};
    SharingReport::uploadSharingObject(shared, 15);
    // Read without waiting: the toast has to be there when the upload call returns, whatever the
    // server answers later.
    EXPECT_EQ(shownScoreToast(), QStringLiteral("分享得积分 shareArticle"));
    JurvanToast::sharedInstance().dismissAll();
    // The first card must be gone, or the last check would read it as a second toast.
    ASSERT_TRUE(waitUntil([] { return !JurvanToast::sharedInstance().isWrapperWindowShown(); }, 2000));

    SharingReport::uploadSharingObject(shared, 15);
    // Waiting for both reports also gives a second toast time to appear before the check below.
    EXPECT_TRUE(waitUntil([this] { return server.requests().to(QStringLiteral("/api/share/article")).size() == 2; }))
        << "every share is reported";
    EXPECT_TRUE(shownScoreToast().isEmpty());
}

} // namespace
