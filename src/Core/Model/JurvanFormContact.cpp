/*
 * Converts a contact card between three forms: the server's JSON dictionary, a dictionary of
 * texts, and a keyed archive. fromDictionary builds the record, dictionaryDesc writes its texts
 * out again, and encodeWithCoder and initWithCoder both go through the one table from archiveKeys.
 * The nested user is read from JSON and archived but is absent from dictionaryDesc, so only the
 * archive carries it through a round trip.
 */
#include "Core/Model/JurvanFormContact.h"

#include "Core/Model/ArchiveKeys.h"
#include "Core/Model/JurvanUser.h"
#include "Core/Model/RecordKeys.h"
#include "Core/Model/RecordReader.h"
#include "Core/Model/Support/NSMutableDictionaryUtility.h"
#include "Platform/Foundation/CodingRegistry.h"
#include "Platform/Foundation/KeyedArchiver.h"
#include "Platform/Foundation/KeyedUnarchiver.h"

PF_REGISTER_CODING(JurvanFormContact)

namespace {
// These two keys serve the reader, the writer and the archive table alike, so changing a text here
// changes the wire form and also cuts that field off from archives written earlier.
const QString qqKey = QStringLiteral("qq");
const QString emailKey = QStringLiteral("email");
} // namespace

std::shared_ptr<JurvanFormContact> JurvanFormContact::fromDictionary(const QJsonValue &value)
{
    const auto dictionary = RecordReader::standardGuard(value);
    if (!dictionary)
        return nullptr;
    const RecordReader reader(*dictionary);
    auto contact = std::make_shared<JurvanFormContact>();
    contact->name = reader.string(RecordKeys::name);
    contact->memo = reader.string(RecordKeys::memo);
    contact->tel = reader.string(RecordKeys::tel);
    contact->qq = reader.string(qqKey);
    contact->address = reader.string(RecordKeys::address);
    contact->email = reader.string(emailKey);
    // Without a user dictionary the card is still returned, with user left null, so callers must
    // test it.
    if (const auto user = reader.dictionary(RecordKeys::user))
        contact->user = JurvanUser::fromDictionary(*user);
    return contact;
}

QVariantMap JurvanFormContact::dictionaryDesc() const
{
    QVariantMap wire;
    NSMutableDictionaryUtility::safeSetObject(wire, name, RecordKeys::name);
    NSMutableDictionaryUtility::safeSetObject(wire, tel, RecordKeys::tel);
    NSMutableDictionaryUtility::safeSetObject(wire, qq, qqKey);
    NSMutableDictionaryUtility::safeSetObject(wire, email, emailKey);
    NSMutableDictionaryUtility::safeSetObject(wire, address, RecordKeys::address);
    NSMutableDictionaryUtility::safeSetObject(wire, memo, RecordKeys::memo);
    return wire;
}

const ArchiveKeys<JurvanFormContact> &JurvanFormContact::archiveKeys()
{
    using Keys = ArchiveKeys<JurvanFormContact>;
    // Built on the first call and shared afterwards. A field without an entry here is lost on
    // archiving.
    static const Keys keys{
        Keys::string(RecordKeys::name, &JurvanFormContact::name),
        Keys::string(RecordKeys::memo, &JurvanFormContact::memo),
        Keys::string(RecordKeys::tel, &JurvanFormContact::tel),
        Keys::string(qqKey, &JurvanFormContact::qq),
        Keys::string(RecordKeys::address, &JurvanFormContact::address),
        Keys::string(emailKey, &JurvanFormContact::email),
        Keys::object(RecordKeys::user, &JurvanFormContact::user),
    };
    return keys;
}

void JurvanFormContact::encodeWithCoder(pf::KeyedArchiver &coder) const
{
    archiveKeys().encode(*this, coder);
}

void JurvanFormContact::initWithCoder(const pf::KeyedUnarchiver &coder)
{
    archiveKeys().decode(*this, coder);
}
