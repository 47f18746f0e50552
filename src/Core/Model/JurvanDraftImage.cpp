#include "Core/Model/JurvanDraftImage.h"

#include <QRegularExpression>

#include "Core/Utilities/JVSDUtilities.h"
#include "Platform/Foundation/CodingRegistry.h"
#include "Platform/Foundation/KeyedArchiver.h"
#include "Platform/Foundation/KeyedUnarchiver.h"

PF_REGISTER_CODING(JurvanDraftImage)

namespace {

QString assetPath(const QUrl &url)
{
    return url.isEmpty() ? QString() : url.path();
}

} // namespace

std::shared_ptr<JurvanDraftImage> JurvanDraftImage::withOriginImage(const QImage &image)
{
    auto draftImage = std::make_shared<JurvanDraftImage>();
    draftImage->originImage = image;
    return draftImage;
}

bool JurvanDraftImage::isDraftImageName(const QString &name)
{
    static const QRegularExpression md5Hex(QStringLiteral("^[0-9a-f]{32}$"));
    return md5Hex.match(name).hasMatch();
}

bool JurvanDraftImage::setLocalImagePath(const QString &name)
{
    if (!name.isNull() && !isDraftImageName(name))
        return false;
    m_localImagePath = name;
    return true;
}

QImage JurvanDraftImage::showImage() const
{
    return originImage.isNull() ? m_image : originImage;
}

bool JurvanDraftImage::operator==(const JurvanDraftImage &other) const
{
    using U = JVSDUtilities;
    return this == &other
        || (U::isString(imageId, other.imageId) && U::isString(m_localImagePath, other.m_localImagePath)
            && U::isString(assetPath(assetURL), assetPath(other.assetURL)));
}

void JurvanDraftImage::encodeWithCoder(pf::KeyedArchiver &coder) const
{
    coder.encodeString(QStringLiteral("localImagePath"), m_localImagePath);
    coder.encodeString(QStringLiteral("imageId"), imageId);
    coder.encodeString(QStringLiteral("assetURL"), assetURL.isEmpty() ? QString() : assetURL.toString());
}

void JurvanDraftImage::initWithCoder(const pf::KeyedUnarchiver &coder)
{
    setLocalImagePath(coder.decodeString(QStringLiteral("localImagePath")));
    imageId = coder.decodeString(QStringLiteral("imageId"));
    const QString asset = coder.decodeString(QStringLiteral("assetURL"));
    assetURL = asset.isNull() ? QUrl() : QUrl(asset);
}
