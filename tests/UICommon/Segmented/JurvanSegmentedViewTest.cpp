#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/Controls/TextLayout.h"
#include "Platform/UI/Window.h"
#include "UICommon/Labels/JurvanTagLabel.h"
#include "UICommon/Scrolling/JurvanSimpleScrollView.h"
#include "UICommon/Segmented/JurvanSegmentedItem.h"
#include "UICommon/Segmented/JurvanSegmentedItemView.h"
#include "UICommon/Segmented/JurvanSegmentedView.h"
#include "UICommon/UICommonTestSupport.h"
#include "support/WaitUntil.h"

#include <QStringList>

#include <cmath>

using pf::IndexPath;

namespace {

// Every call in order: "will 2", "did 2".
class RecordingSegmentDelegate : public JurvanSegmentedViewDelegate
{
public:
    void segmentedViewWillSelectItemAtIndexPath(JurvanSegmentedView *view, const IndexPath &path) override
    {
        calls << QStringLiteral("will %1").arg(path.row());
        selectedWhenAsked = view->selectedIndexPath();
    }
    void segmentedViewDidSelectItemAtIndexPath(JurvanSegmentedView *, const IndexPath &path) override
    {
        calls << QStringLiteral("did %1").arg(path.row());
    }
    QStringList calls;
    IndexPath selectedWhenAsked;
};

// Items as wide as their titles plus 25 points, as the column bars size them.
QList<std::shared_ptr<JurvanSegmentedItem>> items(const QStringList &titles)
{
    QList<std::shared_ptr<JurvanSegmentedItem>> made;
    for (const QString &title : titles) {
        auto item = std::make_shared<JurvanSegmentedItem>();
        item->title = title;
        item->width = JurvanSegmentedView::widthOfItem(item.get()) + 25;
        made.append(item);
    }
    return made;
}

class JurvanSegmentedViewTest : public ShippedResourcesTest
{
protected:
    JurvanSegmentedViewTest()
    {
        view = new JurvanSegmentedView(QRectF(0, 100, 320, 40), &window);
        view->setDelegate(&delegate);
        uitest::show(window);
    }

    JurvanSegmentedItemView *segment(int row) const
    {
        return qobject_cast<JurvanSegmentedItemView *>(view->scrollView()->itemForIndexPath(IndexPath(0, row)));
    }
    // The window point over a segment's title.
    QPointF over(int row) const
    {
        return view->scrollView()->convertPointTo(segment(row)->frame().center(), nullptr);
    }

    pf::Window window;
    RecordingSegmentDelegate delegate;
    JurvanSegmentedView *view = nullptr;
};

} // namespace

TEST_F(JurvanSegmentedViewTest, ANewViewSelectsTheFirstSegmentWithShadowsAndInsetScroller)
{
    EXPECT_EQ(view->selectedIndexPath(), IndexPath(0, 0));
    EXPECT_TRUE(view->shouldShade());
    EXPECT_TRUE(view->enableMovingAnimation());
    EXPECT_EQ(view->scrollView()->frame(), QRectF(10, 0, 300, 40));
    EXPECT_EQ(view->separator()->frame(), QRectF(0, 39.5, 320, 0.5));
    EXPECT_EQ(view->leftShadowImageView()->frame(), QRectF(10, 0, 9, 39.5));
    EXPECT_EQ(view->rightShadowImageView()->frame(), QRectF(301, 0, 9, 39.5));
    EXPECT_FALSE(view->leftShadowImageView()->image().isNull());
}

TEST_F(JurvanSegmentedViewTest, TheIndicatorLiesUnderTheSelectedTitle)
{
    const QString fourCharacters = QStringLiteral("二手闲置");
    view->setItems(items({fourCharacters, QStringLiteral("美食")}));
    view->layoutIfNeeded();
    const qreal titleWidth = JurvanSegmentedView::widthOfItem(view->items().first().get());
    EXPECT_EQ(titleWidth, std::ceil(float(pf::TextLayout(fourCharacters, {pf::Font::system(14)}, 0).size().width())));
    EXPECT_EQ(view->selectedIndicator()->frame(), QRectF(0, 38, titleWidth, 2));
    EXPECT_EQ(segment(0)->textLabel()->textColor(), skin("d"));
    EXPECT_EQ(segment(1)->textLabel()->textColor(), skin("a"));
    EXPECT_EQ(view->selectedIndicator()->backgroundColor(), skin("d"));
}

TEST_F(JurvanSegmentedViewTest, OnlyATapOnAnotherSegmentTellsTheDelegate)
{
    view->setItems(items({QStringLiteral("全部"), QStringLiteral("美食"), QStringLiteral("亲子")}));
    uitest::settle();
    uitest::Finger finger(window);
    finger.tap(over(0));
    EXPECT_TRUE(delegate.calls.isEmpty()) << "the selected segment";

    finger.tap(over(2));
    EXPECT_EQ(delegate.calls, (QStringList{QStringLiteral("will 2"), QStringLiteral("did 2")}));
    EXPECT_EQ(delegate.selectedWhenAsked, IndexPath(0, 0)) << "will-select comes before the change";
    EXPECT_EQ(view->selectedIndexPath(), IndexPath(0, 2));
    EXPECT_EQ(view->selectedIndicator()->frame().x(), segment(2)->frame().x());
    EXPECT_EQ(segment(0)->textLabel()->textColor(), skin("a"));

    view->selectItemAtIndexPath(IndexPath(0, 1));
    EXPECT_EQ(delegate.calls.size(), 2) << "the program's selection tells nobody";
    EXPECT_EQ(segment(1)->textLabel()->textColor(), skin("d"));
    EXPECT_EQ(view->selectedIndicator()->frame().x(), segment(1)->frame().x());
}

TEST_F(JurvanSegmentedViewTest, TheIndicatorMovesOverAFifthOfASecondUnlessAnimationIsOff)
{
    pf::AnimationDriver::setCompletesImmediately(false);
    view->setItems(items({QStringLiteral("全部"), QStringLiteral("美食"), QStringLiteral("亲子")}));
    view->setEnableMovingAnimation(false);
    view->layoutIfNeeded();
    view->selectItemAtIndexPath(IndexPath(0, 2));
    EXPECT_EQ(view->selectedIndicator()->frame().x(), segment(2)->frame().x()) << "at once";

    view->setEnableMovingAnimation(true);
    view->selectItemAtIndexPath(IndexPath(0, 0));
    EXPECT_GT(view->selectedIndicator()->frame().x(), 0) << "still on its way";
    EXPECT_TRUE(waitUntil([this] { return view->selectedIndicator()->frame().x() == 0; }, 1000));
}

TEST_F(JurvanSegmentedViewTest, ShadowsShowWhileSegmentsLieBeyondAnEdge)
{
    view->setItems(items({QStringLiteral("全部"), QStringLiteral("美食")}));
    EXPECT_TRUE(view->leftShadowImageView()->isHidden());
    EXPECT_TRUE(view->rightShadowImageView()->isHidden()) << "everything fits";

    QStringList many;
    for (int i = 0; i < 10; ++i)
        many << QStringLiteral("栏目%1").arg(i);
    view->setItems(items(many));
    EXPECT_TRUE(view->leftShadowImageView()->isHidden());
    EXPECT_FALSE(view->rightShadowImageView()->isHidden());

    const qreal end = view->scrollView()->contentSize().width() - view->scrollView()->bounds().width();
    struct Case { qreal offset; bool left; bool right; };
    for (const Case &c : {Case{40, false, false}, Case{end, false, true}, Case{0, true, false}}) {
        view->scrollView()->setContentOffset(QPointF(c.offset, 0));
        view->scrollViewDidScroll(view->scrollView());
        EXPECT_EQ(view->leftShadowImageView()->isHidden(), c.left) << c.offset;
        EXPECT_EQ(view->rightShadowImageView()->isHidden(), c.right) << c.offset;
    }

    view->setShouldShade(false);
    EXPECT_TRUE(view->leftShadowImageView()->isHidden());
    EXPECT_TRUE(view->rightShadowImageView()->isHidden());
    view->layoutIfNeeded();
    EXPECT_EQ(view->scrollView()->frame(), QRectF(0, 0, 320, 40));
}

TEST_F(JurvanSegmentedViewTest, AScrollAskedForBeforeTheItemsTakesEffectOnceTheyAreSet)
{
    view->setContentInset(QMarginsF(15, 0, 15, 0));
    view->scrollRectToVisible(QRectF(120, 0, 50, 40), false);
    QStringList many;
    for (int i = 0; i < 10; ++i)
        many << QStringLiteral("栏目%1").arg(i);
    view->setItems(items(many));
    EXPECT_EQ(view->scrollView()->contentOffset(), QPointF(105, 0));
    EXPECT_FALSE(view->performedScrollRect().has_value());
}

TEST_F(JurvanSegmentedViewTest, BadgesAreCirclesBesideTheTitlesCornerAndANullBadgeHidesIt)
{
    auto list = items({QStringLiteral("消息"), QStringLiteral("通知"), QStringLiteral("活动")});
    list[0]->badge = QStringLiteral("3");
    list[1]->badge = QStringLiteral(""); // a dot without a number
    view->setItems(list);
    view->layoutIfNeeded();
    segment(0)->layoutIfNeeded();
    const QRectF title = segment(0)->textLabel()->frame();
    EXPECT_EQ(segment(0)->badgeLabel()->frame(), QRectF(title.right() - 3, title.top() - 9, 18, 18));
    EXPECT_EQ(segment(0)->badgeLabel()->cornerRadius(), 9);
    EXPECT_EQ(segment(0)->badgeLabel()->text(), QStringLiteral("3"));
    EXPECT_EQ(segment(0)->badgeLabel()->backgroundColor(), JurvanSegmentedItemView::BadgeColor);
    EXPECT_EQ(segment(0)->badgeLabel()->textColor(), view->backgroundColor());
    EXPECT_FALSE(segment(1)->badgeLabel()->isHidden());
    EXPECT_TRUE(segment(2)->badgeLabel()->isHidden());
}

TEST_F(JurvanSegmentedViewTest, NullItemsGiveEmptySegmentsAndAreMeasuredByTheLastTitle)
{
    auto list = items({QStringLiteral("全部")});
    list.append(nullptr);
    view->setItems(list);
    view->layoutIfNeeded();
    EXPECT_EQ(view->scrollView()->rectForItemAtIndexPath(IndexPath(0, 1)).width(), 0);
    EXPECT_EQ(JurvanSegmentedView::widthOfItem(nullptr), JurvanSegmentedView::widthOfItem(list.first().get()));
    view->selectItemAtIndexPath(IndexPath(0, 7)); // beyond the items: the bar keeps its place
    EXPECT_EQ(view->selectedIndicator()->frame().x(), 0);
}
