#include "ViewControllers/Feed/FeedHelper.h"

#include "Platform/UI/Screen.h"
#include "ViewControllers/Shared/FeedCommon/FeedScreenMetrics.h"

#include <cmath>

namespace {

constexpr double kCardWidth = 320;

} // namespace

double FeedHelper::rectArea(const QSizeF &size)
{
    return size.width() * size.height();
}

int FeedHelper::applyLayoutWith(const QSizeF &imageSize, double imageRatio)
{
    const double w = imageSize.width();
    const double h = imageSize.height();
    if (w == 0 && h == 0)
        return 2;
    if (h < 200 || w < 300 || 4 * h < w || 4 * w < h)
        return 2;
    if (w / pf::Screen::main().scale() < 150)
        return 3;
    const double shownHeight = kCardWidth / imageRatio;
    const double tallThreshold = FeedScreenMetrics::isTallScreen() ? 439.2 : 360;
    if (shownHeight >= tallThreshold)
        return 4;
    if (shownHeight >= 100 && shownHeight < tallThreshold)
        return 5;
    return 3;
}

QSizeF FeedHelper::scaleImageSize(const QSizeF &imageSize, double imageRatio, int cellLayout)
{
    Q_UNUSED(imageSize);
    switch (cellLayout) {
    case 3:
        return QSizeF(62, 62);
    case 4:
        return QSizeF(kCardWidth, FeedScreenMetrics::pageHeight());
    case 5: {
        const double cap = FeedScreenMetrics::isTallScreen() ? 366 : 300;
        return QSizeF(kCardWidth, std::min(kCardWidth / imageRatio, cap));
    }
    default:
        return QSizeF();
    }
}
