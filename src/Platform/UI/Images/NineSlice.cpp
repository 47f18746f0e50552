#include "Platform/UI/Images/NineSlice.h"

#include <algorithm>
#include <array>

namespace pf {

namespace {

// The three spans of one axis: (start, length) in the image and in the target.
struct AxisSpans
{
    std::array<qreal, 3> sourceStart;
    std::array<qreal, 3> sourceLength;
    std::array<qreal, 3> targetStart;
    std::array<qreal, 3> targetLength;
};

AxisSpans spansFor(qreal imageLength, qreal capStart, qreal capEnd, qreal targetStart, qreal targetLength, qreal pixel)
{
    capStart = std::clamp(capStart, 0.0, imageLength);
    capEnd = std::clamp(capEnd, 0.0, imageLength - capStart);
    qreal drawnStart = capStart;
    qreal drawnEnd = capEnd;
    if (capStart + capEnd > targetLength) {
        const qreal shrink = targetLength / (capStart + capEnd);
        drawnStart = capStart * shrink;
        drawnEnd = capEnd * shrink;
    }
    const qreal middle = imageLength - capStart - capEnd;
    const qreal drawnMiddle = targetLength - drawnStart - drawnEnd;
    // Caps that meet leave no middle to stretch: the last pixel of the first cap (or the first
    // of the second) fills it.
    const qreal seam = std::min(pixel, imageLength);
    const qreal middleStart = middle > 0 ? capStart : (capStart >= seam ? capStart - seam : capStart);
    const qreal middleLength = middle > 0 ? middle : seam;
    return {{0, middleStart, imageLength - capEnd},
            {capStart, middleLength, capEnd},
            {targetStart, targetStart + drawnStart, targetStart + targetLength - drawnEnd},
            {drawnStart, drawnMiddle, drawnEnd}};
}

} // namespace

QList<NineSlice::Patch> NineSlice::patches(const QSizeF &imageSize, const QMarginsF &capInsets,
                                           const QRectF &target, qreal pixel)
{
    const AxisSpans x =
        spansFor(imageSize.width(), capInsets.left(), capInsets.right(), target.x(), target.width(), pixel);
    const AxisSpans y =
        spansFor(imageSize.height(), capInsets.top(), capInsets.bottom(), target.y(), target.height(), pixel);
    QList<Patch> result;
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            if (x.sourceLength[column] <= 0 || y.sourceLength[row] <= 0 || x.targetLength[column] <= 0
                || y.targetLength[row] <= 0)
                continue;
            result.append({QRectF(x.sourceStart[column], y.sourceStart[row], x.sourceLength[column], y.sourceLength[row]),
                           QRectF(x.targetStart[column], y.targetStart[row], x.targetLength[column], y.targetLength[row])});
        }
    }
    return result;
}

} // namespace pf
