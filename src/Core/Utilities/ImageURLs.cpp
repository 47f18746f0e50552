/*
 * Builds picture addresses in three forms: the bare id on the configured host, the id with a
 * resize query, and the /img/ path of the legacy host. The constrained-size overload only decides
 * which side to pass on, with 0 for the free side, and leaves the address itself to the
 * width-and-height overload. Avatar ids that are not legacy go through a small per-thread cache of
 * parsed addresses.
 */
#include "Core/Utilities/ImageURLs.h"

#include "Core/Model/Json/JsonNumber.h"
#include "Core/Config/WelmAppHostInfo.h"
#include "Core/Model/RecordReader.h"
#include "Platform/UI/Screen.h"

#include <QHash>

#include <cmath>

namespace {

bool isLegacy(const QString &imageId)
{
    return imageId.contains(QLatin1Char('@'));
}

qint32 pixels(qint32 points)
{
    // In single precision, as the sizes have always been computed.
    return JsonNumber::toInt32(std::floor(float(points) * float(pf::Screen::main().scale())));
}

QUrl plainURL(const QString &imageId)
{
    return QUrl(QStringLiteral("http://%1/%2").arg(WelmAppHostInfo::info().imageHost(), imageId));
}

// A list asks for the same few authors' pictures on every row it fills: each address is parsed
// once per image host.
QUrl avatarURL(const QString &avatarImageId)
{
    // Reaching this count empties the whole table instead of evicting single entries, so a thread
    // holds at most 512 addresses.
    constexpr qsizetype kKept = 512;
    // Each thread has its own table and host, so no lock is needed.
    thread_local QString madeForHost;
    thread_local QHash<QString, QUrl> made;
    const QString host = WelmAppHostInfo::info().imageHost();
    // The stored addresses contain the host, so a changed host makes all of them useless.
    if (host != madeForHost || made.size() >= kKept) {
        made.clear();
        madeForHost = host;
    }
    const auto found = made.constFind(avatarImageId);
    if (found != made.cend())
        return *found;
    return *made.insert(avatarImageId, plainURL(avatarImageId));
}

} // namespace

QUrl ImageURLs::imageURLWithImageId(const QString &imageId, qint32 width, qint32 height)
{
    if (imageId.isEmpty())
        return {};
    const qint32 pixelWidth = pixels(width);
    const qint32 pixelHeight = pixels(height);
    if (isLegacy(imageId)) {
        return QUrl(QStringLiteral("http://%1/img/%2/%3x%4")
                        .arg(ImageURLs::LegacyImageHost, imageId)
                        .arg(pixelWidth)
                        .arg(pixelHeight));
    }
    QString sizeParts;
    // At scale 2, width 90 with height 0 ends the address in "?imageView2/2/w/180".
    if (width > 0)
        sizeParts += QStringLiteral("/w/%1").arg(pixelWidth);
    if (height > 0)
        sizeParts += QStringLiteral("/h/%1").arg(pixelHeight);
    if (sizeParts.isEmpty())
        return plainURL(imageId);
    return QUrl(QStringLiteral("http://%1/%2?imageView2/2%3").arg(WelmAppHostInfo::info().imageHost(), imageId, sizeParts));
}

QUrl ImageURLs::imageURLWithImageId(const QString &imageId, const QSizeF &constrainedSize)
{
    if (imageId.isEmpty())
        return {};
    if (constrainedSize.width() == 0 && constrainedSize.height() == 0)
        return imageURLWithImageId(imageId, 0, 0);
    const qint32 width = JsonNumber::toInt32(constrainedSize.width());
    const qint32 height = JsonNumber::toInt32(constrainedSize.height());
    const QStringList parts = imageId.split(QLatin1Char('.'));
    // With fewer than five parts the id carries no dimensions to read. "a.800.600.0.1" gives a
    // ratio of 1.33 and is sized by height; "a.600.800.0.1" gives 0.75 and is sized by width, as
    // is a square.
    if (parts.size() < 5)
        return imageURLWithImageId(imageId, width, 0);
    const float ratio = RecordReader::floatValue(parts.at(1)) / RecordReader::floatValue(parts.at(2));
    return ratio > 1 ? imageURLWithImageId(imageId, 0, height) : imageURLWithImageId(imageId, width, 0);
}

QUrl ImageURLs::imageURLWithUserAvatar(const QString &avatarImageId)
{
    if (avatarImageId.isNull())
        return {};
    if (isLegacy(avatarImageId))
        return QUrl(QStringLiteral("http://%1/img/%2/0").arg(ImageURLs::LegacyImageHost, avatarImageId));
    return avatarURL(avatarImageId);
}
