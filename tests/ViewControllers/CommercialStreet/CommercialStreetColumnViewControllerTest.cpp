// The commercial-street tab: made by the tab builder from a type-21 column, its two pages side by
// side with their appearance calls in order, the switcher, "开团", and both feeds drawn offscreen
// at 320 × 568 with their strips and new-content dots.
#include "ViewControllers/PersonalDetail/MessagesListTestSupport.h"

#include "Core/Model/JurvanClip.h"
#include "Core/Model/JurvanProduct.h"
#include "Platform/UI/CollectionView.h"
#include "Platform/UI/ScreenTexts.h"
#include "Platform/UI/ScrollView.h"
#include "UICommon/RichText/RLBAttributedLabel.h"
#include "ViewControllers/BaseViewController/JVNavigationBar.h"
#include "ViewControllers/CommercialStreet/CommercialStreetColumnViewController.h"
#include "ViewControllers/CommercialStreet/CommercialStreetToolbar.h"
#include "ViewControllers/CommercialStreet/CommercialStreetToolbarItemView.h"
#include "ViewControllers/CommercialStreet/EssenceColumnViewController.h"
#include "ViewControllers/CommercialStreet/GroupProductColumnViewController.h"
#include "ViewControllers/CommercialStreet/StreetColumnCollectionViewCell.h"
#include "ViewControllers/RootInterface/RootInterfaceBuilder.h"
#include "ViewControllers/Shared/ProductParts/CommercialTableViewCell.h"

namespace {

using Tab = CommercialStreetColumnViewController;

// A page that writes down its appearance calls.
class RecordingPage : public pf::ViewController
{
    Q_OBJECT

public:
    // Both pages of a test write into one list, so the order of calls between the pages is
    // recorded and not only the order within each. The list is not owned and has to outlive the
    // pages.
    RecordingPage(const QString &name, QStringList *calls) : m_name(name), m_calls(calls) { setTitle(name); }

protected:
    void viewWillAppear(bool) override { m_calls->append(m_name + QStringLiteral(" willAppear")); }
    void viewDidAppear(bool) override { m_calls->append(m_name + QStringLiteral(" didAppear")); }
    void viewWillDisappear(bool) override { m_calls->append(m_name + QStringLiteral(" willDisappear")); }
    void viewDidDisappear(bool) override { m_calls->append(m_name + QStringLiteral(" didDisappear")); }

private:
    QString m_name;
    QStringList *m_calls;
};

class CommercialStreetColumnViewControllerTest : public messageslisttest::MessagesListTest
{
protected:
    CommercialStreetColumnViewControllerTest()
    {
        // The theme lives in a shared manager. Setting it in the constructor puts it in place
        // before a test body builds its first view.
        JurvanSDSkinManager::sharedInstance().setTheme(QStringLiteral("blue_st01"));
    }

    // The tab as the tab builder makes it for the sample portal's type-21 column.
    Tab *tabOfColumn()
    {
        // The type, 21, is what makes the builder choose this tab, and the short text is the title
        // expected on the tab.
        auto clip = JurvanClip::fromDictionary(QJsonObject{{"clipId", 124}, {"name", QStringLiteral("商业街精选")},
                                                           {"htext", QStringLiteral("商街")}, {"type", 21}});
        // release() ends the smart pointer's ownership, and the raw pointer is kept in the fixture
        // so that a test can look at the whole navigation stack later.
        tabStack = RootInterfaceBuilder::tabForColumn(clip, WelmAppInfoManager::defaultManager()).release();
        auto *stack = qobject_cast<pf::NavigationController *>(tabStack);
        // Not a fatal check, because those need a function returning void. A wrong type therefore
        // ends in the null return below, and callers have to test the result before using it.
        EXPECT_NE(stack, nullptr);
        showRoot(tabStack);
        uitest::settle();
        return stack ? qobject_cast<Tab *>(stack->viewControllers().first()) : nullptr;
    }
    // The pager moves with an animation, so offsets and the "did" calls are reliable only after
    // this wait.
    static void settleScroll(Tab *tab) { EXPECT_TRUE(uitest::waitForRest(tab->view())); }

    pf::ViewController *tabStack = nullptr;
};

TEST_F(CommercialStreetColumnViewControllerTest, TheTabBuilderMakesTheTabWithBothFeeds)
{
    Tab *tab = tabOfColumn();
    ASSERT_NE(tab, nullptr);
    EXPECT_TRUE(tab->showAsTabbedView());
    EXPECT_FALSE(tab->hidesBottomBarWhenPushed());
    EXPECT_EQ(tab->leftNaviButtonType(), JVNavigationBar::None);
    EXPECT_EQ(tab->navigationBar()->leftButton(), nullptr);
    EXPECT_EQ(tab->tabTitle(), QStringLiteral("商街"));
    EXPECT_FALSE(tab->tabImage().isNull());
    EXPECT_EQ(tab->titles(), (QStringList{QStringLiteral("精选"), QStringLiteral("拼团")}));
    ASSERT_EQ(tab->viewControllers().size(), 2);
    EXPECT_TRUE(qobject_cast<EssenceColumnViewController *>(tab->viewControllers().at(0)));
    EXPECT_TRUE(qobject_cast<GroupProductColumnViewController *>(tab->viewControllers().at(1)));
    // Two pages of 320 side by side make 640, with the second one starting at 320. The height
    // equals the visible one, so there is nothing to scroll vertically.
    EXPECT_EQ(tab->scrollView()->contentSize(), QSizeF(640, tab->scrollView()->bounds().height()));
    EXPECT_EQ(tab->viewControllers().at(1)->view()->frame().left(), 320);
    EXPECT_EQ(tab->openGroupButton()->frame().size(), QSizeF(75, 31));
    // 235 + 75 = 310 leaves 10 points to the right edge of the screen.
    EXPECT_EQ(tab->openGroupButton()->frame().left(), 235);
    EXPECT_EQ(tab->openGroupButton()->currentTitle(), QStringLiteral("开团"));
    const QRectF toolbar = tab->toolbar()->frame();
    EXPECT_EQ(toolbar.top(), 20);
    EXPECT_NEAR(toolbar.center().x(), 160, 0.5) << "centred in the bar";

    // "开团" does nothing yet beyond the log.
    tab->openGroupButton()->sendActionsForControlEvents(pf::Control::TouchUpInside);
    uitest::settle();
    // The navigation stack still holds the tab alone, so the button has pushed no screen.
    EXPECT_EQ(qobject_cast<pf::NavigationController *>(tabStack)->viewControllers().size(), 1);
}

TEST_F(CommercialStreetColumnViewControllerTest, BothFeedsShowTheirStripsAndNewContentDots)
{
    // The counts are in place before the tab is built. The badges expected below are the second
    // number minus the first: 3 - 1 = 2 for 121 and 2 - 0 = 2 for g-122.
    frametest::setColumnCounts({{QStringLiteral("121"), {1, 3}}, {QStringLiteral("g-122"), {0, 2}},
                                {QStringLiteral("122"), {0, 0}}});
    Tab *tab = tabOfColumn();
    ASSERT_NE(tab, nullptr);
    auto *featured = qobject_cast<EssenceColumnViewController *>(tab->viewControllers().at(0));
    auto *groups = qobject_cast<GroupProductColumnViewController *>(tab->viewControllers().at(1));
    // Both feeds load on their own, so each is waited for. Later lines take the first product and
    // the first row, which must exist by then.
    ASSERT_TRUE(waitUntil([&] { return settled(featured) && !featured->list().products().isEmpty(); }));
    ASSERT_TRUE(waitUntil([&] { return settled(groups) && !groups->list().products().isEmpty(); }));
    // The strips take their columns on a later turn than the reply.
    ASSERT_TRUE(waitUntil([&] { return !featured->typesView()->columns().isEmpty() && !groups->typesView()->columns().isEmpty(); }));
    // Posted only now that the strips have their columns, so the counts can be matched to columns
    // that are there.
    pf::NotificationCenter::defaultCenter().post(ClipCountsDidChangeNotification);
    uitest::settle();

    EXPECT_EQ(featured->typesView()->columnBadges().value("121"), 2);
    // Stays 0 although g-122 has two new entries: the featured page counts under the bare id, the
    // group page under the prefixed one.
    EXPECT_EQ(featured->typesView()->columnBadges().value("122"), 0);
    EXPECT_EQ(groups->typesView()->columnBadges().value("122"), 2) << "counted under g- on the group page";
    EXPECT_EQ(groups->typesView()->columnBadges().value("121"), 0);
    EXPECT_EQ(groups->typesView()->columns().size(), 8) << "eight columns, no placeholder";
    EXPECT_NE(groups->typesView()->columns().last()->streetColumnType, 1);
    const auto *dot = qobject_cast<StreetColumnCollectionViewCell *>(
        featured->typesView()->collectionView()->cellForItemAtIndexPath(pf::IndexPath(0, 0)));
    // A cell that is not on screen may come back as null, so this is checked before the dot is
    // read.
    ASSERT_NE(dot, nullptr);
    EXPECT_FALSE(dot->badgeIndicator()->isHidden());
    ASSERT_TRUE(uitest::waitForRest(tab->view()));
    writeShot(QStringLiteral("street-tab-featured"));
    EXPECT_TRUE(uitest::showsTexts(tab->view(), {QStringLiteral("精选"), QStringLiteral("拼团"), QStringLiteral("开团"),
                                                 QStringLiteral("县城好物")}));

    // Sends the action straight to the item, which runs the same path as a tap: the toolbar
    // selects, then its delegate scrolls the pager.
    tab->toolbar()->itemViews().at(1)->sendActionsForControlEvents(pf::Control::TouchUpInside);
    settleScroll(tab);
    EXPECT_EQ(tab->currentIndex(), 1);
    EXPECT_EQ(tab->toolbar()->selectedIndex(), 1u);
    auto *row = qobject_cast<CommercialTableViewCell *>(groups->tableView()->cellForRowAtIndexPath(pf::IndexPath(0, 0)));
    ASSERT_NE(row, nullptr);
    EXPECT_FALSE(row->topSeparator()->isHidden()) << "only the first row draws its top line";
    EXPECT_NEAR(row->frame().height(), CommercialTableViewCell::height(), 1e-6);
    ASSERT_TRUE(uitest::waitForRest(tab->view()));
    writeShot(QStringLiteral("street-tab-groups"));
    EXPECT_TRUE(uitest::showsTexts<RLBAttributedLabel>(groups->view(), {groups->list().products().first()->name}));

    // Opening a column from the group strip clears its "g-" count only.
    auto &counter = JurvanNotificationCenter::defaultCenter();
    // Index 1 has to be column 122 for this to work. Its prefixed count is cleared, while 121, set
    // up for the featured page, must keep its own.
    groups->reloadBadgeOfColumn(*groups->typesView()->columns().at(1));
    EXPECT_FALSE(counter.hasNewContentWithClip(QStringLiteral("g-122")));
    EXPECT_TRUE(counter.hasNewContentWithClip(QStringLiteral("121")));
}

// The page coming into view hears willAppear first and didAppear once the pager rests; the page
// leaving hears willDisappear and didDisappear. The selected item makes no calls.
TEST_F(CommercialStreetColumnViewControllerTest, PagesHearTheirAppearanceInOrder)
{
    QStringList calls;
    auto *tab = new Tab({new RecordingPage(QStringLiteral("A"), &calls), new RecordingPage(QStringLiteral("B"), &calls)});
    push(tab);
    uitest::settle();
    EXPECT_EQ(calls, (QStringList{"A willAppear", "A didAppear"})) << "the page out of view hears nothing";
    calls.clear();

    // Page 0 is already showing, so choosing it again must not produce a second round of
    // appearance calls.
    tab->toolbarDidClickItemViewAtIndex(tab->toolbar(), 0);
    EXPECT_TRUE(calls.isEmpty());

    tab->toolbarDidClickItemViewAtIndex(tab->toolbar(), 1);
    // Read before the scroll has come to rest: only the two "will" calls may be there, the
    // arriving page's first.
    EXPECT_EQ(calls, (QStringList{"B willAppear", "A willDisappear"}));
    settleScroll(tab);
    EXPECT_EQ(calls, (QStringList{"B willAppear", "A willDisappear", "B didAppear", "A didDisappear"}));
    EXPECT_EQ(tab->currentIndex(), 1);
    EXPECT_EQ(tab->scrollView()->contentOffset(), QPointF(320, 0));

    // A drag released past half way announces the leave; coming back to rest on the same page
    // changes nothing more.
    calls.clear();
    // The pager rests on the second page at 320. An offset of 100 is nearer to the first page, as
    // 100 / 320 is below one half, so the release counts as leaving.
    tab->scrollView()->setContentOffset(QPointF(100, 0));
    tab->scrollViewDidEndDragging(tab->scrollView(), true);
    EXPECT_EQ(calls, QStringList{"B willDisappear"});
    // Back at 320 before the end of deceleration is reported, so the page found at rest is the one
    // it started from and the current index stays 1.
    tab->scrollView()->setContentOffset(QPointF(320, 0));
    tab->scrollViewDidEndDecelerating(tab->scrollView());
    EXPECT_EQ(tab->currentIndex(), 1);
    EXPECT_EQ(calls, QStringList{"B willDisappear"});
}

TEST_F(CommercialStreetColumnViewControllerTest, AScreenWithoutPagesStillDrawsItsBar)
{
    // Built without any page: the content is 0 wide and the switcher empty, and neither may keep
    // the bar and its button from being set up.
    auto *tab = push(new Tab);
    EXPECT_TRUE(tab->toolbar()->itemViews().isEmpty());
    EXPECT_EQ(tab->scrollView()->contentSize().width(), 0);
    EXPECT_EQ(tab->openGroupButton()->currentTitle(), QStringLiteral("开团"));
    EXPECT_NE(tab->navigationBar()->leftButton(), nullptr) << "pushed, it has its back arrow";
}

} // namespace

#include "CommercialStreetColumnViewControllerTest.moc"
