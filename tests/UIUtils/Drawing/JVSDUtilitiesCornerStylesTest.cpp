/*
 * Checks which corner style each row of a grouped section gets, how styles and drawings turn into
 * cache keys, and a few geometry and bitmap helpers that the drawing code leans on. The row tests
 * build the whole list of styles for one section size and compare it at once, so a shift at either
 * end shows. The key tests depend on the app id held by a shared manager and set it before they
 * read a key. The last two tests stand apart and need no shared setup.
 */
#include "UIUtils/Drawing/JVSDUtilitiesCornerStyles.h"
#include "UIUtils/Drawing/JVSDUtilitiesGeometry.h"

#include "Core/Config/WelmAppInfoManager.h"
#include "Core/Utilities/ImageContext.h"

#include "../UIUtilsTestSupport.h"

namespace {

using S = ImageCornerStyle;

TEST(JVSDUtilitiesCornerStyles, RowsOfAGroupedSection)
{
    // Asks for every row from 0 to rows - 1 with the same count, so the result reads from the top
    // of the section to the bottom.
    const auto styles = [](qint64 rows) {
        QList<S> result;
        for (int row = 0; row < rows; ++row)
            result << JVSDUtilitiesCornerStyles::cornerStyleForIndexPath(pf::IndexPath(0, row), rows);
        return result;
    };
    EXPECT_EQ(styles(1), QList<S>({S::Default}));
    EXPECT_EQ(styles(2), QList<S>({S::OpenBottom, S::Bottom}));
    EXPECT_EQ(styles(3), QList<S>({S::OpenBottom, S::NoneOpenBottom, S::Bottom}));
    EXPECT_EQ(styles(5), QList<S>({S::OpenBottom, S::NoneOpenBottom, S::NoneOpenBottom, S::NoneOpenBottom, S::Bottom}));

    // No row position can be told from an empty section, a count of NotFound, row 3 of 3 (the last
    // is 2) or a path without indexes; all four fall back to Default.
    EXPECT_EQ(JVSDUtilitiesCornerStyles::cornerStyleForIndexPath(pf::IndexPath(0, 0), 0), S::Default);
    EXPECT_EQ(JVSDUtilitiesCornerStyles::cornerStyleForIndexPath(pf::IndexPath(0, 0),
                                                                 JVSDUtilitiesCornerStyles::NotFound),
              S::Default);
    EXPECT_EQ(JVSDUtilitiesCornerStyles::cornerStyleForIndexPath(pf::IndexPath(0, 3), 3), S::Default);
    EXPECT_EQ(JVSDUtilitiesCornerStyles::cornerStyleForIndexPath(pf::IndexPath(), 3), S::Default);
}

TEST(JVSDUtilitiesCornerStyles, KeysNameTheAppAndTheStyle)
{
    // The id becomes the start of each key, so it has to be set before the first key is built.
    WelmAppInfoManager::defaultManager().setAppId("12");
    const QStringList names = {"Default", "Top", "Bottom", "None", "OpenBottom", "OpenTop", "NoneOpenBottom"};
    for (int style = 0; style < names.size(); ++style)
        EXPECT_EQ(JVSDUtilitiesCornerStyles::keyForCornerStyle(S(style)),
                  "12_UserDefaultKey_ImageCornerStyle_" + names.at(style));
    // The seven names cover values 0 to 6, so 7 and -1 are the nearest values outside; both give a
    // null string.
    EXPECT_TRUE(JVSDUtilitiesCornerStyles::keyForCornerStyle(S(7)).isNull());
    EXPECT_TRUE(JVSDUtilitiesCornerStyles::keyForCornerStyle(S(-1)).isNull());
}

TEST(JVSDUtilitiesCornerStyles, ImageKeysTellEveryDrawingApart)
{
    const QRectF rect(0, 0, 320, 44);
    const auto key = [&rect](const QColor &fill, qreal radius, S style) {
        return JVSDUtilitiesCornerStyles::imageKeyWithRect(rect, Qt::white, Qt::gray, fill, 1, radius, style);
    };
    const QString base = key(Qt::white, 5, S::Top);
    EXPECT_EQ(base, key(Qt::white, 5, S::Top));
    EXPECT_NE(base, key(Qt::red, 5, S::Top));
    EXPECT_NE(base, key(Qt::white, 6, S::Top));
    EXPECT_NE(base, key(Qt::white, 5, S::Bottom));
    // Only the height differs here, 45 against 44, so the rect's size has to be part of the key.
    EXPECT_NE(base, JVSDUtilitiesCornerStyles::imageKeyWithRect(QRectF(0, 0, 320, 45), Qt::white, Qt::gray,
                                                                Qt::white, 1, 5, S::Top));
    EXPECT_TRUE(base.endsWith("_(" + JVSDUtilitiesCornerStyles::keyForCornerStyle(S::Top) + ")"));
}

TEST(JVSDUtilitiesGeometry, InsetsCeilingAndAccessoryWidths)
{
    EXPECT_EQ(CGSizeCeil(QSizeF(10.2, 7.0)), QSizeF(11, 7));
    // QMarginsF lists left, top, right, bottom: x is 10 + 1, y is 20 + 2, the width 100 - 1 - 3 =
    // 96 and the height 50 - 2 - 4 = 44.
    EXPECT_EQ(CGRectUIEdgeInsets(QRectF(10, 20, 100, 50), QMarginsF(1, 2, 3, 4)), QRectF(11, 22, 96, 44));
    using A = pf::TableViewCell::AccessoryType;
    EXPECT_EQ(JVSDUtilitiesGeometry::widthForAccessoryType(A::DisclosureIndicator), 33);
    EXPECT_EQ(JVSDUtilitiesGeometry::widthForAccessoryType(A(2)), 0);
    EXPECT_EQ(JVSDUtilitiesGeometry::widthForAccessoryType(A::Checkmark), 0);
    EXPECT_EQ(JVSDUtilitiesGeometry::widthForAccessoryType(A::None), 0);
}

TEST(ImageContext, BitmapAtTheScreensScaleOpaqueBlackOrClear)
{
    // Without a scale argument the context takes the screen's 2, so 10 by 5 points become 20 by 10
    // pixels.
    ImageContext opaque(QSizeF(10, 5), true);
    const pf::Image black = opaque.takeImage();
    EXPECT_EQ(black.bitmap().size(), QSize(20, 10));
    EXPECT_EQ(black.size(), QSizeF(10, 5));
    EXPECT_EQ(black.bitmap().pixelColor(0, 0), QColor(Qt::black));

    // At scale 1 the width of 10.2 is rounded up to 11 pixels, so the fraction is not cut off.
    ImageContext transparent(QSizeF(10.2, 5), false, 1);
    const pf::Image clear = transparent.takeImage();
    EXPECT_EQ(clear.bitmap().size(), QSize(11, 5));
    EXPECT_EQ(clear.bitmap().pixelColor(0, 0).alpha(), 0);

    EXPECT_TRUE(ImageContext(QSizeF(0, 5), false).takeImage().isNull());
}

} // namespace
