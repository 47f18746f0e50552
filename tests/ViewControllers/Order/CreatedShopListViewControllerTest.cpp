/*
 * Drives the list of a user's own shops from sign-in through the first page to taps, posted
 * notifications and the next page. The helper open() signs in, pushes a new screen and waits for
 * the expected rows, so what follows it works on a loaded list. Row positions and shops are read
 * through the screen's rules(), while post() plays the part of the screens that report a created,
 * edited or deleted shop. The row counts and ids belong to the user name signed in: laochen has 20
 * rows and then 32, chake 1 and aming 2.
 */
#include "ViewControllers/Order/ShopListTestSupport.h"

#include "Core/API/Accounts/JurvanSDLibraryAccount.h"
#include "Core/Model/JurvanShop.h"
#include "Core/Model/JurvanUser.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/Controls/Label.h"
#include "ViewControllers/BaseViewController/FrameNotifications.h"
#include "ViewControllers/BaseViewController/JVNavigationBar.h"
#include "ViewControllers/Shared/ShopCells/JurvanFormShopCell.h"
#include "ViewControllers/Shop/CreatedShopListViewController.h"
#include "ViewControllers/Shop/JurvanFormShopRowCell.h"

#include <QJsonObject>

namespace {

using Screen = CreatedShopListViewController;

// Records the shops a picker was handed.
class ShopPicker : public QObject, public CreatedShopListViewControllerDelegate
{
public:
    void controllerDidSelectShop(CreatedShopListViewController *, const std::shared_ptr<JurvanShop> &shop) override
    {
        picked.append(shop);
    }
    QList<std::shared_ptr<JurvanShop>> picked;
};

class CreatedShopListViewControllerTest : public shoplisttest::ShopListScreenTest
{
protected:
    // The delegate is set before the push, because a list with a single shop hands it over as soon
    // as it loads. With a null picker a tap opens the management menu instead. The row check is an
    // EXPECT, since a gtest ASSERT cannot be used in a function that returns a value.
    Screen *open(const QString &username, int rows, ShopPicker *picker = nullptr)
    {
        signIn(username);
        auto *list = new Screen;
        list->setDelegate(picker);
        push(list);
        EXPECT_TRUE(rowsShown(list->tableView(), rows));
        return list;
    }
    // Scrolls without animation and settles before asking for the cell, so that a row outside the
    // visible part has been brought in by then.
    pf::TableViewCell *cell(Screen *list, int row)
    {
        list->tableView()->scrollToRowAtIndexPath(pf::IndexPath(0, row), pf::TableView::ScrollPosition::Middle, false);
        uitest::settle();
        return list->tableView()->cellForRowAtIndexPath(pf::IndexPath(0, row));
    }
    // Searches only the loaded rows and returns -1 when none has the id, which also serves as the
    // check that a shop has gone.
    int rowOf(Screen *list, const QString &formId)
    {
        for (int row = 0; row < list->rules().count(); ++row)
            if (list->rules().shopAt(row)->formId == formId)
                return row;
        return -1;
    }
    // The shop is turned into a pf::CodingPtr before it enters the QVariant, so the stored type
    // does not depend on the model class. Settling lets the list and the navigation finish before
    // the caller checks them.
    void post(const QString &name, const std::shared_ptr<JurvanShop> &shop)
    {
        pf::NotificationCenter::defaultCenter().post(name, QVariant::fromValue(pf::CodingPtr(shop)));
        uitest::settle();
    }
    // Built through the dictionary parser, which turns the numeric itemId into the text formId:
    // 7003 becomes "7003". Status 11 is the one that gives a row its review mark below.
    static std::shared_ptr<JurvanShop> shop(int id, int status)
    {
        return JurvanShop::fromDictionary(
            QJsonObject{{"itemId", id}, {"title", QStringLiteral("店%1").arg(id)}, {"status", status}});
    }
};

} // namespace

TEST_F(CreatedShopListViewControllerTest, ListsEveryStatusMarksReviewAndOpensTheManagementMenu)
{
    Screen *list = open(QStringLiteral("laochen"), 20);
    shoot(QStringLiteral("shop-list-created"));
    EXPECT_TRUE(uitest::showsTexts(&window(), {QStringLiteral("创建的店铺"), QStringLiteral("新开的花店"),
                                               QStringLiteral("待审核"), QStringLiteral("已关张的小吃店")}));
    // Under the 20-point status bar of the 64-point bar.
    EXPECT_EQ(list->createButton()->frame(), Screen::kCreateButtonFrame.translated(0, 20));
    // Rows are looked up by id, so the order of the list may change without breaking the taps
    // below.
    const int review = rowOf(list, QStringLiteral("6100"));
    const int deleted = rowOf(list, QStringLiteral("6099"));
    ASSERT_GE(review, 0);
    ASSERT_GE(deleted, 0) << "every status is listed";
    for (int row = 0; row < 4; ++row) {
        pf::TableViewCell *shown = cell(list, row);
        pf::Label *mark = Screen::reviewMarkOf(shown);
        // The label must exist on rows that are not in review too; there it is hidden, so a reused
        // cell only has to switch it.
        ASSERT_NE(mark, nullptr);
        EXPECT_EQ(mark->isHidden(), row != review) << row;
        EXPECT_EQ(qobject_cast<JurvanFormShopRowCell *>(shown)->card()->accessoryType(), quint32(JurvanShopCell::AccessoryNone))
            << "no phone on own cards";
    }
    EXPECT_EQ(Screen::reviewMarkOf(cell(list, review))->frame().right(), 320 - 8);

    // A shop in review answers the tap with a toast and opens nothing. The deleted shop after it
    // still opens the menu, with the very shop object the row holds.
    list->tableViewDidSelectRowAtIndexPath(list->tableView(), pf::IndexPath(0, review));
    uitest::settle();
    EXPECT_EQ(toastText(), Screen::InReviewText);
    EXPECT_TRUE(opened.isEmpty());

    list->tableViewDidSelectRowAtIndexPath(list->tableView(), pf::IndexPath(0, deleted));
    uitest::settle();
    ASSERT_NE(lastOpened(), nullptr);
    EXPECT_EQ(lastOpened()->className, Screen::ManagementClassName);
    EXPECT_EQ(lastOpened()->form, list->rules().shopAt(deleted));

    // The second request starts at offset 20, the number of rows already loaded, and brings 12
    // more, which makes 32 and ends the paging. The first request carries no offset and is
    // recorded as "(none)".
    pullMore(list);
    ASSERT_TRUE(rowsShown(list->tableView(), 32));
    EXPECT_TRUE(list->rules().paging().isNoMore());
    EXPECT_EQ(offsetsOf(QStringLiteral("order/items")), (QStringList{"(none)", "20"}));
}

TEST_F(CreatedShopListViewControllerTest, EditedAndDeletedShopsChangeTheirRowsAndComeBackHere)
{
    Screen *list = open(QStringLiteral("laochen"), 20);
    // The current user is copied, changed and set again. The owner flag starts as true so that the
    // check at the end can tell whether a deletion cleared it.
    auto owner = std::make_shared<JurvanUser>(*JurvanSDLibraryAccount::getCurrentUser());
    owner->shop = true;
    JurvanSDLibraryAccount::setCurrentUser(owner, false);
    list->tableViewDidSelectRowAtIndexPath(list->tableView(), pf::IndexPath(0, 3));
    uitest::settle();
    ASSERT_EQ(top(), lastOpened());

    // The copy keeps its form id, so the list can find the row and put the new object in the old
    // one's place. The pointer comparison proves that the posted object itself is now in the row.
    auto edited = list->rules().shopAt(3)->copy();
    edited->title = QStringLiteral("改了名字的店");
    post(JurvanFormViewControllerDidUpdateFormNotification, edited);
    EXPECT_EQ(list->rules().shopAt(3), edited) << "same place";
    EXPECT_EQ(top(), list);
    post(JurvanFormViewControllerDidUpdateFormNotification, shop(3, 1));
    EXPECT_EQ(list->rules().shopAt(3), edited) << "observed until one notification came";

    // The earlier notification ended the observation, so a new tap has to come before the deletion
    // is posted.
    list->tableViewDidSelectRowAtIndexPath(list->tableView(), pf::IndexPath(0, 4));
    uitest::settle();
    // The id is saved first, because after the deletion row 4 holds the next shop.
    const QString deleted = list->rules().shopAt(4)->formId;
    post(JurvanFormViewControllerDidDeleteFormNotification, list->rules().shopAt(4));
    EXPECT_EQ(rowOf(list, deleted), -1);
    EXPECT_EQ(list->rules().count(), 19);
    EXPECT_EQ(top(), list);
    EXPECT_TRUE(JurvanSDLibraryAccount::getCurrentUser()->shop) << "further pages exist: still an owner";
}

TEST_F(CreatedShopListViewControllerTest, DeletingTheLastShopOfAWholeListEndsOwnership)
{
    // This user's only shop is on the only page, so deleting it leaves no rows and no further
    // pages. Both are needed to clear the owner flag; in the test above 19 rows and another page
    // remain and the flag stays.
    Screen *list = open(QStringLiteral("chake"), 1);
    auto owner = std::make_shared<JurvanUser>(*JurvanSDLibraryAccount::getCurrentUser());
    owner->shop = true;
    JurvanSDLibraryAccount::setCurrentUser(owner, false);
    list->tableViewDidSelectRowAtIndexPath(list->tableView(), pf::IndexPath(0, 0));
    uitest::settle();
    ASSERT_EQ(top(), lastOpened());
    post(JurvanFormViewControllerDidDeleteFormNotification, list->rules().shopAt(0));
    EXPECT_EQ(list->rules().count(), 0);
    EXPECT_FALSE(JurvanSDLibraryAccount::getCurrentUser()->shop);
    EXPECT_EQ(stack->viewControllers().last(), list);
}

TEST_F(CreatedShopListViewControllerTest, APickerGetsAnOnlyShopAtOnceAndATappedOneOtherwise)
{
    ShopPicker picker;
    Screen *list = open(QStringLiteral("chake"), 1, &picker);
    ASSERT_EQ(picker.picked.size(), 1) << "one shop: handed over without a tap";
    EXPECT_EQ(picker.picked[0]->formId, QStringLiteral("6001"));
    // The tap hands over the same shop again, so the count goes from 1 to 2. Nothing is settled in
    // between: the delegate has to be called within the selection itself.
    list->tableViewDidSelectRowAtIndexPath(list->tableView(), pf::IndexPath(0, 0));
    EXPECT_EQ(picker.picked.size(), 2);
    EXPECT_TRUE(opened.isEmpty()) << "a picker opens no menu";
}

TEST_F(CreatedShopListViewControllerTest, ANewShopJoinsTheTopWithItsReviewMark)
{
    Screen *list = open(QStringLiteral("aming"), 2);
    // The phone is bound before the button is pressed, since the editor is expected to open for a
    // user who has one.
    signInWithBoundPhone(QStringLiteral("aming"), QStringLiteral("13905760001"));
    list->createButton()->sendActionsForControlEvents(pf::Control::TouchUpInside);
    uitest::settle();
    ASSERT_NE(lastOpened(), nullptr) << "aming has a bound phone";
    EXPECT_EQ(lastOpened()->className, QStringLiteral("ShopEditViewController"));
    EXPECT_EQ(lastOpened()->flowType, Screen::CreationFlow);
    EXPECT_EQ(lastOpened()->title(), Screen::EditorTitle);

    // The new shop goes in above the two loaded ones. The former first shop moves to row 1 and
    // must not pick up the mark.
    post(JurvanFormViewControllerDidCreateFormNotification, shop(7003, 11));
    EXPECT_EQ(list->rules().shopAt(0)->formId, QStringLiteral("7003"));
    EXPECT_EQ(top(), list);
    EXPECT_FALSE(Screen::reviewMarkOf(cell(list, 0))->isHidden());
    EXPECT_TRUE(Screen::reviewMarkOf(cell(list, 1))->isHidden());
}

TEST_F(CreatedShopListViewControllerTest, AShopCreatedOnTheRoadHereIsAnnouncedOnceTheShopsAreIn)
{
    signIn(QStringLiteral("aming"));
    for (const auto &[status, text] : {std::pair{0, Screen::CreatedText}, std::pair{11, Screen::CreatedInReviewText}}) {
        auto *list = new Screen;
        // The created shop must be set before the push, as the first load triggers the
        // announcement. Status 0 and status 11 choose different texts, and the shop is dropped
        // once the toast is shown.
        list->setCreatedShop(shop(7003, status));
        push(list);
        ASSERT_TRUE(rowsShown(list->tableView(), 2));
        EXPECT_EQ(toastText(), text) << "after the busy toast of the first load, not taken away by it";
        EXPECT_FALSE(list->createdShop()) << "said once";
    }
}
