// The product list's views at 320 points: the segment bar's sort and batch segments, a product
// row's layout, icons and actions, and the batch bar.
#include "ViewControllers/FrameTestSupport.h"

#include "Core/Model/JurvanProduct.h"
#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/TapGestureRecognizer.h"
#include "UICommon/Segmented/JurvanSegmentedItem.h"
#include "ViewControllers/Seller/ProductManagement/CustomizedSegementView.h"
#include "ViewControllers/Seller/ProductManagement/ProductActionLabel.h"
#include "ViewControllers/Seller/ProductManagement/ProductManagementBatchActionBar.h"
#include "ViewControllers/Seller/ProductManagement/ProductManagementTableViewCell.h"
#include "ViewControllers/Seller/ProductManagement/SelectSegementItem.h"
#include "ViewControllers/Seller/ProductManagement/SelectionSegementItemView.h"
#include "ViewControllers/Seller/ProductManagement/SimpleSegementItemView.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace {

// Records the callbacks in order, so one object can be the delegate of both the segment bar and
// the batch bar. Indexes are stored as int to compare directly with the expected QList<int>.
class SegmentTaps : public CustomizedSegementViewDelegate, public ProductManagementBatchActionBarDelegate
{
public:
    void segementViewDidSelectItemAtIndex(CustomizedSegementView *, unsigned index) override { taps.append(int(index)); }
    void segementViewDidSelectAllItems(CustomizedSegementView *, bool selectAll) override { all.append(selectAll); }
    void actionBarDidSelectActionAtIndex(ProductManagementBatchActionBar *, unsigned index) override
    {
        actions.append(int(index));
    }
    QList<int> taps;
    QList<bool> all;
    QList<int> actions;
};

// Builds four segments of 80 points, which fill the 320-point bar exactly. Segment 1 is chosen
// from code before any tap, and the tests rely on that choice not reaching the delegate.
std::unique_ptr<CustomizedSegementView> bar(SegmentTaps *delegate)
{
    auto view = std::make_unique<CustomizedSegementView>(QRectF(0, 0, 320, 40));
    // Item 0 has its own item type and is expected to get a SelectionSegementItemView, while the
    // three plain items get sort views.
    QList<std::shared_ptr<JurvanSegmentedItem>> items{std::make_shared<SelectSegementItem>()};
    for (int i = 0; i < 3; ++i)
        items.append(std::make_shared<JurvanSegmentedItem>());
    const char *titles[] = {"编辑", "按创建时间", "按销量", "按库存"};
    for (int i = 0; i < 4; ++i) {
        items[i]->title = QString::fromUtf8(titles[i]);
        items[i]->width = 80;
    }
    view->setDelegate(delegate);
    view->setItems(items);
    view->setSelectedIndex(1);
    view->layoutIfNeeded();
    return view;
}

// Gives null when the segment's view is of another class, as for segment 0. The test asserts the
// cast for segments 1 to 3 before it dereferences the result.
SimpleSegementItemView *sortView(CustomizedSegementView *view, unsigned index)
{
    return qobject_cast<SimpleSegementItemView *>(view->itemViewAtIndex(index));
}

TEST(CustomizedSegementViewTest, ReversesTheChosenSortAndKeepsItMarkedInBatchMode)
{
    SegmentTaps taps;
    auto view = bar(&taps);
    ASSERT_TRUE(qobject_cast<SelectionSegementItemView *>(view->itemViewAtIndex(0)));
    for (unsigned i = 1; i < 4; ++i)
        ASSERT_TRUE(sortView(view.get(), i)) << "every other item gets an arrow";
    // Three segments of 80 points come before the last one, so it starts at 240.
    EXPECT_EQ(view->itemViewAtIndex(3)->frame(), QRectF(240, 0, 80, 40));
    EXPECT_FALSE(sortView(view.get(), 1)->icon()->isHidden());
    EXPECT_FALSE(sortView(view.get(), 1)->descendSort());

    struct Step {
        unsigned tap;
        unsigned chosen;
        bool descend;
    };
    // The steps share one bar, so each starts from the state the last one left. Tapping the chosen
    // segment reverses its sort, and tapping another chooses it ascending: 1 goes descending and
    // back, 2 starts ascending and is reversed, then 3 starts ascending.
    for (const Step &step : {Step{1, 1, true}, Step{1, 1, false}, Step{2, 2, false}, Step{2, 2, true}, Step{3, 3, false}}) {
        view->tap(step.tap);
        EXPECT_EQ(view->selectedIndex(), step.chosen);
        EXPECT_EQ(sortView(view.get(), step.chosen)->descendSort(), step.descend) << step.tap;
        // The arrow has to agree with the sort flag: its image points down exactly when the sort
        // is descending.
        EXPECT_EQ(sortView(view.get(), step.chosen)->icon()->image().orientation() == pf::Image::Orientation::Down,
                  step.descend);
        // Only the chosen segment shows its arrow, so the one chosen before must have hidden its
        // own.
        for (unsigned other = 1; other < 4; ++other)
            EXPECT_EQ(sortView(view.get(), other)->icon()->isHidden(), other != step.chosen);
    }
    // Segment 2 was left descending when segment 3 was chosen, so an ascending result here proves
    // that the old direction is not remembered.
    view->tap(2);
    EXPECT_FALSE(sortView(view.get(), 2)->descendSort()) << "chosen again later, it starts ascending";

    // Segment 0 switches batch mode on and off and does not take over the choice: selectedIndex()
    // is still 2 after both taps.
    view->tap(0);
    EXPECT_TRUE(view->firstIndexSelected());
    auto *first = qobject_cast<SelectionSegementItemView *>(view->itemViewAtIndex(0));
    EXPECT_TRUE(first->tap()->isEnabled());
    // Calls the icon's handler directly. Each call flips between select all and select none, which
    // is reported as true and then false through its own callback and adds nothing to taps.
    first->didTapIcon();
    first->didTapIcon();
    EXPECT_EQ(taps.all, QList<bool>({true, false}));
    // The tick is set from code here so that switching batch mode off has something to clear.
    view->setFirstIndexHightlighted(true);
    EXPECT_TRUE(first->imageView()->isHighlighted());
    view->tap(0);
    EXPECT_FALSE(view->firstIndexSelected());
    EXPECT_FALSE(first->imageView()->isHighlighted()) << "switching batch mode off unticks the icon";
    EXPECT_FALSE(first->tap()->isEnabled());
    EXPECT_EQ(view->selectedIndex(), 2u);
    // Each call of tap() is reported once, including repeated taps on the chosen segment and both
    // taps on segment 0. The initial setSelectedIndex(1) is absent.
    EXPECT_EQ(taps.taps, QList<int>({1, 1, 2, 2, 3, 2, 0, 0}));
}

// A literal that does not parse gives an empty object in Qt and no error here, so a typo in the
// JSON shows up only as failed expectations in the test.
std::shared_ptr<JurvanProduct> product(const char *json)
{
    return JurvanProduct::productWithDictionary(QJsonDocument::fromJson(json).object());
}

using ProductManagementCellTest = frametest::FrameTest;

TEST_F(ProductManagementCellTest, LaysOutTheRowAndItsIconsAndGreysLockedActions)
{
    ProductManagementTableViewCell cell;
    cell.setFrame(QRectF(0, 0, 320, ProductManagementTableViewCell::kExpandedHeight));
    // The values bring out every special state at once: a group buy with no stock, pinned, with
    // status 0 and editing locked.
    cell.setProduct(product(R"({"id":1,"type":2,"name":"一个名字很长很长很长很长很长很长很长很长的团购商品","price":"30.00",
        "groupPrice":"19.90","stock":0,"pin":1,"status":0,"stat":{"total":12,"finishTotal":3},"admin":{"editable":0}})"));
    cell.setExpandActionBar(true);
    cell.layoutIfNeeded();
    EXPECT_EQ(cell.productImage()->frame(), QRectF(15, 10, 60, 60));
    // The title starts 10 points after the picture, which ends at 15 + 60 = 75.
    EXPECT_EQ(cell.titleView()->frame().left(), 85);
    EXPECT_LE(cell.titleView()->frame().width(), 145) << "W - 175 at 320 points";
    // The sold count ends level with the picture, whose bottom is 10 + 60 = 70. The price is
    // stacked 5 points above it.
    EXPECT_EQ(cell.soldCountLabel()->frame().bottom(), 70);
    EXPECT_EQ(cell.finishCountLabel()->frame().left(), 150);
    EXPECT_EQ(cell.reserveLabel()->frame().left(), 215);
    EXPECT_EQ(cell.reserveLabel()->text(), QStringLiteral("无库存"));
    EXPECT_EQ(cell.priceLabel()->frame().bottom(), cell.soldCountLabel()->frame().top() - 5);
    // The three marks run leftwards from the right side in steps of 25 points: 290, 265, 240.
    EXPECT_EQ(cell.couponIconView()->frame().left(), 290) << "the group-buy mark rightmost";
    EXPECT_EQ(cell.onSaleIconView()->frame().left(), 265);
    EXPECT_EQ(cell.pinIconView()->frame().left(), 240);
    EXPECT_EQ(cell.pinButton()->title(), QStringLiteral("取消置顶"));
    // An action is a fifth of the row wide, 320 / 5 = 64, so 192 is the left edge of the fourth
    // slot.
    EXPECT_EQ(cell.onSaleButton()->frame(), QRectF(192, 80, 64, 40));
    // The editable flag of 0 locks and greys editing alone; classifying stays available.
    EXPECT_FALSE(cell.editButton()->isEnabled());
    EXPECT_EQ(cell.editButton()->label()->textColor(), ProductActionLabel::DisabledColor);
    EXPECT_TRUE(cell.classifyButton()->isEnabled());
    EXPECT_EQ(cell.expandImageView()->image().orientation(), pf::Image::Orientation::Down);

    // The same cell reused for a plain product keeps nothing of the group buy.
    cell.setProduct(product(R"({"id":2,"type":0,"name":"土蜂蜜","price":"48.00","stock":5,"pin":0,"status":1,"admin":{"editable":1}})"));
    // Collapsing turns the actions transparent, checked below through the alpha of
    // classifyButton().
    cell.setExpandActionBar(false);
    cell.layoutIfNeeded();
    for (pf::ImageView *icon : {cell.couponIconView(), cell.onSaleIconView(), cell.pinIconView()})
        EXPECT_TRUE(icon->isHidden());
    EXPECT_EQ(cell.reserveLabel()->text(), QStringLiteral("库存 5"));
    EXPECT_TRUE(cell.editButton()->isEnabled());
    // The grey of the locked product must be undone explicitly on reuse, or an editable product
    // would look locked.
    EXPECT_EQ(cell.editButton()->label()->textColor(), ProductActionLabel::EnabledColor);
    // The button names the action that is possible next, so a product with status 1 offers to be
    // put on sale.
    EXPECT_EQ(cell.onSaleButton()->title(), QStringLiteral("上架"));
    EXPECT_EQ(cell.classifyButton()->alpha(), 0);

    // A cell built with both flags set has no edit button and no pin mark at all. Its accessors
    // return null, so code that handles such cells must check before using them.
    ProductManagementTableViewCell choice(QStringLiteral("Choice"), true, true);
    choice.setProduct(product(R"({"id":3,"type":2,"name":"团购","groupPrice":"9.90"})"));
    EXPECT_EQ(choice.editButton(), nullptr);
    EXPECT_EQ(choice.pinIconView(), nullptr);
}

TEST_F(ProductManagementCellTest, TheBatchBarSharesTheWidthLessTenAndGreysWhenOff)
{
    SegmentTaps delegate;
    ProductManagementBatchActionBar bar(QRectF(0, 0, 320, ProductManagementBatchActionBar::kHeight));
    bar.setDelegate(&delegate);
    bar.layoutIfNeeded();
    // Dividing by 6.0 keeps the fraction, 310 / 6 = 51.67. Integer division would give 51 and put
    // the last action at 255, where 258.33 is expected.
    const qreal width = (320 - 10) / 6.0;
    const char *titles[] = {"删除", "置顶", "取消置顶", "上架", "下架", "发布"};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(bar.action(i)->title(), QString::fromUtf8(titles[i]));
        EXPECT_DOUBLE_EQ(bar.action(i)->frame().left(), i * width);
        EXPECT_EQ(bar.action(i)->label()->textColor(), ProductManagementBatchActionBar::TitleColor);
    }
    // Switching the whole bar off must reach the actions' labels. The last action stands for the
    // rest, and switching on again has to bring its colour back.
    bar.setEnabled(false);
    EXPECT_EQ(bar.action(5)->label()->textColor(), ProductActionLabel::DisabledColor);
    bar.setEnabled(true);
    EXPECT_EQ(bar.action(5)->label()->textColor(), ProductActionLabel::EnabledColor);
}

} // namespace
