#pragma once

#include <QSizeF>
#include <QString>
#include <QUrl>

// The URLs of the server's images: the server sends image ids, and the client turns an id and
// the size it will be shown at into a URL on the image host of the host table (or, for the
// legacy ids holding "@", on the legacy image host). Sizes are in points; the pixel conversion
// uses the main screen's scale. Any thread.
class ImageURLs
{
public:
    static inline const QString LegacyImageHost = QStringLiteral("pic.welm.net");

    ImageURLs() = delete;

    // An empty URL (nil) when the id is empty. The size parts are written for a width or height
    // above 0; a legacy id always gets both numbers.
    static QUrl imageURLWithImageId(const QString &imageId, qint32 width, qint32 height);
    // Constrained on one side: an upload id ("name.W.H.0.N") of a landscape picture by its
    // height, anything else by its width; the zero size gives the plain URL.
    static QUrl imageURLWithImageId(const QString &imageId, const QSizeF &constrainedSize);
    static QUrl imageURLWithImageId(const QString &imageId) { return imageURLWithImageId(imageId, QSizeF()); }
    // Never sized; nil for a nil id.
    static QUrl imageURLWithUserAvatar(const QString &avatarImageId);
};
