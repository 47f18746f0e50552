// Screens of one area are reached from another by class name, and set up through property and
// method names: nothing the compiler checks. This table says, for each screen class, the names
// src uses on it; the first test keeps the table true to src by reading the sources, the second
// makes every registered screen of the table and checks that it answers them.

#include "Core/Model/Context/ScreenRequest.h"
#include "Core/Model/Context/ViewControllerRegistry.h"
#include "Core/Model/JurvanArticle.h"
#include "Core/Model/JurvanClip.h"
#include "Core/Model/JurvanSPCategory.h"
#include "Core/Model/JurvanShop.h"
#include "support/ResourceFolder.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QMetaObject>
#include <QMetaProperty>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>

#include <memory>

namespace {

using Init = ScreenRequest::Initializer;

// One row of the table: the names a screen class has to answer and the ways it is made. Rows are
// filled by position, so a class with initialisers but no methods needs an empty {} in the place
// of the methods; fields left off at the end keep the defaults below.
struct NamesUsedOn
{
    const char *className = nullptr;
    QStringList properties = {};      // set by ScreenByName::set, a share panel's settings
    QStringList methods = {};         // called by ScreenByName::invoke, without arguments
    // A list written in a row replaces this default and does not add to it. With
    // {Init::WithArticle} alone the audit does not make the screen plainly, so a class that is
    // made both ways has to list Init::Plain as well.
    QList<Init> initializers = {Init::Plain};
};

// Keep in step with src: EveryNameSrcUsesByNameIsListed fails on a name or initialiser it finds
// in a call by name that is not here; names passed through a variable (the product pages of a
// record, the push routes, the user home's operations, a share panel's settings) are listed by hand.
const QList<NamesUsedOn> &namesUsed()
{
    // Built on the first call and kept, so the returned reference and the row pointers from rowOf
    // stay valid between calls. A class may stand in several rows: the second test and the checks
    // by name alone go through them all, while a lookup by class stops at the first. A row with
    // nothing but a class name means a screen made plainly, with no names to answer.
    static const QList<NamesUsedOn> table = {
        {"ArticleDetailViewController", {"articleId", "leftNaviButtonType"}, {}, {Init::Plain, Init::WithArticle}},
        {"ArticleImagesFlowViewController", {}, {}, {Init::WithArticle}},
        {"AtlasArticleViewController", {}, {}, {Init::WithArticle}},
        {"BuyerFlashSaleProductDetailViewController", {"delegate", "selectedCount"}, {}, {Init::WithProductId, Init::WithProduct}},
        {"BuyerGroupProductDetailViewController", {"delegate", "selectedCount"}, {}, {Init::WithProductId, Init::WithProduct}},
        {"BuyerProductCommentsViewController", {}, {}, {Init::WithProductId}},
        {"BuyerProductDetailViewController", {"delegate", "selectedCount"}, {}, {Init::WithProductId, Init::WithProduct}},
        {"BuyerProductReviewsViewController", {}, {}, {Init::WithProductId}},
        {"CodeScannerViewController", {"ignoreBarCode", "prefixDomain", "resultNavigationController", "autoDismiss"}},
        {"CommentAlbumViewController", {"comment"}},
        {"CouponListViewController", {"form"}},
        {"CommentListViewController", {"articleId", "comments", "commentsCount", "post", "showsKeyboardWhenDidAppear"}},
        {"CommercialColumnViewController", {"leftNaviButtonType", "segmentedBarHidden"}, {}, {Init::WithClip}},
        {"CommercialStreetColumnViewController", {"leftNaviButtonType"}},
        {"EssenceColumnViewController", {}, {"pullTableViewToRefresh"}},
        {"GroupProductColumnViewController", {}, {"pullTableViewToRefresh"}},
        {"GroupProductEditViewController", {"shop"}},
        {"JVMapSelectionViewController", {"centerLocation"}},
        {"ProductClipsViewController", {"product"}},
        {"ShopPreviewViewController", {"formDraft", "flowType"}},
        {"StreetColumnsViewController"},
        {"CommercialColumnGroupProductViewController", {"leftNaviButtonType", "segmentedBarHidden"}, {},
         {Init::Plain, Init::WithClip}},
        {"CouponDetailViewController", {"coupon"}},
        {"CouponFeedDetailViewController", {"coupon", "ownerShop"}, {}, {Init::WithCouponId, Init::Plain, Init::WithCoupon}},
        {"CouponFeedListViewController", {"clip"}},
        {"CouponNumberCheckShopViewController", {}, {}, {Init::WithCoupon}},
        {"CouponNumberCheckViewController", {"shop"}, {}, {Init::WithCoupon}},
        {"CouponNumberPickedUserListViewController", {}, {}, {Init::WithCoupon}},
        {"CouponCheckViewController", {}, {}, {Init::Plain, Init::WithCoupon}},
        {"CouponCreateViewController", {"form"}},
        {"CouponEditPreviewViewController"},
        {"CouponEditViewController", {"coupon"}},
        {"CouponManagementListViewController", {"form"}},
        {"CouponNumberInputViewController"},
        {"CouponOutdatedListViewController", {"form"}},
        {"CouponNumberQRCodeShopViewController", {"shop"}, {}, {Init::WithCoupon}},
        {"CouponNumberQRCodeViewController", {"shop"}, {}, {Init::WithCouponNum, Init::WithCoupon}},
        // The code scanner's coupon-number screens (made directly by its routing, registered by name).
        {"CouponNumberConfirmViewController"},
        {"CouponNumberConfirmPopViewController"},
        {"CouponNumberConfirmUsedViewController"},
        {"CouponNumberResultNewViewController"},
        {"CouponNumberResultPopViewController"},
        {"CouponNumberResultExpiredViewController"},
        {"CouponNumberResultExpiredPopViewController"},
        {"CouponNumberSortedListViewController"},
        {"DiscoverViewController", {"discovers", "groups"}},
        {"FeedsViewController",
         {"navigationBar", "clip", "sourceType", "layoutType", "clipHasNewData", "hideBottomButtons"},
         {"reloadData", "feedPostArticleButtonTapped", "clearOnDismiss"}},
        {"ForumArticleDetailViewController", {}, {}, {Init::WithArticle}},
        {"GradeViewController", {"user", "userScore"}},
        {"GroupProductEditViewController", {"shop", "product"}},
        {"GroupProductSelectViewController", {"shop"}},
        {"ImageArticleDetailViewController", {}, {}, {Init::Plain, Init::WithArticle}},
        {"JVNavigationBarViewController", {"leftNaviButtonType", "dismissType", "viewController"}},
        {"JVSDExternalViewController", {"itemId", "clip", "leftNaviButtonType"}},
        {"JurvanDeliverPostViewController", {"post", "postClip", "postType"}},
        {"JurvanFeedForumViewController", {"clip", "sourceType", "layoutType", "clipHasNewData", "leftNaviButtonType"},
         {"reloadData"}, {Init::WithClip, Init::Plain}},
        {"JurvanGroupDetailViewController", {"taskId", "leftNaviButtonType", "isMember"}},
        {"JurvanGroupMemberListViewController", {"groupId"}},
        {"JurvanNewLoginViewController", {"leftNaviButtonType"}},
        {"JurvanNoColumnDeliverViewController",
         {"postClip", "tagId", "postType", "newContribute", "leftNaviButtonType", "agreementPlaceholder", "succeedMessage",
          "failedMessage", "authorizeMessage"}},
        {"JurvanPublicSettingsViewController", {"task"}},
        {"JurvanRegionsListViewController", {"delegate", "leftNaviButtonType"}},
        {"JurvanSecondhandViewController", {"leftNaviButtonType"}, {}, {Init::WithClip}},
        {"JurvanServiceProviderListViewController", {"leftNaviButtonType"}, {}, {Init::WithSPCategory, Init::Plain}},
        {"JurvanLikedServiceProviderListViewController"},
        {"PlacedOrderManagementViewController"},
        {"PlacedOrderReviewDetailViewController", {"order", "productInfo"}},
        {"PlacedOrderReviewEditingViewController", {"order", "productInfo"}},
        {"PlacedOrderReviewManagementViewController", {"order"}},
        {"ReceivedOrderManagementViewController"},
        {"SpCommentsListViewController", {"serviceProvider"}},
        {"MessageDetailViewController", {"message"}},
        {"MessagesViewController", {"requestType"}},
        {"MultiAppListViewController", {"selectedAppId", "delegate"}},
        {"MyIntegralViewController", {"userScore"}},
        {"OpenAuthViewController", {"vendor"}},
        {"OtherUserForumViewController", {"userID"}},
        {"OtherUserHomeViewController"},
        {"OtherUserMessagesViewController", {"requestType", "userId"}},
        {"OtherUserPostsListViewController", {"userId"}},
        {"OrderOnlinePaymentViewController", {"order"}},
        {"PlacedOrderDetailViewController", {"order", "maybeShowShareToast"}, {}, {Init::Plain, Init::WithOrderId}},
        // The review and complaint screens the buyer's order page opens.
        {"PlacedOrderReviewEditingViewController", {"order", "productInfo"}},
        {"PlacedOrderReviewDetailViewController", {"order", "productInfo"}},
        {"PlacedOrderReviewManagementViewController", {"order"}},
        {"ComplainDetailViewController", {"order"}},
        {"PostDetailViewController", {"post"}, {}, {Init::Plain, Init::WithArticle}},
        {"ProductRecommendViewController", {"product"}},
        // The review screens of an order, opened by the order lists and the order pages.
        {"PlacedOrderReviewManagementViewController", {"order"}},
        {"ReceivedOrderReviewManagementViewController", {"order"}},
        {"PlacedOrderReviewEditingViewController", {"order", "productInfo"}},
        {"PlacedOrderReviewDetailViewController", {"order", "productInfo", "productReview"}},
        {"PublicTaskListViewController", {"showTaskId"}, {"showTask"}},
        {"PublicViewController", {"taskId", "taskType", "task", "leftNaviButtonType"}},
        {"ReceivedOrderDetailViewController", {"order"}, {}, {Init::WithOrderId, Init::Plain}},
        {"OrderClosedDetailViewController", {}, {}, {Init::WithOrderId}},
        {"ComplainDetailViewController", {"order"}},
        {"ReceivedGroupOrderBatchViewController", {"order", "groupSegmentedTitle", "groupSegmentedStatus", "delegate"}, {},
         {Init::Plain, Init::WithOrderId}},
        {"ReceivedOrderReviewManagementViewController", {"order"}},
        {"SPCategoryViewController", {"clip"}},
        {"FormConfirmViewController",
         {"formId", "countInfo", "products", "isSelfFetchEnabled", "isToHomeEnabled", "isCashEnabled",
          "isGroupProductOrder"}},
        {"PhoneVerificationViewController", {"phone", "phoneEditable"}},
        {"OrderOnlinePaymentViewController", {"order"}},
        {"MemberIntroViewController", {"form", "memberStatus"}},
        {"MyMemberCardListViewController", {}},
        {"ShopMemberManageViewController", {"form"}},
        {"ShareActionView", {"delegate", "title"}},
        {"ShareAppActionView", {"delegate"}},
        {"ShareTextActionView", {"delegate", "shareParameters"}},
        {"CreatedShopListViewController", {"clipId"}},
        {"JurvanSPDetailMapViewController", {"serviceProvider", "spArray"}},
        {"JurvanSPDetailViewController", {"serviceProvider"}},
        {"JurvanStoreListViewController", {"clip", "leftNaviButtonType"}},
        {"LikedShopListViewController", {"clipId"}},
        {"ShopAlbumViewController", {"pictures", "tel"}},
        {"ShopCommentsListViewController", {}, {}, {Init::WithForm, Init::Plain}},
        {"ShopDetailMapViewController", {}, {}, {Init::WithForm}},
        {"ShopDetailViewController", {"formId", "form", "memberStatus"}, {}, {Init::Plain, Init::WithFormId, Init::WithForm}},
        {"ShopEditViewController", {"flowType", "leftNaviButtonType", "postClip", "tagId", "updatingForm"}},
        {"ShopListViewController", {"leftNaviButtonType", "clip"}, {}, {Init::WithClip, Init::Plain}},
        {"ShopManagementViewController", {"form"}},
        {"SpCommentsListViewController", {"serviceProvider"}},
        {"UserAvatarSettingViewController", {"image", "delegate"}},
        {"UserCreatedGroupProductsViewController", {"userId"}},
        {"UserHomeViewController", {"user", "leftNaviButtonType"}, {"pushToNewMessagesView", "showMyCoupons"}},
        {"WebViewController", {"orginURL", "toolBarHidden"}},
        {"ProductShareDiscountWebViewController", {"url"}},
        // Seller payouts: the shop management menu and the product editors open these by name.
        {"WithdrawSettingViewController", {"form"}},
        {"PaymentSettingViewController", {"shop"}},
        {"PaymentRateViewController"},
        {"WithdrawVerificationViewController"},
        {"WithdrawHistoryViewController"},
        {"CardBindingViewController"},
        {"CardAlteringViewController"},
        {"CardCheckingViewController"},
        // Merchant management: the shop management menu opens these by name.
        {"CouponManagementListViewController", {"form"}},
        {"ProductManagementViewController", {"shop"}},
        {"DeliverySettingViewController"},
        {"WithdrawDeleteShopViewController"},
        // Product management: the list (opened by the shop menu) and what it opens by name.
        {"ProductEditViewController", {"shop", "product"}},
        {"GroupProductEditViewController", {"shop", "product"}},
        {"GroupProductSelectViewController", {"shop"}},
        {"ProductRecommendViewController", {"product"}},
        {"ProductClipsViewController", {"product", "productIds", "leftNaviButtonType"}},
    };
    return table;
}

// Names src uses on a registered screen that the screen does not answer yet: today each such
// setting or call is dropped (and logged). The audit fails once one is answered, so that it leaves
// this list; add nothing here but what the screen's own area is to supply.
const QSet<QString> &unanswered()
{
    // An entry is the class name, a space and the property or method name, as in
    // "FeedsViewController reloadData"; the second test builds its key in the same form. While the
    // set is empty, each listed name of a registered screen has to be answered.
    static const QSet<QString> names = {
    };
    return names;
}

// Gives the first row of the class, or null when it has none. Where a class has several rows, a
// property or initialiser that src uses together with the class name has to be in the first one,
// because the later rows are not looked at here.
const NamesUsedOn *rowOf(const QString &className)
{
    for (const NamesUsedOn &row : namesUsed())
        if (className == QLatin1String(row.className))
            return &row;
    return nullptr;
}

// Joins all the sources and headers under src into one text for the patterns to search. The order
// in which the folder is walked does not matter, as the matches end up in sets. A missing folder
// gives an empty text, which the first test reports through its check for empty results.
QString sourceText()
{
    QString text;
    QDirIterator files(testsupport::resourcesFolder() + QStringLiteral("/../src"), {QStringLiteral("*.cpp"), QStringLiteral("*.h")},
                       QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        QFile file(files.next());
        if (file.open(QIODevice::ReadOnly))
            text += QString::fromUtf8(file.readAll());
    }
    return text;
}

// The first capture of every match (and the second, joined by a space, when there is one).
QSet<QString> matches(const QString &text, const char *pattern)
{
    // A set, because the same name is used in many places and needs to be checked once.
    QSet<QString> found;
    QRegularExpressionMatchIterator it = QRegularExpression(QString::fromLatin1(pattern)).globalMatch(text);
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        // The last captured index is the number of the last group that took part: 1 for a pattern
        // with a single group, 2 for a pair. A pair becomes "Class name"; both halves are made of
        // word characters, so the test can split it at the space again.
        found.insert(match.lastCapturedIndex() > 1 ? match.captured(1) + u' ' + match.captured(2) : match.captured(1));
    }
    return found;
}

// Collects one column of the table over all rows; the member pointer picks properties or methods.
// The calls found by name alone do not tell which class they reach, so a name counts as listed as
// soon as some row has it.
QSet<QString> listed(QStringList NamesUsedOn::*names)
{
    QSet<QString> all;
    for (const NamesUsedOn &row : namesUsed())
        for (const QString &name : row.*names)
            all.insert(name);
    return all;
}

bool listsInitializer(const QString &className, const QString &initializer)
{
    // Turns the initialiser's name, as written in src, into its value. A new initialiser needs an
    // entry here too: without one the check fails even when the class's row lists it.
    static const QHash<QString, Init> byName = {
        {QStringLiteral("Plain"), Init::Plain},           {QStringLiteral("WithArticle"), Init::WithArticle},
        {QStringLiteral("WithProductId"), Init::WithProductId}, {QStringLiteral("WithProduct"), Init::WithProduct},
        {QStringLiteral("WithCouponId"), Init::WithCouponId},   {QStringLiteral("WithCoupon"), Init::WithCoupon},
        {QStringLiteral("WithFormId"), Init::WithFormId},       {QStringLiteral("WithClip"), Init::WithClip},
        {QStringLiteral("WithSPCategory"), Init::WithSPCategory}, {QStringLiteral("WithOrderId"), Init::WithOrderId},
        {QStringLiteral("WithCouponNum"), Init::WithCouponNum}, {QStringLiteral("WithForm"), Init::WithForm},
    };
    const NamesUsedOn *row = rowOf(className);
    // The name is looked for before its value is read, since value() on a missing key would give a
    // default initialiser that the row might happen to list.
    return row && byName.contains(initializer) && row->initializers.contains(byName.value(initializer));
}

// Makes the smallest request for an initialiser: an empty record of the fitting type where one is
// chosen below, and the argument "1" in each case. The screens are made to be asked for their
// names, so the content of the record does not matter to the audit.
ScreenRequest requestFor(const char *className, Init initializer)
{
    ScreenRequest request;
    request.className = QString::fromLatin1(className);
    request.initializer = initializer;
    request.argument = QStringLiteral("1");
    switch (initializer) {
    case Init::WithArticle:
        request.record = std::make_shared<JurvanArticle>();
        break;
    case Init::WithClip:
        request.record = std::make_shared<JurvanClip>();
        break;
    case Init::WithSPCategory:
        request.record = std::make_shared<JurvanSPCategory>();
        break;
    case Init::WithForm:
        request.record = std::make_shared<JurvanShop>();
        break;
    // The remaining initialisers get no record; those that go by an id or number have the argument
    // set above.
    default:
        break;
    }
    return request;
}

} // namespace

// Goes from src to the table: it finds the calls by name in the text of the sources and looks each
// one up. A name held in a variable does not match these patterns, which expect a quoted literal,
// so it has to be entered by hand.
TEST(ScreenNamesAuditTest, EveryNameSrcUsesByNameIsListed)
{
    const QString src = sourceText();
    // Takes the quoted second argument: ScreenByName::set(screen, "post", value) gives "post". The
    // first argument may run over a line break but may hold no comma, or the match would fail. The
    // raw string needs its own delimiter, as the pattern contains a parenthesis followed by a
    // quote, which would end a plain one early.
    const QSet<QString> properties = matches(src, R"re(ScreenByName::(?:set|answers)\(\s*[^,;]+,\s*"(\w+)")re");
    const QSet<QString> methods = matches(src, R"re(ScreenByName::invoke\(\s*[^,;]+,\s*"(\w+)")re");
    // These calls name the class as well, so a match gives a pair:
    // openByName(QStringLiteral("CouponListViewController"), "form" becomes
    // "CouponListViewController form" and is checked against that class's row.
    const QSet<QString> propertiesByClass = matches(src, R"re(openByName\(\s*QStringLiteral\("(\w+)"\),\s*"(\w+)")re");
    // Covers two ways of writing the call: the class inside QStringLiteral for makeWithRecord, or
    // as a bare literal for request. The optional parenthesis after the name closes the
    // QStringLiteral, and the initialiser may be written with its full scope or with the short
    // Init.
    const QSet<QString> initializers =
        matches(src, R"re((?:makeWithRecord\(\s*QStringLiteral\(|request\()"(\w+)"\)?,\s*(?:ScreenRequest::Initializer|Init)::(\w+))re");
    // The loops below pass when they have nothing to go through, so each of the four searches must
    // have found something. If a call helper is renamed or its arguments change their form, its
    // pattern above has to follow.
    ASSERT_FALSE(properties.isEmpty() || methods.isEmpty() || propertiesByClass.isEmpty() || initializers.isEmpty())
        << "the patterns no longer find the calls by name in src";

    for (const QString &name : properties)
        EXPECT_TRUE(listed(&NamesUsedOn::properties).contains(name)) << "property " << name.toStdString();
    for (const QString &name : methods)
        EXPECT_TRUE(listed(&NamesUsedOn::methods).contains(name)) << "method " << name.toStdString();
    for (const QString &pair : propertiesByClass) {
        const QStringList parts = pair.split(u' ');
        const NamesUsedOn *row = rowOf(parts.first());
        // The row is tested first, so a class missing from the table fails with its name in the
        // message instead of reading through a null pointer.
        EXPECT_TRUE(row && row->properties.contains(parts.last())) << "property of class " << pair.toStdString();
    }
    for (const QString &pair : initializers) {
        const QStringList parts = pair.split(u' ');
        EXPECT_TRUE(listsInitializer(parts.first(), parts.last())) << "initialiser of class " << pair.toStdString();
    }
}

// Goes from the table to the running classes: a registered screen is made with each of its listed
// initialisers and asked through its meta-object for each listed name. Nothing is set or called,
// so the test shows that a name can be reached, not what it does.
TEST(ScreenNamesAuditTest, EveryRegisteredScreenMakesAndAnswersWhatSrcUsesOnIt)
{
    int checked = 0;
    for (const NamesUsedOn &row : namesUsed()) {
        // Rows of classes that are not registered are passed over without a failure, so the table
        // may name a screen before it exists.
        if (!ViewControllerRegistry::containsClass(QString::fromLatin1(row.className)))
            continue; // an area not built yet
        ++checked;
        SCOPED_TRACE(row.className);
        std::unique_ptr<QObject> screen;
        // Each initialiser has to give a screen, and a failure does not stop the others from being
        // tried. The first screen made is kept for the name checks; later ones are destroyed at
        // the end of their turn.
        for (Init initializer : row.initializers) {
            std::unique_ptr<QObject> made = ViewControllerRegistry::make({requestFor(row.className, initializer)});
            EXPECT_NE(made, nullptr) << "initialiser " << int(initializer);
            if (!screen)
                screen = std::move(made);
        }
        // The failure has been reported in the loop above; going on would read the meta-object of
        // a null screen.
        if (!screen)
            continue;
        const QMetaObject *meta = screen->metaObject();
        // Fails when a class is registered under another name, and also when it lacks Q_OBJECT,
        // since the meta-object then reports the name of its base class.
        EXPECT_EQ(QLatin1String(meta->className()), QLatin1String(row.className));
        // Exactly one of the two must hold: the screen answers the name, or the name is in the
        // list of unanswered ones. Answered and listed fails, so that the entry gets removed;
        // neither answered nor listed fails as a missing name.
        const auto expectAnswered = [&row](const QString &name, bool answered) {
            const bool known = unanswered().contains(QLatin1String(row.className) + u' ' + name);
            EXPECT_NE(answered, known) << name.toStdString() << (known ? " is answered now" : " is not answered");
        };
        for (const QString &property : row.properties) {
            // The index is -1 for an unknown name and is tested before it is used. Inherited
            // properties are found too, so leftNaviButtonType may come from a base class. A
            // property without a WRITE function counts as not answered, because src sets it.
            const int index = meta->indexOfProperty(property.toLatin1().constData());
            expectAnswered(property, index >= 0 && meta->property(index).isWritable());
        }
        // The meta-object looks methods up by signature, so reloadData is searched as
        // "reloadData()". The method has to be a slot, a signal or marked Q_INVOKABLE; a plain
        // member function is not found, and neither is one that can be called with arguments only.
        for (const QString &method : row.methods)
            expectAnswered(method, meta->indexOfMethod((method + QStringLiteral("()")).toLatin1().constData()) >= 0);
    }
    // With an empty registry each row would be skipped and the test would pass without having
    // checked a screen.
    EXPECT_GT(checked, 0);
}
