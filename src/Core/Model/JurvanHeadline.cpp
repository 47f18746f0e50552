/*
 * Loads carousel entries from server JSON, compares lists of them, merges ads into them and
 * archives them. The two fromDictionary overloads, and likewise the two setAdWithArticlesData
 * overloads, hand over to one template that takes the reader as its parameter, so Qt JSON and
 * DomValue input follow the same steps. fromDictionary does not fill ad: one of the setAd methods
 * has to run afterwards, and it needs itemId to be set already because it matches on it.
 */
#include "Core/Model/JurvanHeadline.h"

#include <typeinfo>

#include "Core/Model/ArchiveKeys.h"
#include "Core/Model/Json/JurvanAPIUtil.h"
#include "Core/Model/JurvanArticle.h"
#include "Core/Model/RecordDescription.h"
#include "Core/Model/DomRecordReader.h"
#include "Core/Model/RecordReader.h"
#include "Core/Model/Support/JVSDUtilities.h"
#include "Platform/Foundation/CodingRegistry.h"
#include "Platform/Foundation/KeyedArchiver.h"
#include "Platform/Foundation/KeyedUnarchiver.h"

PF_REGISTER_CODING(JurvanHeadline)

namespace {
// Archive keys as stored by earlier builds, the misspelt one included.
const QString headlineImageIdKey = QStringLiteral("CODEKEY_IMAGEID_JURVANHEADLINE");
// The doubled R has to stay, or the item id in stored archives would no longer be found.
const QString headlineItemIdKey = QStringLiteral("CODEKEY_ITEMID_JURRVANHEADLINE");
const QString headlineTitleKey = QStringLiteral("CODEKEY_TITLE_JURVANHEADLINE");
const QString articleKey = QStringLiteral("article");
const QString itemIdKey = QStringLiteral("itemId");
const QString adKey = QStringLiteral("ad");

// The last element whose item id reads as the same text; -1 when none does.
template <class Elements, class ItemIdOf>
qsizetype lastMatch(const Elements &elements, const QString &itemId, ItemIdOf itemIdOf)
{
    // Walking backwards makes the first hit the last match. The index is signed, so an empty list
    // starts at -1 and skips the loop.
    for (qsizetype i = elements.size() - 1; i >= 0; --i) {
        if (JVSDUtilities::isString(itemIdOf(elements.at(i)), itemId))
            return i;
    }
    return -1;
}
} // namespace

std::shared_ptr<JurvanHeadline> JurvanHeadline::fromDictionary(const QJsonValue &value)
{
    return readFrom<RecordReader>(value);
}

std::shared_ptr<JurvanHeadline> JurvanHeadline::fromDictionary(const DomValue &value)
{
    return readFrom<DomRecordReader>(value);
}

template <class Reader>
std::shared_ptr<JurvanHeadline> JurvanHeadline::readFrom(const typename Reader::Value &value)
{
    const auto dictionary = Reader::standardGuard(value);
    if (!dictionary)
        return nullptr;
    const Reader reader(*dictionary);
    auto headline = std::make_shared<JurvanHeadline>();
    headline->imageId = reader.string(QStringLiteral("imageId"));
    headline->itemId = reader.numberText(QStringLiteral("itemId"));
    headline->title = reader.string(QStringLiteral("title"));
    headline->article = reader.template record<JurvanArticle>(QStringLiteral("article"));
    return headline;
}

bool JurvanHeadline::isHeadlines(const QList<std::shared_ptr<JurvanHeadline>> &a,
                                 const QList<std::shared_ptr<JurvanHeadline>> &b)
{
    if (a.size() != b.size())
        return false;
    const auto exactlyHeadline = [](const std::shared_ptr<JurvanHeadline> &headline) {
        if (!headline)
            return false;
        // typeid on a reference to a polymorphic class gives the object's actual class, so a
        // subclass instance fails here; null must be ruled out before the dereference.
        const JurvanHeadline &record = *headline;
        return typeid(record) == typeid(JurvanHeadline);
    };
    // Checking both lists up front lets the loop below dereference entries without null tests. Two
    // empty lists pass and count as the same.
    if (!std::all_of(a.cbegin(), a.cend(), exactlyHeadline) || !std::all_of(b.cbegin(), b.cend(), exactlyHeadline))
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (!JVSDUtilities::isString(a.at(i)->itemId, b.at(i)->itemId)
            || !JVSDUtilities::isString(a.at(i)->ad, b.at(i)->ad))
            return false;
    }
    return true;
}

void JurvanHeadline::setAdWithArray(const QJsonArray &elements,
                                    const std::function<QString(const QJsonValue &)> &resultHandler)
{
    // An element that is not an object turns into an empty one in toObject, so it offers no item
    // id instead of failing.
    const qsizetype match = lastMatch(elements, itemId, [](const QJsonValue &element) {
        return JurvanAPIUtil::stringOrNilOfData(element.toObject().value(QStringLiteral("itemId")));
    });
    if (match >= 0)
        ad = resultHandler(elements.at(match));
}

void JurvanHeadline::setAdWithArticlesData(const QJsonValue &items)
{
    readAdOfItems<RecordReader>(items);
}

void JurvanHeadline::setAdWithArticlesData(const DomValue &items)
{
    readAdOfItems<DomRecordReader>(items);
}

template <class Reader>
void JurvanHeadline::readAdOfItems(const typename Reader::Value &items)
{
    using Value = typename Reader::Value;
    if (!items.isArray())
        return;
    // The optional separates no match, which leaves ad alone, from a match without an ad, whose
    // result still overwrites it. With ids 7, 9, 7 and ads "A", "B", "C", an itemId of 7 ends with
    // "C", since each later match replaces the earlier one.
    std::optional<QString> lastAd;
    for (const Value &element : items.toArray()) {
        if (Reader::isText(Reader::valueIn(element, itemIdKey), itemId))
            lastAd = Reader::stringOf(Reader::valueIn(element, adKey));
    }
    if (lastAd)
        ad = *lastAd;
}

void JurvanHeadline::setAdWithArticles(const QList<std::shared_ptr<JurvanArticle>> &articles)
{
    const qsizetype match = lastMatch(articles, itemId, [](const std::shared_ptr<JurvanArticle> &candidate) {
        return candidate ? candidate->itemId : QString();
    });
    // A null article takes part in the search with a null id, so the match itself may be null and
    // is tested again before use.
    if (match >= 0)
        ad = articles.at(match) ? articles.at(match)->adID : QString();
}

QString JurvanHeadline::description() const
{
    using RecordDescription::text;
    // Passing all five texts in one arg call fills the markers in a single pass, so a title
    // containing "%1" is printed as it is.
    return QStringLiteral("<%1: %2; itemId: %3; ad: %4; title: %5>")
        .arg(codingClassName(), RecordDescription::address(this), text(itemId), text(ad), text(title));
}

const ArchiveKeys<JurvanHeadline> &JurvanHeadline::archiveKeys()
{
    using Keys = ArchiveKeys<JurvanHeadline>;
    static const Keys keys{
        Keys::string(headlineImageIdKey, &JurvanHeadline::imageId),
        Keys::string(headlineItemIdKey, &JurvanHeadline::itemId),
        Keys::string(headlineTitleKey, &JurvanHeadline::title),
        Keys::object(articleKey, &JurvanHeadline::article),
        Keys::string(adKey, &JurvanHeadline::ad),
    };
    return keys;
}

void JurvanHeadline::encodeWithCoder(pf::KeyedArchiver &coder) const
{
    archiveKeys().encode(*this, coder);
}

void JurvanHeadline::initWithCoder(const pf::KeyedUnarchiver &coder)
{
    archiveKeys().decode(*this, coder);
}
