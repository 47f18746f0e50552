/*
 * Tests the two user home headers at three levels: the static size and frame calculations, the
 * filled header in a window, and the float of newly earned points. The calculations take a Content
 * whose callbacks measure lines and description at a given width, so FixedContent can replace real
 * labels and record the widths asked for. On screen, setUser fills the lines, description and
 * buttons and sizes the header, and a layout pass then places them. The float runs on a manual
 * animation clock and a manual timer, advanced in order through the rise, the wait and the fade.
 */
#include "ViewControllers/UserHome/JurvanUserHomeRegionTableHeaderView.h"
#include "ViewControllers/UserHome/JurvanUserHomeTableHeaderView.h"

#include "ViewControllers/FrameTestSupport.h"

#include "Core/Config/WelmAppInfoManager.h"
#include "Core/Model/JurvanRegion.h"
#include "Core/Model/JurvanUser.h"
#include "Core/Model/JurvanUserScore.h"
#include "Core/Model/SkinPalette.h"
#include "Core/Skins/JurvanSDSkinManager.h"
#include "Platform/Foundation/TimeZones.h"
#include "Platform/Foundation/Timer.h"
#include "Platform/UI/AnimationDriver.h"
#include "Platform/UI/Screen.h"
#include "UICommon/Labels/JurvanTagLabel.h"
#include "support/ScopedDeviceZone.h"
#include "support/ScopedNow.h"

#include <QJsonObject>

#include <gtest/gtest.h>

namespace {

using Header = JurvanUserHomeTableHeaderView;
using RegionHeader = JurvanUserHomeRegionTableHeaderView;
using Cell = JurvanUserHomeTableHeaderViewCell;
using CellsView = JurvanUserHomeTableHeaderViewCellsView;

// ---- Sizes and frames as class operations ----

// A header's state with fixed measures; remembers the widths it was measured at.
struct FixedContent {
    FixedContent(const QSizeF &cellsSize, const QSizeF &descriptionSize, bool accessory = true, bool buttons = true)
        : cells(cellsSize), description(descriptionSize), accessoryShown(accessory), hasButtons(buttons)
    {
    }

    QSizeF cells;
    QSizeF description;
    bool accessoryShown = true;
    bool hasButtons = true;
    // The widths asked for, in call order; the size tests read them to see where each part was
    // measured.
    QList<qreal> cellsWidths;
    QList<qreal> descriptionWidths;

    // The callbacks capture this and append to the width lists, so the FixedContent must outlive
    // the Content it hands out.
    Header::Content content()
    {
        Header::Content made;
        made.accessoryShown = accessoryShown;
        made.hasButtons = hasButtons;
        made.cells = [this](qreal width) {
            cellsWidths << width;
            // Lines fill the width they are offered; of the fixed size only the height counts.
            return QSizeF(width, cells.height());
        };
        made.description = [this](qreal width) {
            descriptionWidths << width;
            return description;
        };
        return made;
    }
};

// One row of the size table: which header and which parts are shown, the heights those parts
// report, and the content width and total height expected for a 320 wide header.
struct SizeCase {
    const char *name;
    bool region;
    bool accessoryShown;
    bool hasButtons;
    qreal cellsHeight;
    qreal descriptionHeight;
    qreal contentWidth; // what the parts are measured at
    qreal height;
};

// GoogleTest finds this by its name and signature and prints the case name in failure messages
// instead of raw bytes.
void PrintTo(const SizeCase &example, std::ostream *os)
{
    *os << example.name;
}

class HeaderSizeTest : public ::testing::TestWithParam<SizeCase>
{
};

// Runs one case through the size function of its variant, then checks the widths recorded on the
// way. The height alone would not reveal a description measured at the wrong width, since the
// fixed height ignores the width.
TEST_P(HeaderSizeTest, HeightAddsTheShownPartsAndTheirGaps)
{
    const SizeCase &example = GetParam();
    FixedContent fixed{QSizeF(0, example.cellsHeight), QSizeF(100, example.descriptionHeight), example.accessoryShown,
                       example.hasButtons};
    const QSizeF size = example.region ? RegionHeader::sizeFor(320, fixed.content()) : Header::sizeFor(320, fixed.content());
    EXPECT_EQ(size, QSizeF(320, example.height));
    ASSERT_FALSE(fixed.descriptionWidths.isEmpty());
    // The last width is the one compared, so the description may be measured more than once; the
    // lines of the centred header are measured exactly once.
    EXPECT_EQ(fixed.descriptionWidths.last(), example.contentWidth);
    if (!example.region)
        EXPECT_EQ(fixed.cellsWidths, QList<qreal>{example.contentWidth});
    else
        EXPECT_TRUE(fixed.cellsWidths.isEmpty()) << "the lines beside the avatar add no height";
}

// A part of no height takes its gap with it: without a description the 6 above it goes, so 10 + 60
// + 8 + 16 + 7 + 25 + 10 = 136. The region content is 320 - 15 - 31 = 274 wide with the mark and
// 290 without it; the 18 before the description leaves 256 and 272.
INSTANTIATE_TEST_SUITE_P(
    Variants, HeaderSizeTest,
    ::testing::Values(
        // Own home: 10 + 60 + 8 + lines + 6 + description + 7 + 25 + 10, inset 31 at both sides.
        SizeCase{"OwnHome", false, true, true, 36, 15, 258, 177},
        SizeCase{"OwnHomeWithoutDescription", false, true, true, 16, 0, 258, 136},
        // Another user's home: no buttons, inset 10 at both sides.
        SizeCase{"OtherUser", false, false, false, 16, 30, 300, 140},
        // The region variant: lines beside the avatar, 8 above the description, inset 15 (31 at the right with the mark);
        // the description is measured where it is laid out, 18 in from the content's left.
        SizeCase{"RegionOwnHome", true, true, true, 36, 15, 256, 135},
        SizeCase{"RegionOtherUser", true, false, false, 36, 0, 272, 80},
        SizeCase{"RegionOtherUserWithDescription", true, false, false, 16, 30, 272, 118}),
    [](const ::testing::TestParamInfo<SizeCase> &testInfo) { return std::string(testInfo.param.name); });

TEST(HeaderFramesTest, CentredHeaderStacksItsPartsUnderTheAvatar)
{
    FixedContent fixed{QSizeF(0, 36), QSizeF(100, 15)};
    const Header::Frames frames = Header::framesFor(QSizeF(320, 177), fixed.content());
    // 320 - 15 - 11 = 294 from the left and (177 - 17) / 2 = 80 down, centred on the whole
    // header's height.
    EXPECT_EQ(frames.accessory, QRectF(294, 80, 11, 17));
    // The content ends at 31 + 258 = 289, five points short of the mark.
    EXPECT_EQ(frames.content, QRectF(31, 10, 258, 157));
    // From here on the frames are in the content's coordinates: (258 - 60) / 2 = 99.
    EXPECT_EQ(frames.avatar, QRectF(99, 0, 60, 60));
    EXPECT_EQ(frames.cells, QRectF(0, 68, 258, 36));
    // The top is 68 + 36 + 6 = 110 and the left (258 - 100) / 2 = 79.
    EXPECT_EQ(frames.text, QRectF(79, 110, 100, 15));
    // 7 below the description: 110 + 15 + 7 = 132. The row is inset 34 at each side, so it is 258
    // - 68 = 190 wide.
    EXPECT_EQ(frames.buttons, QRectF(34, 132, 190, 25));
    EXPECT_EQ(frames.content.top() + frames.buttons.bottom() + 10, 177) << "the buttons row ends where the size does";

    // Another user's home: no mark, no buttons, no description, inset 10.
    FixedContent other{QSizeF(0, 16), QSizeF(), false, false};
    const Header::Frames otherFrames = Header::framesFor(QSizeF(320, 104), other.content());
    // Parts that are not shown get the null rectangle, not a zero-sized one at the place they
    // would have had.
    EXPECT_EQ(otherFrames.accessory, QRectF());
    EXPECT_EQ(otherFrames.content, QRectF(10, 10, 300, 84));
    EXPECT_EQ(otherFrames.avatar, QRectF(120, 0, 60, 60));
    EXPECT_EQ(otherFrames.text, QRectF());
    EXPECT_EQ(otherFrames.buttons, QRectF());
}

TEST(HeaderFramesTest, RegionHeaderPutsTheLinesBesideTheAvatarAndCentresTheButtonsOnTheHeader)
{
    FixedContent fixed{QSizeF(0, 36), QSizeF(120, 15)};
    const Header::Frames frames = RegionHeader::framesFor(QSizeF(320, 135), fixed.content());
    // Unlike in the centred header, only the right side makes room for the mark: 320 - 15 - 31 =
    // 274.
    EXPECT_EQ(frames.content, QRectF(15, 10, 274, 115));
    EXPECT_EQ(frames.avatar, QRectF(0, 0, 60, 60));
    // The avatar's middle is at 10 + 30 = 40; less half of 17 that gives 31.5.
    EXPECT_EQ(frames.accessory, QRectF(294, 31.5, 11, 17)) << "the mark is centred on the avatar";
    // 75 is the avatar plus a gap of 15, which leaves 274 - 75 = 199; the lines are centred on the
    // avatar, (60 - 36) / 2 = 12.
    EXPECT_EQ(frames.cells, QRectF(75, 12, 199, 36));
    // 274 - 18, the same width that the size test expects for this variant, so size and layout
    // measure alike.
    EXPECT_EQ(fixed.descriptionWidths.last(), 256);
    EXPECT_EQ(frames.text, QRectF(18, 68, 120, 15));
    // Centring in the content would give (274 - 190) / 2 = 42; half the difference of the side
    // insets, (31 - 15) / 2 = 8, moves the row to 50.
    EXPECT_EQ(frames.buttons, QRectF(50, 90, 190, 25));
    const QRectF buttonsInHeader = frames.buttons.translated(frames.content.topLeft());
    EXPECT_EQ(buttonsInHeader.center().x(), 160) << "centred over the whole header, not the content";

    FixedContent bare{QSizeF(0, 16), QSizeF(), false, true};
    const Header::Frames bareFrames = RegionHeader::framesFor(QSizeF(320, 112), bare.content());
    EXPECT_EQ(bareFrames.accessory, QRectF());
    EXPECT_EQ(bareFrames.text, QRectF());
    EXPECT_EQ(bareFrames.buttons, QRectF(42, 67, 206, 25)) << "7 below the avatar, inset 42 in content 15 from each side";
}

// A description that wraps only at the narrower of two widths: the size must be measured where the
// layout puts it, or the header clips its own buttons row.
TEST(HeaderFramesTest, TheSizeLeavesRoomForTheLaidOutButtonsWhereverTheDescriptionWraps)
{
    // Takes the static functions of either header. The size is computed first and then fed to the
    // layout; the row's bottom plus the bottom inset must come back to that size.
    const auto check = [](auto sizeFor, auto framesFor, auto insetFor) {
        // 260 and 274 are the telling values for the region header: measured at its full 274 the
        // description would be 15 high, but it is laid out at 256, where it is 30, and the buttons
        // would end 15 points too low.
        for (qreal wrapBelow : {240.0, 256.0, 260.0, 274.0, 290.0}) {
            Header::Content content;
            content.cells = [](qreal width) { return QSizeF(width, 36); };
            // Two lines (30) below the threshold, one line (15) at or above it.
            content.description = [wrapBelow](qreal width) { return QSizeF(width, width < wrapBelow ? 30 : 15); };
            const QSizeF size = sizeFor(320, content);
            const Header::Frames frames = framesFor(size, content);
            EXPECT_EQ(frames.content.top() + frames.buttons.bottom() + insetFor(true).bottom(), size.height())
                << "wrapping below " << wrapBelow;
        }
    };
    check(Header::sizeFor, Header::framesFor, Header::contentInsetFor);
    check(RegionHeader::sizeFor, RegionHeader::framesFor, RegionHeader::contentInsetFor);
}

// Both measures are rounded up, then 9 is kept between the labels. If they do not fit, the wider
// one gets what is left of the line, as in 100 - 30 - 9 = 61. In the last case 10 - 30 - 9 is
// negative, so the text gets 0 while the detail keeps its 30.
TEST(HeaderLineTest, TheWiderLabelIsCutSoThatTheOtherAndTheGapFit)
{
    struct Case {
        qreal line, text, detail;
        Cell::Widths widths;
    };
    const Case cases[] = {
        {200, 50, 30, {50, 30}},         // room for both
        {100, 120, 30, {61, 30}},        // a long name gives way to the tag
        {100, 60, 60, {60, 31}},         // a tie cuts the detail
        {100, 20, 150, {20, 71}},        // a long address gives way to its field name
        {200, 50.2f, 29.1f, {51, 30}},   // measures are rounded up first
        {10, 40, 30, {0, 30}},           // never below nothing
    };
    for (const Case &example : cases)
        EXPECT_EQ(Cell::widthsFor(example.line, example.text, example.detail), example.widths)
            << example.line << " " << example.text << " " << example.detail;

    // 41 + 25 + 9 = 75 wide, as the widths are rounded up; the taller label gives the height, 15.5
    // rounded up to 16.
    EXPECT_EQ(Cell::sizeFor(300, QSizeF(40.3, 14.2), QSizeF(25, 15.5)), QSizeF(75, 16));
    // 40 + 25 + 9 = 74 would be needed, so the width is limited to the 60 offered.
    EXPECT_EQ(Cell::sizeFor(60, QSizeF(40, 14), QSizeF(25, 15)), QSizeF(60, 15));
    EXPECT_EQ(Cell::sizeFor(300, QSizeF(0, 0), QSizeF(0, 0)), QSizeF(9, 0)) << "an empty line takes no height";
}

// Only lines with height count: 4 points go between two such lines, even when an empty one lies
// between them, so {16, 0, 15} gives 16 + 4 + 15 = 35.
TEST(HeaderLineTest, LinesOfNoHeightTakeNoGap)
{
    EXPECT_EQ(CellsView::heightFor({}), 0);
    EXPECT_EQ(CellsView::heightFor({0, 0, 0}), 0);
    EXPECT_EQ(CellsView::heightFor({16, 0, 0}), 16);
    EXPECT_EQ(CellsView::heightFor({16, 0, 15}), 35);
    EXPECT_EQ(CellsView::heightFor({16, 15, 15}), 54);
    EXPECT_EQ(CellsView::xFor(CellsView::Alignment::Left, 200, 50), 0);
    EXPECT_EQ(CellsView::xFor(CellsView::Alignment::Center, 200, 50), 75);
    EXPECT_EQ(CellsView::xFor(CellsView::Alignment::Right, 200, 50), 150);
}

// ---- The header on screen ----

std::shared_ptr<JurvanUser> makeUser(const QString &name, qint32 level)
{
    auto user = std::make_shared<JurvanUser>();
    user->userId = QStringLiteral("2001");
    user->userName = name;
    user->level = level;
    return user;
}

// Without a day the score carries an empty date, which the header shows as not signed in.
std::shared_ptr<JurvanUserScore> makeScore(qint32 points, const QString &lastSignedDay = {})
{
    return JurvanUserScore::fromDictionary(
        QJsonObject{{QStringLiteral("score"), points}, {QStringLiteral("lastSignedDate"), lastSignedDay}});
}

// Keeps the taps of both buttons in one list, so that their order can be compared too.
class RecordingDelegate : public JurvanUserHomeTableHeaderViewDelegate
{
public:
    void headerViewDidTapCheckinButton(Header *headerView) override { taps << qMakePair(QStringLiteral("checkin"), headerView); }
    void headerViewDidTapCreditButton(Header *headerView) override { taps << qMakePair(QStringLiteral("credit"), headerView); }
    QList<QPair<QString, Header *>> taps;
};

class UserHomeHeaderTest : public frametest::FrameTest
{
protected:
    UserHomeHeaderTest()
    {
        root = new pf::View(pf::Screen::main().bounds(), &window());
        uitest::show(window());
    }
    ~UserHomeHeaderTest() override { WelmAppInfoManager::defaultManager().setUserAddr(previousUserAddr); }

    template <typename T>
    T *makeHeader()
    {
        auto *header = new T;
        root->addSubview(header);
        return header;
    }
    static QString levelTag(Header *header)
    {
        return header->cellsView()->cell(Cell::Kind::Level)->detailTextLabel()->text();
    }
    // Joins the two labels of each line with a bar; a line without data reads as a lone bar.
    static QStringList lineTexts(Header *header)
    {
        QStringList texts;
        for (Cell *line : header->cellsView()->cells())
            texts << line->textLabel()->text() + QStringLiteral("|") + line->detailTextLabel()->text();
        return texts;
    }
    // Maps a part's bounds up through its superviews, so that frames of differently nested parts
    // can be compared.
    static QRectF inHeader(Header *header, pf::View *part)
    {
        return part->convertRectTo(part->bounds(), header);
    }

    pf::View *root = nullptr;
    // Initialised before a test sets another address title, so the destructor can restore it.
    const QString previousUserAddr = WelmAppInfoManager::defaultManager().userAddr();
};

// Fills one header twice: first with a bare user, then with the same user object after it gained a
// region, an address and a description.
TEST_F(UserHomeHeaderTest, FillingShowsTheLevelLineTheRegionAndAddressLinesAndTheDescription)
{
    WelmAppInfoManager::defaultManager().setUserAddr(QStringLiteral("宿舍楼"));
    auto *header = makeHeader<Header>();
    // A default QSizeF is invalid, -1 by -1; the header still answers with zero, not with a
    // negative size.
    EXPECT_EQ(header->sizeThatFits(QSizeF()), QSizeF(0, 0)) << "no user, no size";
    EXPECT_EQ(header->checkinButton()->currentTitle(), QStringLiteral("签到"));
    EXPECT_EQ(header->creditButton()->currentTitle(), QStringLiteral("积分"));
    EXPECT_FALSE(header->buttonsHidden());
    EXPECT_EQ(header->accessoryType(), 1);

    auto user = makeUser(QStringLiteral("溪畔阿明"), 3);
    header->setUser(user, makeScore(0), QStringLiteral("等级"));
    EXPECT_EQ(lineTexts(header), (QStringList{QStringLiteral("等级|Lv.3"), QStringLiteral("|"), QStringLiteral("|")}));
    EXPECT_TRUE(qobject_cast<JurvanTagLabel *>(header->cellsView()->cell(Cell::Kind::Level)->detailTextLabel()));
    header->layoutIfNeeded();
    const qreal levelHeight = header->cellsView()->cell(Cell::Kind::Level)->frame().height();
    EXPECT_GT(levelHeight, 0);
    EXPECT_EQ(header->cellsView()->frame().height(), levelHeight) << "only the level line, without gaps";
    EXPECT_EQ(header->textLabel()->frame(), QRectF()) << "no description, no gap";
    // The lines without height and the missing description leave out their gaps; the 7 above the
    // buttons remains.
    EXPECT_EQ(header->frame().height(), 10 + 60 + 8 + levelHeight + 7 + 25 + 10);

    user->level = 0;
    user->region = std::make_shared<JurvanRegion>();
    user->region->name = QStringLiteral("云溪县");
    user->addr = QStringLiteral("东街口三号楼");
    user->desc = QStringLiteral("喜欢在河边散步，拍拍老街的早晨。");
    // The same object is passed again after being changed in place, so setUser must refill rather
    // than skip a user it already holds. An empty title falls back to the user's name.
    header->setUser(user, makeScore(0), QString());
    EXPECT_EQ(lineTexts(header), (QStringList{QStringLiteral("溪畔阿明|Lv.0"), QStringLiteral("所在地:|云溪县"),
                                              QStringLiteral("宿舍楼:|东街口三号楼")}));
    header->layoutIfNeeded();
    const QList<Cell *> lines = header->cellsView()->cells();
    EXPECT_EQ(lines[1]->frame().top(), lines[0]->frame().bottom() + 4);
    EXPECT_EQ(lines[2]->frame().top(), lines[1]->frame().bottom() + 4);
    EXPECT_EQ(header->cellsView()->frame().height(), lines[2]->frame().bottom());
    for (Cell *line : lines)
        EXPECT_NEAR(line->frame().center().x(), header->cellsView()->bounds().center().x(), 0.5) << "centred";
    EXPECT_EQ(header->textLabel()->text(), user->desc);
    EXPECT_EQ(header->textLabel()->frame().top(), header->cellsView()->frame().bottom() + 6);
    EXPECT_EQ(header->frame().height(), 10 + 60 + 8 + header->cellsView()->frame().height() + 6
                                            + header->textLabel()->frame().height() + 7 + 25 + 10);
    EXPECT_EQ(inHeader(header, header->buttonsWrapperView()).bottom() + 10, header->frame().height());
}

TEST_F(UserHomeHeaderTest, ALongNameIsCutSoThatTheTagAndItsGapStillFit)
{
    // The region header derives from the centred one; the cast gives the braced list one element
    // type. Both headers are created before the first pass.
    for (Header *header : {makeHeader<Header>(), static_cast<Header *>(makeHeader<RegionHeader>())}) {
        header->setUser(makeUser(QStringLiteral("云溪县东街口老街坊里最爱拍照片的摄影爱好者阿明同学"), 12), QString());
        header->setFrame(QRectF(QPointF(), header->frame().size()));
        header->layoutIfNeeded();
        Cell *level = header->cellsView()->cell(Cell::Kind::Level);
        // The labels are placed by the line's own layout, so it runs before their frames are read.
        level->layoutIfNeeded();
        const QRectF name = level->textLabel()->frame();
        const QRectF tag = level->detailTextLabel()->frame();
        EXPECT_EQ(tag.left(), name.right() + 9);
        // Narrowing to float before rounding up drops tiny double errors, which would otherwise
        // cost a whole point.
        EXPECT_GE(tag.width(), std::ceil(float(level->detailTextLabel()->sizeThatFits(QSizeF()).width())));
        EXPECT_LE(inHeader(header, level->detailTextLabel()).right(), inHeader(header, header->contentView()).right());
        EXPECT_EQ(levelTag(header), QStringLiteral("Lv.12"));
    }
}

// A new name changes the level line's width while the lines' frame stays: the line is placed again.
TEST_F(UserHomeHeaderTest, ARefillPlacesTheLinesAgainWhenOnlyTheirWidthsChange)
{
    auto *header = makeHeader<Header>();
    header->setUser(makeUser(QStringLiteral("阿明"), 2), makeScore(5), QString());
    header->layoutIfNeeded();
    const QRectF linesFrame = header->cellsView()->frame();
    header->setUser(makeUser(QStringLiteral("溪畔阿明的摄影日记"), 2), makeScore(5), QString());
    header->layoutIfNeeded();
    // Guards the premise: if the lines' frame had changed, a new layout could follow from that
    // alone and the checks below would prove nothing.
    ASSERT_EQ(header->cellsView()->frame(), linesFrame);
    Cell *level = header->cellsView()->cell(Cell::Kind::Level);
    level->layoutIfNeeded();
    EXPECT_EQ(level->frame().width(), level->sizeThatFits(header->cellsView()->bounds().size()).width());
    EXPECT_NEAR(level->frame().center().x(), linesFrame.width() / 2, 0.5);
    EXPECT_EQ(level->textLabel()->frame().width(), std::ceil(float(level->textLabel()->sizeThatFits(QSizeF()).width())))
        << "the name is not cut to the old width";
}

TEST_F(UserHomeHeaderTest, ThePointsButtonShowsTheScoreFromOnePoint)
{
    auto *header = makeHeader<Header>();
    auto user = makeUser(QStringLiteral("阿明"), 2);
    // Zero, negative and missing scores show the bare title; 1 is the lowest score with a number.
    const struct {
        std::shared_ptr<JurvanUserScore> score;
        QString title;
    } cases[] = {{makeScore(120), QStringLiteral("120 积分")}, {makeScore(0), QStringLiteral("积分")},
                 {makeScore(-5), QStringLiteral("积分")}, {makeScore(1), QStringLiteral("1 积分")},
                 {nullptr, QStringLiteral("积分")}};
    for (const auto &example : cases) {
        header->setUser(user, example.score, QStringLiteral("等级"));
        EXPECT_EQ(header->creditButton()->currentTitle(), example.title);
    }
    // The two-argument form takes the user's own score.
    user->score = makeScore(88);
    header->setUser(user, QStringLiteral("等级"));
    // Shared pointers compare by address, so this must be the same score object, not an equal one.
    EXPECT_EQ(header->userScore(), user->score);
    EXPECT_EQ(header->creditButton()->currentTitle(), QStringLiteral("88 积分"));
}

TEST_F(UserHomeHeaderTest, AnotherUsersHomeHidesTheButtonsAndTheMark)
{
    for (const bool region : {false, true}) {
        Header *header = region ? makeHeader<RegionHeader>() : makeHeader<Header>();
        const qreal side = region ? 15 : 10;
        header->setButtonsHidden(true);
        header->setAccessoryType(0);
        EXPECT_TRUE(header->buttonsHidden());
        EXPECT_FALSE(header->hasButtons());
        EXPECT_EQ(header->accessoryType(), 0);
        EXPECT_EQ(header->contentInset(), QMarginsF(side, 10, side, 10));
        header->setUser(makeUser(QStringLiteral("小鱼"), 4), makeScore(30), QStringLiteral("小鱼"));
        header->layoutIfNeeded();
        // Without buttons and description the region header is 10 + 60 + 10, as its lines lie
        // beside the avatar.
        EXPECT_EQ(header->frame().height(), region ? 80 : 10 + 60 + 8 + header->cellsView()->frame().height() + 10);
        EXPECT_EQ(header->accessoryImageView()->frame(), QRectF());
        EXPECT_EQ(header->contentView()->frame().left(), side);
        header->setAccessoryType(2);
        EXPECT_EQ(header->accessoryType(), 1) << "any type shows the mark, read back as 1";
        EXPECT_EQ(header->contentInset().right(), 31);
        EXPECT_EQ(header->contentInset().left(), region ? 15 : 31) << "the centred column stays centred";
    }
}

TEST_F(UserHomeHeaderTest, TheRegionHeaderAlignsItsLinesAndDescriptionLeft)
{
    auto *header = makeHeader<RegionHeader>();
    EXPECT_EQ(header->sizeThatFits(QSizeF()), QSizeF(0, 0));
    EXPECT_EQ(header->cellsView()->sizeThatFits(QSizeF(200, 0)), QSizeF(0, 0)) << "the lines measure nothing without a user";
    auto user = makeUser(QStringLiteral("溪畔阿明"), 5);
    user->region = std::make_shared<JurvanRegion>();
    user->region->name = QStringLiteral("云溪县");
    user->desc = QStringLiteral("老街的早晨");
    header->setUser(user, makeScore(320), QStringLiteral("等级"));
    header->setFrame(QRectF(QPointF(), header->frame().size()));
    header->layoutIfNeeded();
    EXPECT_EQ(header->cellsView()->cellsAlignment(), CellsView::Alignment::Left);
    EXPECT_EQ(header->textLabel()->textAlignment(), pf::TextAlignment::Left);
    for (Cell *line : header->cellsView()->cells())
        EXPECT_EQ(line->frame().left(), 0);
    // The inset of 15, then 60 of avatar and 15 of gap.
    EXPECT_EQ(inHeader(header, header->cellsView()).left(), 15 + 75);
    EXPECT_EQ(inHeader(header, header->imageView()), QRectF(15, 10, 60, 60));
    EXPECT_EQ(inHeader(header, header->cellsView()).center().y(), 40) << "the lines are centred on the avatar";
    // 18 into the content and 68 below its top, as in the frame calculation.
    EXPECT_EQ(inHeader(header, header->textLabel()).topLeft(), QPointF(15 + 18, 10 + 68));
}

// "Signed in today" is China's today whatever the device's zone; the clock is the application's.
TEST_F(UserHomeHeaderTest, TheSignInButtonShowsWhetherTheLastSignInWasTodayInShanghai)
{
    auto *header = makeHeader<Header>();
    auto user = makeUser(QStringLiteral("阿明"), 2);
    const QDateTime morningInShanghai(QDate(2026, 12, 14), QTime(9, 0), pf::TimeZones::shanghai());
    // Fixes the application's clock for the whole test; only the device zone changes in the loop.
    const ScopedNow now(morningInShanghai);
    for (const QByteArray &zone : {QByteArray("Asia/Tokyo"), QByteArray("UTC")}) {
        // Both fills of a pass run under this zone, because the object lives until the end of the
        // loop body.
        const ScopedDeviceZone device(zone);
        header->setUser(user, makeScore(5, QStringLiteral("2026-12-14")), QStringLiteral("等级"));
        EXPECT_EQ(header->checkinState(), Header::CheckinState::SignedIn) << zone.constData();
        EXPECT_EQ(header->checkinButton()->currentTitle(), QStringLiteral("今日已签到"));
        header->setUser(user, makeScore(5, QStringLiteral("2026-12-13")), QStringLiteral("等级"));
        EXPECT_EQ(header->checkinButton()->currentTitle(), QStringLiteral("签到")) << zone.constData();
    }
    header->setCheckinButtonToLoading();
    EXPECT_EQ(header->checkinButton()->currentTitle(), QStringLiteral("签到中…"));
    header->setUser(user, makeScore(5), QStringLiteral("等级"));
    EXPECT_EQ(header->checkinState(), Header::CheckinState::NotSignedIn) << "filling replaces a sign-in in progress";
}

TEST_F(UserHomeHeaderTest, EachSignInStateHasItsLookAndTheButtonStaysEnabled)
{
    auto *header = makeHeader<Header>();
    const QColor loading = JurvanSDSkinManager::sharedInstance().getSkinColor(SkinPalette::c);
    // The cases run in order on one header, so each state must also undo the look of the one
    // before: the last has to clear the loading fill, which the invalid QColor stands for.
    const struct {
        std::function<void()> apply;
        QString title;
        QColor background;
        QColor border;
        QColor titleColor;
    } cases[] = {
        {[&] { header->setCheckinButtonWithCheckedin(false); }, QStringLiteral("签到"), QColor(243, 101, 63), QColor(243, 101, 63), Qt::white},
        {[&] { header->setCheckinButtonToLoading(); }, QStringLiteral("签到中…"), loading, loading, Qt::white},
        {[&] { header->setCheckinButtonWithCheckedin(true); }, QStringLiteral("今日已签到"), QColor(), QColor(242, 87, 45), QColor(242, 87, 45)},
    };
    for (const auto &example : cases) {
        example.apply();
        pf::Button *button = header->checkinButton();
        EXPECT_EQ(button->currentTitle(), example.title);
        EXPECT_EQ(button->backgroundColor(), example.background) << example.title.toStdString();
        EXPECT_EQ(button->borderColor(), example.border) << example.title.toStdString();
        EXPECT_EQ(button->currentTitleColor(), example.titleColor) << example.title.toStdString();
        EXPECT_EQ(button->borderWidth(), 1);
        EXPECT_TRUE(button->isEnabled());
    }
}

TEST_F(UserHomeHeaderTest, ButtonTapsGoToTheDelegateInEverySignInState)
{
    uitest::ImmediateAnimations immediate;
    auto *header = makeHeader<Header>();
    header->setUser(makeUser(QStringLiteral("阿明"), 2), makeScore(5), QStringLiteral("等级"));
    header->setFrame(QRectF(QPointF(0, 64), header->frame().size()));
    header->layoutIfNeeded();
    uitest::settle();
    // Taps the middle of a view through the window, so hit testing and nesting are part of the
    // check.
    auto tapOn = [this](pf::View *view) {
        uitest::Finger(window()).tap(view->convertPointTo(view->bounds().center(), nullptr));
        uitest::settle();
    };
    tapOn(header->checkinButton()); // no delegate: nothing to tell
    RecordingDelegate delegate;
    header->setDelegate(&delegate);
    tapOn(header->checkinButton());
    header->setCheckinButtonToLoading();
    tapOn(header->checkinButton());
    header->setCheckinButtonWithCheckedin(true);
    tapOn(header->checkinButton());
    tapOn(header->creditButton());
    tapOn(header->imageView()); // the screen's own tap, not the delegate's
    // Three check-in taps, one for each state, and one credit tap; the tap before setDelegate and
    // the one on the avatar leave no entry.
    const QList<QPair<QString, Header *>> expected{
        {QStringLiteral("checkin"), header}, {QStringLiteral("checkin"), header}, {QStringLiteral("checkin"), header},
        {QStringLiteral("credit"), header}};
    EXPECT_EQ(delegate.taps, expected);
}

// ---- The points float-up ----

class PointsFloatTest : public UserHomeHeaderTest
{
protected:
    PointsFloatTest()
    {
        pf::Timer::setManualTime(true);
        // What an earlier test left moving (a fade, a deceleration, the shared loading cards,
        // whose steps each start the next a turn after they end) ends first: the tests count the
        // animations still to end.
        for (int turn = 0; turn < 20 && pf::AnimationDriver::instance().endingCount() > 0; ++turn) {
            // settle lets a finished animation start its successor before the count is read again;
            // the limit of 20 turns keeps an endless chain from hanging the fixture.
            pf::AnimationDriver::advanceBy(60000);
            uitest::settle();
        }
        header = makeHeader<Header>();
        header->setUser(makeUser(QStringLiteral("阿明"), 2), makeScore(120), QStringLiteral("等级"));
        header->setFrame(QRectF(QPointF(0, 64), header->frame().size()));
        header->layoutIfNeeded();
        // Taken before points are added: the float starts at this place, and the tests measure the
        // label's rise from it.
        creditInHeader = inHeader(header, header->creditButton());
    }
    ~PointsFloatTest() override { pf::Timer::setManualTime(false); }

    // A member, so it exists before the constructor body advances the driver.
    uitest::ManualAnimationClock clock;
    // Becomes null when a test deletes the header, after which a new one can be assigned.
    QPointer<Header> header;
    QRectF creditInHeader;
};

// The sequence is a rise of 300 ms, the new total, a wait of 2000 ms and a fade of 300 ms. The
// animation driver moves the rise and the fade, the timer moves the wait, so the test has to
// advance both.
TEST_F(PointsFloatTest, TheEarnedPointsRiseByOneButtonHeightThenTheTotalShowsAndTheLabelFadesTwoSecondsLater)
{
    pf::Label *label = header->animateCreditLabel();
    EXPECT_TRUE(label->isHidden());
    header->setCreditTotal(125, 5);
    EXPECT_EQ(label->text(), QStringLiteral("+5"));
    EXPECT_FALSE(label->isHidden());
    EXPECT_EQ(label->frame(), creditInHeader);
    EXPECT_EQ(label->alpha(), 0);
    EXPECT_EQ(label->textColor(), header->creditButton()->backgroundColor());

    pf::AnimationDriver::advanceBy(150);
    // Halfway through only bounds are checked, so the test does not depend on the curve of the
    // animation.
    EXPECT_GT(label->alpha(), 0);
    EXPECT_LT(label->frame().top(), creditInHeader.top());
    EXPECT_GT(label->frame().top(), creditInHeader.top() - 25);
    EXPECT_EQ(header->creditButton()->currentTitle(), QStringLiteral("120 积分")) << "the total waits for the float";

    pf::AnimationDriver::advanceBy(150);
    EXPECT_EQ(label->frame(), creditInHeader.translated(0, -25));
    EXPECT_EQ(label->alpha(), 1);
    // Waits until the end of the rise has been handled before the timer moves, because the two
    // seconds count from there.
    ASSERT_TRUE(waitUntil([this] { return header->creditButton()->currentTitle() == QStringLiteral("125 积分"); }));

    // One millisecond short of the wait; running the animations for another 300 ms then shows that
    // no fade has begun.
    pf::Timer::advance(std::chrono::milliseconds(1999));
    pf::AnimationDriver::advanceBy(300);
    EXPECT_FALSE(label->isHidden());
    EXPECT_EQ(label->alpha(), 1) << "kept for 2 s";
    pf::Timer::advance(std::chrono::milliseconds(1));
    pf::AnimationDriver::advanceBy(150);
    EXPECT_LT(label->alpha(), 1);
    EXPECT_FALSE(label->isHidden());
    pf::AnimationDriver::advanceBy(150);
    ASSERT_TRUE(waitUntil([label] { return label->isHidden(); }));
    EXPECT_EQ(label->alpha(), 1) << "hidden, and opaque for the next time";
}

// The screen fills the header and sets the points in one go, before any layout pass.
TEST_F(PointsFloatTest, TheFloatStartsAtThePointsButtonOfAHeaderJustFilled)
{
    auto *fresh = makeHeader<Header>();
    fresh->setUser(makeUser(QStringLiteral("阿明"), 2), makeScore(120), QStringLiteral("等级"));
    // No layout has been asked for since setUser, so setCreditTotal must see to it that the button
    // has its place before the label copies it.
    fresh->setCreditTotal(125, 5);
    EXPECT_EQ(fresh->animateCreditLabel()->frame(), inHeader(fresh, fresh->creditButton()));
    EXPECT_EQ(fresh->animateCreditLabel()->frame().size(), Header::kButtonSize);
    // Runs the rise to its end before the fixture goes away.
    pf::AnimationDriver::advanceBy(300);
}

TEST_F(PointsFloatTest, WithoutAnimationTheTotalShowsAtOnce)
{
    // The third argument switches the animation off; the label then stays hidden and gets no text.
    header->setCreditTotal(130, 10, false);
    EXPECT_EQ(header->creditButton()->currentTitle(), QStringLiteral("130 积分"));
    EXPECT_TRUE(header->animateCreditLabel()->isHidden());
    EXPECT_EQ(header->animateCreditLabel()->text(), QString());
}

TEST_F(PointsFloatTest, AnInterruptedFloatNeitherShowsItsTotalNorHidesTheLabel)
{
    header->setCreditTotal(125, 5);
    // The first rise is cut off at 100 of 300 ms, so its finishing step, which would set 125, must
    // not run.
    pf::AnimationDriver::advanceBy(100);
    header->setCreditTotal(140, 15); // a second sign-in's points take the label over
    EXPECT_EQ(header->animateCreditLabel()->text(), QStringLiteral("+15"));
    pf::AnimationDriver::advanceBy(300);
    ASSERT_TRUE(waitUntil([this] { return header->creditButton()->currentTitle() == QStringLiteral("140 积分"); }));
    // Gives a late step of the first float the chance to run before the title is read again.
    uitest::settle();
    EXPECT_EQ(header->creditButton()->currentTitle(), QStringLiteral("140 积分")) << "the first float's total never shows";

    // The 140 float did finish, so its hide would be due after two seconds; the new float must
    // make it void, or the label would vanish below.
    header->setCreditTotal(150, 10);
    pf::AnimationDriver::advanceBy(100);
    header->animateCreditLabel()->setAlpha(0.5); // a direct change ends the float unfinished
    header->animateCreditLabel()->setFrame(QRectF(0, 0, 10, 10));
    pf::AnimationDriver::advanceBy(300);
    uitest::settle();
    EXPECT_EQ(header->creditButton()->currentTitle(), QStringLiteral("140 积分"));
    // 2500 ms and then 300 ms cover the wait and the fade, so a hide still pending would show
    // here.
    pf::Timer::advance(std::chrono::milliseconds(2500));
    pf::AnimationDriver::advanceBy(300);
    uitest::settle();
    EXPECT_FALSE(header->animateCreditLabel()->isHidden()) << "no hide without a finished float";
}

// Deletes the header at two points: during the rise, when the finishing step is still to come, and
// after the total shows, when the timer is pending. In both cases the late step must do nothing,
// and a count of 0 shows that no fade is left running.
TEST_F(PointsFloatTest, TheLateStepsSkipAGoneHeader)
{
    header->setCreditTotal(125, 5);
    pf::AnimationDriver::advanceBy(100);
    delete header.data(); // the screen went away during the float
    pf::AnimationDriver::advanceBy(300);
    uitest::settle();
    pf::Timer::advance(std::chrono::milliseconds(2500));
    uitest::settle();
    EXPECT_EQ(pf::AnimationDriver::instance().endingCount(), 0);

    header = makeHeader<Header>();
    header->setUser(makeUser(QStringLiteral("阿明"), 2), makeScore(120), QStringLiteral("等级"));
    header->setCreditTotal(125, 5);
    pf::AnimationDriver::advanceBy(300);
    // The new total shows once the rise has ended, so the wait before the fade is what remains
    // when the header goes.
    ASSERT_TRUE(waitUntil([this] { return header->creditButton()->currentTitle() == QStringLiteral("125 积分"); }));
    delete header.data(); // gone while the label waits to fade
    pf::Timer::advance(std::chrono::milliseconds(2500));
    pf::AnimationDriver::advanceBy(300);
    uitest::settle();
    EXPECT_EQ(pf::AnimationDriver::instance().endingCount(), 0);
}

} // namespace
