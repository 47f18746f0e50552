#pragma once

#include <QRectF>
#include <QSizeF>

#include <optional>

class TapDetectedImageView;

// Decides where the picture of a zoomable image view sits after every layout (and so at every
// zoom step), given its current frame and the view's bounds size.
class TapDetectedImageViewDataSource
{
public:
    virtual ~TapDetectedImageViewDataSource() = default;

    virtual QRectF tapDetectedImageViewCenterFrame(TapDetectedImageView *view, const QRectF &frame,
                                                   const QSizeF &boundSize) = 0;
    // Asked first while a picture is shown; no answer falls back to the call above.
    virtual std::optional<QRectF> tapDetectedImageViewCenterFrameForImageSize(TapDetectedImageView *view, const QRectF &frame,
                                                                              const QSizeF &boundSize, const QSizeF &imageSize)
    {
        (void)view;
        (void)frame;
        (void)boundSize;
        (void)imageSize;
        return std::nullopt;
    }
};
