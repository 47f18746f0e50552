#include "Core/Model/JurvanImage.h"

#include "Core/Model/Json/JurvanAPIUtil.h"
#include "Core/Model/RecordCoding.h"
#include "Core/Model/RecordReader.h"
#include "Core/Model/Support/JVSDUtilities.h"
#include "Platform/Foundation/CodingRegistry.h"

PF_REGISTER_CODING(JurvanImage)

std::shared_ptr<JurvanImage> JurvanImage::fromDictionary(const QJsonValue &value)
{
    const auto dictionary = RecordReader::dictionaryGuard(value);
    if (!dictionary)
        return nullptr;
    const RecordReader reader(*dictionary);
    auto image = std::make_shared<JurvanImage>();
    image->width = reader.numberToInt(QStringLiteral("width"));
    image->height = reader.numberToInt(QStringLiteral("height"));
    image->size = reader.numberToInt(QStringLiteral("size"));
    image->imageId = reader.string(QStringLiteral("imageId"));
    image->type = reader.string(QStringLiteral("type"));
    image->desc = reader.string(QStringLiteral("desc"));
    const auto links = reader.array(QStringLiteral("links"));
    if (links && !links->isEmpty())
        image->linkInfo = JurvanAPIUtil::dictionaryOrNilOfData(links->first());
    return image;
}

bool JurvanImage::operator==(const JurvanImage &other) const
{
    return this == &other
        || (JVSDUtilities::isString(imageId, other.imageId) && width == other.width
            && height == other.height && JVSDUtilities::isString(type, other.type)
            && size == other.size && JVSDUtilities::isString(desc, other.desc));
}

std::shared_ptr<JurvanImage> JurvanImage::copy() const
{
    return std::make_shared<JurvanImage>(*this);
}

void JurvanImage::encodeWithCoder(pf::KeyedArchiver &coder) const
{
    coder.encodeInt32(QStringLiteral("width"), width);
    coder.encodeInt32(QStringLiteral("height"), height);
    coder.encodeInt32(QStringLiteral("size"), size);
    coder.encodeString(QStringLiteral("imageId"), imageId);
    coder.encodeString(QStringLiteral("type"), type);
    coder.encodeString(QStringLiteral("desc"), desc);
    RecordCoding::encodeDictionary(coder, QStringLiteral("linkInfo"), linkInfo);
}

void JurvanImage::initWithCoder(const pf::KeyedUnarchiver &coder)
{
    width = coder.decodeInt32(QStringLiteral("width"));
    height = coder.decodeInt32(QStringLiteral("height"));
    size = coder.decodeInt32(QStringLiteral("size"));
    imageId = coder.decodeString(QStringLiteral("imageId"));
    type = coder.decodeString(QStringLiteral("type"));
    desc = coder.decodeString(QStringLiteral("desc"));
    linkInfo = RecordCoding::decodeDictionary(coder, QStringLiteral("linkInfo"));
}
