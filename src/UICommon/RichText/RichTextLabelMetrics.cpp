#include "UICommon/RichText/RichTextLabelMetrics.h"

#include "UICommon/RichText/RichTextFrame.h"

#include <algorithm>
#include <cmath>

namespace {

// Shrink-to-fit's allowance for the room word wrapping leaves at line ends.
constexpr qreal kWordWrapSlack = 1.1557273497909217;

} // namespace

QRectF RichTextLabelMetrics::textRect(const QRectF &insetBounds, const QSizeF &frameSize, qreal usedHeight,
                                      RLBAttributedLabel::VerticalAlignment alignment)
{
    QRectF rect(insetBounds.topLeft(), frameSize);
    const qreal used = std::ceil(usedHeight);
    if (used < frameSize.height()) {
        if (alignment == RLBAttributedLabel::VerticalAlignment::Center)
            rect.translate(0, std::floor((insetBounds.height() - used) / 2));
        else if (alignment == RLBAttributedLabel::VerticalAlignment::Bottom)
            rect.translate(0, insetBounds.height() - used);
    }
    return rect;
}

std::optional<qreal> RichTextLabelMetrics::shrinkScale(qreal need, qreal width, int lines, pf::LineBreakMode mode,
                                                       qreal minimumScale)
{
    if (lines > 1 && mode == pf::LineBreakMode::WordWrap)
        need *= kWordWrapSlack;
    const qreal available = width * lines;
    if (need <= available || need <= 0)
        return std::nullopt;
    return std::max(available / need, minimumScale);
}

RichTextLabelMetrics::PlacedImages RichTextLabelMetrics::placeImages(const QList<QVariantMap> &images,
                                                                     const RichTextFrame &frame,
                                                                     const QTransform &frameToLabel,
                                                                     const QRectF &bounds)
{
    const QString &locationKey = RLBAttributedLabel::LocationKey;
    QList<QVariantMap> records = images;
    std::stable_sort(records.begin(), records.end(), [](const QVariantMap &a, const QVariantMap &b) {
        return a.value(RLBAttributedLabel::LocationKey).toLongLong() < b.value(RLBAttributedLabel::LocationKey).toLongLong();
    });
    PlacedImages placed;
    for (QVariantMap record : std::as_const(records)) {
        const std::optional<QRectF> room = frame.inlineObjectRect(record.value(locationKey).toLongLong());
        if (!room)
            continue;
        const QRectF mirror = frameToLabel.mapRect(*room).translated(-bounds.topLeft());
        record.insert(RLBAttributedLabel::ImgBoundsKey,
                      QRectF(mirror.x(), bounds.height() - (mirror.y() + mirror.height()), mirror.width(),
                             mirror.height()));
        record.insert(RLBAttributedLabel::MirrorBoundsKey, mirror);
        placed.records.append(record);
        placed.rooms.append(*room);
    }
    return placed;
}
