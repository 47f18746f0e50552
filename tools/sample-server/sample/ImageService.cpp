#include "sample/ImageService.h"

#include "sample/PictureGenerator.h"
#include "sample/ServerState.h"

#include <QBuffer>
#include <QImage>
#include <QJsonArray>

namespace sample {

namespace {

constexpr int largestStoredSide = 2048;
constexpr int tileSide = 512;

} // namespace

ImageService::ImageService(const ServerState &state) : state_(state)
{
}

Reply ImageService::serve(const ImageRequest &request) const
{
    if (const auto uploaded = state_.uploads.image(request.id))
        return serveUploaded(request, *uploaded);
    return serveGenerated(request);
}

Reply ImageService::serveTile(const MapTileRequest &request) const
{
    return encode(PictureGenerator::drawMapTile(tileSide, request.z, request.x, request.y));
}

QSize ImageService::sizeInId(const QString &id)
{
    const QStringList parts = id.split('.');
    if (parts.size() >= 3) {
        const int width = parts.at(1).toInt();
        const int height = parts.at(2).toInt();
        if (width > 0 && height > 0)
            return {qMin(width, largestStoredSide), qMin(height, largestStoredSide)};
    }
    return {400, 300};
}

Reply ImageService::serveUploaded(const ImageRequest &request, const QByteArray &data) const
{
    const QImage stored = QImage::fromData(data);
    if (stored.isNull())
        return Reply::error(500, QStringLiteral("the stored picture cannot be read"));
    const QSize size = request.sizeFor(stored.size());
    if (size == stored.size())
        return encode(stored);
    if (!request.exact)
        return encode(stored.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    const QImage covering = stored.scaled(size, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
    return encode(covering.copy((covering.width() - size.width()) / 2, (covering.height() - size.height()) / 2,
                                size.width(), size.height()));
}

Reply ImageService::serveGenerated(const ImageRequest &request) const
{
    QColor colour = PictureGenerator::colourFor(request.id);
    // A picture the data does not describe stays plain: its id is no text for a screen to show.
    QString label;
    QString qrText;
    for (const QJsonValue &value : state_.collections.all(QStringLiteral("pictures"))) {
        const QJsonObject picture = value.toObject();
        if (picture.value("id").toString() == request.id) {
            label = picture.value("label").toString();
            colour = QColor::fromString(picture.value("color").toString());
            qrText = picture.value("qr").toString();
            break;
        }
    }
    const QSize size = request.sizeFor(sizeInId(request.id));
    if (!qrText.isEmpty()) {
        if (const QImage code = PictureGenerator::drawQRCode(size, qrText); !code.isNull())
            return encode(code);
    }
    return encode(PictureGenerator::draw(size, colour.isValid() ? colour : Qt::gray, label));
}

Reply ImageService::encode(const QImage &picture)
{
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    if (!picture.save(&buffer, "JPEG", 85))
        return Reply::error(500, QStringLiteral("cannot encode the picture"));
    return {200, "image/jpeg", jpeg};
}

} // namespace sample
