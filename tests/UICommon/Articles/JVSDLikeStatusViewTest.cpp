#include "UICommon/Articles/JVSDLikeStatusView.h"

#include "Core/Utilities/NSStringMySizeWithFont.h"
#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/Label.h"
#include "UICommon/UICommonTestSupport.h"

namespace {

qreal widthOf(const QString &text)
{
    return NSStringMySizeWithFont::mySizeWithFont(text, pf::Font::system(15)).width();
}

using JVSDLikeStatusViewTest = ShippedResourcesTest;

} // namespace

TEST_F(JVSDLikeStatusViewTest, TheBadgeFollowsItsCountAndKeepsTheLabelAtItsWidest)
{
    JVSDLikeStatusView badge(QRectF(20, 30, 0, 0));
    const QSizeF widest = NSStringMySizeWithFont::mySizeWithFont(QStringLiteral("99+"), pf::Font::system(15));
    EXPECT_EQ(badge.frame().topLeft(), QPointF(20, 30));
    EXPECT_EQ(badge.frame().width(), widest.width() + 12);
    EXPECT_GE(badge.frame().height(), 8);
    EXPECT_EQ(badge.likeButton()->frame(), QRectF(0, 3, 9, 8));
    EXPECT_FALSE(badge.likeButton()->backgroundImage(pf::Control::Normal).isNull());
    EXPECT_EQ(badge.likeLabel()->frame(), QRectF(QPointF(12, -4), widest));
    EXPECT_EQ(badge.likeLabel()->textColor(), skin("FeedImageCardHeat"));

    const qreal height = badge.frame().height();
    badge.setLikeCount(QStringLiteral("5"));
    EXPECT_EQ(badge.frame(), QRectF(20, 30, widthOf(QStringLiteral("5")) + 12, height));
    badge.setLikeCount(QStringLiteral("1024"));
    EXPECT_EQ(badge.frame().width(), widthOf(QStringLiteral("1024")) + 12);
    EXPECT_EQ(badge.likeLabel()->frame().width(), widest.width()) << "the label keeps the width of 99+";
}
