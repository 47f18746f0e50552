/*
 * Reads a service provider from JSON, copies it, compares it by id and archives it through one key
 * table. The JSON keeps the comment count in a nested "stat" dictionary, while the object and the
 * archive hold it beside the other fields. Coordinates stay as text throughout, so code that needs
 * numbers must convert them.
 */
#include "Core/Model/JurvanServiceProvider.h"

#include "Core/Model/ArchiveKeys.h"
#include "Core/Model/JurvanImage.h"
#include "Core/Model/RecordKeys.h"
#include "Core/Model/RecordReader.h"
#include "Platform/Foundation/CodingRegistry.h"
#include "Platform/Foundation/KeyedArchiver.h"
#include "Platform/Foundation/KeyedUnarchiver.h"

PF_REGISTER_CODING(JurvanServiceProvider)

std::shared_ptr<JurvanServiceProvider> JurvanServiceProvider::fromDictionary(const QJsonValue &value)
{
    const auto dictionary = RecordReader::dictionaryGuard(value);
    if (!dictionary)
        return nullptr;
    const RecordReader reader(*dictionary);
    auto provider = std::make_shared<JurvanServiceProvider>();
    provider->spAddress = reader.string(RecordKeys::address);
    provider->spId = reader.string(RecordKeys::id);
    // The raw value goes straight to JurvanImage, whose own guard decides what a missing or
    // malformed picture becomes.
    provider->image = JurvanImage::fromDictionary(reader.raw(RecordKeys::image));
    provider->lat = reader.string(RecordKeys::lat);
    provider->lng = reader.string(RecordKeys::lng);
    provider->spMemo = reader.string(RecordKeys::memo);
    provider->spName = reader.string(RecordKeys::name);
    provider->spTel = reader.string(RecordKeys::tel);
    provider->spTimes = reader.string(RecordKeys::times);
    const auto stat = reader.dictionary(QStringLiteral("stat"));
    // Without a filled "stat" dictionary the count keeps its default of 0.
    if (stat && !stat->isEmpty())
        provider->comments = RecordReader(*stat).numberToInt(RecordKeys::comments);
    return provider;
}

std::shared_ptr<JurvanServiceProvider> JurvanServiceProvider::copy() const
{
    auto provider = std::make_shared<JurvanServiceProvider>(*this);
    // The copy constructor shares the picture pointer, so it is replaced here with a new object;
    // otherwise editing the copy's picture would change the original's too. A provider without a
    // picture gives a copy without one.
    provider->image = image ? std::make_shared<JurvanImage>(*image) : nullptr;
    return provider;
}

bool JurvanServiceProvider::operator==(const JurvanServiceProvider &other) const
{
    // Two separate providers that both lack an id are unequal, which the null test ensures, since
    // two null strings would otherwise match. Other fields are ignored: the same id with a new
    // name or phone number still counts as equal, so this cannot be used to detect changed
    // details.
    return this == &other || (!spId.isNull() && spId == other.spId);
}

const ArchiveKeys<JurvanServiceProvider> &JurvanServiceProvider::archiveKeys()
{
    using Keys = ArchiveKeys<JurvanServiceProvider>;
    // The comment count is a top-level key here, unlike in the JSON, so an archive cannot be read
    // with the JSON layout in mind. The picture is stored as an object of its own class.
    static const Keys keys{
        Keys::string(RecordKeys::id, &JurvanServiceProvider::spId),
        Keys::string(RecordKeys::name, &JurvanServiceProvider::spName),
        Keys::string(RecordKeys::address, &JurvanServiceProvider::spAddress),
        Keys::string(RecordKeys::tel, &JurvanServiceProvider::spTel),
        Keys::object(RecordKeys::image, &JurvanServiceProvider::image),
        Keys::string(RecordKeys::lat, &JurvanServiceProvider::lat),
        Keys::string(RecordKeys::lng, &JurvanServiceProvider::lng),
        Keys::string(RecordKeys::memo, &JurvanServiceProvider::spMemo),
        Keys::string(RecordKeys::times, &JurvanServiceProvider::spTimes),
        Keys::int32(RecordKeys::comments, &JurvanServiceProvider::comments),
    };
    return keys;
}

void JurvanServiceProvider::encodeWithCoder(pf::KeyedArchiver &coder) const
{
    archiveKeys().encode(*this, coder);
}

void JurvanServiceProvider::initWithCoder(const pf::KeyedUnarchiver &coder)
{
    archiveKeys().decode(*this, coder);
}
