/*
 * Puts real widgets into a window, saves what they draw and checks the shown texts, frames or
 * pixel colours against fixed expectations. The fixture settles theme, clock and animations before
 * it creates the root view; each test then adds its views there, calls show() and takes pictures
 * with shoot(). The current user, the clock, the ad settings and the installed ad network are
 * shared by the whole program, so the code that changes them resets them at its end.
 */
#include "Core/API/Accounts/JurvanSDLibraryAccount.h"
#include "Core/API/Feeds/ClipPageReply.h"
#include "Core/Config/WelmAppInfoManager.h"
#include "Core/Model/JurvanAudioComment.h"
#include "Core/Model/JurvanHeadline.h"
#include "Core/Model/JurvanUser.h"
#include "Core/Skins/JurvanSDSkinManager.h"
#include "Platform/Foundation/Clock.h"
#include "Platform/UI/AnimationDriver.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/TableView.h"
#include "Platform/UI/TableViewDataSource.h"
#include "Platform/UI/TableViewDelegate.h"
#include "Platform/UI/ViewController.h"
#include "Platform/UI/ViewRenderer.h"
#include "Platform/UI/Window.h"
#include "UICommon/Comments/JVSDCommentListCell.h"
#include "UICommon/Input/JurvanReplyTextView.h"
#include "UICommon/RichText/RLBAttributedLabel.h"
#include "UICommon/Scrolling/JurvanFocusImageView.h"
#include "UICommon/Scrolling/JurvanSimpleScrollView.h"
#include "Vendors/AdNetwork/AdNetwork.h"
#include "Vendors/AdNetwork/AdNetworkStandIn.h"

#include "Platform/UI/Controls/EditingTestSupport.h"
#include "Platform/UI/ScreenTexts.h"
#include "Platform/UI/UiTestSupport.h"
#include "UICategories/ImageHostFixture.h"
#include "UICommon/UICommonTestSupport.h"
#include "support/WaitUntil.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLinearGradient>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPainter>

// The comment list, the reply bar in its three states and the headline carousel with an ad page,
// from the sample portal's data, on a 320 × 568 phone screen; written as PNG files beside the
// test program (display-*.png) for a person to look at.
namespace {

using uicommontest::skin;

// Puts two upload rows ahead of the comments, so table row r shows comment r - 2: row 2 is
// comments.at(0). The count, the cell and the height each apply this offset themselves, and a
// change to one has to be made in all three.
class CommentRows : public pf::TableViewDataSource, public pf::TableViewDelegate
{
public:
    QList<std::shared_ptr<JurvanAudioComment>> comments;

    int tableViewNumberOfRowsInSection(pf::TableView *, int) override { return int(comments.size()) + 2; }
    pf::TableViewCell *tableViewCellForRowAtIndexPath(pf::TableView *table, const pf::IndexPath &path) override
    {
        if (path.row() < 2) {
            auto *uploader = new JVSDCommentListCell(JVSDCommentListCell::UploaderStyle, QStringLiteral("Uploader"));
            if (path.row() == 0)
                uploader->setUploaderToUpload();
            else
                uploader->setUploaderToFaile();
            return uploader;
        }
        // The cast is unchecked, so nothing but a JVSDCommentListCell may be queued under this
        // identifier.
        auto *cell = static_cast<JVSDCommentListCell *>(table->dequeueReusableCell(QStringLiteral("CellIdentifier")));
        if (!cell)
            cell = new JVSDCommentListCell(QStringLiteral("CellIdentifier"));
        // Needed for a dequeued cell as well as a new one, since it may still hold the comment of
        // the row it served before.
        cell->setComment(comments.at(path.row() - 2));
        return cell;
    }
    qreal tableViewHeightForRowAtIndexPath(pf::TableView *, const pf::IndexPath &path) override
    {
        return path.row() < 2 ? JVSDCommentListCell::heightForUploader()
                              : JVSDCommentListCell::heightForCellWithComment(comments.at(path.row() - 2));
    }
};

// The reply bar takes a delegate when it is built; this one ignores recording and return events
// and lets editing begin, which the reply bar test asks for through becomeFirstResponder().
class SilentReplyOwner : public JurvanReplyTextViewDelegate
{
public:
    void textViewDidStartAudioRecord(JurvanReplyTextView *) override {}
    void textViewDidCancelAudioRecord(JurvanReplyTextView *) override {}
    void textViewDidStopWithAudioFileURL(JurvanReplyTextView *, const QUrl &, const QString &, float) override {}
    void textViewDidReturn(JurvanReplyTextView *) override {}
    bool textViewShouldBeginEditing(JurvanReplyTextView *) override { return true; }
};

class DisplayWidgetsScreenshotTest : public ImageHostFixture
{
protected:
    // The theme has to be set before skin() is asked for the background colour, and animations and
    // clock are fixed before the root view is created, so that pictures come out the same from run
    // to run.
    DisplayWidgetsScreenshotTest()
    {
        uicommontest::useShippedResources();
        JurvanSDSkinManager::sharedInstance().setTheme(QStringLiteral("blue_st01"));
        pf::AnimationDriver::setCompletesImmediately(true);
        pf::Clock::setFixedTime(QDateTime::fromSecsSinceEpoch(1717293600));
        auto *controller = new pf::ViewController;
        window.setRootViewController(controller);
        root = controller->view();
        root->setBackgroundColor(skin("l"));
    }
    // Editing is finished while animations still complete at once; only then do the clock and the
    // animation driver go back to normal.
    ~DisplayWidgetsScreenshotTest() override
    {
        finishEditing();
        pf::Clock::useSystemTime();
        pf::AnimationDriver::setCompletesImmediately(false);
    }

    // Fetches a path from the fixture's server and gives back its JSON array or object. A body
    // that doesn't parse leaves a null document, whose object() is empty, so the caller sees an
    // empty object, and toArray() on that is an empty array.
    QJsonValue get(const QString &path)
    {
        QNetworkAccessManager network;
        QNetworkReply *reply = network.get(QNetworkRequest(QUrl(server.apiBaseUrl() + path)));
        EXPECT_TRUE(waitUntil([reply] { return reply->isFinished(); }));
        const QJsonDocument document = QJsonDocument::fromJson(reply->readAll());
        delete reply;
        return document.isArray() ? QJsonValue(document.array()) : QJsonValue(document.object());
    }

    void header(const QString &title)
    {
        auto *bar = new pf::View(QRectF(0, 0, 320, 64), root);
        bar->setBackgroundColor(skin("g"));
        auto *text = new pf::Label(QRectF(60, 20, 200, 44), bar);
        text->setText(title);
        text->setFont(pf::Font::boldSystem(18));
        text->setTextColor(skin("h"));
        text->setTextAlignment(pf::TextAlignment::Center);
    }

    void show()
    {
        uitest::show(window);
        EXPECT_TRUE(uitest::waitForRest(&window));
    }

    // The window is 320 × 568 points drawn at two pixels per point, hence 640 × 1136, and tests
    // that read the returned image double each point coordinate. Waiting for rest here covers
    // changes made after show().
    QImage shoot(const QString &name)
    {
        EXPECT_TRUE(uitest::waitForRest(&window));
        const QString folder = QDir(QCoreApplication::applicationDirPath()).filePath("screenshots");
        QDir().mkpath(folder);
        EXPECT_TRUE(pf::ViewRenderer::writePng(&window, QDir(folder).filePath(name + ".png")));
        const QImage image = pf::ViewRenderer::render(&window);
        EXPECT_EQ(image.size(), QSize(640, 1136));
        return image;
    }

    JurvanReplyTextView *replyBar()
    {
        auto *bar = new JurvanReplyTextView(QRectF(0, 568 - 44, 320, 44), &owner, root);
        bar->placeHolderLable()->setText(QStringLiteral("输入评论…"));
        return bar;
    }

    // Declared before the window and so destroyed after it, because the reply bar in that window
    // is given this object's address.
    SilentReplyOwner owner;
    pf::Window window;
    pf::View *root = nullptr;
};

// At scale 2 the 640 × 360 pixels make 320 × 180 points, the exact size of the carousel. Both
// gradient colours are strong in red (255 and 232) and weak in blue (61 and 92), which the pixel
// check in the carousel test relies on.
pf::Image adPicture()
{
    QImage picture(640, 360, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&picture);
    QLinearGradient fill(0, 0, 640, 360);
    fill.setColorAt(0, QColor(0xFF, 0x8A, 0x3D));
    fill.setColorAt(1, QColor(0xE8, 0x3E, 0x5C));
    painter.fillRect(picture.rect(), fill);
    painter.setPen(Qt::white);
    QFont font = pf::Font::boldSystem(60);
    painter.setFont(font);
    painter.drawText(QRect(0, 90, 640, 120), Qt::AlignCenter, QStringLiteral("溪口超市 周末特惠"));
    font.setPixelSize(30);
    painter.setFont(font);
    painter.drawText(QRect(0, 210, 640, 60), Qt::AlignCenter, QStringLiteral("全场果蔬八折 满百包邮"));
    painter.end();
    return pf::Image(picture, 2);
}

} // namespace

TEST_F(DisplayWidgetsScreenshotTest, TheCommentListWithEmoticonsLinksVoiceAndUploads)
{
    auto me = std::make_shared<JurvanUser>();
    me->userAvatar = QStringLiteral("portal.200.200.0.201");
    JurvanSDLibraryAccount::setCurrentUser(me, false);
    header(QStringLiteral("评论"));
    CommentRows rows;
    const QJsonArray listed = get(QStringLiteral("/article/comments?articleId=3013")).toArray();
    for (const QJsonValue &entry : listed)
        rows.comments.append(JurvanAudioComment::fromDictionary(entry));
    ASSERT_GE(rows.comments.size(), 6);
    auto *table = new pf::TableView(QRectF(0, 64, 320, 568 - 64 - 44), pf::TableView::Style::Plain, root);
    table->setDataSource(&rows);
    table->setDelegate(&rows);
    table->reloadData();
    replyBar();
    show();
    const QImage image = shoot("display-comment-list");
    EXPECT_TRUE(uitest::showsTexts<RLBAttributedLabel>(
        &window, {QStringLiteral("发送中……"), QStringLiteral("发送失败"), QStringLiteral("南山骑行者"),
                  QStringLiteral("晚上带娃走了一圈"), QStringLiteral("www.yunxi.cn/trail"), QStringLiteral("输入评论…")}));
    // The two upload rows, then the comments down to the reply bar.
    const QList<pf::TableViewCell *> cells = table->visibleCells();
    ASSERT_EQ(cells.size(), 6);
    EXPECT_EQ(cells.at(0)->frame(), QRectF(0, 0, 320, JVSDCommentListCell::heightForUploader()));
    EXPECT_EQ(cells.at(1)->frame().top(), JVSDCommentListCell::heightForUploader());
    // The failed upload's send-again button, in the middle of its row.
    const QColor resend = image.pixelColor(2 * 260, 2 * (64 + 61 + 30.5));
    // The pixel read is at y = 64 for the header, 61 for the first row and 30.5 for half of the
    // second, 155.5 points or pixel 311. The row height is written out there, so a change to
    // heightForUploader() has to be followed by hand.
    EXPECT_GT(resend.red(), 200);
    EXPECT_LT(resend.blue(), 100);
    JurvanSDLibraryAccount::setCurrentUser(nullptr, false);
}

// One bar goes through text, emoticon and audio input in turn, and the steps build on each other:
// the emoticon joins the text already typed.
TEST_F(DisplayWidgetsScreenshotTest, TheReplyBarInItsThreeStates)
{
    header(QStringLiteral("评论"));
    JurvanReplyTextView *bar = replyBar();
    show();
    ASSERT_TRUE(bar->becomeFirstResponder());
    bar->setText(QStringLiteral("步道晚上也开放吗？"));
    // Puts an empty selection after the ninth and last character, so that the emoticon picked
    // later is added at the end as [微笑].
    bar->setSelectedRange({int(bar->text().size()), 0});
    shoot("display-reply-bar-text");
    EXPECT_EQ(uitest::visibleTexts(bar), QStringList({QStringLiteral("步道晚上也开放吗？"), QStringLiteral("发送")}));
    EXPECT_LT(bar->frame().bottom(), 568 - 200) << "on the keyboard";

    bar->textEmoticonButtonTapped();
    bar->emoticonSelectorDidSelectEmoticonText(nullptr, QStringLiteral("微笑"));
    shoot("display-reply-bar-emoticon");
    EXPECT_TRUE(uitest::showsTexts(bar, {QStringLiteral("步道晚上也开放吗？[微笑]")}));
    EXPECT_EQ(bar->inputState(), JurvanReplyTextView::Emoticon);

    bar->textAudioButtonTapped();
    shoot("display-reply-bar-audio");
    EXPECT_EQ(uitest::visibleTexts(bar), QStringList{QStringLiteral("按住开始录音")}) << "the hold-to-talk button alone";
    EXPECT_EQ(bar->inputState(), JurvanReplyTextView::Audio);
    EXPECT_EQ(bar->frame().bottom(), 568) << "back at the bottom";
}

TEST_F(DisplayWidgetsScreenshotTest, TheCarouselWithAnAdPage)
{
    const bool showAd = WelmAppInfoManager::defaultManager().showAd();
    WelmAppInfoManager::defaultManager().settings().showAd = true;
    auto network = std::make_shared<AdNetworkStandIn>();
    network->setCreative(QStringLiteral("yunxi-market-ad-1"), {AdNetworkStandIn::Creative::Outcome::Presented, adPicture()});
    AdNetwork::install(network);

    header(QStringLiteral("二手市场"));
    const ClipPageReply page = ClipPageReply::read(get(QStringLiteral("/clip/items?clipId=105")),
                                                   ClipPageReply::Strictness::ArraysMayBeEmpty);
    ASSERT_TRUE(page.headlines);
    auto *carousel = new JurvanFocusImageView(QRectF(0, 64, 320, 180), root);
    carousel->setHeadlines(*page.headlines);
    show();
    ASSERT_TRUE(waitUntil([&] { return carousel->data().size() == 6; }));
    // Six entries but five pages: the two counts differ, so neither may be used in place of the
    // other.
    EXPECT_EQ(carousel->numberOfPages(), 5);
    EXPECT_EQ(carousel->data().at(1)->ad, QStringLiteral("yunxi-market-ad-1"));
    shoot("display-carousel");
    EXPECT_EQ(uitest::visibleTexts(carousel), QStringList{carousel->data().at(0)->title});

    // One page width of 320 to the right lies entry 1, the ad. The scroll callback is called by
    // hand so that the title is brought up to date for the new offset.
    carousel->scrollView()->setContentOffset(QPointF(320, 0));
    carousel->scrollViewDidScroll(carousel->scrollView());
    const QImage ad = shoot("display-carousel-ad");
    EXPECT_EQ(uitest::visibleTexts(carousel), QStringList{carousel->data().at(1)->title});
    // The creative fills the page: its gradient's orange at the left edge, under the top shadow.
    const QColor creative = ad.pixelColor(2 * 10, 2 * (64 + 90));
    // The pixel read, (20, 308), is 10 points in and halfway down the 180-point carousel. That is
    // (20, 180) in the picture, about 14% along the gradient, so roughly red 252 and blue 65, well
    // within the limits.
    EXPECT_GT(creative.red(), 200);
    EXPECT_LT(creative.blue(), 120);
    carousel->stopAnimating();

    AdNetwork::install(nullptr);
    WelmAppInfoManager::defaultManager().settings().showAd = showAd;
}
