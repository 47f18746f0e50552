/*
 * Loads a picture record from Qt JSON or DomValue input through one shared template, compares and
 * copies records, and archives them. The link is stored and archived but ignored by operator==, so
 * two equal images may still carry different links. Code that skips an update because the images
 * are equal would therefore keep the old link.
 */
#include "Core/Model/JurvanImage.h"

#include "Core/Model/ArchiveKeys.h"
#include "Core/Model/Json/JurvanAPIUtil.h"
#include "Core/Model/RecordCoding.h"
#include "Core/Model/DomRecordReader.h"
#include "Core/Model/RecordReader.h"
#include "Core/Model/Support/JVSDUtilities.h"
#include "Platform/Foundation/CodingRegistry.h"

PF_REGISTER_CODING(JurvanImage)

std::shared_ptr<JurvanImage> JurvanImage::fromDictionary(const QJsonValue &value)
{
    return readFrom<RecordReader>(value);
}

std::shared_ptr<JurvanImage> JurvanImage::fromDictionary(const DomValue &value)
{
    return readFrom<DomRecordReader>(value);
}

template <class Reader>
std::shared_ptr<JurvanImage> JurvanImage::readFrom(const typename Reader::Value &value)
{
    const auto dictionary = Reader::dictionaryGuard(value);
    if (!dictionary)
        return nullptr;
    const Reader reader(*dictionary);
    auto image = std::make_shared<JurvanImage>();
    image->width = reader.numberToInt(QStringLiteral("width"));
    image->height = reader.numberToInt(QStringLiteral("height"));
    image->size = reader.numberToInt(QStringLiteral("size"));
    image->imageId = reader.string(QStringLiteral("imageId"));
    image->type = reader.string(QStringLiteral("type"));
    image->desc = reader.string(QStringLiteral("desc"));
    const auto links = reader.jsonArray(QStringLiteral("links"));
    // Only the first link is used, so of links [A, B] the second is dropped. With no array or an
    // empty one linkInfo stays unset, and the test also keeps first() from being called on an
    // empty array.
    if (links && !links->isEmpty())
        image->linkInfo = JurvanAPIUtil::dictionaryOrNilOfData(links->first());
    return image;
}

bool JurvanImage::operator==(const JurvanImage &other) const
{
    // The address test settles a self-comparison at once. Otherwise all six compared members have
    // to agree, so the same imageId with a width of 100 against 200 is unequal.
    return this == &other
        || (JVSDUtilities::isString(imageId, other.imageId) && width == other.width
            && height == other.height && JVSDUtilities::isString(type, other.type)
            && size == other.size && JVSDUtilities::isString(desc, other.desc));
}

std::shared_ptr<JurvanImage> JurvanImage::copy() const
{
    // Copies every member, linkInfo included, into a separate object. The result is a plain
    // JurvanImage even when called on a subclass.
    return std::make_shared<JurvanImage>(*this);
}

const ArchiveKeys<JurvanImage> &JurvanImage::archiveKeys()
{
    using Keys = ArchiveKeys<JurvanImage>;
    static const Keys keys{
        Keys::int32(QStringLiteral("width"), &JurvanImage::width),
        Keys::int32(QStringLiteral("height"), &JurvanImage::height),
        Keys::int32(QStringLiteral("size"), &JurvanImage::size),
        Keys::string(QStringLiteral("imageId"), &JurvanImage::imageId),
        Keys::string(QStringLiteral("type"), &JurvanImage::type),
        Keys::string(QStringLiteral("desc"), &JurvanImage::desc),
        Keys::dictionary(QStringLiteral("linkInfo"), &JurvanImage::linkInfo),
    };
    return keys;
}

void JurvanImage::encodeWithCoder(pf::KeyedArchiver &coder) const
{
    archiveKeys().encode(*this, coder);
}

void JurvanImage::initWithCoder(const pf::KeyedUnarchiver &coder)
{
    archiveKeys().decode(*this, coder);
}
