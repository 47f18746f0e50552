// The user lines, the content block, the container and the review line measured and laid out at
// 320 points with the CJK font's own metrics.
#include "ViewControllers/ForumDetail/ForumCellsTestSupport.h"

#include "Core/Utilities/UtilHelper.h"
#include "Platform/UI/CollectionView.h"
#include "Platform/UI/CollectionViewCell.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/LayoutScheduler.h"
#include "UICommon/Cells/JurvanCellViewContentView.h"
#include "UICommon/Controls/JurvanStarRating.h"
#include "UICommon/RichText/RLBAttributedLabel.h"
#include "UIUtils/Text/ParagraphStyle.h"
#include "ViewControllers/Commerce/ProductReviewUserInfoCellView.h"
#include "ViewControllers/Commerce/UserContentContainerCellView.h"
#include "ViewControllers/Shared/ProductParts/ContentInfoCellView.h"
#include "ViewControllers/Shared/ProductParts/ProductDateRatingView.h"

#include <cmath>
#include <functional>
#include <limits>
#include <memory>

namespace {

qreal lineHeight(const QFont &font, const QString &text = QStringLiteral("溪畔阿明"))
{
    pf::Label label;
    label.setFont(font);
    label.setText(text);
    return std::ceil(float(label.sizeThatFits(QSizeF()).height()));
}

// The content block's text height at a width, measured by a label of its own.
qreal contentTextHeight(const QString &text, qreal width)
{
    // The text goes through the cell's own attributedTextWithContent, so the line spacing counted
    // here is the one the cell draws with. The font and the lifted line limit have to match the
    // cell's as well, or every expected height built on this drifts from the real one.
    RLBAttributedLabel label;
    label.setFont(pf::Font::system(14));
    label.setNumberOfLines(0);
    label.setText(ContentInfoCellView::attributedTextWithContent(text));
    return std::ceil(float(label.sizeThatFits(QSizeF(width, std::numeric_limits<qreal>::max())).height()));
}

// Has to be long enough to need more lines at 200 points than at 320, because one test compares
// the two heights.
const QString longText = QStringLiteral("车胎补得很快，师傅手艺好，价格也公道，下次还来。店里还送了一瓶水，"
                                        "等候区有空调，周末人有点多，建议提前电话预约。");

class UserContentCellViewsTest : public forumtest::ForumCellsTest
{
protected:
    // A view of the given kind at 320 wide, its own height, laid out.
    template <typename View>
    View *placed(View *view, qreal top = 0)
    {
        // The order matters: the frame takes its height from sizeThatFits, so content that changes
        // the height must be set before this call. The closing layout pass makes the subviews'
        // frames readable straight away. Content set afterwards needs a new layout pass before
        // frames are read.
        view->setParent(root);
        view->setFrame(QRectF(QPointF(0, top), view->sizeThatFits(QSizeF(320, 0))));
        view->show();
        view->layoutIfNeeded();
        return view;
    }
};

// One row of the table below: how to build the line, and the avatar side and rating line that its
// expected height is worked out from.
struct UserLineCase
{
    const char *kind;
    // A factory rather than a view, so each case builds its line only when its turn comes and the
    // concrete subclass stays hidden behind the base pointer.
    std::function<UserInfoCellView *()> make;
    qreal avatarSide;
    bool ratingLine = false;
};

TEST_F(UserContentCellViewsTest, UserLinesTakeTheAvatarOrTheNameHeightAndStartTheNameAfterTheColumn)
{
    const qreal nameHeight = lineHeight(pf::Font::boldSystem(14));
    const UserLineCase cases[] = {
        {"user line", [] { return new UserInfoCellView; }, 50},
        {"timestamp line", [] { return new TimestampUserInfoCellView; }, 31},
        {"review line", [] { return new ProductReviewUserInfoCellView; }, 31, true},
        {"no avatar", [] {
             // A side of 0 stands for no avatar: the image view is then hidden and the 8-point gap
             // goes with it.
             auto *line = new UserInfoCellView;
             line->setDefaultImageViewDimension(0);
             return line;
         }, 0},
    };
    for (const UserLineCase &c : cases) {
        UserInfoCellView *line = c.make();
        // Set before placing, since the measured height depends on the name once the avatar is
        // smaller than the text.
        line->setName(QStringLiteral("溪畔阿明"));
        placed(line);
        // The rating line under the name never overlaps it, whatever the avatar's side.
        const qreal texts = c.ratingLine ? nameHeight + lineHeight(pf::Font::system(12), QStringLiteral("评分 ")) : nameHeight;
        // The taller of avatar and texts wins. With a name 20 high, the 50-point avatar gives 50,
        // and the line without an avatar gives 20.
        const qreal height = std::max(c.avatarSide, texts);
        EXPECT_EQ(line->sizeThatFits(QSizeF(320, 0)), QSizeF(320, height)) << c.kind;
        EXPECT_EQ(line->sizeThatFits(QSizeF(0, 0)).width(), 320) << c.kind << ": 0 asks for the screen's width";
        // The gap of 8 exists only beside an avatar: a side of 50 starts the name at 58 and leaves
        // 262 points, 31 starts it at 39 and leaves 281, and 0 leaves the full 320.
        const qreal column = c.avatarSide > 0 ? c.avatarSide + 8 : 0;
        EXPECT_EQ(line->textsRect(), QRectF(column, 0, 320 - column, height)) << c.kind;
        EXPECT_EQ(line->textLabel()->frame().x(), column) << c.kind;
        EXPECT_EQ(line->imageView()->isHidden(), c.avatarSide <= 0) << c.kind;
        if (c.avatarSide > 0) {
            // Centred vertically on a whole point. If the two text lines of the review line come
            // to 36, the 31-point avatar sits at round(2.5) = 3.
            EXPECT_EQ(line->imageView()->frame(), QRectF(0, std::round((height - c.avatarSide) / 2), c.avatarSide, c.avatarSide))
                << c.kind;
            // Half the side as radius makes the square a circle: 25 for the 50-point avatar, 15.5
            // for the 31-point one.
            EXPECT_EQ(line->imageView()->cornerRadius(), c.avatarSide / 2) << c.kind;
        }
        delete line;
    }

    auto *longName = placed(new UserInfoCellView);
    // The name arrives after placing here, so the layout pass on the next line has to run before
    // the label's frame is read. The texts' width it is cut to is 320 - 58 = 262.
    longName->setName(QStringLiteral("云溪县城关镇自行车修理铺老板娘的表弟阿明同学和他的朋友们"));
    longName->layoutIfNeeded();
    EXPECT_EQ(longName->textLabel()->frame().width(), longName->textsRect().width()) << "cut to the texts' width";
    EXPECT_EQ(longName->textLabel()->frame().height(), nameHeight) << "on one line";

    // Only measured, never placed. With neither avatar nor name there is nothing to take the
    // maximum of, and the height must be 0 rather than one blank text line.
    UserInfoCellView empty;
    empty.setDefaultImageViewDimension(0);
    EXPECT_EQ(empty.sizeThatFits(QSizeF(320, 0)), QSizeF(320, 0)) << "an empty line without avatar takes no room";
}

// The texts' area is split at 70 percent. Beside a 31-point avatar it runs from 39 to 320, so the
// name may be at most 196.7 wide and the time may not start before 235.7. The long names would run
// into the time without that limit.
TEST_F(UserContentCellViewsTest, TimestampLinesKeepTheNameWithinSeventyPercentAndTheTimeAtTheRight)
{
    struct Case
    {
        const char *name;
        bool review;
        QString userName;
    };
    const Case cases[] = {
        {"short name", false, QStringLiteral("阿明")},
        {"long name", false, QStringLiteral("云溪县城关镇自行车修理铺老板娘的表弟阿明同学")},
        {"review, long name", true, QStringLiteral("云溪县城关镇自行车修理铺老板娘的表弟阿明同学")},
    };
    for (const Case &c : cases) {
        TimestampUserInfoCellView *line = c.review ? new ProductReviewUserInfoCellView : new TimestampUserInfoCellView;
        line->setName(c.userName);
        line->setDate(QDateTime::fromSecsSinceEpoch(1717200000));
        // The rate exists only on the review line, hence the cast; the flag that chose the class
        // above guarantees that it is valid.
        if (c.review)
            static_cast<ProductReviewUserInfoCellView *>(line)->setRate(4);
        placed(line);
        const QRectF texts = line->textsRect();
        const QRectF name = line->textLabel()->frame();
        const QRectF time = line->detailTextLabel()->frame();
        EXPECT_EQ(name.x(), texts.x()) << c.name;
        EXPECT_LE(name.width(), texts.width() * 0.7) << c.name;
        EXPECT_EQ(time.right(), texts.right()) << c.name;
        EXPECT_GE(time.x(), texts.x() + texts.width() * 0.7) << c.name;
        // The expected text comes from the same helper and the same seconds, so this checks that
        // the date reaches the label unchanged, not how the interval is worded.
        EXPECT_EQ(line->detailTextLabel()->text(), UtilHelper::getArticleIntervalString(1717200000)) << c.name;
        if (c.review) {
            // The review line splits its height: name and time at the top, rating and stars at the
            // bottom. The plain timestamp line centres its name instead, which the other branch
            // checks.
            auto *review = static_cast<ProductReviewUserInfoCellView *>(line);
            EXPECT_EQ(name.top(), 0) << "name and time along the avatar's top";
            EXPECT_EQ(time.top(), 0);
            const QRectF rating = review->ratingLabel()->frame();
            EXPECT_EQ(review->ratingLabel()->text(), QStringLiteral("评分 "));
            EXPECT_EQ(rating.x(), name.x());
            EXPECT_EQ(rating.bottom(), line->frame().height()) << "the rating along the bottom";
            EXPECT_GE(rating.top(), name.bottom()) << "the rating under the name";
            const QRectF stars = review->starRating()->frame();
            // The stars follow the rating label at a gap of 5 and share its vertical centre. The
            // centres are halves of sums, so they are compared with a tolerance for the last
            // floating-point digits.
            EXPECT_EQ(stars.x(), rating.right() + 5);
            EXPECT_DOUBLE_EQ(stars.center().y(), rating.center().y());
            EXPECT_EQ(review->starRating()->rate(), 4);
            // The stars only display the rate here; a touch must not change it.
            EXPECT_FALSE(review->starRating()->isUserInteractionEnabled());
        } else {
            EXPECT_EQ(name.center().y(), texts.center().y()) << c.name;
        }
        delete line;
    }
}

// Keeps every reported line in order, so a test can tell a missing report from a doubled one. It
// holds plain pointers and owns none of the views.
class AvatarTaps : public UserInfoCellViewDelegate
{
public:
    void cellViewDidClickAvatar(UserInfoCellView *cellView) override { tapped.append(cellView); }
    QList<UserInfoCellView *> tapped;
};

TEST_F(UserContentCellViewsTest, OnlyATapInsideTheCircleIsAnAvatarTap)
{
    // Placed 100 points down, so the line's coordinates and the window's differ and a tap reaches
    // its target only after conversion.
    auto *line = placed(new UserInfoCellView, 100);
    line->setName(QStringLiteral("溪畔阿明"));
    AvatarTaps taps;
    line->setDelegate(&taps);
    // The name was set after placing, so the pending layout has to run before the avatar's and the
    // label's frames are read below.
    pf::LayoutScheduler::flush();
    const QRectF avatar = line->imageView()->frame();
    struct Case
    {
        const char *where;
        QPointF at;
        bool reported;
    };
    const Case cases[] = {
        {"centre of the avatar", avatar.center(), true},
        {"top left corner of its square", avatar.topLeft() + QPointF(2, 2), false},
        {"bottom right corner of its square", avatar.bottomRight() - QPointF(2, 2), false},
        {"the name", line->textLabel()->frame().center(), false},
    };
    for (const Case &c : cases) {
        // Each case counts from zero, otherwise the report of the first tap would fail the ones
        // after it.
        taps.tapped.clear();
        uitest::Finger(window()).tap(line->convertPointTo(c.at, nullptr));
        uitest::settle();
        EXPECT_EQ(taps.tapped.size(), c.reported ? 1 : 0) << c.where;
    }
}

// Text and strip each add their height only when present, and the gap of 7 only when both are. A
// null string and an empty one both count as no text.
TEST_F(UserContentCellViewsTest, ContentBlockHeightsFollowTextAndStrip)
{
    struct Case
    {
        const char *name;
        QString text;
        int images;
        qreal height; // -1: the text's height, then + 7 + 50 with images
    };
    const Case cases[] = {
        {"nothing", QString(), 0, 0},
        {"empty text", QStringLiteral(""), 0, 0},
        {"pictures only", QString(), 3, 50},
        {"text only", longText, 0, -1},
        {"text and pictures", longText, 2, -1},
    };
    for (const Case &c : cases) {
        ContentInfoCellView view;
        view.setContent(c.text);
        QList<JurvanImageSource> images;
        for (int i = 0; i < c.images; ++i)
            images.append(QStringLiteral("review.400.300.0.%1").arg(i));
        view.setImages(images);
        qreal expected = c.height;
        // The negative marker is replaced by the height measured at 320. A text 60 high gives 60
        // alone and 60 + 7 + 50 = 117 with pictures, however many there are.
        if (expected < 0)
            expected = contentTextHeight(c.text, 320) + (c.images > 0 ? 7 + 50 : 0);
        EXPECT_EQ(view.sizeThatFits(QSizeF(320, 0)), QSizeF(320, expected)) << c.name;
        EXPECT_EQ(view.hasText(), !c.text.isEmpty()) << c.name;
        // hasData speaks of the pictures alone: a block with text and no pictures still answers
        // false.
        EXPECT_EQ(view.hasData(), c.images > 0) << c.name;
    }
    ContentInfoCellView narrow;
    narrow.setContent(longText);
    // The width asked for decides the wrapping here, unlike in the container, which measures on
    // the screen's width. The next line makes sure the two widths really give different heights.
    EXPECT_EQ(narrow.sizeThatFits(QSizeF(200, 0)).height(), contentTextHeight(longText, 200));
    EXPECT_GT(contentTextHeight(longText, 200), contentTextHeight(longText, 320));
}

TEST_F(UserContentCellViewsTest, TheStripSitsOnTheBottomEdgeAndTakesTouchesOnlyWhenShown)
{
    auto *view = new ContentInfoCellView;
    view->setContent(longText);
    view->setImages({QStringLiteral("review.400.300.0.1"), QStringLiteral("review.400.300.0.2")});
    placed(view, 80);
    const QRectF strip = view->collectionView()->frame();
    EXPECT_EQ(strip, QRectF(0, view->frame().height() - 50, 320, 50));
    EXPECT_EQ(view->textLabel()->frame().topLeft(), QPointF(0, 0));
    // An upper limit rather than equality, so the label may end above the gap as long as it never
    // reaches into it.
    EXPECT_LE(view->textLabel()->frame().bottom() + 7, strip.top());
    EXPECT_FALSE(view->collectionView()->isHidden());
    EXPECT_TRUE(view->collectionView()->isUserInteractionEnabled());
    // The strip needs its own layout pass before it is asked for item frames. The second square
    // then starts at 50 + 5 = 55.
    view->collectionView()->layoutIfNeeded();
    EXPECT_EQ(view->collectionView()->frameForItemAtIndexPath(pf::IndexPath(0, 1)).x(), 55) << "50-point squares 5 apart";

    // Goes from shown to empty and back on one view, since a strip that is hidden but still takes
    // touches, or shown again without them, would go unnoticed if only the first state were
    // checked.
    view->setImages({});
    EXPECT_TRUE(view->collectionView()->isHidden());
    EXPECT_FALSE(view->collectionView()->isUserInteractionEnabled());
    view->setImages({QStringLiteral("review.400.300.0.3")});
    EXPECT_FALSE(view->collectionView()->isHidden());
    EXPECT_TRUE(view->collectionView()->isUserInteractionEnabled());
}

TEST_F(UserContentCellViewsTest, AttributedContentKeepsItsOwnAttributesAndGainsTheLineSpacing)
{
    ContentInfoCellView view;
    AttributedText text(QStringLiteral("回复 阿明: 谢谢"), {});
    // Colours the first two characters only. They must still be red after the block has added its
    // paragraph style to the text.
    text.addAttribute(AttributedText::ForegroundColorAttribute, QColor(Qt::red), 0, 2);
    view.setAttributedContent(text);
    const AttributedText &shown = view.textLabel()->attributedText();
    EXPECT_EQ(shown.attributeAt(AttributedText::ForegroundColorAttribute, 0).value<QColor>(), QColor(Qt::red));
    // The first and the last character are both looked at, so a spacing applied to only the start
    // of the text would fail.
    for (qsizetype at : {qsizetype(0), shown.length() - 1})
        EXPECT_EQ(shown.attributeAt(AttributedText::ParagraphStyleAttribute, at).value<ParagraphStyle>().lineSpacing, 5);
    EXPECT_TRUE(ContentInfoCellView::attributedTextWithContent(QString()).string().isEmpty());
}

// Notes who sent each event along with the event, since the container has to report itself and not
// the inner view that was touched.
class ContainerEvents : public UserContentContainerCellViewDelegate
{
public:
    void cellViewDidClickAvatar(UserContentContainerCellView *cellView) override { avatars.append(cellView); }
    void cellViewDidSelectImage(UserContentContainerCellView *cellView, const JurvanImageSource &image,
                                quint64 index) override
    {
        // std::get throws if the source holds anything but a string id, so this recorder suits
        // only tests that set their pictures by id.
        pictures.append({cellView, std::get<QString>(image), index});
    }
    struct Picture
    {
        UserContentContainerCellView *from;
        QString id;
        quint64 index;
    };
    QList<UserContentContainerCellView *> avatars;
    QList<Picture> pictures;
};

TEST_F(UserContentCellViewsTest, TheContainerStacksItsPartsOnTheScreensWidth)
{
    struct Case
    {
        const char *name;
        QString text;
        int images;
    };
    const Case cases[] = {
        {"user only", QStringLiteral(""), 0},
        {"text", longText, 0},
        {"text and pictures", longText, 3},
    };
    // The container keeps 10 points free on each side, so its text wraps at 300 and not at 320;
    // the expected text height has to be measured at that width.
    const qreal inner = 320 - 20;
    for (const Case &c : cases) {
        auto *view = new UserContentContainerCellView;
        view->setName(QStringLiteral("溪畔阿明"));
        view->setContent(c.text);
        QList<JurvanImageSource> images;
        for (int i = 0; i < c.images; ++i)
            images.append(QStringLiteral("review.400.300.0.%1").arg(i));
        view->setImages(images);
        const qreal content = c.text.isEmpty() ? 0 : contentTextHeight(c.text, inner) + (c.images ? 7 + 50 : 0);
        // The gap of 8 is counted only when there is content. The user alone gives 10 + 50 + 10 =
        // 70, and a content height of 100 gives 10 + 50 + 8 + 100 + 10 = 178.
        const qreal expected = 10 + 50 + (content > 0 ? 8 + content : 0) + 10;
        EXPECT_EQ(view->sizeThatFits(QSizeF(100, 0)), QSizeF(320, expected)) << c.name << ": any width asked";
        placed(view);
        EXPECT_EQ(view->userInfoCellView()->frame(), QRectF(10, 10, inner, 50)) << c.name;
        // The content block keeps its place at 68 even when it is empty; only its height drops to
        // 0.
        EXPECT_EQ(view->contentInfoCellView()->frame(), QRectF(10, 10 + 50 + 8, inner, content)) << c.name;
        delete view;
    }
}

TEST_F(UserContentCellViewsTest, TheContainerPassesAvatarAndPictureTapsOnWithItself)
{
    auto *view = new UserContentContainerCellView;
    view->setName(QStringLiteral("溪畔阿明"));
    view->setContent(longText);
    view->setImages({QStringLiteral("review.400.300.0.1"), QStringLiteral("review.400.300.0.2")});
    placed(view, 70);
    ContainerEvents events;
    view->setDelegate(&events);
    // Runs the layouts still pending, so the frames used to aim the taps are final.
    pf::LayoutScheduler::flush();

    UserInfoCellView *line = view->userInfoCellView();
    uitest::Finger(window()).tap(line->imageView()->convertPointTo(line->imageView()->bounds().center(), nullptr));
    uitest::settle();
    // Fatal on purpose: first() on an empty list is undefined, so the test has to stop here if no
    // tap was reported.
    ASSERT_EQ(events.avatars.size(), 1);
    EXPECT_EQ(events.avatars.first(), view);

    pf::CollectionView *strip = view->contentInfoCellView()->collectionView();
    strip->layoutIfNeeded();
    const QRectF second = strip->frameForItemAtIndexPath(pf::IndexPath(0, 1));
    // Item frames are in the strip's content coordinates. Taking off the scroll offset turns them
    // into the strip's own, which are then converted to the window's.
    uitest::Finger(window()).tap(strip->convertPointTo(second.center() - strip->contentOffset(), nullptr));
    uitest::settle();
    ASSERT_EQ(events.pictures.size(), 1);
    EXPECT_EQ(events.pictures.first().from, view);
    EXPECT_EQ(events.pictures.first().id, QStringLiteral("review.400.300.0.2"));
    EXPECT_EQ(events.pictures.first().index, 1u);
}

// The line measures itself on 320 points whatever width is asked for. A missing date has to show
// the same text as second 0 and keep the same height.
TEST_F(UserContentCellViewsTest, TheReviewTimeLineHasBothTitlesAndMeasuresOnTheScreensWidth)
{
    struct Case
    {
        const char *name;
        QDateTime date;
        double epoch;
    };
    const Case cases[] = {
        {"an hour ago", QDateTime::fromSecsSinceEpoch(1717200000), 1717200000},
        {"no date", QDateTime(), 0},
    };
    for (const Case &c : cases) {
        auto *view = new ProductDateRatingView;
        view->setRate(3.5, c.date);
        // Margins of 10 around two text lines that lie 1 point apart: two lines of 17 would give
        // 10 + 17 + 1 + 17 + 10 = 55.
        const qreal height = 10 + lineHeight(pf::Font::system(12), QStringLiteral("评价时间 ")) + 1 +
                             lineHeight(pf::Font::system(12), QStringLiteral("评分 ")) + 10;
        EXPECT_EQ(view->sizeThatFits(QSizeF(120, 0)), QSizeF(320, height)) << c.name;
        placed(view);
        EXPECT_EQ(view->textLabel()->text(), QStringLiteral("评价时间 "));
        EXPECT_EQ(view->detailTextLabel()->text(), UtilHelper::getArticleIntervalString(c.epoch)) << c.name;
        EXPECT_EQ(view->textLabel()->frame().topLeft(), QPointF(10, 10));
        // The time starts exactly where the title's label ends; the space between them is the one
        // that closes the title.
        EXPECT_EQ(view->detailTextLabel()->frame().topLeft(), QPointF(view->textLabel()->frame().right(), 10));
        const QRectF rating = view->ratingLabel()->frame();
        EXPECT_EQ(view->ratingLabel()->text(), QStringLiteral("评分 "));
        EXPECT_EQ(rating.x(), 10);
        EXPECT_EQ(rating.bottom(), height - 10);
        const QRectF stars = view->starRating()->frame();
        EXPECT_EQ(stars.x(), rating.right());
        // Centred on the rating label by whole points and then raised by one. With a label 17 high
        // and stars 12 high that is round(2.5) - 1 = 2 below the label's top.
        EXPECT_EQ(stars.top(), rating.top() + std::round((rating.height() - stars.height()) / 2) - 1);
        EXPECT_EQ(view->starRating()->rate(), 3.5);
        EXPECT_FALSE(view->starRating()->isEditable());
        delete view;
    }
}

} // namespace
