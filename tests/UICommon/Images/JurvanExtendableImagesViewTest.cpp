#include "UICommon/Images/JurvanExtendableImagesView.h"

#include "Core/Model/JurvanImage.h"
#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/Window.h"
#include "UICategories/ImageHostFixture.h"
#include "UICommon/UICommonTestSupport.h"
#include "support/WaitUntil.h"

namespace {

pf::Image picture(const QColor &color)
{
    QImage bitmap(20, 20, QImage::Format_ARGB32);
    bitmap.fill(color);
    return pf::Image(bitmap);
}

QList<JurvanExtendableImagesView::Picture> pictures(int count)
{
    QList<JurvanExtendableImagesView::Picture> made;
    for (int i = 0; i < count; ++i)
        made.append(picture(QColor::fromHsv(i * 50, 200, 200)));
    return made;
}

struct FitCase
{
    const char *name;
    qsizetype count;
    qreal gap;
    QSizeF proposed;
    QSizeF fitting;
};

void PrintTo(const FitCase &testCase, std::ostream *os)
{
    *os << testCase.name;
}

class ThumbnailFitTest : public ::testing::TestWithParam<FitCase>
{
};

class Taps : public JurvanExtendableImagesViewDelegate
{
public:
    void extendableImagesViewDidSelectImageAtIndex(JurvanExtendableImagesView *, quint64 index) override
    {
        indexes << index;
    }
    QList<quint64> indexes;
};

using JurvanExtendableImagesViewTest = ShippedResourcesTest;

} // namespace

TEST_P(ThumbnailFitTest, FittingSizeCountsTheThumbnailsAndTheirGaps)
{
    const FitCase &c = GetParam();
    EXPECT_EQ(JurvanExtendableImagesView::fittingSize(c.count, 55, c.gap, c.proposed), c.fitting);
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, ThumbnailFitTest,
    ::testing::Values(FitCase{"Nothing", 0, 5, {300, 0}, {0, 0}}, FitCase{"One", 1, 5, {300, 0}, {55, 55}},
                      FitCase{"Four", 4, 5, {300, 0}, {235, 55}},
                      FitCase{"FractionalGapCountsWhole", 4, 2.5, {300, 0}, {227.5, 55}},
                      FitCase{"NarrowRoom", 4, 5, {200, 0}, {200, 55}},
                      FitCase{"ScreenWidthForZero", 6, 5, {0, 0}, {320, 55}},
                      FitCase{"GivenHeight", 2, 5, {300, 80}, {115, 80}}),
    [](const ::testing::TestParamInfo<FitCase> &testCase) { return std::string(testCase.param.name); });

TEST(JurvanExtendableImagesViewGeometry, ThumbnailsStandAWholeGapApart)
{
    struct Case { qsizetype index; qreal gap; qreal x; };
    for (const Case &c : {Case{0, 5, 0}, Case{1, 5, 60}, Case{3, 5, 180}, Case{1, 2.5, 57}, Case{3, 2.5, 171}})
        EXPECT_EQ(JurvanExtendableImagesView::frameOfImageAtIndex(c.index, 55, c.gap), QRectF(c.x, 0, 55, 55))
            << c.index << " gap " << c.gap;
}

TEST_F(JurvanExtendableImagesViewTest, SixPicturesShowFourThumbnailsAndTwoHideTheRest)
{
    JurvanExtendableImagesView row(QRectF(0, 0, 300, 55));
    EXPECT_FALSE(row.rectsForImageViews().has_value());
    row.setImages(pictures(6));
    row.layoutIfNeeded();
    ASSERT_EQ(row.imageViews().size(), 4);
    EXPECT_EQ(row.imageViews().at(3)->frame(), QRectF(180, 0, 55, 55));
    EXPECT_EQ(row.imageViews().at(0)->borderWidth(), 0.5);
    EXPECT_EQ(row.imageViews().at(0)->borderColor(), skin("k"));
    EXPECT_EQ(row.sizeThatFits(QSizeF(300, 0)), QSizeF(235, 55));
    EXPECT_TRUE(row.rectsForImageViews().has_value());

    row.setImages(pictures(2));
    EXPECT_EQ(row.imageViews().size(), 4) << "views are kept";
    EXPECT_FALSE(row.imageViews().at(1)->isHidden());
    EXPECT_TRUE(row.imageViews().at(2)->isHidden());
    EXPECT_TRUE(row.imageViews().at(3)->isHidden());
}

TEST_F(JurvanExtendableImagesViewTest, EqualPicturesDoNotReloadAndOtherRecordsLeaveTheirThumbnail)
{
    JurvanExtendableImagesView row(QRectF(0, 0, 300, 55));
    const auto shown = pictures(2);
    row.setImages(shown);
    const pf::Image marker = picture(Qt::black);
    row.imageViews().at(0)->setImage(marker);
    row.setImages(QList<JurvanExtendableImagesView::Picture>(shown)); // an equal list
    EXPECT_EQ(row.imageViews().at(0)->image().bitmap().cacheKey(), marker.bitmap().cacheKey());

    auto record = std::make_shared<JurvanImage>(); // a record, but not a picked image
    record->imageId = QStringLiteral("portal.100.100.0.1");
    row.setImages({pf::CodingPtr(record), pf::CodingPtr()});
    EXPECT_EQ(row.imageViews().at(0)->image().bitmap().cacheKey(), marker.bitmap().cacheKey());
    EXPECT_FALSE(row.imageViews().at(1)->isHidden());
}

TEST_F(JurvanExtendableImagesViewTest, ATapReportsTheThumbnailsIndex)
{
    pf::Window window;
    auto *row = new JurvanExtendableImagesView(QRectF(10, 100, 300, 55), &window);
    Taps taps;
    row->setDelegate(&taps);
    row->setImages(pictures(4));
    uitest::show(window);
    uitest::Finger finger(window);
    finger.tap(QPointF(10 + 120 + 20, 120));
    EXPECT_EQ(taps.indexes, QList<quint64>{2});
    finger.tap(QPointF(10 + 57, 120)); // the gap
    EXPECT_EQ(taps.indexes.size(), 1);
}

namespace {

using JurvanExtendableImagesViewLoadTest = ImageHostFixture;

} // namespace

TEST_F(JurvanExtendableImagesViewLoadTest, AnIdIsLoadedAtTheThumbnailsSize)
{
    JurvanExtendableImagesView row(QRectF(0, 0, 300, 55));
    row.setImages({QStringLiteral("portal.640.480.0.7")});
    row.layoutIfNeeded();
    EXPECT_TRUE(row.imageViews().at(0)->remoteImage().url().toString().endsWith(QStringLiteral("/w/110/h/110")));
    EXPECT_TRUE(waitUntil([&] { return !row.imageViews().at(0)->image().isResizable(); }));
}
