#include "UIUtils/Views/JVSDUtilitiesSeparators.h"

#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/TableView.h"
#include "Platform/UI/View.h"

#include "../UIUtilsTestSupport.h"

#include <memory>

namespace {

pf::View *onlySubview(pf::View *view)
{
    const QList<pf::View *> subviews = view->findChildren<pf::View *>(QString(), Qt::FindDirectChildrenOnly);
    return subviews.size() == 1 ? subviews.first() : nullptr;
}

TEST(JVSDUtilitiesSeparators, HorizontalSeparatorHasTheTopToneOnItsUpperHalf)
{
    std::unique_ptr<pf::View> separator(
        JVSDUtilitiesSeparators::builtSeparatorWithFrame(QRectF(10, 20, 300, 1), Qt::red, Qt::blue));
    ASSERT_TRUE(separator);
    EXPECT_EQ(separator->frame(), QRectF(10, 20, 300, 1));
    EXPECT_EQ(separator->backgroundColor(), QColor(Qt::blue));
    pf::View *top = onlySubview(separator.get());
    ASSERT_TRUE(top);
    EXPECT_EQ(top->frame(), QRectF(0, 0, 300, 0.5));
    EXPECT_EQ(top->backgroundColor(), QColor(Qt::red));
}

TEST(JVSDUtilitiesSeparators, VerticalSeparatorHasTheLeftToneOnItsLeftHalf)
{
    std::unique_ptr<pf::View> separator(
        JVSDUtilitiesSeparators::builtSeparatorWithFrameLeftColor(QRectF(0, 0, 1, 40), QColor(), QColor()));
    ASSERT_TRUE(separator);
    EXPECT_EQ(separator->backgroundColor(), QColor(63, 72, 84));
    pf::View *left = onlySubview(separator.get());
    ASSERT_TRUE(left);
    EXPECT_EQ(left->frame(), QRectF(0, 0, 0.5, 40));
    EXPECT_EQ(left->backgroundColor(), QColor(Qt::black));
}

TEST(JVSDUtilitiesSeparators, EmptyFramesGiveNoSeparator)
{
    EXPECT_EQ(JVSDUtilitiesSeparators::builtSeparatorWithFrame(QRectF(0, 0, 0, 1), Qt::red, Qt::blue), nullptr);
    EXPECT_EQ(JVSDUtilitiesSeparators::builtSeparatorWithFrameLeftColor(QRectF(), Qt::red, Qt::blue), nullptr);
}

class JVSDUtilitiesSeparatorsPictureTest : public ShippedResourcesTest
{
};

TEST_F(JVSDUtilitiesSeparatorsPictureTest, GraySeparatorShowsThePicture)
{
    std::unique_ptr<pf::ImageView> separator(JVSDUtilitiesSeparators::builtGraySeparatorWithFrame(QRectF(15, 43, 290, 1)));
    EXPECT_EQ(separator->frame(), QRectF(15, 43, 290, 1));
    EXPECT_FALSE(separator->image().isNull());
}

TEST_F(JVSDUtilitiesSeparatorsPictureTest, TableLinesTakeThePicturesGrey)
{
    pf::TableView table(QRectF(0, 0, 320, 200), pf::TableView::Style::Plain);
    table.setSeparatorColor(Qt::red);
    JVSDUtilitiesSeparators::setTableViewFinishLoadDataSeparatorColor(&table);
    EXPECT_EQ(table.separatorColor(), QColor(0xD9, 0xD9, 0xD9));
    JVSDUtilitiesSeparators::setTableViewFinishLoadDataSeparatorColor(nullptr);
}

} // namespace
