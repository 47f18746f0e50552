/*
 * Tests the card flow of the feeds from the bottom up: the layout a picture gets, the composing of
 * articles into pages, the single card, and the controller that shows the pages. Layout numbers
 * tie these together: FeedHelper derives them from a picture, the manager gives them to articles
 * and keeps idle cards by them, and the card arranges its texts accordingly. The controller is
 * driven through the calls a feed screen makes, with a stub as its delegate, and the last test
 * runs the real feed screen against the local server. Page heights depend on the simulated screen
 * model, which is shared by the whole program.
 */
#include "ViewControllers/Feed/FeedTestSupport.h"

#include "Core/Model/Support/CodingList.h"
#include "Core/API/Feeds/FeedArchive.h"
#include "Core/Model/JurvanArticle.h"
#include "Core/Model/JurvanClip.h"
#include "Platform/Foundation/ArchiveWriteQueue.h"
#include "Platform/Foundation/Error.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/UI/AnimationDriver.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/Screen.h"
#include "UICommon/Images/JurvanImageView.h"
#include "UICommon/Status/JurvanCardLoadingView.h"
#include "ViewControllers/BaseViewController/JurvanNavigationController.h"
#include "ViewControllers/Feed/CardFlowViewController.h"
#include "ViewControllers/Feed/FeedDeviceCopy.h"
#include "ViewControllers/Feed/FeedHelper.h"
#include "ViewControllers/Feed/FeedListViewDelegate.h"
#include "ViewControllers/Feed/FeedsViewController.h"
#include "ViewControllers/Feed/JVFeedsSlideView.h"
#include "ViewControllers/Feed/JVNavigationBarViewController.h"
#include "ViewControllers/Feed/JVSDFeedCellView.h"
#include "ViewControllers/Shared/FeedCommon/FeedReply.h"
#include "UICommon/Articles/JVSDLikeStatusView.h"
#include "ViewControllers/Feed/JVSDFeedView.h"
#include "ViewControllers/Feed/JVSDFeedsManager.h"

#include <QJsonArray>

#include <cmath>

namespace {

using namespace feedtest;
using ArticleList = FeedsViewControllerDelegate::ArticleList;
using Page = JVSDFeedsManager::Page;

// The sort of picture an article has, which decides the layout of its card.
enum Kind { Text, Video, TallPicture, WidePicture, SmallPicture };

// Makes an article from a dictionary like those the server sends. imgRatio is width by height, so
// 640x960 gives 0.667 and 640x480 gives 1.333. The small picture differs by its width of 280,
// below the 320 points of a card.
std::shared_ptr<JurvanArticle> makeArticle(Kind kind, int id)
{
    QJsonObject dictionary{{"id", id}, {"itemId", id}, {"title", QStringLiteral("云溪第%1条").arg(id)},
                           {"abstract", QStringLiteral("县里有关部门介绍了近期安排。")}};
    switch (kind) {
    case Text:
        break;
    case Video:
        dictionary.insert("imageId", "portal.640.360.0.1");
        dictionary.insert("videos", QJsonArray{QJsonObject{{"image", "portal.640.360.0.2"}, {"mp4", "v.mp4"}}});
        break;
    case TallPicture:
        dictionary.insert("imageId", "portal.640.960.0.3");
        dictionary.insert("imgDim", "640x960");
        dictionary.insert("imgRatio", "0.667");
        break;
    case WidePicture:
        dictionary.insert("imageId", "portal.640.480.0.4");
        dictionary.insert("imgDim", "640x480");
        dictionary.insert("imgRatio", "1.333");
        break;
    case SmallPicture:
        dictionary.insert("imageId", "portal.280.400.0.5");
        dictionary.insert("imgDim", "280x400");
        dictionary.insert("imgRatio", "0.7");
        break;
    }
    return JurvanArticle::fromDictionary(dictionary);
}

// Numbers the articles on from firstId, so a page that is appended can avoid the ids already in
// use: firstId 11 with three kinds gives 11, 12 and 13.
ArticleList articles(std::initializer_list<Kind> kinds, int firstId = 1)
{
    ArticleList list;
    for (Kind kind : kinds)
        list.append(makeArticle(kind, firstId + int(list.size())));
    return list;
}

// A page the manager counts but cannot give appears as the impossible index -1, so a comparison
// fails visibly instead of passing over the gap.
QList<Page> pagesOf(const JVSDFeedsManager &manager)
{
    QList<Page> pages;
    for (quint64 i = 0; i < manager.numberOfPage(); ++i)
        pages.append(manager.pageAt(qsizetype(i)).value_or(Page{-1}));
    return pages;
}

// Stands in for the feed screen as the controller's delegate. It supplies the column and the
// source type, which together lead to the device copy, and counts the requests for more; the other
// calls are ignored.
class Screen : public FeedListViewDelegate
{
public:
    std::shared_ptr<JurvanClip> clipValue;
    int sourceTypeValue = FeedsViewController::ColumnFeed;
    int loadMore = 0;

    void didSelectArticle(const std::shared_ptr<JurvanArticle> &) override {}
    void willRefreshData() override {}
    void willLoadMore() override { ++loadMore; }
    QString clipId() const override { return clipValue ? clipValue->clipId : QString(); }
    pf::View *parentControllerView() override { return nullptr; }
    void viewControllerWillBeginEdit(pf::ViewController *) override {}
    void viewControllerWillCancelSearch(pf::ViewController *) override {}
    std::shared_ptr<JurvanClip> clip() const override { return clipValue; }
    int sourceType() const override { return sourceTypeValue; }
};

class CardFlowTest : public FeedScreenTest
{
protected:
    // The screen model is global, so a test that changed it must not leave its page heights to the
    // next one.
    ~CardFlowTest() override { pf::Screen::main().setModel(pf::Screen::Model::FourInch); }
    static QVariantMap page(const ArticleList &list) { return {{FeedReply::DataKey, FeedReply::dataValue(list)}}; }
    // A reply with an error and no DataKey, as after a connection that could not be made.
    static QVariantMap failure()
    {
        return {{FeedReply::ErrorKey, QVariant::fromValue(pf::Error(QStringLiteral("WelmURLErrorDomain"), -1004))}};
    }
    // The delegate is set before the controller is shown, so that it is there when the view loads.
    CardFlowViewController *showCards()
    {
        auto *cards = new CardFlowViewController;
        cards->setDelegate(&screen);
        showRoot(cards);
        uitest::settle();
        return cards;
    }

    Screen screen;
};

// The tall screen (320 x 568 points at scale 2) has taller pages than any other.
TEST_F(CardFlowTest, CardHeightsFollowTheScreen)
{
    struct Case {
        pf::Screen::Model model;
        double small;
        double page;
    };
    // Four small cards fill a page: 4 x 122 = 488 and 4 x 100 = 400. The layouts 0 and 7 lie
    // outside the known ones and have no height.
    for (const Case &c : {Case{pf::Screen::Model::FourInch, 122, 488}, Case{pf::Screen::Model::FourPointSevenInch, 100, 400}}) {
        pf::Screen::main().setModel(c.model);
        EXPECT_EQ(JVSDFeedCellView::heightForCellLayout(0), 0);
        EXPECT_EQ(JVSDFeedCellView::heightForCellLayout(7), 0);
        EXPECT_EQ(JVSDFeedCellView::heightForCellLayout(3), c.small);
        EXPECT_EQ(JVSDFeedCellView::heightForCellLayout(5), c.page);
    }
}

// The card a title picture asks for, and its size on the card, on both screens.
TEST_F(CardFlowTest, CardLayoutOfAPicture)
{
    struct Case {
        QSizeF pixels;
        double ratio;
        int layout;
    };
    // The ratio given, not the pixel size, sets the height on a card 320 wide: 400 x 300 with
    // 1.333 is 240 points high and gets layout 5, with 0.5 it is 640 points and gets the full
    // page, 4. A ratio of 4 leaves 80 points and the small card 3. No picture, a very flat one and
    // one of 280 pixels' width all end as the text card 2.
    const Case cases[] = {{QSizeF(), 0, 2},           {QSizeF(1000, 200), 5, 2},    {QSizeF(280, 400), 0.7, 2},
                          {QSizeF(400, 300), 1.333, 5}, {QSizeF(400, 300), 0.5, 4}, {QSizeF(640, 480), 4, 3}};
    for (pf::Screen::Model model : {pf::Screen::Model::FourInch, pf::Screen::Model::FourPointSevenInch}) {
        pf::Screen::main().setModel(model);
        for (const Case &c : cases)
            EXPECT_EQ(FeedHelper::applyLayoutWith(c.pixels, c.ratio), c.layout) << c.pixels.width() << "x" << c.pixels.height();
    }
    // 320 / 0.75 = 426.7 points: a full page on the smaller page only.
    EXPECT_EQ(FeedHelper::applyLayoutWith(QSizeF(640, 700), 0.75), 4);
    pf::Screen::main().setModel(pf::Screen::Model::FourInch);
    EXPECT_EQ(FeedHelper::applyLayoutWith(QSizeF(640, 700), 0.75), 5);
    // At ratio 0.8 the picture would be 320 / 0.8 = 400 high, but layout 5 keeps room for its
    // texts and stops at three quarters of the page: 366 of 488, and 300 of 400 below. Layout 4
    // takes the full 400, and layout 3 has a fixed square of 62.
    EXPECT_EQ(FeedHelper::scaleImageSize(QSizeF(), 0.8, 5), QSizeF(320, 366));
    EXPECT_EQ(FeedHelper::scaleImageSize(QSizeF(), 0.8, 3), QSizeF(62, 62));
    pf::Screen::main().setModel(pf::Screen::Model::FourPointSevenInch);
    EXPECT_EQ(FeedHelper::scaleImageSize(QSizeF(), 0.8, 5), QSizeF(320, 300));
    EXPECT_EQ(FeedHelper::scaleImageSize(QSizeF(), 0.8, 4), QSizeF(320, 400));
}

TEST_F(CardFlowTest, LongAbstractsAreCutAt99Characters)
{
    // The limit itself passes unchanged; the hundredth character is dropped and the ellipsis takes
    // its place.
    const QString ninetyNine(99, QChar(0x4E91));
    EXPECT_EQ(JVSDFeedCellView::shownAbstract(ninetyNine), ninetyNine);
    EXPECT_EQ(JVSDFeedCellView::shownAbstract(ninetyNine + QChar(0x6EAA)), ninetyNine + QStringLiteral("…"));
}

// How each mode composes pages, and the layouts and marks it gives.
TEST_F(CardFlowTest, PagesByMode)
{
    // No mode is set for the first part, and each article then gets a page of its own. A text and
    // a picture too small to use both get layout 6, and the mark is 6 just for those.
    JVSDFeedsManager manager;
    manager.reloadDataWithSource(articles({Text, Video, TallPicture, SmallPicture}));
    EXPECT_EQ(pagesOf(manager), (QList<Page>{{0}, {1}, {2}, {3}}));
    EXPECT_EQ(manager.cellLayoutForArticleAt(0), 6);
    EXPECT_EQ(manager.cellLayoutForArticleAt(1), 5);
    EXPECT_EQ(manager.cellLayoutForArticleAt(2), 4);
    EXPECT_EQ(manager.cellLayoutForArticleAt(3), 6);
    EXPECT_EQ(manager.markAt(0), 6);
    EXPECT_EQ(manager.markAt(1), 0);
    EXPECT_EQ(manager.markAt(2), 0);
    EXPECT_EQ(manager.markAt(3), 6);

    struct Case {
        int mode;
        std::initializer_list<Kind> kinds;
        QList<Page> pages;
    };
    // Mode 1 fills pages of four in order and leaves the rest on a short page. Mode 2 lets later
    // texts overtake a picture if that fills a page, so 0, 2, 3 and 4 come before 1. With two
    // texts no page can be filled, and the articles stay single and in order.
    const Case cases[] = {
        {1, {Text, Text, Text, Text, Text, Text}, {{0, 1, 2, 3}, {4, 5}}},
        {2, {Text, WidePicture, Text, Text, Text}, {{0, 2, 3, 4}, {1}}},
        {2, {Text, WidePicture, Text}, {{0}, {1}, {2}}},
    };
    for (const Case &c : cases) {
        manager.setMode(c.mode);
        manager.reloadDataWithSource(articles(c.kinds));
        EXPECT_EQ(pagesOf(manager), c.pages) << c.mode;
    }
    // The manager still holds the last case here, whose articles 0 and 2 are texts alone on their
    // pages.
    EXPECT_EQ(manager.markAt(0), 6);
    EXPECT_EQ(manager.markAt(2), 6);
}

// Appending takes up the last page again, since new articles may join it; an empty or missing list
// must change nothing.
TEST_F(CardFlowTest, AppendingComposesOnlyTheLastPageAgain)
{
    JVSDFeedsManager manager;
    ArticleList ten;
    // Even positions get a picture and odd ones a text, so the tenth article, at index 9, is a
    // text. Its page is the one composed again by the append, and its mark has to come out as 6
    // once more.
    for (int i = 0; i < 10; ++i)
        ten.append(makeArticle(i % 2 ? Text : WidePicture, i + 1));
    manager.reloadDataWithSource(ten);
    ASSERT_EQ(manager.numberOfPage(), 10u);
    manager.appendSource(articles({Text, TallPicture, Text}, 11));
    EXPECT_EQ(manager.numberOfPage(), 13u);
    EXPECT_EQ(manager.markAt(9), 6);
    manager.appendSource(ArticleList());
    manager.appendSource(std::nullopt);
    EXPECT_EQ(manager.numberOfPage(), 13u);
}

// A tap on a video's picture plays it; anywhere else it opens the article.
TEST_F(CardFlowTest, ATapOpensOrPlays)
{
    QStringList posted;
    QObject owner;
    JVSDFeedsManager manager;
    for (const QString &name : {JVSDFeedsManager::DidSelectArticleNotification, JVSDFeedsManager::DidClickMoviePlayNotification}) {
        pf::NotificationCenter::defaultCenter().addObserver(&owner, name, [&posted, &manager, name](const pf::Notification &posting) {
            // The notification center serves the whole program, so postings of other managers are
            // filtered out.
            if (JVSDFeedsManager::isSenderOf(posting, &manager))
                posted.append(name);
        });
    }
    manager.reloadDataWithSource(articles({Video, WidePicture}));
    for (quint64 index : {0u, 1u}) {
        // Without a page to reuse the manager makes a new one, which belongs to the caller and is
        // deleted at the end of the pass.
        auto *page = qobject_cast<JVSDFeedView *>(manager.loadFeedViewAtIndex(index, nullptr));
        ASSERT_TRUE(page);
        // The first point lies on the picture, the second among the texts near the foot of the
        // page. The video yields play and then select, the picture article select twice, which is
        // the order expected below.
        page->didTapAt(QPointF(160, 100));
        page->didTapAt(QPointF(160, 470));
        delete page;
    }
    EXPECT_EQ(posted, (QStringList{JVSDFeedsManager::DidClickMoviePlayNotification, JVSDFeedsManager::DidSelectArticleNotification,
                                   JVSDFeedsManager::DidSelectArticleNotification, JVSDFeedsManager::DidSelectArticleNotification}));
}

// Cards go back to the idle set of their layout and come out ready for another article.
TEST_F(CardFlowTest, CardsAreReusedByLayout)
{
    JVSDFeedsManager manager;
    // The video and the wide picture share layout 5, while the text needs another card.
    manager.reloadDataWithSource(articles({Video, WidePicture, Text}));
    auto *page = qobject_cast<JVSDFeedView *>(manager.loadFeedViewAtIndex(0, nullptr));
    auto *videoCard = qobject_cast<JVSDFeedCellView *>(page->subviews().value(0));
    ASSERT_TRUE(videoCard);
    EXPECT_TRUE(videoCard->viewWithTag(JVSDFeedCellView::kPlayMarkTag));
    // Passing the old page has it filled again and returned. Its card goes back to the idle set
    // first, which is why the same one can be taken out for the second article.
    EXPECT_EQ(manager.loadFeedViewAtIndex(1, page), page);
    EXPECT_EQ(page->subviews().value(0), videoCard) << "a card of the same layout is taken back";
    // The play mark belongs to the video and must not survive on the card of a plain picture.
    EXPECT_FALSE(videoCard->viewWithTag(JVSDFeedCellView::kPlayMarkTag));
    // The text cannot use the wide card, so that one stays behind as the single idle card until
    // memory is reduced.
    manager.loadFeedViewAtIndex(2, page);
    EXPECT_EQ(manager.idleCardCount(), 1);
    manager.reduceMemoryUsage();
    EXPECT_EQ(manager.idleCardCount(), 0);
    delete page;
}

// Position 0 is the first card of a page, 1 one in the middle, 2 the last and 3 a card that stands
// alone.
TEST_F(CardFlowTest, SeparatorsBetweenCards)
{
    JVSDFeedCellView card(QRectF(0, 0, 320, 122));
    struct Case {
        int position;
        bool top;
        bool bottom;
    };
    // One card goes through all positions and ends where it began, so separators set earlier also
    // have to be removed again.
    for (const Case &c : {Case{3, false, false}, Case{0, false, true}, Case{1, true, true}, Case{2, true, false}, Case{3, false, false}}) {
        card.setPosition(c.position);
        EXPECT_EQ(card.separatorTop() != nullptr, c.top) << c.position;
        EXPECT_EQ(card.separatorBottom() != nullptr, c.bottom) << c.position;
    }
    card.setPosition(1);
    EXPECT_EQ(card.separatorTop()->backgroundColor(), QColor(Qt::white));
    // Half a point, one pixel at scale 2, along the lower edge: 122 - 0.5 = 121.5.
    EXPECT_EQ(card.separatorBottom()->frame(), QRectF(0, 121.5, 320, 0.5));
}

// A full-picture card shows an editor's note with its bar and a smaller title, and no abstract
// without one; a reused card shows the next article's abstract.
TEST_F(CardFlowTest, FullPictureCardsShowOnlyANote)
{
    JVSDFeedCellView card(QRectF(0, 0, 320, 488));
    card.setCellLayout(4, QSizeF(640, 960), 0.667);
    // The note is set before the texts, because setTitleImage() arranges the card and has to know
    // by then whether a note takes the abstract's place.
    card.setNoteInfo(QString(), QStringLiteral("编辑按：值得一看"));
    card.setTitleImage(QStringLiteral("portal.640.960.0.3"), QStringLiteral("标题"), QStringLiteral("摘要"),
                       QStringLiteral("云溪日报"), QString(), QStringLiteral("3"));
    EXPECT_FALSE(card.abstractLabel()->isHidden());
    EXPECT_EQ(card.abstractLabel()->text(), QStringLiteral("编辑按：值得一看"));
    EXPECT_FALSE(card.introLine()->isHidden());
    // The bar ends 12 to the left of the note and is 10 higher than it.
    EXPECT_EQ(card.introLine()->frame().right(), card.abstractLabel()->frame().x() - 12);
    EXPECT_EQ(card.introLine()->frame().height(), card.abstractLabel()->frame().height() + 10);
    EXPECT_EQ(card.titleLabel()->font(), pf::Font::system(20));
    EXPECT_EQ(card.containerView()->frame().bottom(), 488 - 10) << "the texts end 10 above the picture's edge";

    // Reuse has to clear the note. Were it left over, the second article would show it although it
    // has none of its own.
    card.prepareForReuse();
    card.setCellLayout(4, QSizeF(640, 960), 0.667);
    card.setTitleImage(QString(), QStringLiteral("标题"), QStringLiteral("摘要"), QString(), QString(), QString());
    EXPECT_TRUE(card.abstractLabel()->isHidden());

    // Layout 5 is the contrast: it shows the plain abstract without a note, and then has no bar.
    JVSDFeedCellView wide(QRectF(0, 0, 320, 488));
    wide.setCellLayout(5, QSizeF(640, 480), 1.333);
    const QString longTitle = QStringLiteral("云溪大桥完成年度检修 周末恢复双向通行");
    wide.setTitleImage(QString(), longTitle, QStringLiteral("摘要"), QString(), QString(), QString());
    // Measured without a limit the title takes one line, so a height above one and a half of these
    // proves that it was wrapped. The width is 320 less 15 on either side, 290.
    const qreal line = wide.titleLabel()->sizeThatFits(QSizeF()).height();
    EXPECT_EQ(wide.titleLabel()->frame().width(), 290);
    EXPECT_GT(wide.titleLabel()->frame().height(), 1.5 * line) << "a long title takes its two lines";
    EXPECT_FALSE(wide.abstractLabel()->isHidden());
    EXPECT_TRUE(wide.introLine()->isHidden());
    EXPECT_EQ(wide.abstractLabel()->text(), QStringLiteral("摘要"));
    EXPECT_LE(wide.containerView()->frame().bottom(), 478);
    EXPECT_GE(wide.containerView()->frame().top(), wide.titleImageView()->frame().bottom());
}

// The like badge stands 15 points from the texts' right edge, 3 below the top of the source line.
TEST_F(CardFlowTest, TheLikeBadgeShowsACountAboveZero)
{
    // A missing count and "0" both hide the badge; any other count is shown as it came.
    for (const QString &count : {QString(), QStringLiteral("0"), QStringLiteral("12"), QStringLiteral("999")}) {
        JVSDFeedCellView card(QRectF(0, 0, 320, 122));
        card.setCellLayout(2, QSizeF(), 0);
        card.setTitleImage(QString(), QStringLiteral("标题"), QString(), QStringLiteral("云溪日报"), QString(), count);
        JVSDLikeStatusView *badge = card.likeStatusView();
        // The badge and the source line have to share the container for their frames to be
        // comparable.
        ASSERT_EQ(badge->superview(), card.containerView());
        const bool shown = !count.isNull() && count != QStringLiteral("0");
        EXPECT_EQ(badge->isHidden(), !shown) << count.toStdString();
        if (!shown)
            continue;
        EXPECT_EQ(badge->likeLabel()->text(), count);
        // The position is rounded to whole points: a badge 31.4 wide would stand at 305 - 31.4 =
        // 273.6, hence 274.
        EXPECT_EQ(badge->frame().x(), std::round(320 - 15 - badge->frame().width()));
        EXPECT_EQ(badge->frame().y(), card.sourceLabel()->frame().y() + 3);
        EXPECT_GT(badge->frame().height(), 0) << "a view draws only inside its bounds";
    }
}

// Texts that would run past the limit move up, and the picture and its mask end above them.
TEST_F(CardFlowTest, AWideCardsTextsStopAtTheLimit)
{
    struct Case {
        pf::Screen::Model model;
        qreal page;
        qreal limit;
    };
    // The limit is 10 above the lower edge of the page on both models.
    for (const Case &c : {Case{pf::Screen::Model::FourInch, 488, 478}, Case{pf::Screen::Model::FourPointSevenInch, 400, 390}}) {
        pf::Screen::main().setModel(c.model);
        JVSDFeedCellView card(QRectF(0, 0, 320, c.page));
        card.setCellLayout(5, QSizeF(640, 800), 0.8);
        // A note of 60 characters and a title of 30 are long enough to run past the limit below a
        // picture of unreduced height, 366 or 300 points.
        card.setNoteInfo(QString(), QString(60, QChar(0x8BB0)));
        card.setTitleImage(QString(), QString(30, QChar(0x6807)), QString(), QStringLiteral("云溪日报"), QString(), QString());
        const QRectF texts = card.containerView()->frame();
        EXPECT_NEAR(texts.bottom(), c.limit, 1) << c.page;
        // The picture begins at the top of the card, so its height is also its lower edge, 10
        // above the texts.
        EXPECT_EQ(card.titleImageView()->frame().height(), texts.top() - 10) << c.page;
        EXPECT_EQ(card.bottomMaskView()->frame().bottom(), card.titleImageView()->frame().bottom()) << c.page;
    }
}

// A feed whose first page came while it was off screen (another tab, a page pushed over it)
// drops the reply and leaves its loading page up: the cards end their cycle there and rest, so
// nothing keeps the GUI thread busy for a page nobody sees, and fly again once it is shown.
TEST_F(CardFlowTest, LoadingCardsOffScreenRestAfterTheirCycleAndGoOnWhenShown)
{
    // With this clock, animation time moves only through advanceBy(). It has to exist before the
    // animation starts.
    uitest::ManualAnimationClock clock;
    pf::View page(QRectF(0, 0, 320, 480));
    auto *loading = new JurvanCardLoadingView(QRectF(130, 100, 60, 83));
    page.addSubview(loading);
    loading->startAnimating();
    // A step lasts StepDuration seconds, converted to milliseconds, and the extra 50 carry the
    // clock safely past its end. Settling in between lets the end of one step start the next.
    for (int step = 0; step < 8; ++step) {
        pf::AnimationDriver::advanceBy(qint64(JurvanCardLoadingView::StepDuration * 1000) + 50);
        uitest::settle();
    }
    EXPECT_FALSE(loading->isCycleRunning()) << "off screen, no new cycle";

    // Showing the page is enough; startAnimating() is not called again, since the cards were
    // resting and not stopped.
    page.show();
    EXPECT_TRUE(loading->isCycleRunning()) << "shown, the cards fly again";
    // Stopping lets the running cycle come to its end, so time has to pass before the cards are at
    // rest.
    loading->stopAnimating();
    for (int step = 0; step < 4; ++step) {
        pf::AnimationDriver::advanceBy(qint64(JurvanCardLoadingView::StepDuration * 1000) + 50);
        uitest::settle();
    }
    EXPECT_FALSE(loading->isCycleRunning());
}

// The screen's calls drive the loading page, the pages and whether the end asks for more.
TEST_F(CardFlowTest, TheControllerFollowsTheScreensCalls)
{
    CardFlowViewController *cards = showCards();
    JVFeedsSlideView *slide = cards->feedsContainer();
    JurvanCardLoadingView &loading = JurvanCardLoadingView::sharedInstance();

    // The loading page counts as one page, and the end of the flow must not ask for more while a
    // refresh is under way. The null sender stands for the feed screen, which these calls do
    // without.
    cards->feedsViewControllerWillRefresh(nullptr);
    EXPECT_FALSE(slide->canLoadMore());
    ASSERT_EQ(cards->feedsManager()->numberOfPage(), 1u);
    EXPECT_TRUE(loading.superview());
    EXPECT_FALSE(loading.isStopped());
    // The failure takes the loading cards away but brings no articles, so there is still nothing
    // to load more of.
    cards->feedsViewControllerDidRefreshData(nullptr, failure());
    EXPECT_FALSE(loading.superview());
    EXPECT_EQ(cards->feedsManager()->numberOfPage(), 1u) << "a failed refresh keeps what showed";
    EXPECT_FALSE(slide->canLoadMore());

    cards->feedsViewControllerDidRefreshData(nullptr, page(articles({Text, WidePicture, TallPicture, Video})));
    EXPECT_TRUE(slide->canLoadMore());
    EXPECT_EQ(slide->numberOfItems(), 4);

    // The request goes on to the delegate, and canLoadMore() turns false until an answer comes, so
    // reaching the end again cannot ask twice.
    cards->willLoadMoreItemsInSlideView(slide);
    EXPECT_EQ(screen.loadMore, 1);
    EXPECT_FALSE(slide->canLoadMore());
    // A failure opens the end again for another try, whereas the empty page further down closes it
    // for good.
    cards->feedsViewControllerDidGetMore(nullptr, failure());
    EXPECT_TRUE(slide->canLoadMore());
    cards->feedsViewControllerDidGetMore(nullptr, page(articles({Text}, 5)));
    EXPECT_EQ(slide->numberOfItems(), 5);
    EXPECT_TRUE(slide->canLoadMore());
    cards->feedsViewControllerDidGetMore(nullptr, page({}));
    EXPECT_FALSE(slide->canLoadMore());
    EXPECT_EQ(slide->numberOfItems(), 5);
}

TEST_F(CardFlowTest, ARemovalRewritesTheCopyAndKeepsThePlace)
{
    // The column is set before the controller is shown, as the path of the device copy depends on
    // it.
    screen.clipValue = column(QStringLiteral("101"));
    CardFlowViewController *cards = showCards();
    const ArticleList shown = articles({Text, WidePicture, Text});
    cards->feedsViewControllerLoadLocalData(nullptr, shown);
    // The last item is current when it is removed, so the flow has to settle on a place that still
    // exists.
    cards->feedsContainer()->scrollToItemAtIndex(2, false);
    cards->feedsViewControllerDidRemoveArticle(nullptr, shown.at(2));
    EXPECT_EQ(cards->feedsContainer()->numberOfItems(), 2);
    // The copy is written in the background, so the queue has to be empty before the file is read.
    pf::ArchiveWriteQueue::waitForDone();
    const auto kept = CodingList::fromVariant<JurvanArticle>(
        FeedArchive::read(FeedDeviceCopy::pathFor(FeedsViewController::ColumnFeed, screen.clipValue)));
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->size(), 2);

    // Articles are found by what they are and not by position: the list held here still has all
    // three, while the flow has two and then one.
    cards->feedsViewControllerDidRemoveArticle(nullptr, shown.at(0));
    cards->feedsViewControllerDidRemoveArticle(nullptr, shown.at(1));
    EXPECT_EQ(cards->feedsContainer()->numberOfItems(), 0);
}

// A card column on the feed screen gets the card flow, filled from the local server.
TEST_F(CardFlowTest, ACardColumnFillsFromTheServer)
{
    auto *feeds = new FeedsViewController;
    feeds->setClip(column(QStringLiteral("112")));
    // Marks the column as having something new, so that the screen goes to the server for it.
    feeds->setClipHasNewData(true);
    auto *container = new JVNavigationBarViewController(feeds);
    feeds->setNavigationBar(container->navigationBar());
    showRoot(new JurvanNavigationController(container));
    // The cast gives null if the screen chose another kind of content for this column, which is
    // the first thing to be proved.
    auto *cards = qobject_cast<CardFlowViewController *>(feeds->contentController()->contentViewController());
    ASSERT_TRUE(cards);
    // The loading page already makes the count 1, so the count alone would not prove that articles
    // came; pageAt(0) has to give a page as well.
    ASSERT_TRUE(waitUntil([cards] { return cards->feedsManager()->numberOfPage() > 0 && cards->feedsManager()->pageAt(0); }));
    EXPECT_FALSE(JurvanCardLoadingView::sharedInstance().superview());
}

} // namespace
