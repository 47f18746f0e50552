#include "ViewControllers/FrameTestSupport.h"

#include "support/AudioSamples.h"
#include "support/WaitUntil.h"

#include "Core/Model/JurvanArticle.h"
#include "Core/Utilities/NSStringMySizeWithFont.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/Foundation/Timer.h"
#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/LongPressGestureRecognizer.h"
#include "Platform/UI/TapGestureRecognizer.h"
#include "UICommon/Images/JurvanImageView.h"
#include "UICommon/RichText/RLBAttributedLabel.h"
#include "ViewControllers/Feed/FeedTextCut.h"
#include "ViewControllers/Feed/FeedsViewController.h"
#include "ViewControllers/Feed/ListMode/ImageFeedListCell.h"
#include "ViewControllers/Feed/ListMode/JurvanFLMIArticleTableViewCell.h"
#include "ViewControllers/Feed/ListMode/JurvanFLSIArticleTableViewCell.h"
#include "ViewControllers/Feed/ListMode/JurvanFLTextArticleTableViewCell.h"
#include "ViewControllers/Feed/ListMode/JurvanFeedsListMultiImageView.h"
#include "ViewControllers/Feed/ListMode/JurvanFeedsListTimeView.h"

#include <QJsonArray>
#include <QJsonObject>

#include <cmath>

namespace {

using Cell = JurvanFeedsListTableViewCell;

const QString kShortTitle = QStringLiteral("城东新开三条公交线路");
const QString kLongTitle = QStringLiteral("沿溪自行车道剩下的两公里预计年底前完工，届时从城南可以一路骑到湿地公园，"
                                          "沿途还会设置六个休息点和两处饮水站，方便骑行的市民补给");
const QString kNote = QStringLiteral("完工前请走临时便道。");

std::shared_ptr<JurvanArticle> article(const QString &title, const QString &note, int pictures = 0, qint64 likes = 0)
{
    QJsonArray ids;
    for (int i = 0; i < pictures; ++i)
        ids.append(QStringLiteral("portal.640.480.0.%1").arg(i + 1));
    QJsonObject dictionary{{"id", 1}, {"itemId", 11}, {"title", title}, {"articleTime", 1717100000},
                           {"stat", QJsonObject{{"comments", 0}, {"likes", likes}}}, {"imageIds", ids}};
    if (!note.isNull())
        dictionary.insert("note", note);
    if (pictures > 0)
        dictionary.insert("imageId", ids.at(0));
    return JurvanArticle::fromDictionary(dictionary);
}

// The bottom of the lowest laid-out part of the content.
qreal contentBottom(pf::View *content)
{
    qreal bottom = 0;
    for (pf::View *view : content->subviews()) {
        if (!view->frame().isEmpty() && !view->isHidden())
            bottom = qMax(bottom, view->frame().bottom());
    }
    return bottom;
}

template <class C> void layOut(C &cell, qreal height)
{
    cell.setFrame(QRectF(0, 0, 320, height));
    cell.contentView()->setFrame(cell.bounds());
    cell.layoutIfNeeded();
}

// Two lines of the title font, as measured (leading included), in whole points.
qreal twoTitleLines()
{
    return std::ceil(float(2 * NSStringMySizeWithFont::mySizeWithFont(QStringLiteral("测"), Cell::titleFont(), QSizeF(1000, 1000)).height()));
}

class ListFeedCellsTest : public frametest::FrameTest
{
};

// Every kind of row is exactly as high as its own layout needs, measured with its fonts and caps.
TEST_F(ListFeedCellsTest, RowHeightsAreWhatTheRowsLayOut)
{
    const QMarginsF inset = Cell::defaultContentInset();
    struct Case {
        const char *name;
        QString title;
        QString note;
    };
    const Case cases[] = {{"title", kShortTitle, QString()},
                          {"long title and note", kLongTitle, kNote},
                          {"no title", QString(""), kNote}};
    for (const Case &c : cases) {
        const auto text = article(c.title, c.note);
        JurvanFLTextArticleTableViewCell textCell(QStringLiteral("t"));
        textCell.setArticle(text);
        const qreal textHeight = JurvanFLTextArticleTableViewCell::heightForArticle(*text, inset);
        layOut(textCell, textHeight);
        EXPECT_NEAR(contentBottom(textCell.contentView()) + inset.bottom(), textHeight, 0.01) << c.name;
        EXPECT_LE(textCell.textLabel()->frame().height(), twoTitleLines()) << c.name;

        const auto pictures = article(c.title, c.note, 3);
        JurvanFLMIArticleTableViewCell multi(QStringLiteral("m"));
        multi.setArticle(pictures);
        const qreal multiHeight = JurvanFLMIArticleTableViewCell::heightForArticle(*pictures, inset);
        layOut(multi, multiHeight);
        EXPECT_NEAR(contentBottom(multi.contentView()) + inset.bottom(), multiHeight, 0.01) << c.name;

        for (quint32 direction : {JurvanFLSingleImageTableViewCell::Left, JurvanFLSingleImageTableViewCell::Right}) {
            JurvanFLSIArticleTableViewCell single(QStringLiteral("s"));
            single.setArticle(pictures);
            single.setDirection(direction);
            const qreal height = JurvanFLSIArticleTableViewCell::heightForArticle(*pictures, direction, inset);
            layOut(single, height);
            // On the right the time row reaches 2.5 below the picture, into the inset.
            const qreal bottom = qMax(single.strokeView()->frame().bottom(), single.detailTextLabel()->frame().bottom());
            EXPECT_NEAR(bottom + inset.bottom(), height, 0.01) << c.name << direction;
        }
    }
    EXPECT_EQ(JurvanFLSIArticleTableViewCell::heightForArticle(*article(kShortTitle, kNote), 2, inset), 0);
}

// The row shows the note trimmed, and is measured on the note as the server sent it.
TEST_F(ListFeedCellsTest, ANoteIsShownTrimmedAndMeasuredAsStored)
{
    const auto padded = article(kShortTitle, QStringLiteral("\n\n") + kNote + QStringLiteral("  \n"));
    JurvanFLTextArticleTableViewCell cell(QStringLiteral("t"));
    cell.setArticle(padded);
    EXPECT_EQ(cell.detailTextLabel()->text(), kNote);
    const qreal width = Cell::contentWidth(Cell::defaultContentInset());
    EXPECT_GT(Cell::noteHeight(padded->note, width), Cell::noteHeight(kNote, width));
}

TEST_F(ListFeedCellsTest, TheHeightFormulaOfTheThreePictureRow)
{
    const auto oneLine = article(kShortTitle, QString(), 3);
    const qreal title = Cell::titleHeight(kShortTitle, 300);
    EXPECT_EQ(title, std::ceil(title)) << "whole points";
    EXPECT_EQ(JurvanFLMIArticleTableViewCell::heightForArticle(*oneLine, Cell::defaultContentInset()),
              10 + 10 + title + 6 + 65 + 20);
    EXPECT_EQ(Cell::titleHeight(kLongTitle + kLongTitle, 300), twoTitleLines()) << "two lines at most";
}

TEST_F(ListFeedCellsTest, TheSingleImageRowPlacesItsPictureAtEitherSide)
{
    JurvanFLSIArticleTableViewCell cell(QStringLiteral("s"));
    cell.setArticle(article(kShortTitle, QString(), 1, 57));
    layOut(cell, 70.5);
    EXPECT_EQ(cell.strokeView()->frame(), QRectF(10, 10, 50, 50.5));
    EXPECT_EQ(cell.imageView()->frame(), QRectF(10.5, 10.5, 49, 49.5));
    EXPECT_EQ(cell.timeView()->frame().bottom(), cell.strokeView()->frame().bottom()) << "the time row ends with the picture";

    cell.setDirection(JurvanFLSingleImageTableViewCell::Right);
    layOut(cell, 70);
    EXPECT_EQ(cell.strokeView()->frame(), QRectF(310 - 67.5, 10, 67.5, 50));
    EXPECT_EQ(cell.textLabel()->frame().y(), 7.5);
    EXPECT_LT(cell.timeView()->frame().width(), 300 - 67.5 - 10) << "the heat follows the time closely";
    EXPECT_EQ(cell.timeView()->heatLabel()->text(), QStringLiteral("57"));
}

TEST_F(ListFeedCellsTest, TheTimeRowHidesAZeroHeat)
{
    JurvanFeedsListTimeView row(QRectF(0, 0, 300, 14));
    row.setArticle(article(kShortTitle, QString(), 0, 0));
    row.layoutIfNeeded();
    EXPECT_TRUE(row.heatLabel()->text().isEmpty());
    EXPECT_TRUE(row.heatLabel()->frame().isEmpty());
    EXPECT_TRUE(row.heatImageView()->frame().isEmpty());

    row.setArticle(article(kShortTitle, QString(), 0, 1234));
    row.layoutIfNeeded();
    EXPECT_EQ(row.heatLabel()->text(), QStringLiteral("1234"));
    EXPECT_EQ(row.heatLabel()->frame().right(), 300);
    EXPECT_EQ(row.heatImageView()->frame().right(), row.heatLabel()->frame().left() - 3);
}

TEST_F(ListFeedCellsTest, ALongPressAsksTheFeedScreenToDeleteTheRowsArticle)
{
    auto *root = new pf::ViewController;
    showRoot(root);
    auto *cell = new JurvanFLTextArticleTableViewCell(QStringLiteral("t"));
    const auto shown = article(kShortTitle, QString());
    cell->setArticle(shown);
    root->view()->addSubview(cell);
    layOut(*cell, 80);
    QList<pf::Notification> posted;
    QObject owner;
    pf::NotificationCenter::defaultCenter().addObserver(&owner, FeedsViewController::DeleteNotification,
                                                        [&posted](const pf::Notification &n) { posted.append(n); });
    uitest::Finger finger(window());
    const ManualTime manualTime;
    finger.down(QPointF(100, 40));
    pf::Timer::advance(std::chrono::milliseconds(50));
    uitest::settle();
    EXPECT_TRUE(posted.isEmpty()) << "not before the press has lasted";
    pf::Timer::advance(std::chrono::milliseconds(600));
    uitest::settle();
    finger.up();
    uitest::settle();
    ASSERT_EQ(posted.size(), 1) << "once, when the press begins";
    EXPECT_EQ(std::dynamic_pointer_cast<JurvanArticle>(posted.first().object().value<pf::CodingPtr>()), shown);
}

TEST_F(ListFeedCellsTest, TheImageRowMeasuresWhatItShows)
{
    struct Case {
        const char *name;
        QString title;
        QString note;
        bool video;
    };
    const Case cases[] = {{"title only", kShortTitle, QString(), false},
                          {"long title", kLongTitle, QString(), false},
                          {"with a note", kShortTitle, QStringLiteral("修缮后的老街请勿骑车通行，请各位街坊互相转告，谢谢配合。"), true},
                          {"empty note", kShortTitle, QString(""), false}};
    for (const Case &c : cases) {
        QJsonObject dictionary{{"id", 3}, {"title", c.title}, {"imageId", "portal.800.450.0.418"}, {"imgDim", "800x450"},
                               {"imageIds", QJsonArray{"a", "b", "c"}}, {"stat", QJsonObject{{"likes", 27}}},
                               {"note", c.note}, {"noteUser", QJsonObject{{"userId", 2009}, {"name", "云溪小编"}}}};
        if (c.video)
            dictionary.insert("videos", QJsonArray{QJsonObject{{"image", "portal.800.450.0.418"}, {"mp4", "http://v/x.mp4"}}});
        const auto shown = JurvanArticle::fromDictionary(dictionary);
        ImageFeedListCell cell;
        cell.setArticle(shown);
        EXPECT_EQ(ImageFeedListCell::getCellHeight(*shown), int(7 + cell.bgView()->frame().height() + 8)) << c.name;
        EXPECT_EQ(cell.imageCountLabel()->text(), QStringLiteral("3图")) << c.name;
        EXPECT_EQ(cell.noteBackground()->isHidden(), c.note.isEmpty()) << c.name;
        EXPECT_EQ(cell.gr()->isEnabled(), c.video) << c.name;
        EXPECT_EQ(cell.articleImageView()->viewWithTag(ImageFeedListCell::kPlayMarkTag) != nullptr, c.video) << c.name;
        EXPECT_LE(cell.articleTitleLabel()->frame().height(), 2 * 24) << "two lines at most";
    }
}

TEST(FeedTextCutTest, CutsInUtf16UnitsWithoutSplittingACharacter)
{
    const QString twenty = QString(20, QLatin1Char('x'));
    const QString emoji = QString::fromUtf8("😀");
    struct Case {
        const char *name;
        QString text;
        QString shown;
    };
    const Case cases[] = {
        {"20 units stay whole", twenty, twenty},
        {"21 units are cut to 19 and the ellipsis", twenty + QLatin1Char('y'), QString(19, QLatin1Char('x')) + "…"},
        {"a pair across the cut is kept out whole", QString(18, QLatin1Char('x')) + emoji + QLatin1Char('z'),
         QString(18, QLatin1Char('x')) + "…"},
        {"a pair before the cut is kept", QString(17, QLatin1Char('x')) + emoji + "zz", QString(17, QLatin1Char('x')) + emoji + "…"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ImageFeedListCell::quotedNoteText(c.text), c.shown) << c.name;
    EXPECT_EQ(FeedTextCut::cutWithEllipsis(QString(99, QLatin1Char('a')), 100, 99), QString(99, QLatin1Char('a')));
    EXPECT_EQ(FeedTextCut::cutWithEllipsis(QString(100, QLatin1Char('a')), 100, 99), QString(99, QLatin1Char('a')) + "…");
}

} // namespace
