#include "ViewControllers/Shared/ShopCells/JurvanShopCell.h"

#include "ViewControllers/ForumDetail/ForumCellsTestSupport.h"

#include "Core/Model/JurvanImage.h"
#include "Core/Model/JurvanServiceProvider.h"
#include "Core/Model/SkinPalette.h"
#include "Core/Skins/SkinColor.h"
#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/Screen.h"
#include "Platform/UI/ScrollView.h"
#include "Platform/UI/UiTestSupport.h"
#include "UICommon/Labels/ColoredPrefixLabel.h"
#include "UIUtils/Drawing/PointRounding.h"
#include "ViewControllers/Shared/ShopCells/JurvanSPShopCell.h"

#include <gtest/gtest.h>

namespace {

const QString kLongMemo = QStringLiteral("现磨豆浆、手工包子、油条、烧麦和小馄饨，每天六点开门，周末还有限量的桂花糕和糯米饭团。");

class RecordingShopCellDelegate : public JurvanShopCellDelegate
{
public:
    void shopCellAccessoryButtonTappedWithAccessoryType(JurvanShopCell *cell, quint32 type) override
    {
        taps.append({QStringLiteral("accessory"), cell, qint64(type)});
    }
    void shopCellLetterButtonTappedWithAccessoryType(JurvanShopCell *cell, quint32 type) override
    {
        taps.append({QStringLiteral("letter"), cell, qint64(type)});
    }
    void shopCellSubimageViewTappedAtIndex(JurvanShopCell *cell, qint64 index) override
    {
        taps.append({QStringLiteral("picture"), cell, index});
    }
    struct Tap {
        QString what;
        JurvanShopCell *cell;
        qint64 value;
    };
    QList<Tap> taps;
};

class JurvanShopCellTest : public forumtest::ForumCellsTest
{
protected:
    // A card of the style in the shown window, sized to fit at 320 points.
    JurvanShopCell *card(quint32 style, const QString &title = {}, const QString &detail = {})
    {
        auto *made = new JurvanShopCell(style);
        made->textLabel()->setText(title);
        if (made->detailTextLabel())
            made->detailTextLabel()->setText(detail);
        root->addSubview(made);
        return made;
    }
    static void fit(JurvanShopCell *card, qreal y = 80)
    {
        card->setFrame(QRectF(QPointF(0, y), card->sizeThatFits(QSizeF(320, 0))));
        card->layoutIfNeeded();
    }
};

// Every style's spacing, parts and height rule, from a table.
TEST_F(JurvanShopCellTest, EachStyleHasItsSpacingPartsAndHeight)
{
    struct Case {
        quint32 style;
        QMarginsF inset; // left, top, right, bottom
        qreal leftGap, rightGap, titleGap, otherGap, topGap;
        bool picture, detail, subDetail, strip, letter;
        qreal height; // with a one-line title and detail, no accessory
    } cases[] = {
        {JurvanShopCell::Default, {10, 10, 10, 10}, 0, 0, -3, -1, 0, true, true, false, false, false, 0},
        {JurvanShopCell::Default1, {10, 10, 10, 10}, 0, 0, -3, -1, 0, true, true, false, false, true, 0},
        {JurvanShopCell::Banner, {10, 10, 5, 10}, 10, 5, 7, 4, 0, true, true, false, false, false, 80},
        {JurvanShopCell::Banner2, {10, 10, 5, 10}, 10, 5, 7, 4, 0, true, true, false, false, false, 80},
        {JurvanShopCell::Brief, {10, 10, 10, 10}, 0, 0, -3, 2, 0, true, true, true, false, false, 80},
        {JurvanShopCell::Gallery, {10, 10, 10, 10}, 9, 9, -3, 2, 0, false, false, false, true, false, 100},
        {JurvanShopCell::BriefIcon, {10, 10, 10, 10}, 5, 5, -3, 5, 15, false, true, true, false, false, 75},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.style);
        JurvanShopCell *shown = card(c.style, QStringLiteral("溪口早餐铺"), QStringLiteral("现磨豆浆"));
        EXPECT_EQ(shown->style(), c.style);
        if (c.style == JurvanShopCell::BriefIcon) // the vertical insets follow the fonts (below)
            EXPECT_EQ(std::pair(shown->contentInset().left(), shown->contentInset().right()), std::pair(10.0, 10.0));
        else
            EXPECT_EQ(shown->contentInset(), c.inset);
        EXPECT_EQ(shown->accessoryLeftGap(), c.leftGap);
        EXPECT_EQ(shown->accessoryRightGap(), c.rightGap);
        EXPECT_EQ(shown->textLabelTopGap(), c.titleGap);
        EXPECT_EQ(shown->otherTextLabelTopGap(), c.otherGap);
        EXPECT_EQ(shown->accessoryTopGap(), c.topGap);
        EXPECT_EQ(shown->imageView() != nullptr, c.picture);
        EXPECT_EQ(shown->detailTextLabel() != nullptr, c.detail);
        EXPECT_EQ(shown->subDetailTextLabel() != nullptr, c.subDetail);
        EXPECT_EQ(shown->imagesContentView() != nullptr, c.strip);
        EXPECT_EQ(shown->letterButton() != nullptr, c.letter);
        EXPECT_EQ(shown->accessoryButton(), nullptr) << "no accessory before a type is set";
        if (c.height > 0)
            EXPECT_EQ(shown->sizeThatFits(QSizeF(320, 0)).height(), c.height);
    }
    EXPECT_EQ(JurvanShopCell(42).style(), JurvanShopCell::Default) << "an unknown style is the default";
}

TEST_F(JurvanShopCellTest, TheHeightRulesFollowTheTexts)
{
    const qreal title12 = PointRounding::up(pf::Font::lineHeight(pf::Font::system(12)));
    const qreal line14 = PointRounding::up(pf::Font::lineHeight(pf::Font::system(14)));

    JurvanShopCell *empty = card(JurvanShopCell::Default);
    EXPECT_EQ(empty->sizeThatFits(QSizeF(320, 0)).height(), 50) << "30 for no text, plus the insets";

    // Title and one detail line: the gaps around the title, less the trailing gap.
    JurvanShopCell *twoLines = card(JurvanShopCell::Default, QStringLiteral("营业时间"), QStringLiteral("08:00-21:00"));
    EXPECT_EQ(twoLines->sizeThatFits(QSizeF(320, 0)).height(), std::max(30.0, -3 + title12 - 1 + line14) + 20);
    twoLines->setImageIdOrDraftImage(QString());
    EXPECT_EQ(twoLines->sizeThatFits(QSizeF(320, 0)).height(), 80) << "the picture is 60 high";
    twoLines->setAccessoryType(JurvanShopCell::AccessoryPhone);
    EXPECT_EQ(twoLines->sizeThatFits(QSizeF(320, 0)).height(), 80);

    JurvanShopCell *wrapped = card(JurvanShopCell::Default, {}, kLongMemo + kLongMemo);
    EXPECT_GT(wrapped->sizeThatFits(QSizeF(320, 0)).height(), 20 + 2 * line14) << "the detail wraps";

    JurvanShopCell *brief = card(JurvanShopCell::Brief, QStringLiteral("溪口早餐铺"), QStringLiteral("现磨豆浆"));
    EXPECT_EQ(brief->sizeThatFits(QSizeF(320, 0)).height(), 80);
    brief->detailTextLabel()->setText(kLongMemo);
    EXPECT_EQ(brief->sizeThatFits(QSizeF(320, 0)).height(), 90);
    EXPECT_EQ(JurvanShopCell::briefHeight(kLongMemo, 320, JurvanShopCell::AccessoryPhone), 90);
    EXPECT_EQ(JurvanShopCell::briefHeight(QStringLiteral("现磨豆浆"), 320, JurvanShopCell::AccessoryPhone), 80);

    JurvanShopCell *banner2 = card(JurvanShopCell::Banner2, QStringLiteral("溪口早餐铺"), kLongMemo + kLongMemo);
    EXPECT_GT(banner2->sizeThatFits(QSizeF(320, 0)).height(), 80) << "both lines grow";
    banner2->detailTextLabel()->setText(QStringLiteral("早餐"));
    EXPECT_EQ(banner2->sizeThatFits(QSizeF(320, 0)).height(), 80) << "two short lines: 60 + 20";
    EXPECT_EQ(banner2->sizeThatFits(QSizeF(10, 0)).height(), 80) << "no room for text";

    EXPECT_EQ(brief->sizeThatFits(QSizeF(0, 0)).width(), pf::Screen::main().applicationFrame().width());
}

// Each accessory's size and look; the button sits at the right edge and narrows the content.
TEST_F(JurvanShopCellTest, TheAccessoryTakesItsSizeAndNarrowsTheContent)
{
    struct Case {
        quint32 type;
        QSizeF size;
        QString title;
        bool rounded;
    } cases[] = {
        {JurvanShopCell::AccessoryNone, {0, 0}, {}, false},
        {JurvanShopCell::AccessoryFollowed, {50, 25}, QStringLiteral("已收藏"), true},
        {JurvanShopCell::AccessoryUnfollowed, {50, 25}, QStringLiteral("收藏"), true},
        {JurvanShopCell::AccessoryMessage, {50, 30}, {}, false},
        {JurvanShopCell::AccessoryPhone, {50, 30}, {}, false},
        {JurvanShopCell::AccessoryDisclosure, {21, 27}, {}, false},
        {JurvanShopCell::AccessoryLocation, {50, 30}, {}, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.type);
        JurvanShopCell *shown = card(JurvanShopCell::Banner, QStringLiteral("溪口早餐铺"), QStringLiteral("现磨豆浆"));
        shown->setAccessoryType(c.type);
        shown->accessoryTextLabel()->setText(QStringLiteral("拨打7次"));
        fit(shown);
        pf::Button *button = shown->accessoryButton();
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(QSizeF(shown->accessoryWidth(), shown->accessoryHeight()), c.size);
        EXPECT_EQ(button->currentTitle(), c.title);
        EXPECT_EQ(button->cornerRadius(), c.rounded ? 2.5 : 0);
        EXPECT_EQ(button->currentImage().isNull(), c.type <= JurvanShopCell::AccessoryUnfollowed);
        const qreal contentWidth = 320 - 10 - 5 - (c.size.width() > 0 ? c.size.width() + 10 : 0);
        EXPECT_EQ(shown->contentView()->frame(), QRectF(10, 10, contentWidth, 60));
        if (c.type == JurvanShopCell::AccessoryNone) {
            EXPECT_TRUE(button->frame().isNull());
            EXPECT_TRUE(shown->accessoryTextLabel()->frame().isNull()) << "no caption without an accessory";
            continue;
        }
        EXPECT_EQ(button->frame(), QRectF(320 - 5 - c.size.width(), 40 - c.size.height() / 2, c.size.width(),
                                          c.size.height()));
        const QRectF caption = shown->accessoryTextLabel()->frame();
        EXPECT_EQ(caption.width(), 53);
        EXPECT_EQ(caption.center().x(), button->frame().center().x());
        EXPECT_EQ(caption.top(), button->frame().bottom() + 4);
    }
}

// The favourite backgrounds are drawn once, in the colour of the first card that needs them.
TEST_F(JurvanShopCellTest, TheFavouriteImagesAreDrawnOnceForEveryCard)
{
    const pf::Image first = JurvanShopCell::followedImage(Qt::white);
    EXPECT_EQ(first.size(), QSizeF(50, 25));
    EXPECT_EQ(JurvanShopCell::followedImage(Qt::red).bitmap(), first.bitmap());
    JurvanShopCell *followed = card(JurvanShopCell::Banner2);
    followed->setAccessoryType(JurvanShopCell::AccessoryFollowed);
    EXPECT_EQ(followed->accessoryButton()->currentBackgroundImage().bitmap(), first.bitmap());
    EXPECT_EQ(followed->accessoryButton()->currentTitleColor(), QColor(Qt::white));
    followed->setAccessoryType(JurvanShopCell::AccessoryUnfollowed);
    EXPECT_EQ(followed->accessoryButton()->currentBackgroundImage().bitmap(), JurvanShopCell::unfollowImage().bitmap());
    EXPECT_EQ(followed->accessoryButton()->currentTitleColor(), QColor(236, 134, 38));
}

TEST_F(JurvanShopCellTest, TheDefaultLayoutLeavesOutWhatIsEmpty)
{
    JurvanShopCell *noTitle = card(JurvanShopCell::Default, {}, QStringLiteral("老街十八号"));
    fit(noTitle);
    EXPECT_TRUE(noTitle->textLabel()->frame().isNull());
    EXPECT_EQ(noTitle->detailTextLabel()->frame().topLeft(), QPointF(0, -1)) << "the detail starts at the gap";
    EXPECT_TRUE(noTitle->imageView()->image().isNull());

    // A picture set with an empty id still shows the round placeholder, and the text moves right.
    JurvanShopCell *pictured = card(JurvanShopCell::Default, QStringLiteral("店铺地址"), QStringLiteral("老街十八号"));
    pictured->setImageIdOrDraftImage(QString());
    fit(pictured);
    EXPECT_FALSE(pictured->imageView()->image().isNull());
    EXPECT_EQ(pictured->imageView()->superview()->frame(), QRectF(0, 0, 60, 60));
    EXPECT_EQ(pictured->imageView()->superview()->cornerRadius(), 30);
    EXPECT_EQ(pictured->imageView()->frame(), QRectF(0.5, 0.5, 59, 59));
    EXPECT_EQ(pictured->textLabel()->frame().left(), 67);
    EXPECT_EQ(pictured->detailTextLabel()->frame().left(), 67);
    EXPECT_EQ(pictured->separator()->frame(), QRectF(10, 79.5, 310, 0.5));
    EXPECT_EQ(pictured->separator()->backgroundColor(), skinColor(SkinPalette::k));
}

TEST_F(JurvanShopCellTest, TheBriefIconLinesKeepRoomForTheirMarks)
{
    const QString longName = QStringLiteral("云溪县老街十八号溪口早餐铺旁边的家电维修服务中心");
    JurvanShopCell *bare = card(JurvanShopCell::BriefIcon, longName, longName);
    fit(bare);
    const qreal cw = bare->contentView()->frame().width();
    EXPECT_EQ(bare->textLabel()->frame().width(), cw - 14) << "no indicator view: as though it had one";
    EXPECT_EQ(bare->detailTextLabel()->frame().width(), cw - 14);

    JurvanShopCell *marked = card(JurvanShopCell::BriefIcon, QStringLiteral("家电维修"), longName + longName);
    auto *picture = new pf::ImageView;
    auto *place = new pf::ImageView;
    place->setHidden(true);
    marked->setTextLabelIndicatorView(picture);
    marked->setDetailTextLabelIndicatorView(place);
    fit(marked);
    const QRectF title = marked->textLabel()->frame();
    EXPECT_LT(title.width(), cw - 14) << "a short title keeps its own width";
    EXPECT_EQ(picture->frame(), QRectF(title.right() + 2, title.y() + (title.height() - 12) / 2, 12, 12));
    EXPECT_EQ(marked->detailTextLabel()->frame().width(), cw) << "a hidden mark gives its room back";
    EXPECT_EQ(marked->subDetailTextLabel()->frame().top(),
              marked->detailTextLabel()->frame().bottom() + 5);
}

// The strip shows the first four pictures; a new list replaces them and its taps count from 0.
TEST_F(JurvanShopCellTest, TheGalleryStripShowsFourPicturesAndReportsTheTappedOne)
{
    RecordingShopCellDelegate delegate;
    JurvanShopCell *gallery = card(JurvanShopCell::Gallery, QStringLiteral("店铺图片"));
    gallery->setDelegate(&delegate);
    auto image = std::make_shared<JurvanImage>();
    image->imageId = QStringLiteral("shop.640.480.0.12");
    gallery->setPictures({QStringLiteral("shop.640.480.0.11"), QVariant::fromValue<pf::CodingPtr>(image),
                          QStringLiteral("shop.640.480.0.13"), QStringLiteral("shop.640.480.0.14"),
                          QStringLiteral("shop.640.480.0.15"), QStringLiteral("shop.640.480.0.16")});
    fit(gallery);
    ASSERT_EQ(gallery->imageSubviews().size(), 4);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(gallery->imageSubviews()[i]->frame(), QRectF(70 * i, 0, 60, 60));
    EXPECT_EQ(gallery->imagesContentView()->frame().top(), gallery->textLabel()->frame().bottom() + 2);

    const QPointer<pf::View> replaced = gallery->imageSubviews()[3];
    gallery->setPictures({QStringLiteral("shop.640.480.0.21"), QStringLiteral("shop.640.480.0.22")});
    gallery->layoutIfNeeded();
    ASSERT_EQ(gallery->imageSubviews().size(), 2);
    EXPECT_TRUE(!replaced || !replaced->superview()) << "the old thumbnails are gone";
    ASSERT_TRUE(uitest::waitForRest(&window()));
    pf::View *second = gallery->imageSubviews()[1];
    uitest::Finger(window()).tap(second->convertPointTo(second->bounds().center(), nullptr));
    ASSERT_EQ(delegate.taps.size(), 1);
    EXPECT_EQ(delegate.taps[0].what, QStringLiteral("picture"));
    EXPECT_EQ(delegate.taps[0].cell, gallery);
    EXPECT_EQ(delegate.taps[0].value, 1);

    JurvanShopCell *other = card(JurvanShopCell::Default);
    other->setPictures({QStringLiteral("shop.640.480.0.21")});
    EXPECT_TRUE(other->imageSubviews().isEmpty()) << "only the Gallery style has a strip";
}

TEST_F(JurvanShopCellTest, TapsAreReportedWithTheCurrentAccessoryType)
{
    RecordingShopCellDelegate delegate;
    JurvanShopCell *coupon = card(JurvanShopCell::Default1, QStringLiteral("店铺: 溪口早餐铺"), QStringLiteral("电话: 139"));
    coupon->setDelegate(&delegate);
    coupon->setAccessoryType(JurvanShopCell::AccessoryPhone);
    coupon->letterButton()->setHidden(false);
    fit(coupon);
    EXPECT_EQ(coupon->letterButton()->frame(), QRectF(320 - 50 - 40, (coupon->contentView()->frame().height() - 30) / 2, 30, 30));
    coupon->accessoryButton()->sendActionsForControlEvents(pf::Control::TouchUpInside);
    coupon->setAccessoryType(JurvanShopCell::AccessoryMessage);
    coupon->letterButton()->sendActionsForControlEvents(pf::Control::TouchUpInside);
    ASSERT_EQ(delegate.taps.size(), 2);
    EXPECT_EQ(delegate.taps[0].what, QStringLiteral("accessory"));
    EXPECT_EQ(delegate.taps[0].value, JurvanShopCell::AccessoryPhone);
    EXPECT_EQ(delegate.taps[1].what, QStringLiteral("letter"));
    EXPECT_EQ(delegate.taps[1].value, JurvanShopCell::AccessoryMessage);

    coupon->setDelegate(nullptr);
    coupon->accessoryButton()->sendActionsForControlEvents(pf::Control::TouchUpInside);
    EXPECT_EQ(delegate.taps.size(), 2) << "without a delegate a tap does nothing";
}

// The provider card keeps its fixed height; its three lines and the call count must still show
// whole, as a bare card and as a list row (left inset 15), below the card's top edge.
TEST_F(JurvanShopCellTest, TheProviderCardShowsEveryLineAndTheCountWhole)
{
    struct Case {
        qreal leftInset;
        const char *times;
        const char *caption;
    } cases[] = {{10, "12000", "拨打9999+次"}, {15, "9999", "拨打9999次"}, {15, "12000", "拨打9999+次"}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.times);
        auto provider = std::make_shared<JurvanServiceProvider>();
        provider->spName = QStringLiteral("云溪快递网点12");
        provider->spAddress = QStringLiteral("城区网点12号");
        provider->spTel = QStringLiteral("13900003333");
        provider->spTimes = QString::fromLatin1(c.times);
        provider->lat = QStringLiteral("27.83");
        provider->lng = QStringLiteral("119.65");
        auto *shown = new JurvanSPShopCell(JurvanShopCell::BriefIcon);
        shown->setAccessoryType(JurvanShopCell::AccessoryPhone);
        QMarginsF inset = shown->contentInset();
        inset.setLeft(c.leftInset);
        shown->setContentInset(inset);
        shown->setServiceProvider(provider);
        root->addSubview(shown);
        fit(shown);
        ASSERT_EQ(shown->frame().size(), QSizeF(320, 75));
        EXPECT_EQ(shown->accessoryTextLabel()->text(), QString::fromUtf8(c.caption));
        for (pf::Label *label : std::initializer_list<pf::Label *>{shown->textLabel(), shown->detailTextLabel(),
                                                                  shown->subDetailTextLabel(), shown->accessoryTextLabel()}) {
            SCOPED_TRACE(label->text().toStdString());
            const QRectF frame = shown->convertRectFrom(label->bounds(), label);
            const QSizeF natural = label->sizeThatFits(QSizeF());
            EXPECT_TRUE(shown->bounds().contains(frame)) << "cut by the card";
            if (label != shown->accessoryTextLabel()) // the title's line box rises 3 points above it
                EXPECT_LE(frame.bottom(), shown->contentView()->frame().bottom()) << "cut by the content view";
            EXPECT_GE(frame.width(), std::ceil(natural.width())) << "truncated";
            EXPECT_GE(frame.height(), std::ceil(natural.height()));
        }
        EXPECT_GT(shown->convertRectFrom(shown->textLabel()->bounds(), shown->textLabel()).top(), 0)
            << "the title keeps off the card's top edge";
    }
}

} // namespace
