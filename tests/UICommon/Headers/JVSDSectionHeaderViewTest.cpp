#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/ViewRenderer.h"
#include "UICommon/Headers/JVSDSectionHeaderView.h"

#include "UICommon/UICommonTestSupport.h"

using SectionHeaderTest = ShippedResourcesTest;

TEST_F(SectionHeaderTest, TheCountFollowsTheTitleInParenthesesWhicheverComesFirst)
{
    for (bool countFirst : {true, false}) {
        JVSDSectionHeaderView header(QRectF(0, 0, 320, 36));
        if (countFirst) {
            header.setCount(QStringLiteral("12"));
            EXPECT_EQ(header.countLabel()->text(), "12");
        }
        header.setTitle(QStringLiteral("热门评论"));
        if (!countFirst)
            header.setCount(QStringLiteral("12"));
        EXPECT_EQ(header.countLabel()->text(), " (12)") << countFirst;
        EXPECT_EQ(header.countLabel()->frame().x(), header.titleLabel()->frame().right()) << countFirst;
        EXPECT_EQ(header.titleLabel()->frame().x(), 15);
        EXPECT_EQ(header.titleLabel()->frame().height(), 36);

        header.setTitle(QStringLiteral("相关阅读"));
        EXPECT_EQ(header.countLabel()->text(), " (12)") << "a second title leaves the count";
        header.setTitle(QString());
        EXPECT_EQ(header.titleLabel()->text(), "相关阅读") << "nil changes nothing";
    }
}

TEST_F(SectionHeaderTest, LooksBeforeAndAfterTheTitle)
{
    JVSDSectionHeaderView header(QRectF(0, 0, 320, 36));
    header.setTitleColor(Qt::red);
    header.setTitleLabelGap(20);
    header.setTitle(QStringLiteral("评论"));
    EXPECT_EQ(header.titleLabel()->textColor(), QColor(136, 136, 136)) << "colour set before the title is lost";
    EXPECT_EQ(header.titleLabel()->frame().x(), 20);
    header.setTitleLabelGap(30);
    EXPECT_EQ(header.titleLabel()->frame().x(), 30);
    header.setTitleColor(skin("b"));
    EXPECT_EQ(header.titleLabel()->textColor(), skin("b"));

    const QImage pattern = pf::ViewRenderer::render(&header);
    EXPECT_EQ(pattern.pixelColor(pattern.width() - 2, 2).alpha(), 255) << "the grey type paints its pattern";
    header.setBackgroundColor(skin("l"));
    EXPECT_EQ(pf::ViewRenderer::render(&header).pixelColor(pattern.width() - 2, 2), skin("l"));

    EXPECT_EQ(JVSDSectionHeaderView(QRectF(0, 0, 320, 36), 1).backgroundColor(), QColor(44, 50, 64));
    EXPECT_FALSE(JVSDSectionHeaderView(QRectF(0, 0, 320, 36), 2).backgroundColor().isValid());
}
