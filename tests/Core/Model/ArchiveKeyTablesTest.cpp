// Every archived record is written and read by one key table. For each record class the test
// writes a sample value under every key its table reads, reads the record from that, archives it
// again and checks what was stored: exactly the keys the table writes, and the same bytes when
// archived once more. A key typed twice, a key the table forgot or a field read into the wrong
// place shows up here, whatever the record's equality looks at.
#include "Core/Model/ArchiveKeyTable.h"
#include "Core/Model/GeoCoordinate.h"
#include "Core/Model/JurvanVendor.h"
#include "Core/Model/RecordCoding.h"
#include "Platform/Foundation/CodingRegistry.h"
#include "Platform/Foundation/KeyedArchiveFormat.h"
#include "Platform/Foundation/KeyedArchiver.h"
#include "Platform/Foundation/KeyedUnarchiver.h"

#include <QCborMap>
#include <QJsonArray>
#include <QJsonObject>
#include <QSet>
#include <gtest/gtest.h>

namespace {

// Registered classes that are no record of the Model layer: the host table of the request
// road, and the probes of the archive's own tests.
const QSet<QString> notRecords = {QStringLiteral("WelmAppHostInfo"), QStringLiteral("KeyProbe"),
                                  QStringLiteral("SampleRecord"), QStringLiteral("SampleSubRecord")};

// Subclasses that archive nothing of their own: their base class's table writes them.
const QHash<QString, QString> archivedAsBase = {
    {QStringLiteral("FlashSaleProduct"), QStringLiteral("TimeLimitedBuyingProduct")},
    {QStringLiteral("GroupProduct"), QStringLiteral("TimeLimitedBuyingProduct")},
    {QStringLiteral("SteetColumn"), QStringLiteral("JurvanClip")},
};

// The keys each record's archive holds, in writing order, as archives on devices hold them
// (misspellings included). Changing one is changing the on-device format.
const QHash<QString, QString> storedKeysByClass = {
    {"JurvanActivity",
       "actionUser comment activityId post read target time type"},
    {"JurvanArticle",
       "articleId welmUrl title abstract imageId showOrignalArticleButton itemId "
       "imageRatio imageSize postImageIdsArray articleTime updateTime userOpinion note "
       "noteUser topic source pin closed commentsCount likesCount sharesCount readsCount "
       "videos showType hotComments formId formType creator direct orgURL cat entity "
       "clipId isShareable cmtAble likeAble actionType imageIds imageSizes shareText "
       "orginalUrl topics isHtmlContent content quotes related users hasDetailInfoLoaded "
       "isInClip clip audiocomment"},
    {"JurvanAudioComment",
       "commentId commentUserId commentUserImage commentUserName commentLikesCount "
       "commentHasLiked commentText duration isAudio createTimeInterval source articleId "
       "articleTitle block blocked pin images commentToUserName commentToCommentText floor "
       "commentUserAddr userLevel"},
    {"JurvanClip",
       "imageId memo creator background description editable icon clipId name showOrder "
       "rectangleShowType type layout vip role tags url hpos htext following contrib sub "
       "params"},
    {"JurvanClipTag",
       "id name"},
    {"JurvanCoupon",
       "itemId id clipId clipItemId title desc createTime from to left picked total used "
       "images shopName shopTel num pickTime status useTime user lbs url startTime "
       "remainSeconds notify qr shopOwnerName shopOwnerId showShopMsgButton"},
    {"JurvanDraft",
       "draftId title clipId clipName clipTagId clipTagName content images locationString "
       "appId postId note sharedString forms addContact time progress status draftType"},
    {"JurvanDraftImage",
       "localImagePath imageId assetURL"},
    {"JurvanFormContact",
       "name memo tel qq address email user"},
    {"JurvanFormField",
       "name title memo optional size type options fixed"},
    {"JurvanGroup",
       "groupId imageId name desc type visible maxMember currentMember apply"},
    {"JurvanHeadline",
       "CODEKEY_IMAGEID_JURVANHEADLINE CODEKEY_ITEMID_JURRVANHEADLINE "
       "CODEKEY_TITLE_JURVANHEADLINE article ad"},
    {"JurvanImage",
       "width height size imageId type desc linkInfo"},
    {"JurvanIssue",
       "issueInfo abs items related"},
    {"JurvanIssueItem",
       "abs article"},
    {"JurvanMessage",
       "messageId createTime message status userId"},
    {"JurvanPost",
       "postId postUserId postText postImageId postImageIdsArray postImage postIsLiked "
       "postLike postComments postShares postIsCommented topComments "
       "postCommunityArticleId postCommunityArticle postCommunityShareText "
       "postCommunityWelmURL isPinPostCommunity postCommunityType postCommunityTitle "
       "postCommunityTypeTitleName postCommunityUpdateTime createTime postTarget loc "
       "locString postUserName postUserImage postUser"},
    {"JurvanPostRemind",
       "star comment reply"},
    {"JurvanProduct",
       "productId name desc imageId price regularPrice itemId rate stock reviewCount "
       "commentCount type pin status reviews distance comments recommend simpleShop"},
    {"JurvanPublic",
       "CODINGKEY_PUBLICID CODINGKEY_TASKID CODINGKEY_TYPE CODINGKEY_DIR CODINGKEY_MESSAGE "
       "CODINGKEY_SECOND CODINGKEY_POSTTIME CODINGKEY_USERID CODINGKEY_AVATAR "
       "CODINGKEY_STICKERID CODINGKEY_STICKERICON CODINGKEY_ARTICLE"},
    {"JurvanPublicTask",
       "taskId title icon message createTime updateTime type push"},
    {"JurvanQuote",
       "quoteString"},
    {"JurvanRegion",
       "aliases appId center id name distance"},
    {"JurvanRelatedIssue",
       "title issueId image"},
    {"JurvanRelatedItem",
       "title itemId articleId action"},
    {"JurvanRelatedItemsGroup",
       "title items"},
    {"JurvanReplyAudioComment",
       "articleId commentId commentType commentUserId createTime itemId seconds status "
       "type userId avatar displayName text title"},
    {"JurvanSPCategory",
       "id parent name lbs subCats"},
    {"JurvanScoreRule",
       "text score expr desc message name"},
    {"JurvanServiceProvider",
       "id name address tel image lat lng memo times comments"},
    {"JurvanShop",
       "formId title createTime updateTime owner memo status type fields data imageId "
       "clipId clipName tags rev openTime closeTime msg pics times lat lng welmURL "
       "openMember coupon_disabled memberIntro comments"},
    {"JurvanShopMember",
       "avatar name userId phone time"},
    {"JurvanSource",
       "sourceId name imageId sourceUrl"},
    {"JurvanTopic",
       "topicId name imageId topicDescription hasFollowed"},
    {"JurvanUser",
       "userId userName userAvatar userTokenExpire isAnoymous role VIPExpire blockedByMe "
       "blockedByOther desc showLike phone following region addr provider weiboId shop "
       "coupon score level"},
    {"JurvanUserContact",
       "userId name address phone"},
    {"JurvanUserScore",
       "score expr level gap signedDays lastSignedDate scoreToday exprToday"},
    {"JurvanVendor",
       "id name icon url bindName binded userId userName weiboUrl expiredInSeconds ssoKey "
       "ssoSealedSecret ssoCallback expired"},
    {"JurvanVideo",
       "desc image mp4 title url"},
    {"ProductComment",
       "id text hot userName userId userAvatar createTime liked likes"},
    {"ProductRecommendInfo",
       "avatar name regionName time userId words"},
    {"ProductReview",
       "productId reviewId review creator createTime images status rating"},
    {"SimpleGroupProduct",
       "productId imageId name price type"},
    {"SimpleShop",
       "itemId lat lng ownerAddress ownerAvatar ownerId pin type"},
    {"TimeLimitedBuyingProduct",
       "productId name desc imageId price regularPrice itemId rate stock reviewCount "
       "commentCount type pin status reviews distance comments recommend simpleShop "
       "groupPrice groupLimit groupWantAmount"},
};

// Keys only older archives hold, still read; and keys written but never read back.
const QHash<QString, QStringList> olderArchiveKeys = {
    {QStringLiteral("JurvanUser"), {QStringLiteral("userToken")}},
    {QStringLiteral("JurvanVendor"), {QStringLiteral("ssoSecret")}},
};
// Such a key is absent from the sample archive, since that is built from readable keys, yet it
// must turn up once the record is archived. A class without an entry here or above is expected to
// have no such keys.
const QHash<QString, QStringList> writtenOnlyKeys = {
    {QStringLiteral("JurvanVendor"), {QStringLiteral("expired")}},
};

// Takes the root object's fields straight from the archive without building the record, so it also
// shows keys that no record reads back.
QCborMap storedFields(const QByteArray &archive)
{
    return pf::KeyedArchiveFormat::objectFields(pf::KeyedArchiveFormat::root(archive));
}

// A vendor's secret as the vendor seals it with the sample key.
QString sealedSampleSecret()
{
    auto vendor = std::make_shared<JurvanVendor>();
    // This must stay equal to what sampleText() returns for the key ssoKey, "text-" + "ssoKey".
    // The sample archive stores that text as the vendor's key next to the sealed secret, and the
    // two have to match for the secret to be read.
    vendor->ssoKey = QStringLiteral("text-ssoKey");
    vendor->ssoSecret = QStringLiteral("secret");
    // Archiving a real vendor and lifting the field out leaves the sealing to the vendor's own
    // code, so the test does not depend on how the sealed text is made up.
    return storedFields(pf::KeyedArchiver::archivedData(vendor)).value(QStringLiteral("ssoSealedSecret")).toString();
}

// Keys whose record accepts only a well-formed value: a draft picture's file name is an MD5,
// and a vendor's secret is stored sealed with its key.
QString sampleText(const QString &className, const QString &key)
{
    if (className == QStringLiteral("JurvanDraftImage") && key == QStringLiteral("localImagePath"))
        return QStringLiteral("0123456789abcdef0123456789abcdef");
    if (className == QStringLiteral("JurvanVendor") && key == QStringLiteral("ssoSealedSecret"))
        return sealedSampleSecret();
    // Having the key in the value makes the texts differ. If a table read two string keys
    // crosswise, the first archive would hold A = text-B and B = text-A, and the second would swap
    // them back, so the byte comparison fails. With equal texts the mix-up would go unnoticed.
    return QStringLiteral("text-") + key;
}

// The element keeps the values it is constructed with, as storedKeys() looks at the outer record's
// keys only. The fallback needs JurvanImage to be registered under that name.
pf::CodingPtr sampleElement(const ArchiveKeyInfo &info)
{
    // A list of any record stands in where the element class is abstract.
    return info.newElement ? info.newElement() : pf::CodingRegistry::make(QStringLiteral("JurvanImage"));
}

// Writes, as the named class, a sample value of its kind under each key.
class SampleArchive final : public pf::Coding
{
public:
    SampleArchive(QString className, QList<ArchiveKeyInfo> keys)
        : m_className(std::move(className)), m_keys(std::move(keys))
    {
    }

    // The archive is labelled with the class under test and not with SampleArchive. On reading,
    // the unarchiver therefore builds the real record and hands it these samples.
    QString codingClassName() const override { return m_className; }
    // Stays empty because the archive carries another class's name, so reading it back makes that
    // class and not this one.
    void initWithCoder(const pf::KeyedUnarchiver &) override {}
    void encodeWithCoder(pf::KeyedArchiver &coder) const override
    {
        for (const ArchiveKeyInfo &info : m_keys)
            writeSample(coder, info);
    }

private:
    // Stores a sample in the form that belongs to the key's kind. There is no default branch, so a
    // compiler that warns about unhandled enumerators can point out a new kind; without a case
    // here its keys would be missing from the samples. Each case ends by returning the void call,
    // which takes the place of a break.
    void writeSample(pf::KeyedArchiver &coder, const ArchiveKeyInfo &info) const
    {
        const QString &key = info.key;
        switch (info.kind) {
        case ArchiveKind::String:
            return coder.encodeString(key, sampleText(m_className, key));
        case ArchiveKind::Int32:
            // The numeric samples are all non-zero, so a field that took its value can be told
            // from one left at zero.
            return coder.encodeInt32(key, 7);
        case ArchiveKind::Integer:
            return coder.encodeInteger(key, 8);
        case ArchiveKind::Bool:
            return coder.encodeBool(key, true);
        case ArchiveKind::Float:
            // Both 1.5 and 2.5 are exact in binary, so passing through float or double cannot
            // change them.
            return coder.encodeFloat(key, 1.5f);
        case ArchiveKind::Double:
        case ArchiveKind::Number:
            return coder.encodeDouble(key, 2.5);
        case ArchiveKind::Size:
            return coder.encodeSize(key, QSizeF(3, 4));
        case ArchiveKind::Date:
            // UTC with whole seconds keeps the sample independent of the machine's time zone and
            // loses nothing in a field that holds whole seconds.
            return coder.encodeDate(key, QDateTime(QDate(2021, 3, 4), QTime(5, 6, 7), Qt::UTC));
        case ArchiveKind::Strings:
        case ArchiveKind::StringList:
            return coder.encodeValue(key, QStringList{QStringLiteral("a"), QStringLiteral("b")});
        case ArchiveKind::Dictionary:
            // Dictionaries and arrays go through RecordCoding and not straight to the coder, so
            // the sample has the form that helper stores.
            return RecordCoding::encodeDictionary(coder, key, QJsonObject{{"k", "v"}});
        case ArchiveKind::Array:
            return RecordCoding::encodeArray(coder, key, QJsonArray{"x", 1});
        case ArchiveKind::Variant:
            return coder.encodeValue(key, QVariantMap{{QStringLiteral("k"), QStringLiteral("v")}});
        case ArchiveKind::Coordinate:
            return GeoCoordinate::encode(coder, key, GeoCoordinate{30.5, 120.25});
        case ArchiveKind::Object:
            return coder.encodeObject(key, sampleElement(info));
        case ArchiveKind::Objects:
        case ArchiveKind::List:
            return coder.encodeObjects(key, QList<pf::CodingPtr>{sampleElement(info)});
        // The record is wrapped as a QVariant holding a pf::CodingPtr, because the map's values
        // are variants and the pointer type has to survive inside them.
        case ArchiveKind::RecordMap:
            return coder.encodeValue(key,
                                     QVariantMap{{QStringLiteral("id"), QVariant::fromValue(sampleElement(info))}});
        }
    }

    QString m_className;
    QList<ArchiveKeyInfo> m_keys;
};

// Gives the keys as a set, so their order is lost; writing order is checked separately, against
// the tables, in the last test.
QSet<QString> storedKeys(const QByteArray &archive)
{
    const QCborMap fields = storedFields(archive);
    QSet<QString> keys;
    for (auto it = fields.cbegin(); it != fields.cend(); ++it)
        keys.insert(it.key().toString());
    return keys;
}

// A QSet has no fixed iteration order. Sorted lists compare reliably and make a missing or extra
// key easy to spot in the failure output.
QStringList sorted(const QSet<QString> &keys)
{
    QStringList list(keys.cbegin(), keys.cend());
    list.sort();
    return list;
}

// The table that archives the class; made on first use, so the record is archived once first.
const ArchiveKeyTable *tableOf(const QString &className)
{
    // A subclass without a table is replaced by its base, GroupProduct by TimeLimitedBuyingProduct
    // for example; a class that is not listed stands for itself.
    const QString archivedClass = archivedAsBase.value(className, className);
    const pf::CodingPtr record = pf::CodingRegistry::make(archivedClass);
    if (!record)
        return nullptr;
    pf::KeyedArchiver::archivedData(record);
    // The record dies when this function returns while callers go on using the pointer, so a table
    // must outlive the record it was looked up with.
    return ArchiveKeyTable::of(*record);
}

// Starts from the registry and not from a list, so a newly registered class is tested at once and
// needs an entry in storedKeysByClass. A class that is no record of the model has to be added to
// notRecords instead.
QStringList recordClasses()
{
    QStringList classes;
    for (const QString &name : pf::CodingRegistry::classNames()) {
        if (!notRecords.contains(name))
            classes << name;
    }
    return classes;
}

TEST(ArchiveKeyTables, EveryRecordHasOneKeyTableWithoutRepeatedKeys)
{
    const QStringList classes = recordClasses();
    // Without a lower bound, an empty or half-filled registry would let the loop pass while
    // checking little or nothing.
    ASSERT_GE(classes.size(), 45);
    for (const QString &name : classes) {
        const ArchiveKeyTable *table = tableOf(name);
        ASSERT_NE(table, nullptr) << name.toStdString();
        QSet<QString> seen;
        for (const ArchiveKeyInfo &info : table->keys()) {
            EXPECT_FALSE(seen.contains(info.key)) << name.toStdString() << " repeats " << info.key.toStdString();
            seen.insert(info.key);
            // A key that is neither written nor read would be a dead entry in the table.
            EXPECT_TRUE(info.written || info.read) << name.toStdString() << " " << info.key.toStdString();
        }
    }
}

TEST(ArchiveKeyTables, ARecordReadFromEveryKeyWritesExactlyItsTableAndTheSameBytesAgain)
{
    for (const QString &name : recordClasses()) {
        // Adds the class name to failures inside this loop pass, since the checks below do not
        // print it.
        SCOPED_TRACE(name.toStdString());
        const ArchiveKeyTable *table = tableOf(name);
        ASSERT_NE(table, nullptr);
        // The two directions are collected apart because they can differ. For JurvanVendor the
        // samples hold ssoSecret but not expired, and the archive made from the record must hold
        // expired but not ssoSecret.
        QList<ArchiveKeyInfo> readKeys;
        QSet<QString> writtenKeys;
        for (const ArchiveKeyInfo &info : table->keys()) {
            if (info.read)
                readKeys << info;
            if (info.written)
                writtenKeys.insert(info.key);
        }

        const auto sampleArchive = std::make_shared<SampleArchive>(name, readKeys);
        const QByteArray samples = pf::KeyedArchiver::archivedData(pf::CodingPtr(sampleArchive));
        const auto record = pf::KeyedUnarchiver::unarchivedValue(samples).value<pf::CodingPtr>();
        ASSERT_TRUE(record);
        // Subclasses must come back under their own name even though the base class's table reads
        // and writes them.
        EXPECT_EQ(record->codingClassName(), name);

        const QByteArray archived = pf::KeyedArchiver::archivedData(record);
        // Both sides are compared in full: a key the table lists but the record leaves out fails,
        // and so does a stored key that the table does not list.
        EXPECT_EQ(sorted(storedKeys(archived)), sorted(writtenKeys));
        const auto again = pf::KeyedUnarchiver::unarchivedValue(archived).value<pf::CodingPtr>();
        ASSERT_TRUE(again);
        // The comparison is with the first archive and not with the samples, whose keys may
        // differ. A value that is lost or altered on reading changes the bytes here.
        EXPECT_EQ(pf::KeyedArchiver::archivedData(again), archived);
    }
}

TEST(ArchiveKeyTables, TablesKeepTheKeysThatArchivesOnDevicesHold)
{
    for (const QString &name : recordClasses()) {
        SCOPED_TRACE(name.toStdString());
        const QString archivedClass = archivedAsBase.value(name, name);
        // An assertion leaves the whole test, so the classes after the first one without an entry
        // are not checked in that run.
        ASSERT_TRUE(storedKeysByClass.contains(archivedClass));
        const ArchiveKeyTable *table = tableOf(name);
        ASSERT_NE(table, nullptr);
        QStringList written;
        QStringList olderOnly;
        QStringList writtenOnly;
        for (const ArchiveKeyInfo &info : table->keys()) {
            if (info.written)
                written << info.key;
            if (!info.written)
                olderOnly << info.key;
            // The lists may overlap: a vendor's expired is in written as well as here, because it
            // is stored but not read.
            if (!info.read)
                writtenOnly << info.key;
        }
        // List equality includes the order, so moving a key within a table fails even when the set
        // of keys is the same. The expected text is split at every single space: a space missing
        // where two literals join would fuse two keys, and a doubled one would add an empty key.
        EXPECT_EQ(written, storedKeysByClass.value(archivedClass).split(QLatin1Char(' ')));
        // A class without an entry yields an empty list, so a key that turns read-only or
        // write-only without being listed fails here or in the next check.
        EXPECT_EQ(olderOnly, olderArchiveKeys.value(archivedClass));
        EXPECT_EQ(writtenOnly, writtenOnlyKeys.value(archivedClass));
    }
}

} // namespace
