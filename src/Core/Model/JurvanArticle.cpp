#include "Core/Model/JurvanArticle.h"

#include <algorithm>

#include "Core/Model/ArchiveKeys.h"
#include "Core/Model/DomRecordReader.h"
#include "Core/Model/Context/AppContext.h"
#include "Core/Model/Json/JsonNumber.h"
#include "Core/Model/Json/JurvanAPIUtil.h"
#include "Core/Model/JurvanAudioComment.h"
#include "Core/Model/JurvanClip.h"
#include "Core/Model/JurvanCoupon.h"
#include "Core/Model/JurvanHeadline.h"
#include "Core/Model/JurvanImage.h"
#include "Core/Model/JurvanQuote.h"
#include "Core/Model/JurvanRelatedItemsGroup.h"
#include "Core/Model/JurvanSource.h"
#include "Core/Model/JurvanTopic.h"
#include "Core/Model/JurvanUser.h"
#include "Core/Model/JurvanVideo.h"
#include "Core/Model/RecordCoding.h"
#include "Core/Model/RecordReader.h"
#include "Core/Model/Support/JVSDUtilities.h"
#include "Platform/Foundation/CodingRegistry.h"

PF_REGISTER_CODING(JurvanArticle)

namespace {

const QString webPrefix = QStringLiteral("http://");

// Counts are written as pointer-width integers and read back as 32-bit ones.
template <class Count>
ArchiveKeys<JurvanArticle>::Key wideNarrowKey(const QString &key, Count JurvanArticle::*count)
{
    return ArchiveKeys<JurvanArticle>::custom(
        key, ArchiveKind::Integer,
        [count](const JurvanArticle &article, pf::KeyedArchiver &coder, const QString &name) {
            coder.encodeInteger(name, article.*count);
        },
        [count](JurvanArticle &article, const pf::KeyedUnarchiver &coder, const QString &name) {
            article.*count = coder.decodeInt32(name);
        });
}

// "<width>x<height>", anything after a further 'x' ignored; read in place, for every item.
QSizeF sizeFromDimensions(QStringView dimensions)
{
    const qsizetype separator = dimensions.indexOf(QLatin1Char('x'));
    if (separator < 0)
        return QSizeF(0, 0);
    const QStringView rest = dimensions.sliced(separator + 1);
    const qsizetype heightEnd = rest.indexOf(QLatin1Char('x'));
    const QStringView height = heightEnd < 0 ? rest : rest.first(heightEnd);
    return QSizeF(RecordReader::intValue(dimensions.first(separator)), RecordReader::intValue(height));
}

template <class Array>
bool hasEntries(const std::optional<Array> &array)
{
    return array && !array->isEmpty();
}

} // namespace

std::shared_ptr<JurvanArticle> JurvanArticle::fromDictionary(const QJsonValue &value)
{
    return readFrom<RecordReader>(value);
}

std::shared_ptr<JurvanArticle> JurvanArticle::fromDictionary(const DomValue &value)
{
    return readFrom<DomRecordReader>(value);
}

template <class Reader>
std::shared_ptr<JurvanArticle> JurvanArticle::readFrom(const typename Reader::Value &value)
{
    const auto dictionary = Reader::standardGuard(value);
    return dictionary ? fromReader(Reader(*dictionary)) : nullptr;
}

template <class Reader>
std::shared_ptr<JurvanArticle> JurvanArticle::fromReader(const Reader &reader, Details details)
{
    auto article = std::make_shared<JurvanArticle>();
    article->readFeedItem(reader, details);
    return article;
}

template <class Reader>
void JurvanArticle::readFeedItem(const Reader &reader, Details details)
{
    const bool detailsFollow = details == Details::Follow;
    articleId = reader.string(QStringLiteral("id"));
    welmUrl = reader.string(QStringLiteral("welmURL"));
    title = reader.string(QStringLiteral("title"));
    if (!detailsFollow)
        abstract = reader.string(QStringLiteral("content"));
    imageId = reader.string(QStringLiteral("imageId"));
    showOrignalArticleButton = reader.numberToBool(QStringLiteral("href"));
    itemId = reader.numberText(QStringLiteral("itemId"));
    imageRatio = reader.stringToFloat(QStringLiteral("imgRatio"));
    imageSize = reader.withText(QStringLiteral("imgDim"), sizeFromDimensions);
    postImageIdsArray = reader.jsonArray(QStringLiteral("imageIds"));
    articleTime = reader.epochSeconds(QStringLiteral("articleTime"));
    updateTime = reader.epochSeconds(QStringLiteral("updateTime"));
    userOpinion = reader.numberToInt(QStringLiteral("like"));
    hasRead = reader.numberToBool(QStringLiteral("read"));
    hasCommented = reader.numberToBool(QStringLiteral("commented"));
    note = reader.string(QStringLiteral("note"));
    noteUser = reader.template record<JurvanUser>(QStringLiteral("noteUser"));
    topic = reader.template record<JurvanTopic>(QStringLiteral("topic"));
    source = reader.template record<JurvanSource>(QStringLiteral("source"));
    pin = reader.numberToPositive(QStringLiteral("pin"));
    closed = reader.numberToPositive(QStringLiteral("closed"));
    if (!detailsFollow)
        readCounts(reader);
    readVideosAndCover(reader);
    showType = JsonNumber::toInt32(double(reader.numberToInteger(QStringLiteral("showType"))));
    if (const auto sellItem = reader.dictionary(QStringLiteral("sellItem"))) {
        const Reader shop(*sellItem);
        formId = shop.string(QStringLiteral("itemId"));
        formType = shop.numberToInt(QStringLiteral("type"));
    }
    creator = reader.template record<JurvanUser>(QStringLiteral("creator"));
    direct = reader.string(QStringLiteral("direct")) == QStringLiteral("1");
    orgURL = reader.string(QStringLiteral("orgUrl"));
    cat = reader.stringToInt(QStringLiteral("cat"));
    entityId = reader.string(QStringLiteral("entity"));
    clipId = reader.string(QStringLiteral("clipId"));
    coupon = reader.template record<JurvanCoupon>(QStringLiteral("coupon"));
    if (const auto ad = Reader::standardGuard(reader.raw(QStringLiteral("ad"))))
        adID = Reader(*ad).string(QStringLiteral("ios"));
}

template <class Reader>
void JurvanArticle::readCounts(const Reader &reader)
{
    const auto stat = reader.dictionary(QStringLiteral("stat"));
    if (!stat)
        return;
    const Reader counts(*stat);
    commentsCount = counts.numberToInt(QStringLiteral("comments"));
    likesCount = counts.numberToInt(QStringLiteral("likes"));
    sharesCount = counts.numberToInt(QStringLiteral("shares"));
    readsCount = counts.numberToInt(QStringLiteral("views"));
}

template <class Reader>
void JurvanArticle::readVideosAndCover(const Reader &reader)
{
    using Value = typename Reader::Value;
    const auto videoList = reader.array(QStringLiteral("videos"));
    if (hasEntries(videoList)) {
        videos.emplace();
        for (const Value &element : *videoList) {
            auto video = JurvanVideo::fromDictionary(element);
            if (!video)
                continue;
            if (video->imageId.startsWith(webPrefix) && !imageId.isEmpty())
                video->imageId = imageId;
            videos->append(std::move(video));
        }
    }
    if ((imageRatio == -1.0f || imageSize.isNull()) && videos && !videos->isEmpty()) {
        imageId = videos->first()->imageId;
        imageSize = QSizeF(320, 240);
        imageRatio = 1.333333f;
    }
    const auto images = reader.array(QStringLiteral("images"));
    if (!imageId.isEmpty() || !hasEntries(images))
        return;
    const auto first = Reader::standardGuard(images->first());
    if (!first)
        return;
    const Reader cover(*first);
    imageId = cover.string(QStringLiteral("imageId"));
    const double width = cover.number(QStringLiteral("width")).value_or(0.0);
    const double height = cover.number(QStringLiteral("height")).value_or(0.0);
    if (width > 0 && height > 0) {
        imageSize = QSizeF(width, height);
        imageRatio = JsonNumber::toFloat(width / height);
    }
}

// The abstract and the quote pass of the detail reply belong to the content converters of the
// API facade, which apply them after this reader.
void JurvanArticle::loadDetailInfoWithDictionary(const QJsonObject &dictionary)
{
    readDetailInfo(RecordReader(dictionary));
}

template <class Reader>
void JurvanArticle::readDetailInfo(const Reader &reader)
{
    isShareable = reader.numberToBool(QStringLiteral("share"));
    cmtAble = reader.numberToBool(QStringLiteral("cmtAble"));
    likeAble = reader.numberToBool(QStringLiteral("likeAble"));
    actionType = JsonNumber::toInt32(double(reader.numberToInteger(QStringLiteral("action"))));
    readDetailImages(reader);
    shareText = reader.string(QStringLiteral("shareText"));
    orginalUrl = reader.string(QStringLiteral("url"));
    if (reader.contains(QStringLiteral("topics")))
        topics = reader.template list<JurvanTopic>(QStringLiteral("topics")).value_or(QList<std::shared_ptr<JurvanTopic>>());
    isHtmlContent = !reader.numberToBool(QStringLiteral("type"));
    content = reader.string(QStringLiteral("content"));
    if (content.isNull())
        content = QStringLiteral("");
    readCounts(reader);
    readDetailLists(reader);
    hasDetailInfoLoaded = true;
}

template <class Reader>
void JurvanArticle::readDetailImages(const Reader &reader)
{
    using Value = typename Reader::Value;
    const auto ids = reader.array(QStringLiteral("imageIds"));
    if (!hasEntries(ids)) {
        imageIds = ids ? std::optional<QStringList>(QStringList()) : std::nullopt;
        return;
    }
    imageIds.emplace();
    imageIds->reserve(ids->size());
    for (const Value &element : *ids) {
        const QString id = Reader::stringOf(element);
        if (!id.isEmpty() && !id.startsWith(webPrefix))
            imageIds->append(id);
    }
    if (imageIds->isEmpty() && !imageId.isEmpty())
        imageIds->append(imageId);
    QMap<QString, std::shared_ptr<JurvanImage>> sizes;
    const auto images = reader.array(QStringLiteral("images"));
    if (hasEntries(images)) {
        for (const Value &element : *images) {
            auto image = element.isObject() ? JurvanImage::fromDictionary(element) : nullptr;
            if (image && !image->imageId.isEmpty())
                sizes.insert(image->imageId, image);
        }
    } else {
        for (const QString &id : *imageIds) {
            auto image = std::make_shared<JurvanImage>();
            image->imageId = id;
            image->width = 280;
            image->height = 210;
            sizes.insert(id, image);
        }
    }
    imageSizes = sizes;
}

template <class Reader>
void JurvanArticle::readDetailLists(const Reader &reader)
{
    using Value = typename Reader::Value;
    const auto related = reader.array(QStringLiteral("related"));
    if (hasEntries(related)) {
        relatedItemsArray.emplace();
        for (const Value &element : *related) {
            if (element.isObject())
                relatedItemsArray->append(RecordLists::recordWith<JurvanRelatedItemsGroup>(element));
        }
    }
    const auto userList = reader.array(QStringLiteral("users"));
    if (hasEntries(userList)) {
        users.emplace();
        for (const Value &element : *userList) {
            if (auto user = JurvanUser::fromDictionary(element))
                users->insert(user->userId, user);
        }
    }
    const auto comments = reader.array(QStringLiteral("comments"));
    if (hasEntries(comments)) {
        for (const Value &element : *comments) {
            if (auto comment = RecordLists::recordWith<JurvanAudioComment>(element))
                hotComments.append(std::move(comment));
        }
    }
}

std::optional<QStringList> JurvanArticle::appropriateImageIds() const
{
    if (imageIds && !imageIds->isEmpty())
        return imageIds;
    if (!imageId.isEmpty())
        return QStringList{imageId};
    return std::nullopt;
}

QString JurvanArticle::appropriateImageId() const
{
    if (!imageId.isEmpty())
        return imageId;
    if (imageIds && !imageIds->isEmpty())
        return imageIds->first();
    return QString();
}

bool JurvanArticle::isHeadlineArticle() const
{
    const auto headlines = AppContext::current().headlines();
    return headlines && isHeadlineArticle(*headlines);
}

bool JurvanArticle::isHeadlineArticle(const QList<std::shared_ptr<JurvanHeadline>> &headlines) const
{
    if (itemId.isNull())
        return false;
    return std::any_of(headlines.cbegin(), headlines.cend(), [this](const auto &headline) {
        return headline && headline->itemId == itemId;
    });
}

qint32 JurvanArticle::shareType() const
{
    if (actionType != 0)
        return ShareArticle;
    if (!formId.isNull())
        return ShareShop;
    if (cat == 2 || cat == 3)
        return ShareCoupon;
    return ShareArticle;
}

bool JurvanArticle::operator==(const JurvanArticle &other) const
{
    using U = JVSDUtilities;
    return this == &other
        || (U::isString(articleId, other.articleId) && imageRatio == other.imageRatio
            && U::isString(imageId, other.imageId) && imageSize == other.imageSize
            && U::isString(title, other.title) && U::isString(welmUrl, other.welmUrl)
            && U::isString(itemId, other.itemId) && showType == other.showType
            && userOpinion == other.userOpinion && likesCount == other.likesCount
            && hasCommented == other.hasCommented && commentsCount == other.commentsCount);
}

const ArchiveKeys<JurvanArticle> &JurvanArticle::archiveKeys()
{
    using Keys = ArchiveKeys<JurvanArticle>;
    static const Keys keys{
        Keys::string(QStringLiteral("articleId"), &JurvanArticle::articleId),
        Keys::string(QStringLiteral("welmUrl"), &JurvanArticle::welmUrl),
        Keys::string(QStringLiteral("title"), &JurvanArticle::title),
        Keys::string(QStringLiteral("abstract"), &JurvanArticle::abstract),
        Keys::string(QStringLiteral("imageId"), &JurvanArticle::imageId),
        Keys::boolean(QStringLiteral("showOrignalArticleButton"), &JurvanArticle::showOrignalArticleButton),
        Keys::string(QStringLiteral("itemId"), &JurvanArticle::itemId),
        Keys::floating(QStringLiteral("imageRatio"), &JurvanArticle::imageRatio),
        Keys::accessed<ArchiveValue::Size>(
            QStringLiteral("imageSize"), [](const JurvanArticle &article) { return article.imageSize; },
            [](JurvanArticle &article, QSizeF size) { article.imageSize = size.isValid() ? size : QSizeF(0, 0); }),
        Keys::array(QStringLiteral("postImageIdsArray"), &JurvanArticle::postImageIdsArray),
        Keys::date(QStringLiteral("articleTime"), &JurvanArticle::articleTime),
        Keys::date(QStringLiteral("updateTime"), &JurvanArticle::updateTime),
        Keys::int32(QStringLiteral("userOpinion"), &JurvanArticle::userOpinion),
        Keys::string(QStringLiteral("note"), &JurvanArticle::note),
        Keys::object(QStringLiteral("noteUser"), &JurvanArticle::noteUser),
        Keys::object(QStringLiteral("topic"), &JurvanArticle::topic),
        Keys::object(QStringLiteral("source"), &JurvanArticle::source),
        Keys::boolean(QStringLiteral("pin"), &JurvanArticle::pin),
        Keys::boolean(QStringLiteral("closed"), &JurvanArticle::closed),
        wideNarrowKey(QStringLiteral("commentsCount"), &JurvanArticle::commentsCount),
        wideNarrowKey(QStringLiteral("likesCount"), &JurvanArticle::likesCount),
        wideNarrowKey(QStringLiteral("sharesCount"), &JurvanArticle::sharesCount),
        wideNarrowKey(QStringLiteral("readsCount"), &JurvanArticle::readsCount),
        Keys::list(QStringLiteral("videos"), &JurvanArticle::videos),
        wideNarrowKey(QStringLiteral("showType"), &JurvanArticle::showType),
        Keys::objects(QStringLiteral("hotComments"), &JurvanArticle::hotComments),
        Keys::string(QStringLiteral("formId"), &JurvanArticle::formId),
        Keys::int32(QStringLiteral("formType"), &JurvanArticle::formType),
        Keys::object(QStringLiteral("creator"), &JurvanArticle::creator),
        Keys::boolean(QStringLiteral("direct"), &JurvanArticle::direct),
        Keys::string(QStringLiteral("orgURL"), &JurvanArticle::orgURL),
        Keys::int32(QStringLiteral("cat"), &JurvanArticle::cat),
        Keys::string(QStringLiteral("entity"), &JurvanArticle::entityId),
        Keys::string(QStringLiteral("clipId"), &JurvanArticle::clipId),
        Keys::boolean(QStringLiteral("isShareable"), &JurvanArticle::isShareable),
        Keys::boolean(QStringLiteral("cmtAble"), &JurvanArticle::cmtAble),
        Keys::boolean(QStringLiteral("likeAble"), &JurvanArticle::likeAble),
        Keys::int32(QStringLiteral("actionType"), &JurvanArticle::actionType),
        Keys::strings(QStringLiteral("imageIds"), &JurvanArticle::imageIds),
        Keys::recordMap(QStringLiteral("imageSizes"), &JurvanArticle::imageSizes),
        Keys::string(QStringLiteral("shareText"), &JurvanArticle::shareText),
        Keys::string(QStringLiteral("orginalUrl"), &JurvanArticle::orginalUrl),
        Keys::list(QStringLiteral("topics"), &JurvanArticle::topics),
        Keys::boolean(QStringLiteral("isHtmlContent"), &JurvanArticle::isHtmlContent),
        Keys::string(QStringLiteral("content"), &JurvanArticle::content),
        Keys::accessed<ArchiveValue::List<JurvanQuote>>(
            QStringLiteral("quotes"), [](const JurvanArticle &article) { return article.quotes; },
            [](JurvanArticle &article, std::optional<QList<std::shared_ptr<JurvanQuote>>> stored) {
                if (stored) // a quote stored without its text is no quote
                    stored->removeIf([](const auto &quote) { return quote->quoteString().isNull(); });
                article.quotes = std::move(stored);
            }),
        Keys::list(QStringLiteral("related"), &JurvanArticle::relatedItemsArray),
        Keys::recordMap(QStringLiteral("users"), &JurvanArticle::users),
        Keys::boolean(QStringLiteral("hasDetailInfoLoaded"), &JurvanArticle::hasDetailInfoLoaded),
        Keys::boolean(QStringLiteral("isInClip"), &JurvanArticle::isInClip),
        Keys::object(QStringLiteral("clip"), &JurvanArticle::clip),
        Keys::object(QStringLiteral("audiocomment"), &JurvanArticle::audiocomment),
    };
    return keys;
}

void JurvanArticle::encodeWithCoder(pf::KeyedArchiver &coder) const
{
    archiveKeys().encode(*this, coder);
}

void JurvanArticle::initWithCoder(const pf::KeyedUnarchiver &coder)
{
    archiveKeys().decode(*this, coder);
}

std::shared_ptr<JurvanShareUploadTask> JurvanArticle::shareUploadTask() const
{
    return presetShareUploadTask(ShareUploadTaskFactory::Kind::Article);
}
template void JurvanArticle::readDetailInfo<RecordReader>(const RecordReader &reader);
template void JurvanArticle::readDetailInfo<DomRecordReader>(const DomRecordReader &reader);
template std::shared_ptr<JurvanArticle> JurvanArticle::fromReader<RecordReader>(const RecordReader &reader, Details details);
template std::shared_ptr<JurvanArticle> JurvanArticle::fromReader<DomRecordReader>(const DomRecordReader &reader,
                                                                                  Details details);
