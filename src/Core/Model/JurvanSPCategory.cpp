/*
 * Makes service-provider categories from JSON or from a column, and compares, describes and
 * archives them. Neither factory fills subCats, so a tree is put together after the categories
 * exist. Archiving does cover subCats, and as the entries are categories too, a saved category
 * brings its sub-categories along. A child refers to its parent by id text and not by pointer, so
 * the tree forms no ownership cycle.
 */
#include "Core/Model/JurvanSPCategory.h"

#include "Core/Model/ArchiveKeys.h"
#include "Core/Model/Json/JurvanAPIUtil.h"
#include "Core/Model/JurvanClip.h"
#include "Core/Model/RecordCoding.h"
#include "Core/Model/RecordDescription.h"
#include "Core/Model/RecordKeys.h"
#include "Core/Model/RecordReader.h"
#include "Core/Model/Support/JVSDUtilities.h"
#include "Platform/Foundation/CodingRegistry.h"
#include "Platform/Foundation/KeyedArchiver.h"
#include "Platform/Foundation/KeyedUnarchiver.h"

PF_REGISTER_CODING(JurvanSPCategory)

namespace {
const QString parentKey = QStringLiteral("parent");
// Used by the archive table only; fromDictionary does not read this key.
const QString subCatsKey = QStringLiteral("subCats");
} // namespace

std::shared_ptr<JurvanSPCategory> JurvanSPCategory::fromDictionary(const QJsonValue &value)
{
    const auto dictionary = RecordReader::dictionaryGuard(value);
    if (!dictionary)
        return nullptr;
    const RecordReader reader(*dictionary);
    auto category = std::make_shared<JurvanSPCategory>();
    category->catId = reader.string(RecordKeys::id);
    category->parentId = reader.string(parentKey);
    category->catName = reader.string(RecordKeys::name);
    category->lbs = reader.numberToBool(RecordKeys::lbs);
    return category;
}

std::shared_ptr<JurvanSPCategory> JurvanSPCategory::fromClip(const JurvanClip &clip)
{
    constexpr qint32 serviceProviderColumn = 2;
    // Any other column kind is turned away before an object is made, so callers must handle a null
    // result.
    if (clip.sub != serviceProviderColumn)
        return nullptr;
    auto category = std::make_shared<JurvanSPCategory>();
    category->catId = clip.clipId;
    category->catName = clip.name;
    // A column may have no params; a null JSON value then stands in for the setting.
    const QJsonValue lbs = clip.params ? clip.params->value(RecordKeys::lbs) : QJsonValue();
    // The setting is first brought to text and then to an integer, and only a positive number
    // turns the map on: 1 gives true, 0 and -1 give false.
    category->lbs = RecordReader::intValue(JurvanAPIUtil::stringOrNilOfData(lbs)) > 0;
    return category;
}

// The linked clip takes no part, so two categories that differ only in their clip are equal.
// Testing for the same object first skips the field comparisons.
bool JurvanSPCategory::operator==(const JurvanSPCategory &other) const
{
    return this == &other
        || (JVSDUtilities::isString(catId, other.catId) && JVSDUtilities::isString(parentId, other.parentId)
            && JVSDUtilities::isString(catName, other.catName) && lbs == other.lbs
            && JVSDUtilities::isClass(subCats, other.subCats));
}

QString JurvanSPCategory::description() const
{
    // The subs count is 0 both for a category without a list and for one with an empty list.
    return QStringLiteral("<%1: %2; id = %3; parentId = %4; name = %5; lbs = %6; subs = %7>")
        .arg(codingClassName(), RecordDescription::address(this), RecordDescription::text(catId),
             RecordDescription::text(parentId), RecordDescription::text(catName),
             lbs ? QStringLiteral("YES") : QStringLiteral("NO"), QString::number(subCats ? subCats->size() : 0));
}

const ArchiveKeys<JurvanSPCategory> &JurvanSPCategory::archiveKeys()
{
    using Keys = ArchiveKeys<JurvanSPCategory>;
    // The clip is not in the table, so it is neither saved nor changed by decoding.
    static const Keys keys{
        Keys::string(RecordKeys::id, &JurvanSPCategory::catId),
        Keys::string(parentKey, &JurvanSPCategory::parentId),
        Keys::string(RecordKeys::name, &JurvanSPCategory::catName),
        Keys::boolean(RecordKeys::lbs, &JurvanSPCategory::lbs),
        Keys::list(subCatsKey, &JurvanSPCategory::subCats),
    };
    return keys;
}

void JurvanSPCategory::encodeWithCoder(pf::KeyedArchiver &coder) const
{
    archiveKeys().encode(*this, coder);
}

void JurvanSPCategory::initWithCoder(const pf::KeyedUnarchiver &coder)
{
    archiveKeys().decode(*this, coder);
}
