/*
 * Checks a band of three lines that gives a shop's creation time, change time and column with its
 * tag. The static helpers that find the tag name and write the dates are tested first without a
 * view, then a band is laid out in a window and compared in text, colour and frame. The shop's own
 * tag list takes precedence over the user's columns, and a missing shop leaves only the margins.
 */
#include "ViewControllers/Shared/ShopCells/JurvanFormTimeBriefView.h"

#include "ViewControllers/ForumDetail/ForumCellsTestSupport.h"

#include "Core/Model/JurvanClip.h"
#include "Core/Model/JurvanClipTag.h"
#include "Core/Model/JurvanShop.h"
#include "Core/Model/SkinPalette.h"
#include "Core/Skins/SkinColor.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/ViewRenderer.h"
#include "UICommon/Labels/ColoredPrefixLabel.h"
#include "UIUtils/Drawing/PointRounding.h"

#include <QCoreApplication>
#include <QDir>

#include <gtest/gtest.h>

namespace {

std::shared_ptr<JurvanClipTag> tag(const QString &tagId, const QString &name)
{
    auto made = std::make_shared<JurvanClipTag>();
    made->tagId = tagId;
    made->name = name;
    return made;
}

std::shared_ptr<JurvanClip> columnWithTags(const QString &clipId, const QList<std::shared_ptr<JurvanClipTag>> &tags)
{
    auto made = std::make_shared<JurvanClip>();
    made->clipId = clipId;
    made->tags = tags;
    return made;
}

// The shop's own tags stay unset here, which differs from an empty list: unset sends the lookup to
// the columns, while an empty list ends it with no name.
std::shared_ptr<JurvanShop> shopInColumn(const QString &clipId, const QString &tagId)
{
    auto made = std::make_shared<JurvanShop>();
    made->clipId = clipId;
    made->clipName = QStringLiteral("鲜果");
    made->tagId = tagId;
    return made;
}

TEST(JurvanFormTimeBriefViewRules, TheTagComesFromTheShopsOwnListElseFromItsColumn)
{
    // Column 30 holds a tag 311 under another name, to catch a lookup that ignores the column. The
    // second column 31 holds tag 312, which must stay unfound because the search stops at the
    // first column with the right id.
    const QList<std::shared_ptr<JurvanClip>> columns = {
        columnWithTags(QStringLiteral("30"), {tag(QStringLiteral("311"), QStringLiteral("不该找到"))}),
        columnWithTags(QStringLiteral("31"), {tag(QStringLiteral("310"), QStringLiteral("蔬菜")),
                                      tag(QStringLiteral("311"), QStringLiteral("水果")),
                                      tag(QString(), QStringLiteral("其他"))}),
        columnWithTags(QStringLiteral("31"), {tag(QStringLiteral("312"), QStringLiteral("后一栏目"))}),
    };
    struct Case
    {
        const char *name;
        std::shared_ptr<JurvanShop> form;
        QString tagName;
    };
    // These shops still point to column 31 and tag 311, which would give a name. An empty result
    // therefore proves that a shop with its own list does not fall back to the columns.
    auto carrying = [](const QList<std::shared_ptr<JurvanClipTag>> &tags) {
        auto made = shopInColumn(QStringLiteral("31"), QStringLiteral("311"));
        made->tags = tags;
        return made;
    };
    // A single own tag is used even though its id 9 is not the shop's tag id 311; two own tags or
    // none give no name. In the columns a shop without a tag id matches the tag that has no id
    // either.
    const Case cases[] = {
        {"its own single tag", carrying({tag(QStringLiteral("9"), QStringLiteral("干货"))}), QStringLiteral("干货")},
        {"its own two tags", carrying({tag(QStringLiteral("9"), QStringLiteral("干货")), tag(QString(), {})}),
         QString()},
        {"its own empty list", carrying({}), QString()},
        {"found in its column", shopInColumn(QStringLiteral("31"), QStringLiteral("311")), QStringLiteral("水果")},
        {"no tag id meets a tag without one", shopInColumn(QStringLiteral("31"), QString()), QStringLiteral("其他")},
        {"only the first matching column is searched", shopInColumn(QStringLiteral("31"), QStringLiteral("312")),
         QString()},
        {"column not among the user's", shopInColumn(QStringLiteral("77"), QStringLiteral("311")), QString()},
    };
    for (const Case &c : cases)
        EXPECT_EQ(JurvanFormTimeBriefView::tagNameOfForm(*c.form, columns), c.tagName) << c.name;
}

TEST(JurvanFormTimeBriefViewRules, ADateLineSaysWhenOrNone)
{
    const QDateTime created(QDate(2015, 6, 1), QTime(10, 30, 5));
    EXPECT_EQ(JurvanFormTimeBriefView::formatStringWithDate(created, QStringLiteral("创建时间: ")),
              QStringLiteral("创建时间: 2015-06-01 10:30:05"));
    EXPECT_EQ(JurvanFormTimeBriefView::formatStringWithDate(QDateTime(), QStringLiteral("修改时间: ")),
              QStringLiteral("修改时间: 无"));
    // Without a date the word for none follows the prefix, but with a null prefix as well the
    // result is a null string and not that word alone.
    EXPECT_TRUE(JurvanFormTimeBriefView::formatStringWithDate(QDateTime(), QString()).isNull());
}

class JurvanFormTimeBriefViewTest : public forumtest::ForumCellsTest
{
};

TEST_F(JurvanFormTimeBriefViewTest, ThreeLinesStackedInTheInsetWithTheColumnStandingOut)
{
    auto form = shopInColumn(QStringLiteral("31"), QStringLiteral("311"));
    form->createTime = QDateTime(QDate(2015, 6, 1), QTime(10, 30, 5));
    // The shop brings its own single tag, so the third line does not depend on which columns the
    // user has. It joins column and tag with a slash.
    form->tags = QList<std::shared_ptr<JurvanClipTag>>{tag(QStringLiteral("311"), QStringLiteral("水果"))};
    auto *band = new JurvanFormTimeBriefView(form);
    root->addSubview(band);
    band->setFrame(QRectF(QPointF(0, 64), band->sizeThatFits(QSizeF(320, 0))));
    // Set on the band itself; the column label has to take over the same colour, which is checked
    // below.
    band->setBackgroundColor(Qt::white);
    band->layoutIfNeeded();

    EXPECT_EQ(band->createLabel()->text(), QStringLiteral("创建时间: 2015-06-01 10:30:05"));
    EXPECT_EQ(band->updateLabel()->text(), QStringLiteral("修改时间: 无"));
    EXPECT_EQ(band->clipLabel()->text(), QStringLiteral("发布栏目: 鲜果/水果"));
    EXPECT_EQ(band->clipLabel()->shownPrefixColor(), skinColor(SkinPalette::c));
    EXPECT_EQ(band->clipLabel()->textColor(), skinColor(SkinPalette::d));
    EXPECT_EQ(band->createLabel()->textColor(), skinColor(SkinPalette::c));
    EXPECT_EQ(band->clipLabel()->backgroundColor(), QColor(Qt::white));

    // The line height comes from the font at run time, so the frames below hold on machines with
    // other metrics.
    const qreal row = PointRounding::up(pf::Font::lineHeight(pf::Font::system(13)));
    // The height is three lines, two gaps of 1 point and margins of 7 above and below. With a line
    // of 16 points that would be 48 + 2 + 14 = 64. The lines are 286 wide, which is 320 less 17 on
    // each side.
    EXPECT_EQ(band->frame().size(), QSizeF(320, 3 * row + 2 + 14));
    EXPECT_EQ(band->createLabel()->frame(), QRectF(17, 7, 286, row));
    EXPECT_EQ(band->updateLabel()->frame(), QRectF(17, 7 + row + 1, 286, row));
    EXPECT_EQ(band->clipLabel()->frame(), QRectF(17, 7 + 2 * (row + 1), 286, row));

    // screenshots/shop-time-brief.png beside the test program.
    const QString folder = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("screenshots"));
    // Makes the folder before the picture is written; one that already exists does no harm.
    QDir().mkpath(folder);
    EXPECT_TRUE(pf::ViewRenderer::writePng(&window(), QDir(folder).filePath(QStringLiteral("shop-time-brief.png"))));
}

TEST_F(JurvanFormTimeBriefViewTest, WithoutAShopTheBandIsOnlyItsInset)
{
    // A null shop is allowed. The band keeps the offered width and a height of 7 + 7 = 14, and the
    // column label never gets a frame.
    auto *band = new JurvanFormTimeBriefView(nullptr);
    root->addSubview(band);
    EXPECT_EQ(band->sizeThatFits(QSizeF(300, 0)), QSizeF(300, 14));
    band->setFrame(QRectF(0, 0, 300, 14));
    band->layoutIfNeeded();
    EXPECT_EQ(band->clipLabel()->frame(), QRectF());
}

} // namespace
