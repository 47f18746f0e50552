/*
 * Runs the forum post view against the sample portal's posts and checks its layout, its body and
 * the messages it sends. showPost puts the view on a screen, sets the article, waits for the body
 * and then sizes the view to its content, as frames are only meaningful after that. A recording
 * delegate keeps the messages as strings in order, and the tap helpers scroll first, because the
 * native body places only the elements near its window. The header view is also tested alone, for
 * its address line and for how it shares out its width.
 */
#include "ViewControllers/ArticleDetail/ArticleTestSupport.h"

#include "Core/Model/JurvanRegion.h"
#include "Core/Model/SimpleGroupProduct.h"
#include "Platform/UI/Controls/ActivityIndicator.h"
#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/ScreenTexts.h"
#include "Platform/UI/UiTestSupport.h"
#include "Platform/UI/ViewController.h"
#include "UICommon/Images/JurvanImageView.h"
#include "UICommon/RichText/RLBAttributedLabel.h"
#include "UIUtils/Text/ParagraphStyle.h"
#include "ViewControllers/Article/ArticleDetail/ArticleHyperLinkView.h"
#include "ViewControllers/Article/ArticleDetail/ArticleNativeBody.h"
#include "ViewControllers/Article/ArticleDetail/ArticleTelLinkView.h"
#include "ViewControllers/Article/ArticleDetail/JVSDQuoteView.h"
#include "ViewControllers/Forum/ForumDetail/ForumArticleActionButton.h"
#include "ViewControllers/Forum/ForumDetail/ForumArticleHeaderView.h"
#include "ViewControllers/Forum/ForumDetail/ForumArticleView.h"
#include "ViewControllers/Forum/ForumDetail/GroupProductCardView.h"

#include <QPointer>

namespace {

// What the post page would hear, in order, as "message argument".
class RecordingDelegate : public ForumArticleViewDelegate
{
public:
    void forumArticleViewDidTapAvatar(ForumArticleView *) override { log << QStringLiteral("avatar"); }
    void forumArticleViewDidTapLikeIcon(ForumArticleView *) override { log << QStringLiteral("like"); }
    void forumArticleViewDidTapShareIcon(ForumArticleView *) override { log << QStringLiteral("share"); }
    void forumArticleViewDidTapCommentIcon(ForumArticleView *) override { log << QStringLiteral("comment"); }
    void forumArticleViewDidTapImageId(ForumArticleView *, const QString &imageId) override
    {
        log << QStringLiteral("image ") + imageId;
    }
    void forumArticleViewDidTapURL(ForumArticleView *, const QString &url) override { log << QStringLiteral("url ") + url; }
    void forumArticleViewDidTapTel(ForumArticleView *, const QString &tel) override { log << QStringLiteral("tel ") + tel; }
    void forumArticleViewDidFinishLoad(ForumArticleView *view) override
    {
        log << QStringLiteral("loaded");
        // Taken at the moment of the message, so a test can tell whether the height was already
        // final when the page was told, rather than corrected later.
        heightWhenLoaded = view->contentSize().height();
    }
    void forumArticleViewDidTapGroupProductView(ForumArticleView *, const QString &productId) override
    {
        log << QStringLiteral("product ") + productId;
    }
    void forumArticleViewDidTapWebLink(ForumArticleView *, const QUrl &url) override
    {
        log << QStringLiteral("link ") + url.toString();
    }

    // Grows over the whole test, "loaded" included; tests that look only at taps clear it first.
    QStringList log;
    qreal heightWhenLoaded = 0;
};

// The body view of the sample portal's forum posts, on a screen of its own at the top of the window.
class ForumArticleViewTest : public articletest::ArticleScreenTest
{
protected:
    // Returns the post with its body shown, the view as tall as its content, and the pictures in
    // place loaded. The waits are EXPECTs, so a timeout is recorded as a failure but the test goes
    // on.
    ForumArticleView *showPost(const QString &articleId)
    {
        auto *screen = new pf::ViewController;
        screen->view()->setBackgroundColor(Qt::white);
        // The height starts at 0 because it is known only once the body has been laid out; the
        // frame is set again below from contentSize.
        view = new ForumArticleView(QRectF(0, kTop, 320, 0), screen->view());
        // Has to come before setArticle, or the "loaded" message could be missed.
        view->setDelegate(&delegate);
        showRoot(screen);
        view->setArticle(fetchArticle(articleId));
        EXPECT_TRUE(waitUntil([this] { return view->isBodyShown(); }));
        view->setFrame(QRectF(QPointF(0, kTop), view->contentSize()));
        EXPECT_TRUE(uitest::waitForRest(&window()));
        // Sizing the view can bring pictures into place, so they are waited for only after the
        // frame is set.
        EXPECT_TRUE(waitUntil([this] { return placedPicturesShown(); }));
        return view;
    }
    bool placedPicturesShown() const
    {
        // Without a native body there are no placed pictures to wait for.
        if (!view->nativeBody())
            return true;
        for (const auto &placed : view->nativeBody()->container()->visibleViews()) {
            const auto *image = qobject_cast<JurvanImageView *>(placed.data());
            // Only pictures with an id count. One without an id has nothing to load, and waiting
            // for it would run into the timeout.
            if (image && !image->imageId().isEmpty() && !image->imageHasDisplayed())
                return false;
        }
        return true;
    }
    // Scrolls the block as the page's table would, so that the point (in the block) is on screen.
    void scrollTo(qreal y)
    {
        // Leaves 200 points above the target, but does not scroll past the start. For y = 500 the
        // block moves up by 300, its frame starts at -280 and the point lands at 220 in the
        // window; for y = 150 the block stays where it is.
        const qreal top = std::max<qreal>(0, y - 200);
        view->setFrame(QRectF(QPointF(0, kTop - top), view->frame().size()));
        // Moving the frame alone does not tell the body what is on screen; this passes on the
        // scroll position so that it places the matching elements.
        view->moveBodyWindow(top);
        uitest::settle();
    }
    void tap(pf::View *target)
    {
        scrollTo(target->convertPointTo(QPointF(), view).y());
        // The centre is converted again here, after the scroll has moved the target; a position
        // taken earlier would miss it.
        uitest::Finger(window()).tap(target->convertPointTo(target->bounds().center(), nullptr));
        uitest::settle();
    }
    // The native body's element at the index, once its slot is on screen.
    void tapElement(qsizetype index)
    {
        ArticleContainerView *container = view->nativeBody()->container();
        // yPos counts from the top of the body, while scrollTo wants a position in the whole
        // block, so the body's own offset is added.
        scrollTo(view->containerView()->frame().y() + container->yPos()[size_t(index)]);
        // visibleViews is keyed by element index and yields null for an element that is not
        // placed. A failed ASSERT leaves this helper only, not the test that called it.
        ASSERT_TRUE(container->visibleViews().value(index)) << index;
        tap(container->visibleViews().value(index));
    }
    // Under the status bar.
    static constexpr qreal kTop = 20;
    RecordingDelegate delegate;
    // The screen's view is the parent, so the pointer is a QPointer and turns null if the view is
    // destroyed along with it.
    QPointer<ForumArticleView> view;
};

} // namespace

// A closed trade whose author sells a group-buy product: the banner pushes the block down by 30,
// the card sits under the author line, the hairline under the card, the title under the line.
TEST_F(ForumArticleViewTest, AClosedTradeShowsItsBannerAndTheAuthorsGroupCard)
{
    showPost(QStringLiteral("3312"));
    writeShot(QStringLiteral("forum-body-closed-trade"));

    EXPECT_FALSE(view->didCloseTradeView()->isHidden());
    EXPECT_EQ(view->didCloseTradeView()->frame(), QRectF(0, 0, 320, 30));
    // The banner starts at (0, 0), so the label's centre can be compared with the banner's own
    // frame directly.
    EXPECT_EQ(view->didCloseTradeLabel()->frame().center(), view->didCloseTradeView()->frame().center());
    EXPECT_EQ(view->headerView()->frame(), QRectF(0, 30, 320, 55));
    // The header ends at 30 + 55 = 85 and the card starts 8 below it. The card ends at 165, the
    // hairline follows at 177.5 and ends at 178, and the title starts 18 further down, at 196.
    EXPECT_EQ(view->groupProductView()->frame(), QRectF(15, 93, 285.5, 72));
    EXPECT_EQ(view->seperatorView()->frame(), QRectF(0, 177.5, 320, 0.5));
    EXPECT_EQ(view->titleView()->frame().top(), 196);
    EXPECT_EQ(view->containerView()->frame().top(), view->titleView()->frame().bottom() + 10);
    for (ForumArticleActionButton *button : {view->shareButton(), view->commentButton(), view->likeButton()})
        EXPECT_EQ(button->frame().top(), view->containerView()->frame().bottom() + 10);
    EXPECT_EQ(view->contentSize().height(), view->likeButton()->frame().bottom() + 20);
    // The same height added up from its parts: 85 to the header's bottom, 111 from there to the
    // title, 10 between title and body, and 80 below the body. The 80 is a 10-point gap, buttons
    // 50 high and a margin of 20.
    EXPECT_EQ(view->contentSize().height(),
              85 + 111 + view->titleView()->frame().height() + 10 + view->containerView()->frame().height() + 80);
    // Told once the body was shown, with the block's final height.
    EXPECT_EQ(delegate.log, QStringList{QStringLiteral("loaded")});
    EXPECT_EQ(delegate.heightWhenLoaded, view->contentSize().height());

    EXPECT_TRUE(uitest::showsTexts(
        view, {ForumArticleView::ClosedTradeText, QStringLiteral("小鱼爱吃面"), QStringLiteral("Lv.3"),
               QStringLiteral("楼主"), QStringLiteral("来自-城北新村"), QStringLiteral("婴儿推车转让（已出）"),
               QStringLiteral("新茶团购：明前绿茶半斤"), QStringLiteral("去看看"), QStringLiteral("分享")}));
    // Only the amount is looked for, which leaves the format around it open.
    EXPECT_EQ(view->groupProductView()->priceLabel()->text().contains(QStringLiteral("99")), true);
    EXPECT_EQ(view->likeButton()->label()->text(), QStringLiteral("2"));
    EXPECT_EQ(view->commentButton()->label()->text(), QStringLiteral("1"));
    EXPECT_EQ(view->activityIndicator(), nullptr) << "the spinner goes once the body shows";
}

TEST_F(ForumArticleViewTest, ANativeBodyTakesTheForumsStyleAndReportsItsTaps)
{
    showPost(QStringLiteral("3301"));
    writeShot(QStringLiteral("forum-body-native"));
    EXPECT_TRUE(view->groupProductView()->isHidden());
    EXPECT_TRUE(view->seperatorView()->isHidden());
    EXPECT_TRUE(view->didCloseTradeView()->isHidden());
    EXPECT_EQ(view->headerView()->frame().top(), 0);
    // With neither banner nor card the title follows 10 below the 55-point header, and the card
    // and its hairline take up no room.
    EXPECT_EQ(view->titleView()->frame().top(), 65);
    EXPECT_EQ(view->contentSize().height(),
              55 + 10 + view->titleView()->frame().height() + 10 + view->containerView()->frame().height() + 80);
    ArticleContainerView *container = view->nativeBody()->container();
    // The column leaves 15 points on either side: 15 + 290 + 15 = 320.
    EXPECT_EQ(container->frame(), QRectF(15, 0, 290, view->containerView()->frame().height()));

    // Pictures fit the 290-point column, centred; links 20 in; paragraphs in #808080, lines 5 apart.
    QList<QRectF> images;
    // The indexes are kept beside the frames because tapElement and visibleViews address elements
    // by index, not by view.
    QList<qsizetype> imageIndexes;
    QList<qsizetype> links;
    const auto &elements = container->elements();
    for (qsizetype i = 0; i < qsizetype(elements.size()); ++i) {
        // An element is either text or a placed view. get_if gives null for text, so the casts
        // below are tried on views only.
        const auto *placed = std::get_if<QPointer<pf::View>>(&elements[size_t(i)]);
        if (placed && qobject_cast<JurvanImageView *>(placed->data())) {
            images.append((*placed)->frame());
            imageIndexes.append(i);
        }
        if (placed && qobject_cast<ArticleLinkView *>(placed->data()))
            links.append(i);
    }
    ASSERT_EQ(images.size(), 4);
    // Drops the vertical position, which depends on the height of the text above, and keeps what
    // the column alone decides.
    const auto across = [](const QRectF &frame) { return QRectF(frame.x(), 0, frame.width(), frame.height()); };
    EXPECT_EQ(across(images[0]), QRectF(0, 0, 290, 217.5));
    // A picture narrower than the column keeps its size and is centred: (290 - 150) / 2 = 70, and
    // for a width of 60 it is 115. The first one fills all 290.
    EXPECT_EQ(across(images[1]), QRectF(70, 0, 150, 100));
    EXPECT_EQ(across(images[2]), QRectF(115, 0, 60, 30));
    EXPECT_EQ(across(images[3]), QRectF(115, 0, 60, 60)) << "an image the post does not hold";
    ASSERT_EQ(links.size(), 2);
    EXPECT_EQ(std::get<QPointer<pf::View>>(elements[size_t(links[0])])->frame().x(), 20);
    const auto &first = std::get<AttributedText>(container->elements().front());
    EXPECT_EQ(first.attributeAt(AttributedText::ForegroundColorAttribute, 0).value<QColor>(), QColor(0x80, 0x80, 0x80));
    EXPECT_EQ(first.attributeAt(AttributedText::ParagraphStyleAttribute, 0).value<ParagraphStyle>().lineSpacing, 5);
    EXPECT_TRUE(uitest::showsTexts(view, {QStringLiteral("溪畔阿明"), QStringLiteral("来自城关镇-城南桂花巷"),
                                          QStringLiteral("周末河畔步道随手拍（附路线）")}));

    // Back at the top of the page, the body's first elements are placed again.
    view->moveBodyWindow(10000);
    view->moveBodyWindow(0);
    uitest::settle();
    // Moving far down and back must place the first picture again, not leave its slot empty.
    EXPECT_TRUE(container->visibleViews().contains(imageIndexes[0]));

    // Removes the "loaded" entry from showPost, so that the final comparison holds only the three
    // taps.
    delegate.log.clear();
    tapElement(links[0]);
    EXPECT_TRUE(uitest::waitForRest(&window()));
    writeShot(QStringLiteral("forum-body-native-links"));
    // The quote within the column; the link of another kind and the unknown tag left as text.
    EXPECT_TRUE(uitest::showsTexts<RLBAttributedLabel>(
        view, {QStringLiteral("河畔步道二期今日起试开放，夜间照明至22点。"), QStringLiteral("2024-6-1"),
               QStringLiteral("停车请到河畔东停车场，步行五分钟到入口。"), QStringLiteral("沿途还有云溪夜跑的打卡点。")}));
    for (const auto &element : elements) {
        const auto *placed = std::get_if<QPointer<pf::View>>(&element);
        // Text elements give a null placed and other views fail the cast, so just the quotes reach
        // the width checks.
        if (const auto *quote = placed ? qobject_cast<JVSDQuoteView *>(placed->data()) : nullptr) {
            EXPECT_EQ(quote->frame().width(), 290);
            EXPECT_EQ(quote->textWidth(), 240) << "the quote's text stays inside it";
        }
    }
    tapElement(links[1]);
    // The picture lies in a part that may have been scrolled away by now; tapElement scrolls to it
    // again before tapping.
    tapElement(imageIndexes[0]);
    // One tap each on the two links and the picture. The two links report through different
    // messages, a number as "tel" and an address as "url".
    EXPECT_EQ(delegate.log, QStringList({QStringLiteral("tel 057688886100"),
                                         QStringLiteral("url http://yunxi.example.cn/walk/map"),
                                         QStringLiteral("image forum.640.480.0.41")}));
}

TEST_F(ForumArticleViewTest, EveryTapReportsOnceAndTheSamePostStartsNoSecondLoad)
{
    showPost(QStringLiteral("3311"));
    // Kept to compare by identity: a second load would put another body object in its place.
    ArticleNativeBody *body = view->nativeBody();
    view->setArticle(view->article());
    uitest::settle();
    EXPECT_EQ(view->nativeBody(), body);

    delegate.log.clear();
    // The list type is spelled out because the targets are of different classes, and a plain
    // braced list could not settle on one element type.
    for (pf::View *target : std::initializer_list<pf::View *>{
             view->headerView()->avatarView(), view->shareButton(), view->commentButton(), view->likeButton(),
             view->groupProductView()->imageView(), view->groupProductView()->button()})
        tap(target);
    // Six taps give six entries. The card's picture and its button both report the same product
    // id.
    EXPECT_EQ(delegate.log,
              QStringList({QStringLiteral("avatar"), QStringLiteral("share"), QStringLiteral("comment"),
                           QStringLiteral("like"), QStringLiteral("product 8006"), QStringLiteral("product 8006")}));
}

// A post replaced before its body came: only the new one is shown and reported.
TEST_F(ForumArticleViewTest, ABodyOfAPostReplacedMeanwhileIsNeverShown)
{
    // Built by hand instead of through showPost, which would wait for the first body and so leave
    // nothing to replace.
    auto *screen = new pf::ViewController;
    view = new ForumArticleView(QRectF(0, 0, 320, 0), screen->view());
    view->setDelegate(&delegate);
    showRoot(screen);
    // Both posts are fetched beforehand, so that the two setArticle calls follow each other
    // directly, with no chance for the first body to arrive in between.
    const auto first = fetchArticle(QStringLiteral("3301"));
    const auto second = fetchArticle(QStringLiteral("3311"));
    view->setArticle(first);
    view->setArticle(second);
    ASSERT_TRUE(waitUntil([this] { return view->isBodyShown(); }));
    // Gives a late body of the first post time to turn up. It would show as a second "loaded" or
    // as the wrong title or text below.
    uitest::settle();
    EXPECT_EQ(delegate.log, QStringList{QStringLiteral("loaded")});
    EXPECT_EQ(view->titleView()->text(), QStringLiteral("出一辆九成新山地车，城关自提"));
    EXPECT_EQ(view->nativeBody()->elementValues().first().text, QStringLiteral("去年买的山地车，骑了不到十次，九成新。"));
}

TEST_F(ForumArticleViewTest, TheLikeButtonShowsTheReadersOpinion)
{
    showPost(QStringLiteral("3311"));
    // Only an opinion of exactly 1 counts as liked; 0, negative values and other positive ones
    // such as 2 leave the button plain.
    const struct {
        qint32 opinion;
        bool liked;
    } cases[] = {{1, true}, {0, false}, {-1, false}, {2, false}};
    for (const auto &c : cases) {
        view->setArticleOpinion(c.opinion);
        EXPECT_EQ(view->likeButton()->isHighlight(), c.liked) << c.opinion;
        EXPECT_EQ(view->likeButton()->label()->textColor(), c.liked ? ForumArticleActionButton::HighlightedCaptionColor
                                                                   : ForumArticleActionButton::CaptionColor)
            << c.opinion;
    }
    // A negative count is shown as 0, not as it came.
    view->setLikeCount(-3);
    EXPECT_EQ(view->likeButton()->label()->text(), QStringLiteral("0"));
}

TEST(ForumArticleHeaderView, TheAddressLineJoinsRegionAndAddress)
{
    // The dash belongs to the address: it appears whenever there is one, even with no region
    // before it, and is left out when only the region is known.
    const struct {
        const char *region;
        const char *addr;
        const char *expected;
    } cases[] = {{"城关镇", "", "城关镇"}, {"", "城北新村", "-城北新村"}, {"城关镇", "城北新村", "城关镇-城北新村"}, {"", "", ""}};
    for (const auto &c : cases) {
        JurvanArticle article;
        article.creator = std::make_shared<JurvanUser>();
        article.creator->region = std::make_shared<JurvanRegion>();
        article.creator->region->name = QString::fromUtf8(c.region);
        article.creator->addr = QString::fromUtf8(c.addr);
        EXPECT_EQ(ForumArticleHeaderView::regionAddrOfArticle(article), QString::fromUtf8(c.expected)) << c.expected;
        ForumArticleHeaderView header(QRectF(0, 0, 320, 55));
        header.setArticle(article);
        // The label is hidden exactly when the joined line is empty; a missing region alone does
        // not hide it.
        EXPECT_EQ(header.addrLabel()->isHidden(), QString::fromUtf8(c.expected).isEmpty()) << c.expected;
    }
}

// Only the name gives way: the badges and the time keep their whole width.
TEST(ForumArticleHeaderView, ALongNameIsCutWhileTheBadgesAndTimeKeepTheirWidth)
{
    JurvanArticle article;
    article.creator = std::make_shared<JurvanUser>();
    article.creator->userName = QStringLiteral("一个名字非常非常非常非常非常非常非常长的用户");
    article.creator->level = 12;
    article.articleTime = QDateTime::currentDateTime().addDays(-3);
    ForumArticleHeaderView header(QRectF(0, 0, 320, 55));
    header.setArticle(article);
    // The header stands in no window here, so the layout is asked for before any frame is read.
    header.layoutIfNeeded();
    // An empty QSizeF sets no limit, so this is the width the text would like to have. The name
    // below is measured the same way and must come out narrower than that.
    const QSizeF time = header.timeLabel()->sizeThatFits(QSizeF());
    EXPECT_NEAR(header.timeLabel()->frame().width(), time.width(), 1);
    // The time ends 15 points before the right edge: 320 - 15 = 305.
    EXPECT_EQ(header.timeLabel()->frame().right(), 305);
    // At least 15 points stay free between the author's part and the time, with half a point
    // allowed for rounding.
    EXPECT_LE(header.authorBackground()->frame().right() + 15, header.timeLabel()->frame().left() + 0.5);
    EXPECT_GE(header.levelLabel()->frame().width(), header.levelLabel()->sizeThatFits(QSizeF()).width());
    EXPECT_LT(header.nameLabel()->frame().width(), header.nameLabel()->sizeThatFits(QSizeF()).width());
    EXPECT_EQ(header.nameLabel()->frame().left(), 55);

    // The same header is used again with an empty name, which must replace the long one by the
    // fixed administrator name rather than leave the label blank.
    article.creator->userName = QString();
    header.setArticle(article);
    EXPECT_EQ(header.nameLabel()->text(), ForumArticleHeaderView::AdministratorName);
}
