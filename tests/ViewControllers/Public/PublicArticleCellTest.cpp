/*
 * Checks the article card of a conversation: the height foretold for a row, the places of the
 * parts, the reuse of measured texts, the button's notification and a picture of the result.
 * articleMessage() builds a message through the model's own parser, and addCell() sizes, fills and
 * lays out a cell for it. Heights are compared with heightByRule(), which measures labels of its
 * own, so the expected number does not come from the class under test. The fixture fixes the clock
 * and points the image host at a local server, because the time text and the picture depend on
 * them.
 */
#include "ViewControllers/Public/GotoSourceButton.h"
#include "ViewControllers/Public/PublicArticleCardLayout.h"
#include "ViewControllers/Public/PublicArticleCell.h"

#include "ViewControllers/FrameTestSupport.h"

#include "Core/API/Transport/JurvanHttpClient.h"
#include "Core/Application/WelmAppClientContext.h"
#include "Core/Config/WelmAppHostInfo.h"
#include "Core/Model/JurvanPublic.h"
#include "Core/Utilities/UtilHelper.h"
#include "Platform/Foundation/AppFolders.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/Images/ImageLoader.h"
#include "Platform/UI/Screen.h"
#include "Platform/UI/ScreenTexts.h"
#include "Platform/UI/ViewRenderer.h"
#include "UICommon/RichText/RLBAttributedLabel.h"
#include "support/LocalServer.h"
#include "support/ScopedNow.h"

#include <QCoreApplication>
#include <QDir>

#include <cmath>

namespace {

// One hour, 3600 s, after the default articleTime of 1717200000.
const QDateTime kNow = QDateTime::fromSecsSinceEpoch(1717203600);

const QString kLongTitle = QStringLiteral("云溪大桥完成年度检修，周末起恢复双向通行，早晚高峰请提前规划出行路线");
const QString kLongAbstract = QStringLiteral(
    "经过两个月的封闭施工，云溪大桥的桥面铺装、伸缩缝更换和护栏加固已经全部完成。交通部门提醒，"
    "周末恢复通行后大桥限速四十公里，货车仍需绕行南环路。");

std::shared_ptr<JurvanPublic> articleMessage(const QString &id, const QString &title, const QString &abstract,
                                             const QString &imageId, qint64 articleTime = 1717200000)
{
    // articleTime is in seconds, while postTime below is in milliseconds.
    QJsonObject article{{"id", 3001}, {"title", title}, {"content", abstract}, {"articleTime", articleTime}};
    // Without a picture the key is left out, not set to an empty string.
    if (!imageId.isEmpty())
        article.insert("imageId", imageId);
    auto message = JurvanPublic::fromDictionary(QJsonObject{
        {"id", id.toLongLong()}, {"dir", 1}, {"type", 0}, {"message", ""}, {"postTime", 1717200000000LL},
        {"article", article}});
    return message;
}

// The row height as the card's own rule states it, from labels made here: T the title's height,
// h one line of the time, A the abstract's height.
qreal heightByRule(const QString &title, const QString &abstract, const QString &time, bool picture)
{
    // Fonts, line spacing and the width of 260 must match the card's, or the sums differ from its
    // height.
    RLBAttributedLabel titleLabel;
    titleLabel.setFont(pf::Font::system(20));
    titleLabel.setLineSpacing(5);
    titleLabel.setNumberOfLines(0);
    titleLabel.setText(title);
    RLBAttributedLabel abstractLabel;
    abstractLabel.setFont(pf::Font::system(15));
    abstractLabel.setLineSpacing(2.5);
    abstractLabel.setNumberOfLines(0);
    abstractLabel.setText(abstract);
    pf::Label timeLabel;
    timeLabel.setFont(pf::Font::system(13));
    timeLabel.setText(time);
    const qreal T = titleLabel.sizeThatFits(QSizeF(260, 1e6)).height();
    const qreal A = abstractLabel.sizeThatFits(QSizeF(260, 1e6)).height();
    const qreal h = timeLabel.sizeThatFits(QSizeF()).height();
    // Each step rounds down before the next adds to it. With T 24.5, h 15.6 and A 18.2: y1 =
    // floor(54.5) = 54, y2 = floor(91.6) = 91, y3 = floor(124.2) = 124, so the row is 209, or 354
    // with a picture. Rounding only once at the end would give 125 for y3.
    const qreal y1 = std::floor(T + 20 + 10);
    const qreal y2 = std::floor(y1 + h + 22);
    const qreal y3 = std::floor(y2 + A + 15);
    return y3 + 85 + (picture ? 145 : 0);
}

// A shown 320 × 568 window in the blue theme with the image host on a local sample server and a
// fixed clock for the time texts.
class PublicArticleCellTest : public frametest::FrameTest
{
protected:
    // now comes first in the member order, so the clock stands still before the other members are
    // built, and the server member exists when the body asks for its host.
    PublicArticleCellTest() : now(kNow)
    {
        JurvanSDSkinManager::sharedInstance().setTheme(QStringLiteral("blue_st01"));
        WelmClientContext::install(std::make_shared<WelmAppClientContext>());
        JurvanHttpClient::setAPIHost(server.host());
        WelmAppHostInfo::info().setImageHost(server.host());
        pf::ImageLoader::Settings settings;
        settings.cacheFolder = QDir(pf::AppFolders::cachesPath()).filePath(QStringLiteral("public-article-cell-images"));
        loader = std::make_unique<pf::ImageLoader>(settings);
        // Only lends the loader; the fixture keeps owning it, so the destructor takes it back
        // before freeing it.
        pf::ImageLoader::setShared(loader.get());
        root = new pf::View(pf::Screen::main().bounds(), &window());
        root->setBackgroundColor(JurvanSDSkinManager::sharedInstance().getSkinColor(QStringLiteral("l")));
        uitest::show(window());
    }
    ~PublicArticleCellTest() override
    {
        JurvanSDSkinManager::sharedInstance().setTheme(JurvanSDSkinManager::FallbackTheme);
        JurvanHttpClient::sharedClient().clearConnectionCache();
        pf::ImageLoader::setShared(nullptr);
        loader.reset(); // its connections close before the server stops
        WelmClientContext::install(nullptr);
    }

    PublicArticleCell *addCell(const std::shared_ptr<JurvanPublic> &message, qreal top)
    {
        auto *cell = new PublicArticleCell(QStringLiteral("article"), root);
        // The frame is set before the message, and layoutIfNeeded() runs the layout now, so
        // callers can read the parts' frames at once. The cell belongs to root, its parent.
        cell->setFrame(QRectF(0, top, 320, PublicArticleCell::heightForPublicMessage(*message)));
        cell->setPublicMessage(message);
        cell->layoutIfNeeded();
        return cell;
    }

    ScopedNow now;
    LocalServer server;
    std::unique_ptr<pf::ImageLoader> loader;
    pf::View *root = nullptr;
};

} // namespace

TEST_F(PublicArticleCellTest, RowHeightsFollowTheCardRuleAndAPictureAdds145)
{
    struct Case {
        const char *name;
        QString title;
        QString abstract;
        QString imageId;
    };
    const Case cases[] = {
        {"short texts", QStringLiteral("老街"), QStringLiteral("早点铺子排起了长队。"), QString()},
        {"wrapped texts", kLongTitle, kLongAbstract, QString()},
        {"wrapped texts with a picture", kLongTitle, kLongAbstract, QStringLiteral("portal.640.480.0.1")},
        {"no texts", QString(), QString(), QString()},
    };
    // Taken under the fixed clock and from the same articleTime that articleMessage() uses by
    // default.
    const QString time = UtilHelper::getArticleIntervalString(1717200000);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const auto message = articleMessage(QString(), c.title, c.abstract, c.imageId);
        EXPECT_EQ(PublicArticleCell::heightForPublicMessage(*message),
                  heightByRule(c.title, c.abstract, time, !c.imageId.isEmpty()));
    }
    const auto with = articleMessage(QString(), kLongTitle, kLongAbstract, QStringLiteral("portal.640.480.0.1"));
    const auto without = articleMessage(QString(), kLongTitle, kLongAbstract, QString());
    // 145 is the gap of 15 above the picture plus its height of 130.
    EXPECT_EQ(PublicArticleCell::heightForPublicMessage(*with) - PublicArticleCell::heightForPublicMessage(*without), 145);

    // A string stands where an object is expected; title, abstract and time then count as empty.
    auto broken = std::make_shared<JurvanPublic>();
    broken->article = QJsonValue(QStringLiteral("not an article"));
    EXPECT_EQ(PublicArticleCell::heightForPublicMessage(*broken), heightByRule({}, {}, {}, false))
        << "a message without a readable article is an empty card, not a crash";
}

TEST_F(PublicArticleCellTest, TheCardPlacesItsPartsOnTheCardAndHidesAMissingPicture)
{
    auto *cell = addCell(articleMessage(QStringLiteral("9101"), kLongTitle, kLongAbstract, QStringLiteral("portal.640.480.0.1")), 0);
    const QRectF title = cell->titleLabel()->frame();
    const QRectF time = cell->timeLabel()->frame();
    const QRectF abstract = cell->abstractLabel()->frame();
    EXPECT_EQ(title.topLeft(), QPointF(15, 20));
    EXPECT_EQ(title.width(), 260) << "the long title wraps at 260";
    EXPECT_GT(title.height(), 40) << "two lines at least";
    EXPECT_EQ(time.topLeft(), QPointF(15, std::floor(title.bottom()) + 10));
    EXPECT_EQ(cell->gapLine()->frame(), QRectF(10, std::floor(time.bottom()) + 10, 270, 2)) << "centred at x 145";
    EXPECT_EQ(abstract.topLeft(), QPointF(15, std::floor(time.bottom()) + 12));
    // The bottom of the texts, from which the lower parts are placed. With the numbers used in
    // heightByRule(), the abstract starts at 81 and ends at 99.2, so G is 99, which is y3 - 25.
    const qreal G = std::floor(abstract.bottom());
    EXPECT_FALSE(cell->articleImageView()->isHidden());
    EXPECT_EQ(cell->articleImageView()->frame(), QRectF(15, G + 15, 260, 130));
    EXPECT_EQ(cell->sourceButton()->frame(), QRectF(55, G + 145 + 14.5, 180, 45));
    // The card starts at 10 and without a picture is G + 75 high; with G 99 it ends at 184 in a
    // row of 209, which leaves 25 below it. A picture adds 145 to both.
    EXPECT_EQ(cell->backgroundImage()->frame(), QRectF(15, 10, 290, G + 145 + 75));
    EXPECT_EQ(cell->sourceButton()->parentWidget(), cell->backgroundImage());
    // The button is a child of this view, so a tap reaches it only if the view takes touches.
    EXPECT_TRUE(cell->backgroundImage()->isUserInteractionEnabled());
    EXPECT_TRUE(cell->articleImageView()->remoteImage().url().toString().contains(QStringLiteral("portal.640.480.0.1")));

    // The same cell takes a message with equal texts, so G stays and what lies under the picture
    // moves up by 145: the button goes from G + 159.5 to G + 14.5.
    cell->setPublicMessage(articleMessage(QStringLiteral("9102"), kLongTitle, kLongAbstract, QString()));
    EXPECT_TRUE(cell->articleImageView()->isHidden());
    EXPECT_FALSE(cell->articleImageView()->remoteImage().isLoading()) << "the reused card's load is cancelled";
    EXPECT_EQ(cell->backgroundImage()->frame(), QRectF(15, 10, 290, G + 75));
    EXPECT_EQ(cell->sourceButton()->frame(), QRectF(55, G + 14.5, 180, 45));
}

TEST_F(PublicArticleCellTest, AMessageIsMeasuredOnceAndTheSameMessageIsNotLaidOutAgain)
{
    const auto message = articleMessage(QStringLiteral("9201"), kLongTitle, kLongAbstract, QString());
    // The counter belongs to the class and not to one card, so only its growth is compared.
    const quint64 measuredBefore = PublicArticleCardLayout::measuredCount();
    const qreal height = PublicArticleCell::heightForPublicMessage(*message);
    auto *cell = addCell(message, 0);
    // Third request for this height, after the one above and the one in addCell(); the texts were
    // still measured just once.
    EXPECT_EQ(PublicArticleCell::heightForPublicMessage(*message), height);
    EXPECT_EQ(PublicArticleCardLayout::measuredCount(), measuredBefore + 1) << "the cell takes the measured texts";

    const quint64 layoutsBefore = PublicArticleCell::layoutCount();
    cell->setPublicMessage(message);
    EXPECT_EQ(PublicArticleCell::layoutCount(), layoutsBefore);
    // The copy has equal contents, so it is the object's identity that decides.
    cell->setPublicMessage(message->copy());
    EXPECT_EQ(PublicArticleCell::layoutCount(), layoutsBefore + 1) << "another object is laid out";
}

TEST_F(PublicArticleCellTest, TappingTheButtonPostsTheDetailNotificationWithTheCell)
{
    auto *cell = addCell(articleMessage(QStringLiteral("9301"), QStringLiteral("老街"), QStringLiteral("摘要"), QString()), 0);
    QObject observer;
    QList<QObject *> posted;
    pf::NotificationCenter::defaultCenter().addObserver(
        &observer, PublicArticleCell::PublicMessageArticleShowDetailNotification,
        [&posted](const pf::Notification &note) { posted.append(note.object().value<QObject *>()); });
    uitest::Finger finger(window());
    // The button's centre is turned into window coordinates, so the tap goes in through the window
    // and has to find the button.
    finger.tap(cell->sourceButton()->mapTo(&window(), cell->sourceButton()->rect().center()));
    ASSERT_EQ(posted.size(), 1);
    EXPECT_EQ(posted.first(), cell);
}

TEST_F(PublicArticleCellTest, Screenshot)
{
    // Below the status bar: a card with a picture, then one without.
    auto *picture = addCell(articleMessage(QStringLiteral("9401"), QStringLiteral("云溪大桥周末恢复双向通行"),
                                           QStringLiteral("桥面铺装和护栏加固已经完成，货车仍需绕行南环路。"),
                                           QStringLiteral("portal.640.480.0.1")),
                            20);
    auto *plain = addCell(articleMessage(QStringLiteral("9402"), kLongTitle, kLongAbstract, QString()),
                          picture->frame().bottom());
    // The picture comes from the local server, so it must have arrived before the checks and the
    // shot.
    EXPECT_TRUE(uitest::waitForRest(&window()));
    EXPECT_FALSE(picture->articleImageView()->image().isNull()) << "the picture arrived";
    const QStringList texts = uitest::visibleTexts<RLBAttributedLabel>(root);
    for (const QString &text : {QStringLiteral("云溪大桥周末恢复双向通行"), kLongTitle,
                                UtilHelper::getArticleIntervalString(1717200000), QStringLiteral("点击查看详细内容")})
        EXPECT_TRUE(texts.contains(text)) << text.toStdString();
    EXPECT_TRUE(plain->articleImageView()->isHidden());
    // At least 150 of the window's height of 568 is left for the second card, so it shows in the
    // shot.
    EXPECT_LT(plain->frame().top(), 568 - 150) << "the second card starts on screen";
    const QString folder = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("screenshots"));
    QDir().mkpath(folder);
    EXPECT_TRUE(pf::ViewRenderer::writePng(&window(), QDir(folder).filePath(QStringLiteral("public-article-cell.png"))));
}
