// The "开团" road of the street tab: its gates, the shop it goes on with, and what the stacks
// become after a shop was created or a product saved. The editors and the column application
// stand in under their class names.
#include "ViewControllers/ArticleDetail/ArticleTestSupport.h"
#include "ViewControllers/Coupon/CouponTestSupport.h"

#include "Core/Model/JurvanProduct.h"
#include "Core/Model/JurvanShop.h"
#include "Platform/UI/Controls/AlertView.h"
#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/Controls/OverlayDialog.h"
#include "ViewControllers/BaseViewController/FrameNotifications.h"
#include "ViewControllers/BaseViewController/JVBaseViewController.h"
#include "ViewControllers/BaseViewController/JurvanNavigationController.h"
#include "ViewControllers/CommercialStreet/CommercialStreetColumnViewController.h"
#include "ViewControllers/CommercialStreet/OpenGroupRoad.h"
#include "ViewControllers/Shop/CreatedShopListViewController.h"
#include "support/ScopedScreenRegistrations.h"

namespace roadtest {

// Stand-ins under the names of the screens the road opens.
class GroupProductEditViewController : public JVBaseViewController
{
    Q_OBJECT
    Q_PROPERTY(pf::CodingPtr shop MEMBER shop)

public:
    // Written through the property system under the name "shop". The type lives only in this file,
    // so whoever opens the screen by its class name has no other way to set it; the tests read the
    // member directly.
    pf::CodingPtr shop;
};

class ProductClipsViewController : public JVBaseViewController
{
    Q_OBJECT
    Q_PROPERTY(pf::CodingPtr product MEMBER product)

public:
    // Also filled in by property name; the save test reads it to see which product the column
    // application was opened for.
    pf::CodingPtr product;
};

class ShopEditViewController : public JVBaseViewController
{
    Q_OBJECT
    Q_PROPERTY(int flowType MEMBER flowType)

public:
    // Written by property name like the pointers above. The 0 only marks "not set", and the test
    // compares it with the tab's ShopCreationFlow.
    int flowType = 0;
};

} // namespace roadtest

namespace {

using Tab = CommercialStreetColumnViewController;
using Stack = QList<pf::ViewController *>;

// Only the status varies between tests. The rules below let status 0 into the editor and keep 11
// out, and the toast for 11 speaks of a shop in review.
std::shared_ptr<JurvanShop> shopWithStatus(qint32 status)
{
    auto shop = std::make_shared<JurvanShop>();
    shop->formId = QStringLiteral("6003");
    shop->title = QStringLiteral("云溪鲜果行");
    shop->status = status;
    return shop;
}

TEST(OpenGroupRoadRulesTest, TheLoginGate)
{
    // The rows give one rule per login type. With 0 a user passes when not anonymous, whatever vip
    // says; with 1 a vip passes even when anonymous. Rows two and three differ in loginType alone,
    // so a gate that ignored it would fail one of them.
    struct Case {
        int loginType;
        bool vip;
        bool anonymous;
        bool passes;
    };
    for (const Case c : {Case{0, false, false, true}, Case{0, true, true, false}, Case{1, true, true, true},
                         Case{1, false, true, false}, Case{1, false, false, true}})
        EXPECT_EQ(OpenGroupRoad::passesLoginGate(c.loginType, c.vip, c.anonymous), c.passes)
            << c.loginType << c.vip << c.anonymous;
}

TEST(OpenGroupRoadRulesTest, EditorsAreKnownByTheirClassNameAndStacksAreCutAtTheTab)
{
    roadtest::GroupProductEditViewController groupEditor;
    roadtest::ProductClipsViewController column;
    pf::ViewController first, tab, list;
    EXPECT_TRUE(OpenGroupRoad::isEditor(&groupEditor));
    EXPECT_FALSE(OpenGroupRoad::isEditor(&column));
    EXPECT_FALSE(OpenGroupRoad::isEditor(nullptr));
    EXPECT_TRUE(OpenGroupRoad::holdsEditor({&first, &groupEditor}));
    EXPECT_FALSE(OpenGroupRoad::holdsEditor({&first, &list}));

    // The tab sits in the middle on purpose: list and groupEditor lie above it and must go, first
    // lies below it and must stay. A cut made at the wrong end would show at once.
    const Stack stack{&first, &tab, &list, &groupEditor};
    EXPECT_EQ(OpenGroupRoad::tabStackAfterSave(stack, &tab, &column), (Stack{&first, &tab, &column}));
    // A null column application means there is nothing to append, so the cut stack is the whole
    // result.
    EXPECT_EQ(OpenGroupRoad::tabStackAfterSave(stack, &tab, nullptr), (Stack{&first, &tab}));
    EXPECT_EQ(OpenGroupRoad::tabStackAfterSave(stack, nullptr, &column), (Stack{&first, &tab, &list, &groupEditor, &column}))
        << "a tab not in the stack keeps the whole stack";
    // The root variant takes no tab and keeps just the bottom screen, so tab, list and editor all
    // go before the column application is added.
    EXPECT_EQ(OpenGroupRoad::rootStackAfterSave(stack, &column), (Stack{&first, &column}));
    EXPECT_EQ(OpenGroupRoad::rootStackAfterSave(stack, nullptr), (Stack{&first}));

    EXPECT_TRUE(OpenGroupRoad::opensEditorForShop(*shopWithStatus(0)));
    EXPECT_FALSE(OpenGroupRoad::opensEditorForShop(*shopWithStatus(11)));
}

// The tab pushed over a first screen of the root stack, signed in as aming with a bound phone.
class OpenGroupRoadTest : public articletest::ArticleScreenTest
{
protected:
    OpenGroupRoadTest()
    {
        // The login gate reads the current user, so the sign-in has to be in place before any test
        // taps the button.
        coupontest::signInWithPhone(server);
        // Registered under the plain class name, without the namespace, because that is the name
        // the road asks for. The registrations must exist before the first tap.
        registrations.registerClass(QStringLiteral("GroupProductEditViewController"), [](const ScreenRequest &) {
            return std::make_unique<roadtest::GroupProductEditViewController>();
        });
        registrations.registerClass(QStringLiteral("ProductClipsViewController"), [](const ScreenRequest &) {
            return std::make_unique<roadtest::ProductClipsViewController>();
        });
        registrations.registerClass(QStringLiteral("ShopEditViewController"), [](const ScreenRequest &) {
            return std::make_unique<roadtest::ShopEditViewController>();
        });
        first = new pf::ViewController;
        stack = new JurvanNavigationController(first);
        showRoot(stack);
        tab = new Tab(QList<pf::ViewController *>{});
        // Gives the starting stack [first, tab]. The stack sizes expected in the tests count from
        // these two.
        stack->pushViewController(tab, false);
        uitest::settle();
    }
    // A test may end with its alert still up. Dismissing here keeps it away from the next test,
    // where shownAlert() could find it.
    ~OpenGroupRoadTest() override { pf::OverlayDialog::dismissAllAsCancelled(); }

    void setUserShop(bool hasShop)
    {
        // Needs a signed-in user, since the pointer is used without a check. The changed user is
        // then set again as the current one.
        auto user = JurvanSDLibraryAccount::getCurrentUser();
        user->shop = hasShop;
        JurvanSDLibraryAccount::setCurrentUser(user, false);
    }
    static pf::AlertView *shownAlert()
    {
        // Alerts can stay in the widget tree without being presented, so each is asked. The result
        // is null when none is up, which is why callers assert on it first.
        for (pf::AlertView *alert : pf::Window::keyWindow()->findChildren<pf::AlertView *>())
            if (alert->isPresented())
                return alert;
        return nullptr;
    }
    template <class Screen>
    Screen *top() const
    {
        // Gives null when the top screen is of another class, so one call both finds the screen
        // and checks its type.
        return qobject_cast<Screen *>(stack->topViewController());
    }
    // The editor's save, as the product editor base announces it.
    static void productSaved(bool cliped)
    {
        auto product = std::make_shared<JurvanProduct>();
        product->productId = QStringLiteral("71001");
        product->cliped = cliped;
        // The product travels in the user info, with no sender object. It is converted to
        // pf::CodingPtr first because a QVariant remembers the exact type it was built from.
        pf::NotificationCenter::defaultCenter().post(
            ProductEditControllerDidConfirmProductNotification, QVariant(),
            {{QStringLiteral("product"), QVariant::fromValue(pf::CodingPtr(product))}});
        uitest::settle();
    }
    // The group editor opened for a shop picked in the created-shops list.
    roadtest::GroupProductEditViewController *openEditorFor(const std::shared_ptr<JurvanShop> &shop)
    {
        // With a shop on the user, the button leads to the created-shops list; without one it
        // starts the shop creation tested further down.
        setUserShop(true);
        tab->navigationRightButtonTapped();
        uitest::settle();
        auto *list = top<CreatedShopListViewController>();
        EXPECT_NE(list, nullptr);
        // The ASSERT macros return void and cannot be used in a function with a result, so the
        // failure is recorded above and the exit is made by hand.
        if (!list)
            return nullptr;
        // The list drops its loading toast when its first page lands, and any toast shown before with it.
        EXPECT_TRUE(waitUntil([this] { return toastText() != ShopPagedListViewController::BusyText; }));
        uitest::settle();
        // Calls the delegate method straight away instead of tapping a row, so the shop need not
        // be among those the list loaded.
        tab->controllerDidSelectShop(list, shop);
        uitest::settle();
        // Null when the road refused the shop and the list stayed on top; the review test relies
        // on that.
        return top<roadtest::GroupProductEditViewController>();
    }

    // Members are built before the constructor body, so this is already in force when the body
    // shows the stack and pushes the tab.
    uitest::ImmediateAnimations immediate;
    ScopedScreenRegistrations registrations;
    // These screens are made with plain new and not deleted here. A QPointer turns null once its
    // object is gone, so a destroyed screen does not leave a dangling pointer.
    QPointer<pf::ViewController> first;
    QPointer<JurvanNavigationController> stack;
    QPointer<Tab> tab;
};

TEST_F(OpenGroupRoadTest, AnAnonymousUserMeetsOnlyTheLoginAlert)
{
    // Undoes the fixture's sign-in, leaving no current user at all.
    JurvanSDLibraryAccount::setCurrentUser(nullptr, false);
    tab->navigationRightButtonTapped();
    uitest::settle();
    ASSERT_NE(shownAlert(), nullptr);
    EXPECT_EQ(shownAlert()->title(), QStringLiteral("请先登录"));
    EXPECT_EQ(stack->topViewController(), tab);
}

TEST_F(OpenGroupRoadTest, AChosenShopOpensTheGroupEditorAndASaveLeadsToTheColumnApplication)
{
    auto *editor = openEditorFor(shopWithStatus(0));
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(std::dynamic_pointer_cast<JurvanShop>(editor->shop)->formId, QStringLiteral("6003"));
    EXPECT_EQ(editor->title(), Tab::OpenGroupTitle);
    EXPECT_TRUE(editor->hidesBottomBarWhenPushed());
    // First, tab, the created-shops list and the editor.
    EXPECT_EQ(stack->viewControllers().size(), 4);

    // A product without a column: the stack becomes [first, tab, column application] at once.
    productSaved(false);
    const Stack after = stack->viewControllers();
    ASSERT_EQ(after.size(), 3);
    EXPECT_EQ(after.at(1), tab);
    auto *column = top<roadtest::ProductClipsViewController>();
    ASSERT_NE(column, nullptr);
    EXPECT_EQ(std::dynamic_pointer_cast<JurvanProduct>(column->product)->productId, QStringLiteral("71001"));

    // The observer is gone with the road: another save moves nothing.
    productSaved(false);
    EXPECT_EQ(stack->topViewController(), column);
}

TEST_F(OpenGroupRoadTest, AProductAlreadyInAColumnReturnsToTheTab)
{
    ASSERT_NE(openEditorFor(shopWithStatus(0)), nullptr);
    productSaved(true);
    // Starts from the same four screens as the test above, but the product is already clipped, so
    // list and editor go and nothing is put on top.
    EXPECT_EQ(stack->viewControllers(), (Stack{first, tab}));
}

// Even the user's only shop does not reach the editor while it is reviewed.
TEST_F(OpenGroupRoadTest, AShopUnderReviewStaysOutOfTheEditor)
{
    EXPECT_EQ(openEditorFor(shopWithStatus(11)), nullptr);
    EXPECT_NE(top<CreatedShopListViewController>(), nullptr);
    // The toast is waited for rather than read once, since it need not be up as soon as the helper
    // returns.
    ASSERT_TRUE(waitUntil([&] { return toastText() == Tab::ShopInReviewToast; }));
}

TEST_F(OpenGroupRoadTest, WithoutAShopTheRoadCreatesOneAndThenShowsMyShops)
{
    setUserShop(false);
    tab->navigationRightButtonTapped();
    uitest::settle();
    ASSERT_NE(shownAlert(), nullptr);
    EXPECT_EQ(shownAlert()->title(), Tab::TwoStepsTitle);
    EXPECT_EQ(shownAlert()->message(), QStringLiteral("1.创建店铺\n2.创建团购"));
    // Alert and editor come from the same tap: the shop editor is already on the stack while the
    // alert explains the two steps.
    auto *editor = top<roadtest::ShopEditViewController>();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->flowType, Tab::ShopCreationFlow);
    EXPECT_EQ(editor->title(), Tab::ShopEditorTitle);
    EXPECT_EQ(editor->leftNaviButtonType(), JVNavigationBar::Back);

    // The preview over the editor announces a shop under review.
    auto *preview = new pf::ViewController;
    // The stack is now [first, tab, shop editor, preview]. Announcing from the preview checks that
    // the road also clears the editor beneath it, not only the screen that spoke.
    stack->pushViewController(preview, false);
    uitest::settle();
    // The shop is the notification's object and the announcing screen goes in the user info,
    // stored as QObject * and not as its own class.
    pf::NotificationCenter::defaultCenter().post(
        JurvanFormViewControllerDidCreateFormNotification, QVariant::fromValue(pf::CodingPtr(shopWithStatus(11))),
        {{QStringLiteral("viewController"), QVariant::fromValue<QObject *>(preview)}});
    uitest::settle();
    const Stack after = stack->viewControllers();
    // First, tab and the shop list: editor and preview have both left, so the preview pointer must
    // not be used from here on.
    ASSERT_EQ(after.size(), 3);
    EXPECT_EQ(after.at(1), tab);
    auto *myShops = top<CreatedShopListViewController>();
    ASSERT_NE(myShops, nullptr);
    EXPECT_EQ(myShops->title(), Tab::MyShopsTitle);
    // Here the list only shows the shops. Without a delegate, a choice in it does not reach
    // controllerDidSelectShop as it does when picking a shop for the editor.
    EXPECT_EQ(myShops->delegate(), nullptr);
    // The toast is judged only after rows have arrived. Checked earlier, it would pass without
    // showing that loading leaves it alone.
    ASSERT_TRUE(waitUntil([&] { return myShops->rules().count() > 0; }));
    uitest::settle();
    EXPECT_EQ(toastText(), CreatedShopListViewController::CreatedInReviewText)
        << "the road's word on the new shop outlasts the list's loading";
}

} // namespace

#include "OpenGroupRoadTest.moc"
