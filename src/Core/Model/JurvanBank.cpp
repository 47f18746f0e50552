/*
 * Builds a bank either from a server dictionary or from a name the seller typed, and compares two
 * banks. Since a typed bank carries its name as its id, it equals a server bank only when that one
 * has the same text in both fields.
 */
#include "Core/Model/JurvanBank.h"

#include "Core/Model/RecordReader.h"
#include "Core/Model/Support/JVSDUtilities.h"

std::shared_ptr<JurvanBank> JurvanBank::fromDictionary(const QJsonValue &value)
{
    const auto dictionary = RecordReader::dictionaryGuard(value);
    if (!dictionary)
        return nullptr;
    const RecordReader reader(*dictionary);
    auto bank = std::make_shared<JurvanBank>();
    bank->bankId = reader.string(QStringLiteral("id"));
    bank->name = reader.string(QStringLiteral("name"));
    return bank;
}

std::shared_ptr<JurvanBank> JurvanBank::bankWithName(const QString &name)
{
    if (name.isEmpty())
        return nullptr;
    auto bank = std::make_shared<JurvanBank>();
    bank->bankId = name;
    bank->name = name;
    return bank;
}

bool JurvanBank::operator==(const JurvanBank &other) const
{
    return JVSDUtilities::isString(bankId, other.bankId) && JVSDUtilities::isString(name, other.name);
}
