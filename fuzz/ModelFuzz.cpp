// libFuzzer target for the data model: arbitrary bytes parsed as JSON go to every record builder
// (each element of an array too), every built record is archived and read back, the bytes are read
// as a column page straight from the checked document as the feed calls read it, and the bytes
// themselves are read as a keyed archive of each record class.
#include "Core/API/Feeds/ClipPageReply.h"
#include "Core/Model/JurvanActivity.h"
#include "Core/Model/JurvanAdItem.h"
#include "Core/Model/JurvanArticle.h"
#include "Core/Model/JurvanAudioComment.h"
#include "Core/Model/JurvanBannerAdInfo.h"
#include "Core/Model/JurvanClip.h"
#include "Core/Model/JurvanClipTag.h"
#include "Core/Model/JurvanDiscover.h"
#include "Core/Model/JurvanDraft.h"
#include "Core/Model/JurvanDraftImage.h"
#include "Core/Model/JurvanGroup.h"
#include "Core/Model/JurvanHeadline.h"
#include "Core/Model/JurvanImage.h"
#include "Core/Model/JurvanIssue.h"
#include "Core/Model/JurvanIssueItem.h"
#include "Core/Model/JurvanMessage.h"
#include "Core/Model/JurvanNewMessage.h"
#include "Core/Model/JurvanPost.h"
#include "Core/Model/JurvanPostRemind.h"
#include "Core/Model/JurvanPublic.h"
#include "Core/Model/JurvanPublicTask.h"
#include "Core/Model/JurvanQuote.h"
#include "Core/Model/JurvanRegion.h"
#include "Core/Model/JurvanRelatedIssue.h"
#include "Core/Model/JurvanRelatedItem.h"
#include "Core/Model/JurvanRelatedItemsGroup.h"
#include "Core/Model/JurvanReplyAudioComment.h"
#include "Core/Model/JurvanScoreRule.h"
#include "Core/Model/JurvanSearchResultItem.h"
#include "Core/Model/JurvanSource.h"
#include "Core/Model/JurvanTopic.h"
#include "Core/Model/JurvanUser.h"
#include "Core/Model/JurvanUserContact.h"
#include "Core/Model/JurvanUserScore.h"
#include "Core/Model/JurvanVendor.h"
#include "Core/Model/JurvanVideo.h"
#include "Core/Model/SimpleGroupProduct.h"
#include "Core/Routing/JurvanArticleUIViewController.h"
#include "Platform/Foundation/JsonReader.h"
#include "Platform/Foundation/KeyedArchiver.h"
#include "Platform/Foundation/KeyedUnarchiver.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonObject>

#include <cstddef>
#include <cstdint>
#include <type_traits>

namespace {

// The frame of a keyed archive up to its root value, so that the fuzzer's bytes are also tried
// as a root without having to find the header first.
const QByteArray RootPrefix = QByteArray::fromHex(
    "d9d9f7a366666f726d61746f70662e4b65796564417263686976656776657273696f6e0164726f6f74");

// Builds one T and, if a record came out, archives it and reads it back as T. The test for
// pf::Coding is made at compile time: for a class that does not derive from it the block is not
// instantiated, and the builder call alone remains. That lets buildEveryRecord() list both kinds
// of class in the same way.
template <class T>
void build(const QJsonValue &value)
{
    const auto record = T::fromDictionary(value);
    if constexpr (std::is_base_of_v<pf::Coding, T>) {
        if (record)
            pf::KeyedUnarchiver::unarchivedObject<T>(pf::KeyedArchiver::archivedData(record));
    }
}

// The derived values and second readers that take outside input too.
void useDerivedValues(const QJsonValue &value)
{
    // Each block in this function builds a record of its own instead of sharing the one from
    // build(), so a call that changes its record does not affect another block.
    if (auto article = JurvanArticle::fromDictionary(value)) {
        // The dictionary that built the article is loaded into it a second time, as its detail. A
        // value that is not an object becomes an empty one, so the call also has to cope with
        // having no keys.
        article->loadDetailInfoWithDictionary(value.toObject());
        JurvanArticleUIViewController::screenRequests(article, {});
        article->shareType();
    }
    if (auto clip = JurvanClip::fromDictionary(value)) {
        clip->viewControllerName(true);
        clip->validTags();
        clip->imageForMoreTabIfNeeded(false);
    }
    if (auto post = JurvanPost::fromDictionary(value)) {
        // value() gives an undefined value when "users" is absent, so the loader meets a missing
        // list as well as one of the wrong shape: for {"users": 3} it is handed the number 3. The
        // headline's "items" below work the same way.
        post->loadUserInfomationWithArray(value.toObject().value(QStringLiteral("users")));
        post->article(nullptr, 2.0);
    }
    if (auto headline = JurvanHeadline::fromDictionary(value))
        headline->setAdWithArticlesData(value.toObject().value(QStringLiteral("items")));
    if (auto message = JurvanMessage::fromDictionary(value))
        message->convertToComment();
    if (auto reply = JurvanReplyAudioComment::fromDictionary(value))
        reply->convertToComment();
    if (auto group = JurvanGroup::fromDictionary(value))
        group->visibleState();
    // toString() gives text only for a JSON string, so quotes get real text from array elements:
    // ["abc"] passes "abc", while an object passes an empty string. Quotes are made from a string
    // and not a dictionary, which is why build() cannot take them.
    if (const auto quote = JurvanQuote::fromString(value.toString()))
        pf::KeyedUnarchiver::unarchivedObject<JurvanQuote>(pf::KeyedArchiver::archivedData(quote));
}

// Every line starts again from the same value, so one input is tried as each class whatever the
// earlier builders made of it.
void buildEveryRecord(const QJsonValue &value)
{
    build<JurvanClipTag>(value);
    build<JurvanClip>(value);
    build<SteetColumn>(value);
    build<JurvanArticle>(value);
    build<JurvanRelatedItem>(value);
    build<JurvanRelatedItemsGroup>(value);
    build<JurvanSource>(value);
    build<JurvanTopic>(value);
    build<JurvanImage>(value);
    build<JurvanUser>(value);
    build<SimpleGroupProduct>(value);
    build<JurvanAudioComment>(value);
    build<JurvanReplyAudioComment>(value);
    build<JurvanVendor>(value);
    build<JurvanUserScore>(value);
    build<JurvanScoreRule>(value);
    build<JurvanRegion>(value);
    build<JurvanUserContact>(value);
    build<JurvanActivity>(value);
    build<JurvanPost>(value);
    build<JurvanPostRemind>(value);
    build<JurvanNewMessage>(value);
    build<JurvanMessage>(value);
    build<JurvanPublic>(value);
    build<JurvanPublicTask>(value);
    build<JurvanGroup>(value);
    build<JurvanHeadline>(value);
    build<JurvanBannerAdInfo>(value);
    build<JurvanAdItem>(value);
    build<JurvanVideo>(value);
    build<JurvanSearchResultItem>(value);
    build<JurvanDiscover>(value);
    build<JurvanIssue>(value);
    build<JurvanIssueItem>(value);
    build<JurvanRelatedIssue>(value);
    useDerivedValues(value);
}

// Reads the input as an archive of T in two ways: as a complete archive with its own header, and
// as a bare root value behind the ready-made one. T is the class asked for, while the bytes decide
// what the archive really holds, so the two may disagree.
template <class T>
void readArchive(const QByteArray &bytes)
{
    pf::KeyedUnarchiver::unarchivedObject<T>(bytes);
    pf::KeyedUnarchiver::unarchivedObject<T>(RootPrefix + bytes);
}

// This list differs from the one in buildEveryRecord(). JurvanDraft, JurvanDraftImage and
// JurvanQuote have no build() line, while JurvanDiscover and JurvanIssueItem, for example, are
// built but not read here. build() notices by itself when a class becomes archivable; this list
// has to be extended by hand.
void readEveryArchive(const QByteArray &bytes)
{
    readArchive<JurvanClipTag>(bytes);
    readArchive<JurvanClip>(bytes);
    readArchive<JurvanArticle>(bytes);
    readArchive<JurvanRelatedItemsGroup>(bytes);
    readArchive<JurvanSource>(bytes);
    readArchive<JurvanTopic>(bytes);
    readArchive<JurvanImage>(bytes);
    readArchive<JurvanUser>(bytes);
    readArchive<SimpleGroupProduct>(bytes);
    readArchive<JurvanAudioComment>(bytes);
    readArchive<JurvanReplyAudioComment>(bytes);
    readArchive<JurvanVendor>(bytes);
    readArchive<JurvanUserScore>(bytes);
    readArchive<JurvanScoreRule>(bytes);
    readArchive<JurvanRegion>(bytes);
    readArchive<JurvanUserContact>(bytes);
    readArchive<JurvanActivity>(bytes);
    readArchive<JurvanDraft>(bytes);
    readArchive<JurvanDraftImage>(bytes);
    readArchive<JurvanPost>(bytes);
    readArchive<JurvanPostRemind>(bytes);
    readArchive<JurvanMessage>(bytes);
    readArchive<JurvanPublic>(bytes);
    readArchive<JurvanPublicTask>(bytes);
    readArchive<JurvanGroup>(bytes);
    readArchive<JurvanHeadline>(bytes);
    readArchive<JurvanVideo>(bytes);
    readArchive<JurvanQuote>(bytes);
    readArchive<JurvanIssue>(bytes);
    readArchive<JurvanRelatedIssue>(bytes);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // The bytes are copied, so the readers work on memory of their own and not on the fuzzer's
    // buffer.
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    // Read as the app reads replies, so that the records see only what a reply can hold.
    if (const auto value = pf::JsonReader::read(bytes)) {
        if (value->isObject()) {
            buildEveryRecord(value->toObject());
        } else {
            // Each element counts as one record, and the array itself is not passed to the
            // builders. A nested array is passed on as it is. toArray() is empty for a bare number
            // or string, so such an input builds nothing here.
            for (const QJsonValue &element : value->toArray())
                buildEveryRecord(element);
        }
    }
    // A separate parse from the one above, into the document form that the page reader takes. The
    // same document is read under both settings, and the second read happens whatever the first
    // one answered.
    if (const auto document = pf::JsonReader::readDom(bytes)) {
        ClipPageReply::read(*document, ClipPageReply::Strictness::ArraysMayBeEmpty);
        ClipPageReply::read(*document, ClipPageReply::Strictness::ArraysMustHaveEntries);
    }
    // Stands outside both checks, so the archive readers also see input that is not JSON.
    readEveryArchive(bytes);
    // libFuzzer expects 0 from a run that is over; other return values are reserved.
    return 0;
}
