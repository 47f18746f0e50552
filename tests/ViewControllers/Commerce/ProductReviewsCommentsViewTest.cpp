/*
 * Builds the panel with a buyer reviews tab and a buyer messages tab from sample records, then
 * checks its counts, heights, footers, fades and delegate calls. The fixture makes the models from
 * JSON, mounts a panel 320 points wide and gives it the height it asks for. Taps reach the panel
 * through its tab strip, its buttons or a simulated finger, and a recording delegate keeps what
 * the panel reports in order. Height follows the selected tab's content, so a test that checks it
 * after a tab change has to fit the panel again first.
 */
#include "ViewControllers/ForumDetail/ForumCellsTestSupport.h"

#include "Core/Model/JurvanProduct.h"
#include "Core/Model/ProductComment.h"
#include "Core/Model/ProductReview.h"
#include "Core/Model/SkinPalette.h"
#include "Core/Skins/SkinColor.h"
#include "Platform/UI/AnimationDriver.h"
#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/ScreenTexts.h"
#include "Platform/UI/TableView.h"
#include "UICommon/Labels/JurvanActionLabel.h"
#include "UICommon/RichText/RLBAttributedLabel.h"
#include "UICommon/Scrolling/JurvanSimpleScrollView.h"
#include "ViewControllers/Commerce/BuyerProductCommentsTableViewCell.h"
#include "ViewControllers/Commerce/ProductCommentCellView.h"
#include "ViewControllers/Commerce/ProductCommentContentInfoCellView.h"
#include "ViewControllers/Commerce/ProductReviewsCommentsCommentBottomCellView.h"
#include "ViewControllers/Commerce/ProductReviewsCommentsListView.h"
#include "ViewControllers/Commerce/ProductReviewsCommentsReviewBottomCellView.h"
#include "ViewControllers/Commerce/ProductReviewsCommentsRules.h"
#include "ViewControllers/Commerce/ProductReviewsCommentsSegmentedItem.h"
#include "ViewControllers/Commerce/ProductReviewsCommentsSegmentedItemView.h"
#include "ViewControllers/Commerce/ProductReviewsCommentsSegmentedView.h"
#include "ViewControllers/Commerce/ProductReviewsCommentsView.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace {

using Rules = ProductReviewsCommentsRules;

// Checks the panel's arithmetic and wording without building a view.
TEST(ProductReviewsCommentsRules, CountsTitlesAndHeights)
{
    struct Count
    {
        qint32 type;
        qint32 productCount;
        qsizetype records;
        quint64 proper;
    };
    // The expected number is the smallest of three, the records at hand and the product's own
    // count. A count of 27 with 3 records gives 3, and a count of 2 with 3 records gives 2. A zero
    // count hides records that are there, while -1 sets no limit, so 2 records stay 2. Types other
    // than 0 and 1 give 0.
    const Count counts[] = {{0, 0, 3, 0}, {0, 27, 3, 3}, {0, 2, 3, 2}, {1, 12, 5, 3}, {1, 12, 1, 1},
                            {1, -1, 2, 2}, {0, 5, 0, 0}, {2, 5, 5, 0}, {-1, 5, 5, 0}};
    for (const Count &c : counts)
        EXPECT_EQ(Rules::properCount(c.type, c.productCount, c.records), c.proper)
            << c.type << " " << c.productCount << " " << c.records;

    // The number joins the title only when it is above zero: 5 is shown in brackets, while 0 and
    // -2 leave the bare title.
    EXPECT_EQ(Rules::tabTitle(0, 0), QStringLiteral("买家评价"));
    EXPECT_EQ(Rules::tabTitle(0, 5), QStringLiteral("买家评价（5）"));
    EXPECT_EQ(Rules::tabTitle(1, 12), QStringLiteral("买家留言（12）"));
    EXPECT_EQ(Rules::tabTitle(1, -2), QStringLiteral("买家留言"));
    EXPECT_EQ(Rules::reviewsFooterText(27), QStringLiteral("查看全部27条评论"));
    // Without rows the table height of 300 is ignored and the panel takes 117. With rows it is the
    // table plus 35, so 300 becomes 335.
    EXPECT_EQ(Rules::panelHeight(0, 300), 117);
    EXPECT_EQ(Rules::panelHeight(2, 300), 335);
}

// Remembers what the panel told; overrides every call.
class PanelEvents : public ProductReviewsCommentsViewDelegate
{
public:
    void viewDidSelectImageAtIndex(ProductReviewsCommentsView *, quint64 index, const pf::CodingPtr &) override
    {
        told.append(QStringLiteral("image %1").arg(index));
    }
    void viewDidClickAvatarOfData(ProductReviewsCommentsView *, const pf::CodingPtr &) override { told.append("avatar"); }
    void viewDidClickLikeButtonOfData(ProductReviewsCommentsView *, const pf::CodingPtr &data) override
    {
        told.append("like");
        // The cast leaves liked null when the data is not a ProductComment, so the later
        // comparison with the tapped comment also checks the type.
        liked = std::dynamic_pointer_cast<ProductComment>(data);
    }
    void viewDidClickComposeCommentButton(ProductReviewsCommentsView *) override { told.append("compose"); }
    void viewDidClickCheckCommentsButton(ProductReviewsCommentsView *) override { told.append("comments"); }
    void viewDidSelectSegmentedItemOfType(ProductReviewsCommentsView *, qint32 type) override
    {
        told.append(QStringLiteral("tab %1").arg(type));
    }
    void viewDidClickCheckReviewsButton(ProductReviewsCommentsView *) override { told.append("reviews"); }

    // One entry per call, in the order the calls came, so comparing the whole list also catches
    // calls that were not expected.
    QStringList told;
    std::shared_ptr<ProductComment> liked;
};

// Supplies the sample models, the mounted panel and the gestures that the tests below share.
class ProductReviewsCommentsViewTest : public forumtest::ForumCellsTest
{
protected:
    // The sample users' ids, so that every author shows their own avatar.
    static int userIdOf(const QString &name)
    {
        static const QStringList names{"溪畔阿明", "小鱼爱吃面", "老街茶客", "南山骑行者", "绿萝妈妈", "青禾"};
        // The first name gets 2001 and the sixth 2006. A name missing from the list gets 2000,
        // because indexOf answers -1, so add new sample authors to the list.
        return 2001 + int(names.indexOf(name));
    }

    // Text that does not parse gives an empty object rather than a failure, so a slip in a
    // template shows up only as missing fields.
    static QJsonObject json(const QString &text) { return QJsonDocument::fromJson(text.toUtf8()).object(); }

    // The name and text go into the JSON without escaping, so a quote or backslash in them would
    // break it. Zero images leave an empty array.
    static std::shared_ptr<ProductReview> review(int id, const QString &name, const QString &text, int images)
    {
        QStringList pictures;
        for (int i = 0; i < images; ++i)
            pictures.append(QStringLiteral("\"portal.300.300.%1.%2\"").arg(id % 7).arg(i));
        // Each arg call fills the lowest numbered markers still left: first the id, then name,
        // text and pictures together, then the user id and the avatar number. A text holding a
        // marker such as %1 of its own would take a later value and shift the rest. Id 9101 gives
        // pictures numbered from 1.0, since 9101 % 7 is 1, and user 2003 gets avatar 203.
        return ProductReview::fromDictionary(json(QStringLiteral(
            R"({"reviewId": %1, "productId": 8001, "creator": {"userId": %5, "name": "%2", "avatar": "portal.200.200.0.%6"},
                "rating": 4, "review": "%3", "images": [%4], "createTime": 1717290000000, "status": 0})")
                                                      .arg(id).arg(name, text, pictures.join(u',')).arg(userIdOf(name)).arg(userIdOf(name) - 1800)));
    }

    static std::shared_ptr<ProductComment> comment(int id, const QString &name, const QString &text, int likes, bool liked)
    {
        // The template is filled in the same marker order as the review's, and liked is written as
        // 1 or 0 rather than as a JSON boolean.
        return ProductComment::fromDictionary(json(QStringLiteral(
            R"({"id": %1, "userId": %6, "name": "%2", "image": "portal.200.200.0.%7", "text": "%3",
                "likes": %4, "liked": %5, "createTime": 1717297200})")
                                                       .arg(id).arg(name, text).arg(likes).arg(liked ? 1 : 0)
                                                       .arg(userIdOf(name)).arg(userIdOf(name) - 1800)));
    }

    // Sets the totals apart from the records handed to the panel, so a product can claim 27
    // reviews while the panel holds three.
    static std::shared_ptr<JurvanProduct> product(qint32 reviews, qint32 comments)
    {
        auto made = std::make_shared<JurvanProduct>();
        made->reviewCount = reviews;
        made->commentCount = comments;
        return made;
    }

    // The panel under a page bar, as a product page would show it.
    ProductReviewsCommentsView *panel(const std::shared_ptr<JurvanProduct> &shown,
                                      const QList<std::shared_ptr<ProductReview>> &reviews,
                                      const QList<std::shared_ptr<ProductComment>> &comments)
    {
        auto *bar = pageBar();
        bar->setTitle(QStringLiteral("商品详情"));
        // Starts with no height, since the right one is known only once the records are in. The
        // fit call below supplies it.
        auto *made = new ProductReviewsCommentsView(QRectF(0, 74, 320, 0), root);
        // Set before the product, so that a call made while the panel is being filled would be
        // recorded too.
        made->setDelegate(&events);
        made->setProduct(shown, reviews, comments);
        fit(made);
        return made;
    }

    // Keeps the origin and the 320 width and takes the height the panel now asks for. Call it
    // after a change of tab, or the frame keeps the previous tab's height.
    void fit(ProductReviewsCommentsView *view)
    {
        const QRectF frame = view->frame();
        view->setFrame(QRectF(frame.topLeft(), view->sizeThatFits(QSizeF(320, 0))));
        uitest::settle();
    }

    void tapTab(ProductReviewsCommentsView *view, int row)
    {
        JurvanSegmentedView *tabs = view->segmentedView();
        // Hands the strip the selection its scroll view would report, row 0 for reviews and row 1
        // for messages. This takes the user's path, so the delegate hears of it, unlike
        // selectSegmentedItemByType.
        tabs->jurvanSimpleScrollViewDidSelectItemAtIndexPath(tabs->scrollView(), pf::IndexPath(0, row));
        fit(view);
    }

    static QStringList tabTitles(ProductReviewsCommentsView *view)
    {
        QStringList titles;
        for (const auto &item : view->segmentedItems())
            titles.append(item->title);
        return titles;
    }

    void tapAt(pf::View *view, QPointF point)
    {
        uitest::Finger finger(window());
        // The point is in the view's own coordinates. A rectangle without size carries it through
        // the conversion, and its top left is the place to tap.
        finger.tap(view->convertRectTo(QRectF(point, QSizeF()), nullptr).topLeft());
        uitest::settle();
    }

    // Lets animations finish at once, so the tests can read end states directly. The fading test
    // switches this off for itself.
    uitest::ImmediateAnimations immediate;
    PanelEvents events;
};

TEST_F(ProductReviewsCommentsViewTest, WithoutReviewsTheEmptyTextThenTheMessagesTabWithItsRows)
{
    const QList comments{comment(8996, QStringLiteral("老街茶客"), QStringLiteral("茶叶是今年的新茶吗？"), 7, false),
                         comment(8995, QStringLiteral("溪畔阿明"), QStringLiteral("是今年春茶。"), 2, true)};
    ProductReviewsCommentsView *view = panel(product(0, 12), {}, comments);
    EXPECT_EQ(tabTitles(view), QStringList({"买家评价", "买家留言（12）"}));
    // The height of an empty tab, the same 117 the rules give for no rows.
    EXPECT_EQ(view->frame().height(), 117);
    EXPECT_FALSE(view->nonreviewsLabel()->isHidden());
    EXPECT_TRUE(view->noncommentsActionLabel()->isHidden());
    EXPECT_EQ(view->listView()->tableView()->numberOfRowsInSection(0), 0);
    EXPECT_FALSE(view->listView()->tableView()->tableFooterView()) << "no records, no footer";
    writeShot(QStringLiteral("product-panel-empty-reviews"));
    EXPECT_TRUE(uitest::showsTexts(view, {QStringLiteral("暂无评价"), QStringLiteral("买家留言（12）")}));

    tapTab(view, 1);
    EXPECT_EQ(events.told, QStringList({"tab 1"}));
    EXPECT_TRUE(view->nonreviewsLabel()->isHidden());
    EXPECT_TRUE(view->noncommentsActionLabel()->isHidden());
    ProductReviewsCommentsListView *list = view->listView();
    EXPECT_EQ(list->tableView()->numberOfRowsInSection(0), 2);
    auto *footer = qobject_cast<ProductReviewsCommentsCommentBottomCellView *>(list->tableView()->tableFooterView());
    ASSERT_TRUE(footer);
    // The real table height takes the place of the 300 used in the rules test, with the same 35
    // added.
    EXPECT_EQ(view->frame().height(), 35 + list->tableView()->contentSize().height());
    writeShot(QStringLiteral("product-panel-messages"));
    // The row texts are drawn by attributed labels, so the search has to name that type. The
    // footer's captions below are found without it.
    EXPECT_TRUE(uitest::showsTexts<RLBAttributedLabel>(view, {QStringLiteral("老街茶客"), QStringLiteral("是今年春茶。")}));
    EXPECT_TRUE(uitest::showsTexts(view, {QStringLiteral("写留言"), QStringLiteral("查看全部留言")}));
    // Each half of the 320 wide footer is 160, and the hairline begins exactly where the compose
    // button ends.
    EXPECT_EQ(footer->delimiter()->frame().left(), footer->composeButton()->frame().right());
    EXPECT_EQ(footer->delimiter()->frame().width(), 0.5);
    EXPECT_EQ(footer->composeButton()->frame().width(), 160);
    EXPECT_GT(footer->checkButton()->imageView()->frame().left(), footer->checkButton()->titleLabel()->frame().right())
        << "the disclosure mark after the title";
    EXPECT_LT(footer->composeButton()->imageView()->frame().right(), footer->composeButton()->titleLabel()->frame().left());

    // The events are sent to the buttons themselves, so this checks the wiring to the delegate and
    // not where a finger would land.
    footer->composeButton()->sendActionsForControlEvents(pf::Control::TouchUpInside);
    footer->checkButton()->sendActionsForControlEvents(pf::Control::TouchUpInside);
    EXPECT_EQ(events.told, QStringList({"tab 1", "compose", "comments"}));

    view->selectSegmentedItemByType(0);
    fit(view);
    EXPECT_EQ(events.told.size(), 3) << "a selection by the program tells nobody";
    EXPECT_FALSE(view->nonreviewsLabel()->isHidden());
}

TEST_F(ProductReviewsCommentsViewTest, OnlyAnEmptyTabsTextFadesInWhenThePanelIsFirstFilled)
{
    // Has to come before the panels are made, otherwise the fade would be over before its start
    // could be seen.
    pf::AnimationDriver::setCompletesImmediately(false);
    uitest::ManualAnimationClock clock;
    // With a review present the label must be hidden straight away. A fade-out from visible would
    // leave the empty text over the review for a moment.
    ProductReviewsCommentsView *reviewed = panel(product(1, 0), {review(9101, QStringLiteral("青禾"), QStringLiteral("味道一般。"), 0)}, {});
    EXPECT_TRUE(reviewed->nonreviewsLabel()->isHidden()) << "no empty text over the review, not even fading out";
    EXPECT_TRUE(reviewed->noncommentsActionLabel()->isHidden());

    ProductReviewsCommentsView *empty = panel(product(0, 0), {}, {});
    EXPECT_FALSE(empty->nonreviewsLabel()->isHidden());
    // The label is already unhidden while its alpha is still below 1, so both have to be checked
    // to tell a fade from a jump.
    EXPECT_LT(empty->nonreviewsLabel()->alpha(), 1) << "fading in";
    // Moves the animation time on by hand, and the retrying comparison below then gives the event
    // loop a chance to deliver the final alpha.
    pf::AnimationDriver::advanceBy(400);
    QTRY_COMPARE(empty->nonreviewsLabel()->alpha(), 1.0);
    EXPECT_FALSE(empty->nonreviewsLabel()->isHidden());
    EXPECT_TRUE(empty->noncommentsActionLabel()->isHidden());
}

TEST_F(ProductReviewsCommentsViewTest, TheReviewsFooterShowsTheProductsTotalAndOpensTheList)
{
    const QList reviews{review(9101, QStringLiteral("老街茶客"), QStringLiteral("豆浆很香，早上排队也值得。"), 0),
                        review(9102, QStringLiteral("南山骑行者"), QStringLiteral("包装结实，配送快。"), 3),
                        review(9103, QStringLiteral("青禾"), QStringLiteral("味道一般。"), 1)};
    // The product counts 27 reviews but only three are handed over, so the title and footer must
    // take their number from the product and the rows from the list.
    ProductReviewsCommentsView *view = panel(product(27, 0), reviews, {});
    EXPECT_EQ(tabTitles(view), QStringList({"买家评价（27）", "买家留言"}));
    ProductReviewsCommentsListView *list = view->listView();
    EXPECT_EQ(list->tableView()->numberOfRowsInSection(0), 3);
    auto *footer = qobject_cast<ProductReviewsCommentsReviewBottomCellView *>(list->tableView()->tableFooterView());
    ASSERT_TRUE(footer);
    EXPECT_EQ(footer->textLabel()->text(), QStringLiteral("查看全部27条评论"));
    EXPECT_EQ(footer->accessoryType(), JurvanCellView::kAccessoryDisclosureIndicator);
    EXPECT_LE(footer->textLabel()->frame().right(), footer->contentRect().right());
    EXPECT_GT(footer->textLabel()->frame().left(), 160) << "at the right";
    writeShot(QStringLiteral("product-panel-reviews"));

    // The label begins to the right of 160, so a tap at 20 lands on the bare part of the row.
    tapAt(footer, QPointF(20, footer->bounds().height() / 2));
    EXPECT_EQ(events.told, QStringList({"reviews"})) << "the whole row takes taps";

    tapTab(view, 1);
    EXPECT_FALSE(view->noncommentsActionLabel()->isHidden());
    EXPECT_EQ(view->frame().height(), 117);
    JurvanActionLabel *empty = view->noncommentsActionLabel();
    // The frame of the tappable words is optional, so its presence is settled before it is
    // dereferenced.
    ASSERT_TRUE(empty->actionFrame());
    const QRectF words = *empty->actionFrame();
    // Twenty points left of the tappable words is still inside the sentence, but on its plain
    // part.
    tapAt(empty, QPointF(words.left() - 20, words.center().y()));
    EXPECT_EQ(events.told, QStringList({"reviews", "tab 1"})) << "\"暂无留言，\" takes no taps";
    tapAt(empty, words.center());
    EXPECT_EQ(events.told, QStringList({"reviews", "tab 1", "compose"}));
    writeShot(QStringLiteral("product-panel-empty-messages"));
}

TEST_F(ProductReviewsCommentsViewTest, ALikeChangesOnlyTheRowOnScreen)
{
    const auto first = comment(8996, QStringLiteral("老街茶客"), QStringLiteral("好喝"), 7, false);
    const auto second = comment(8995, QStringLiteral("溪畔阿明"), QStringLiteral("是新茶"), 2, true);
    ProductReviewsCommentsView *view = panel(product(0, 2), {}, {first, second});
    // Selecting by program leaves the record of calls empty, so the like below is the first entry.
    view->selectSegmentedItemByType(1);
    fit(view);

    BuyerProductCommentsTableViewCell *cell = view->listView()->cellForProductComment(first);
    ASSERT_TRUE(cell);
    cell->cellView()->commentContentInfoCellView()->accessoryButton()->sendActionsForControlEvents(
        pf::Control::TouchUpInside);
    EXPECT_EQ(events.told, QStringList({"like"}));
    // Compares the pointers, so the delegate must be given the very comment that was passed in,
    // not an equal copy.
    EXPECT_EQ(events.liked, first);

    // The tap has only reported the like. The count goes from 7 to 8 through this call; had the
    // tap counted as well, it would show 9.
    view->increaseLikeCountForComment(first);
    uitest::settle();
    EXPECT_TRUE(cell->cellView()->isLike());
    EXPECT_EQ(cell->cellView()->commentContentInfoCellView()->likeCount(), 8);
    view->setLikeForComment(false, 1, second);
    BuyerProductCommentsTableViewCell *other = view->listView()->cellForProductComment(second);
    ASSERT_TRUE(other);
    EXPECT_FALSE(other->cellView()->isLike());
    EXPECT_EQ(other->cellView()->commentContentInfoCellView()->likeCount(), 1);

    // This comment was never given to the panel, so there is no cell for it and its own count must
    // stay 0.
    const auto elsewhere = comment(8994, QStringLiteral("绿萝妈妈"), QStringLiteral("不在这里"), 0, false);
    EXPECT_FALSE(view->listView()->cellForProductComment(elsewhere));
    view->increaseLikeCountForComment(elsewhere); // nothing to change, nothing fails
    EXPECT_EQ(elsewhere->likedCount, 0);
}

TEST_F(ProductReviewsCommentsViewTest, TabsLookSelectedAndADelegateThatListensToNothingGetsNothing)
{
    // The base class can be used as it is, since its methods have default bodies, and a listener
    // overrides just what it needs.
    ProductReviewsCommentsViewDelegate silent;
    ProductReviewsCommentsView *view = panel(product(1, 1), {review(9101, QStringLiteral("老街茶客"), QStringLiteral("好"), 0)},
                                             {comment(8996, QStringLiteral("老街茶客"), QStringLiteral("好"), 0, false)});
    // Replaces the recording delegate, so the empty record at the end shows that the former one is
    // no longer told.
    view->setDelegate(&silent);
    tapTab(view, 1);
    const auto views = view->segmentedView()->findChildren<ProductReviewsCommentsSegmentedItemView *>();
    ASSERT_EQ(views.size(), 2);
    for (auto *item : views) {
        // Matches the start of the title because the count follows it in brackets.
        const bool selected = item->item()->title.startsWith(QStringLiteral("买家留言"));
        EXPECT_EQ(item->backgroundColor(), selected ? QColor(Qt::white) : QColor(238, 238, 238));
        EXPECT_EQ(item->frame().width(), 160);
        EXPECT_EQ(item->textLabel()->textColor(), skinColor(SkinPalette::a));
    }
    EXPECT_EQ(view->selectedSegmentedItem()->type, 1);
    EXPECT_TRUE(events.told.isEmpty());
}

} // namespace
