#include "ViewControllers/Order/ShopListTestSupport.h"

#include "Core/API/Commerce/JurvanSDLibraryShops.h"
#include "Core/Model/JurvanShop.h"
#include "Platform/UI/Controls/ActionSheet.h"
#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/Controls/UrlOpener.h"
#include "Platform/UI/PanGestureRecognizer.h"
#include "Platform/UI/Touch.h"
#include "ViewControllers/BaseViewController/JVDragFooterView.h"
#include "ViewControllers/BaseViewController/JVNavigationBar.h"
#include "ViewControllers/Shared/ShopCells/JurvanFormShopCell.h"
#include "ViewControllers/Shop/JurvanFormShopRowCell.h"
#include "ViewControllers/Shop/LikedShopListViewController.h"
#include "ViewControllers/Shop/ShopRowDeletion.h"

namespace {

using Screen = LikedShopListViewController;

class LikedShopListViewControllerTest : public shoplisttest::ShopListScreenTest
{
protected:
    Screen *open(int rows = 20)
    {
        signIn(QStringLiteral("laochen"));
        Screen *list = push(new Screen);
        EXPECT_TRUE(rowsShown(list->tableView(), rows));
        return list;
    }
    QStringList ids(const Screen *list)
    {
        QStringList all;
        for (const auto &shop : list->rules().shops())
            all << shop->formId;
        return all;
    }
    pf::TableViewCell *cell(Screen *list, int row)
    {
        return list->tableView()->cellForRowAtIndexPath(pf::IndexPath(0, row));
    }
    pf::Touch touchAt(pf::View *view, const QPointF &point)
    {
        pf::Touch touch;
        touch.windowPosition = view->convertPointTo(point, nullptr);
        return touch;
    }
};

} // namespace

TEST_F(LikedShopListViewControllerTest, PagesTheFavouritesUntilTheCursorEnds)
{
    Screen *list = open();
    shoot(QStringLiteral("shop-list-favourites"));
    const auto first = requestsTo(QStringLiteral("order/liked"));
    ASSERT_EQ(first.size(), 1);
    EXPECT_EQ(first[0].param("size"), QStringLiteral("20"));
    EXPECT_FALSE(first[0].hasParam("offset"));
    EXPECT_TRUE(uitest::showsTexts(&window(), {QStringLiteral("我的收藏"), QStringLiteral("编辑")}));
    EXPECT_EQ(list->editButton()->frame(), Screen::kEditButtonFrame.translated(0, 20)) << "under the status bar";
    EXPECT_EQ(list->navigationBar()->frame(), QRectF(0, 0, 320, 64));

    pullMore(list);
    ASSERT_TRUE(rowsShown(list->tableView(), 40));
    pullMore(list);
    ASSERT_TRUE(rowsShown(list->tableView(), 41));
    EXPECT_TRUE(list->rules().paging().isNoMore());
    EXPECT_EQ(list->tableView()->tableFooterView(), nullptr);
    EXPECT_EQ(offsetsOf(QStringLiteral("order/liked")), (QStringList{"(none)", "20", "40"}));
}

TEST_F(LikedShopListViewControllerTest, EditModeShowsADeleteButtonOnEveryRowAndRemovesTheFavourite)
{
    Screen *list = open();
    list->editButton()->sendActionsForControlEvents(pf::Control::TouchUpInside);
    uitest::settle();
    shoot(QStringLiteral("shop-list-favourites-editing"));
    EXPECT_TRUE(list->rowDeletion()->isEditing());
    EXPECT_EQ(list->editButton()->title(pf::Button::Normal), QStringLiteral("编辑")) << "the title stays";
    for (pf::TableViewCell *shown : list->tableView()->visibleCells()) {
        pf::Button *button = list->rowDeletion()->deleteButtonOf(shown);
        ASSERT_NE(button, nullptr);
        EXPECT_FALSE(button->isHidden());
        EXPECT_EQ(button->frame().right(), shown->bounds().width());
    }
    const QString removed = list->rules().shopAt(1)->formId;
    list->rowDeletion()->deleteButtonOf(cell(list, 1))->sendActionsForControlEvents(pf::Control::TouchUpInside);
    uitest::settle();
    EXPECT_EQ(list->rules().count(), 19);
    EXPECT_FALSE(ids(list).contains(removed));
    ASSERT_TRUE(waitUntil([&] { return requestsTo(QStringLiteral("order/unlike")).size() == 1; }));
    EXPECT_EQ(requestsTo(QStringLiteral("order/unlike"))[0].param("itemId"), removed);
    // A later request answered: the removal's reply has surely come and gone by then.
    bool answered = false;
    JurvanSDLibraryShops::getShopContactWithCompletionBlock([&answered](const QJsonValue &, const auto &) { answered = true; });
    ASSERT_TRUE(waitUntil([&answered] { return answered; }));
    uitest::settle();
    EXPECT_EQ(list->rules().count(), 19) << "the server agreed";
    EXPECT_TRUE(toastText().isNull());
    EXPECT_TRUE(list->rules().paging().canFetchMore()) << "no page asked for by the removal";
    EXPECT_EQ(offsetsOf(QStringLiteral("order/liked")), QStringList{"(none)"});

    list->navigationRightButtonTapped();
    EXPECT_TRUE(list->rowDeletion()->deleteButtonOf(cell(list, 0))->isHidden());
}

// A refused removal puts the row back where it was and says so.
TEST_F(LikedShopListViewControllerTest, ARefusedRemovalSaysSoAndKeepsTheRow)
{
    Screen *list = open();
    const QStringList before = ids(list);
    const struct {
        const char *name;
        sample::Fault::Kind fault;
        QString toast;
    } cases[] = {
        {"server error", sample::Fault::Kind::ServerError, Screen::UnlikeFailedText},
        {"malformed reply", sample::Fault::Kind::MalformedJson, Screen::UnlikeFailedText},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        server.faults().inject("/api/order/unlike", sample::Fault::of(c.fault));
        list->commitDeletionOfRow(3);
        EXPECT_EQ(list->rules().count(), 19);
        ASSERT_TRUE(waitUntil([&] { return list->rules().count() == 20; }));
        EXPECT_EQ(ids(list), before);
        EXPECT_EQ(toastText(), c.toast);
    }
    // An expired session: the server refuses.
    JurvanSDLibraryAccount::setToken(QStringLiteral("expired"));
    list->commitDeletionOfRow(0);
    ASSERT_TRUE(waitUntil([&] { return list->rules().count() == 20; }));
    EXPECT_EQ(ids(list), before);
    EXPECT_FALSE(toastText().isEmpty());
}

TEST_F(LikedShopListViewControllerTest, ASwipeOnARowIsTheRowsNotTheSwipeBack)
{
    Screen *list = open();
    pf::GestureRecognizer *back = list->panGestureRecognizerForPopViewController();
    ASSERT_NE(back, nullptr);
    pf::TableViewCell *row = cell(list, 0);
    EXPECT_FALSE(list->gestureRecognizerShouldReceiveTouch(back, touchAt(row, QPointF(100, 20))));
    EXPECT_TRUE(list->gestureRecognizerShouldReceiveTouch(back, touchAt(list->navigationBar(), QPointF(100, 20))));

    // Out of edit mode, a leftward stroke shows that row's button; a tap on it removes the row.
    const QString removed = list->rules().shopAt(0)->formId;
    uitest::Finger finger(window());
    finger.down(row->mapTo(&window(), QPointF(280, 30)));
    finger.dragBy(QPointF(-120, 0), 4);
    finger.up();
    uitest::settle();
    EXPECT_EQ(top(), list) << "the swipe back did not take the stroke";
    ASSERT_EQ(list->rowDeletion()->swipedCell(), row);
    pf::Button *button = list->rowDeletion()->deleteButtonOf(row);
    ASSERT_NE(button, nullptr);
    EXPECT_FALSE(button->isHidden());
    EXPECT_EQ(list->rowDeletion()->deleteButtonOf(cell(list, 1)), nullptr) << "only the swiped row";
    uitest::Finger(window()).tap(button->mapTo(&window(), button->rect().center()));
    uitest::settle();
    EXPECT_FALSE(ids(list).contains(removed));
    ASSERT_TRUE(waitUntil([&] { return requestsTo(QStringLiteral("order/unlike")).size() == 1; }));
}

TEST_F(LikedShopListViewControllerTest, ThePhoneIsOfferedButTheCallIsNotCounted)
{
    pf::UrlOpener::shared().setRecording(true);
    Screen *list = open();
    JurvanFormShopCell *card = nullptr;
    for (pf::TableViewCell *shown : list->tableView()->visibleCells()) {
        auto *row = qobject_cast<JurvanFormShopRowCell *>(shown);
        if (row && row->card()->accessoryType() == JurvanShopCell::AccessoryPhone)
            card = row->card();
    }
    ASSERT_NE(card, nullptr);
    card->accessoryButton()->sendActionsForControlEvents(pf::Control::TouchUpInside);
    uitest::settle();
    const auto sheets = window().findChildren<pf::ActionSheet *>();
    ASSERT_EQ(sheets.size(), 1);
    sheets.first()->dismissWithClickedButtonIndex(sheets.first()->destructiveButtonIndex(), false);
    ASSERT_TRUE(waitUntil([] { return pf::UrlOpener::shared().recordedUrls().size() == 1; }));
    EXPECT_TRUE(requestsTo(QStringLiteral("user/click")).isEmpty());
    pf::UrlOpener::shared().setRecording(false);

    list->tableViewDidSelectRowAtIndexPath(list->tableView(), pf::IndexPath(0, 0));
    uitest::settle();
    ASSERT_NE(lastOpened(), nullptr);
    EXPECT_EQ(lastOpened()->className, QStringLiteral("ShopDetailViewController"));
    EXPECT_EQ(lastOpened()->request.record, list->rules().shopAt(0));
}

TEST_F(LikedShopListViewControllerTest, WithoutFavouritesTheListIsEmptyWithoutFooter)
{
    signIn(QStringLiteral("xiaobian"));
    Screen *list = push(new Screen(QStringLiteral("120")));
    ASSERT_TRUE(waitUntil([&] { return requestsTo(QStringLiteral("order/liked")).size() == 1 && toastText().isNull(); }));
    uitest::settle();
    shoot(QStringLiteral("shop-list-favourites-empty"));
    EXPECT_EQ(list->clipId(), QStringLiteral("120"));
    EXPECT_EQ(list->tableView()->numberOfRowsInSection(0), 0);
    EXPECT_EQ(list->tableView()->tableFooterView(), nullptr);
}
