/*
 * Turns one forum entry of a server reply into a post, and turns a post into an article record for
 * display. The flat fields are read first-hand, while counts, nested article and location go
 * through private helpers; the comment correction must follow both the counts and the comment
 * list. Author details arrive separately and are matched by the author id, so that step needs a
 * post already read. Image ids feed both the marked-up content and the size map of the article.
 * One key table serves archiving in both directions.
 */
#include "Core/Model/JurvanPost.h"

#include "Core/Model/ArchiveKeys.h"
#include "Core/Model/Json/JsonNumber.h"
#include "Core/Model/Json/JurvanAPIUtil.h"
#include "Core/Model/JurvanArticle.h"
#include "Core/Model/JurvanAudioComment.h"
#include "Core/Model/JurvanImage.h"
#include "Core/Model/JurvanUser.h"
#include "Core/Model/RecordCoding.h"
#include "Core/Model/RecordReader.h"
#include "Core/Model/Support/JVSDUtilities.h"
#include "Platform/Foundation/CodingRegistry.h"

PF_REGISTER_CODING(JurvanPost)

namespace {
// Stands directly before and after each image id in the content, so code that looks for images
// there must use exactly this text.
const QString imageMarker = QStringLiteral("##jurvanImageTag##");
}

std::shared_ptr<JurvanPost> JurvanPost::fromDictionary(const QJsonValue &value)
{
    // A value the guard turns down gives no post at all, so callers have to check for nullptr.
    const auto dictionary = RecordReader::standardGuard(value);
    if (!dictionary)
        return nullptr;
    const RecordReader reader(*dictionary);
    auto post = std::make_shared<JurvanPost>();
    post->postId = reader.numberText(QStringLiteral("id"));
    post->postUserId = reader.numberText(QStringLiteral("creator"));
    post->postText = reader.string(QStringLiteral("text"));
    post->postImageId = reader.string(QStringLiteral("imageId"));
    if (reader.dictionary(QStringLiteral("image")))
        post->postImage = JurvanImage::fromDictionary(reader.raw(QStringLiteral("image")));
    post->postIsLiked = reader.number(QStringLiteral("like"));
    post->postIsCommented = reader.number(QStringLiteral("commented"));
    post->readCounts(reader.raw(QStringLiteral("stat")));
    post->topComments = reader.list<JurvanAudioComment>(QStringLiteral("comments"));
    // Compares the count from readCounts with the list read just above. Run any earlier, it would
    // take the missing side as zero and could overwrite a good count.
    post->correctCommentCount();
    post->readArticle(*dictionary);
    post->postCommunityWelmURL = reader.string(QStringLiteral("shareURL"));
    post->isPinPostCommunity = reader.numberToBool(QStringLiteral("pin"));
    post->postCommunityType = reader.numberToInt(QStringLiteral("type"));
    // Of the types 0 to 3, these two have the title bit set. For other types a "title" in the
    // reply is ignored and the field stays null.
    if (post->postCommunityType == 1 || post->postCommunityType == 3)
        post->postCommunityTitle = reader.string(QStringLiteral("title"));
    post->postCommunityTypeTitleName = reader.string(QStringLiteral("typeName"));
    post->postCommunityUpdateTime = reader.epochMilliseconds(QStringLiteral("updateTime"));
    post->createTime = reader.epochMilliseconds(QStringLiteral("createTime"));
    post->postTarget = reader.string(QStringLiteral("target"));
    post->readLocation(reader.string(QStringLiteral("loc")));
    return post;
}

void JurvanPost::readCounts(const QJsonValue &stat)
{
    // Without a "stat" object the like and share counts stay unset, not zero. The comment count
    // may still be filled in from the list by correctCommentCount.
    if (!stat.isObject())
        return;
    const RecordReader reader(stat.toObject());
    postLike = reader.number(QStringLiteral("likes"));
    postComments = reader.number(QStringLiteral("comments"));
    postShares = reader.number(QStringLiteral("shares"));
}

// The nested article (even an empty one) takes the place of the post's own image ids and text.
void JurvanPost::readArticle(const QJsonObject &dictionary)
{
    const RecordReader reader(dictionary);
    // The article id is taken only from a reply that also carries a "stat" dictionary, whether or
    // not an article is nested in it.
    if (reader.dictionary(QStringLiteral("stat")))
        postCommunityArticleId = reader.string(QStringLiteral("articleId"));
    const auto nested = reader.dictionary(QStringLiteral("article"));
    const RecordReader source(nested.value_or(dictionary));
    postImageIdsArray = source.array(QStringLiteral("imageIds"));
    postCommunityShareText = source.string(QStringLiteral("shareText"));
    if (!nested)
        return;
    // The nested dictionary is used twice: it first creates the article, then loads the detail
    // fields onto it. The second step needs an object, hence the check.
    postCommunityArticle = JurvanArticle::fromDictionary(*nested);
    if (postCommunityArticle)
        postCommunityArticle->loadDetailInfoWithDictionary(*nested);
}

// The server's count can disagree with the comments it sends; a short list wins.
void JurvanPost::correctCommentCount()
{
    // An unset or negative count is treated as 0, so the comparisons below deal only with values
    // from 0 upwards.
    const qint32 sent = qMax(JsonNumber::toInt32(postComments.value_or(0.0)), 0);
    // A missing list counts as empty, and the size is capped before it is narrowed to 32 bits.
    const qint32 listed = qint32(qMin<qsizetype>(topComments ? topComments->size() : 0, INT32_MAX));
    // A count below 3 must match the list exactly; a count of 3 or more is replaced only when at
    // most two comments are listed. So 1 sent with 4 listed becomes 4, 10 with 2 becomes 2, and 10
    // with 3 stays 10.
    if ((sent < 3 && listed != sent) || (sent >= 3 && listed <= 2))
        postComments = listed;
    // A post without comments cannot have been commented on by the user, so the flag is cleared
    // whatever the reply said. This must come after the correction above.
    if (postComments.value_or(0.0) == 0.0 && listed == 0)
        postIsCommented = 0.0;
}

void JurvanPost::readLocation(const QString &loc)
{
    if (loc.isEmpty())
        return;
    const QStringList parts = loc.split(QLatin1Char(','));
    // Only the fourth part is the place name: "1.5,2.5,x,Town" gives "Town", and text after a
    // further comma is dropped.
    if (parts.size() > 3)
        locString = parts.at(3);
    // Coordinates are kept only when no name was found, so a freshly read post has one or the
    // other. "1.5,2.5" sets the location, and so does "1.5,2.5,x," because its fourth part is
    // empty.
    if (locString.isEmpty() && parts.size() >= 2)
        location = GeoCoordinate{RecordReader::floatValue(parts.at(0)), RecordReader::floatValue(parts.at(1))};
}

void JurvanPost::loadUserInfomationWithArray(const QJsonValue &users)
{
    // Must run after postUserId is set. An empty id is refused because it would compare equal to
    // an empty "userId" and pick up a stranger's name and picture.
    if (!users.isArray() || postUserId.isEmpty())
        return;
    // When no entry matches, the author fields keep the values they had.
    for (const QJsonValue &entry : users.toArray()) {
        const RecordReader reader(entry.toObject());
        if (reader.string(QStringLiteral("userId")) != postUserId)
            continue;
        postUserImage = reader.string(QStringLiteral("avatar"));
        postUserName = reader.string(QStringLiteral("name"));
        postUser = JurvanUser::fromDictionary(entry);
        return;
    }
}

std::optional<QStringList> JurvanPost::imageIds() const
{
    // The id list takes precedence over the single postImageId. An empty list counts as missing
    // and falls through to it, and nullopt means that neither exists.
    if (postImageIdsArray && !postImageIdsArray->isEmpty()) {
        QStringList ids;
        for (const QJsonValue &id : *postImageIdsArray)
            ids << JurvanAPIUtil::stringOrNilOfData(id);
        return ids;
    }
    if (!postImageId.isEmpty())
        return QStringList{postImageId};
    return std::nullopt;
}

std::shared_ptr<JurvanImage> JurvanPost::jurvanImageForImageId(const QString &imageId,
                                                                const CachedImageSize &cachedImageSize,
                                                                qreal screenScale)
{
    auto image = std::make_shared<JurvanImage>();
    image->imageId = imageId;
    const QStringList parts = imageId.split(QLatin1Char('.'));
    // "abc.640.480" gives 640 by 480, and parts after the third are ignored. "abc.png" has only
    // two parts, so the cache is asked next, provided a lookup function was passed in; calling an
    // empty std::function would throw.
    if (parts.size() >= 3) {
        image->width = RecordReader::intValue(parts.at(1));
        image->height = RecordReader::intValue(parts.at(2));
    } else if (const auto cached = cachedImageSize ? cachedImageSize(imageId) : std::nullopt) {
        image->width = JsonNumber::toInt32(cached->width());
        image->height = JsonNumber::toInt32(cached->height());
    } else {
        // Last resort, a square: at scale 2 both sides become 600.
        image->width = image->height = JsonNumber::toInt32(300 * screenScale);
    }
    return image;
}

QMap<QString, std::shared_ptr<JurvanImage>> JurvanPost::imageSizesWithImageIds(
    const QStringList &imageIds, const CachedImageSize &cachedImageSize, qreal screenScale)
{
    // Keyed by id, so repeated ids share one entry and the map can be smaller than the list.
    // Iteration follows the sorted ids, not the display order.
    QMap<QString, std::shared_ptr<JurvanImage>> sizes;
    for (const QString &id : imageIds)
        sizes.insert(id, jurvanImageForImageId(id, cachedImageSize, screenScale));
    return sizes;
}

QString JurvanPost::contentWithImageIds(const QStringList &imageIds) const
{
    return contentWithText(postText, imageIds);
}

QString JurvanPost::contentWithText(const QString &text, const QStringList &imageIds)
{
    QString content = text.isEmpty() ? QString() : text;
    // Nothing separates text and markers: "Hi" with ids a and b gives "Hi", marker, a, marker,
    // marker, b, marker.
    for (const QString &id : imageIds)
        content += imageMarker + id + imageMarker;
    return content.isEmpty() ? QString() : content;
}

std::shared_ptr<JurvanArticle> JurvanPost::article(const CachedImageSize &cachedImageSize, qreal screenScale) const
{
    auto article = std::make_shared<JurvanArticle>();
    const QStringList ids = imageIds().value_or(QStringList());
    article->articleId = postId;
    // A null name is written as "(null)", whereas an empty name leaves just the suffix.
    article->title = QStringLiteral("%1的发帖").arg(postUserName.isNull() ? QStringLiteral("(null)") : postUserName);
    article->isHtmlContent = false;
    // Calls imageIds() again to keep nullopt for a post without images; ids has already flattened
    // that to an empty list for the steps below.
    article->imageIds = imageIds();
    article->imageSizes = imageSizesWithImageIds(ids, cachedImageSize, screenScale);
    article->content = contentWithImageIds(ids);
    article->isShareable = article->cmtAble = article->likeAble = true;
    // An unset comment count is shown as 0.
    article->commentsCount = JsonNumber::toInt64(postComments.value_or(0.0));
    article->shareText = postText;
    article->welmUrl = postCommunityWelmURL;
    return article;
}

bool JurvanPost::operator==(const JurvanPost &other) const
{
    using U = JVSDUtilities;
    // The address test spares an object the comparison with itself. Besides the fields named in
    // the header, postImageIdsArray and postUser are not compared either, so posts that differ
    // only there are equal.
    return this == &other
        || (U::isString(postImageId, other.postImageId) && U::isString(postText, other.postText)
            && U::isString(postId, other.postId) && U::isString(postUserName, other.postUserName)
            && U::isString(postUserImage, other.postUserImage) && U::isString(postUserId, other.postUserId)
            && U::isDate(createTime, other.createTime) && U::isNumber(postLike, other.postLike)
            && U::isNumber(postComments, other.postComments) && U::isNumber(postIsLiked, other.postIsLiked)
            && U::isNumber(postIsCommented, other.postIsCommented) && U::isNumber(postShares, other.postShares)
            && U::isString(postTarget, other.postTarget) && U::isClass(postImage, other.postImage));
}

const ArchiveKeys<JurvanPost> &JurvanPost::archiveKeys()
{
    using Keys = ArchiveKeys<JurvanPost>;
    // Built once, on first use, and shared by all posts. The strings are the names stored in
    // archives, so renaming one cuts off values saved under the old name. A new field that should
    // survive archiving needs an entry here.
    static const Keys keys{
        Keys::string(QStringLiteral("postId"), &JurvanPost::postId),
        Keys::string(QStringLiteral("postUserId"), &JurvanPost::postUserId),
        Keys::string(QStringLiteral("postText"), &JurvanPost::postText),
        Keys::string(QStringLiteral("postImageId"), &JurvanPost::postImageId),
        Keys::array(QStringLiteral("postImageIdsArray"), &JurvanPost::postImageIdsArray),
        Keys::object(QStringLiteral("postImage"), &JurvanPost::postImage),
        Keys::number(QStringLiteral("postIsLiked"), &JurvanPost::postIsLiked),
        Keys::number(QStringLiteral("postLike"), &JurvanPost::postLike),
        Keys::number(QStringLiteral("postComments"), &JurvanPost::postComments),
        Keys::number(QStringLiteral("postShares"), &JurvanPost::postShares),
        Keys::number(QStringLiteral("postIsCommented"), &JurvanPost::postIsCommented),
        Keys::list(QStringLiteral("topComments"), &JurvanPost::topComments),
        Keys::string(QStringLiteral("postCommunityArticleId"), &JurvanPost::postCommunityArticleId),
        Keys::object(QStringLiteral("postCommunityArticle"), &JurvanPost::postCommunityArticle),
        Keys::string(QStringLiteral("postCommunityShareText"), &JurvanPost::postCommunityShareText),
        Keys::string(QStringLiteral("postCommunityWelmURL"), &JurvanPost::postCommunityWelmURL),
        Keys::boolean(QStringLiteral("isPinPostCommunity"), &JurvanPost::isPinPostCommunity),
        Keys::int32(QStringLiteral("postCommunityType"), &JurvanPost::postCommunityType),
        Keys::string(QStringLiteral("postCommunityTitle"), &JurvanPost::postCommunityTitle),
        Keys::string(QStringLiteral("postCommunityTypeTitleName"), &JurvanPost::postCommunityTypeTitleName),
        Keys::date(QStringLiteral("postCommunityUpdateTime"), &JurvanPost::postCommunityUpdateTime),
        Keys::date(QStringLiteral("createTime"), &JurvanPost::createTime),
        Keys::string(QStringLiteral("postTarget"), &JurvanPost::postTarget),
        Keys::coordinate(QStringLiteral("loc"), &JurvanPost::location),
        Keys::string(QStringLiteral("locString"), &JurvanPost::locString),
        Keys::string(QStringLiteral("postUserName"), &JurvanPost::postUserName),
        Keys::string(QStringLiteral("postUserImage"), &JurvanPost::postUserImage),
        Keys::object(QStringLiteral("postUser"), &JurvanPost::postUser),
    };
    return keys;
}

void JurvanPost::encodeWithCoder(pf::KeyedArchiver &coder) const
{
    archiveKeys().encode(*this, coder);
}

// Restores the stored values as they are. The corrections made by fromDictionary are not run
// again; their results were archived with the fields.
void JurvanPost::initWithCoder(const pf::KeyedUnarchiver &coder)
{
    archiveKeys().decode(*this, coder);
}
