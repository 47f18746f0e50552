#pragma once

#include <memory>
#include <optional>

#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QMap>
#include <QSizeF>
#include <QString>
#include <QStringList>

#include "Core/Model/ArchiveKeysFwd.h"
#include "Core/Model/JurvanSharableEntity.h"
#include "Platform/Foundation/Coding.h"

class DomValue;
class JurvanAudioComment;
class JurvanClip;
class JurvanCoupon;
class JurvanHeadline;
class JurvanImage;
class JurvanQuote;
class JurvanRelatedItemsGroup;
class JurvanSource;
class JurvanTopic;
class JurvanUser;
class JurvanVideo;

// One entry of a feed and, once its detail reply has arrived, the article page itself.
class JurvanArticle : public pf::Coding, public JurvanSharableEntity
{
public:
    template <class T>
    using List = std::optional<QList<std::shared_ptr<T>>>;

    // Feed item.
    QString articleId;
    QString welmUrl;
    QString title;
    QString abstract;
    QString imageId;
    bool showOrignalArticleButton = false;
    QString itemId;
    float imageRatio = 0.0f;
    QSizeF imageSize{0, 0};
    std::optional<QJsonArray> postImageIdsArray;
    QDateTime articleTime;
    QDateTime updateTime;
    qint32 userOpinion = 0;
    bool hasRead = false;      // not archived
    bool hasCommented = false; // not archived
    QString note;
    std::shared_ptr<JurvanUser> noteUser;
    std::shared_ptr<JurvanTopic> topic;
    std::shared_ptr<JurvanSource> source;
    bool pin = false;
    bool closed = false;
    qint64 commentsCount = 0;
    qint64 likesCount = 0;
    qint64 sharesCount = 0;
    qint64 readsCount = 0;
    List<JurvanVideo> videos;
    qint32 showType = 0;
    QList<std::shared_ptr<JurvanAudioComment>> hotComments;
    QString formId;
    qint32 formType = 0;
    std::shared_ptr<JurvanUser> creator;
    bool direct = false;
    QString orgURL;
    qint32 cat = 0;
    QString entityId;
    QString clipId;
    std::shared_ptr<JurvanCoupon> coupon; // not archived
    QString adID; // not archived

    // Detail reply.
    bool isShareable = false;
    bool cmtAble = false;
    bool likeAble = false;
    qint32 actionType = 0;
    std::optional<QStringList> imageIds;
    std::optional<QMap<QString, std::shared_ptr<JurvanImage>>> imageSizes;
    QString shareText;
    QString orginalUrl;
    List<JurvanTopic> topics;
    bool isHtmlContent = false;
    QString content;
    List<JurvanQuote> quotes;
    List<JurvanRelatedItemsGroup> relatedItemsArray;
    std::optional<QMap<QString, std::shared_ptr<JurvanUser>>> users;
    bool hasDetailInfoLoaded = false;

    // Set by the feed readers from the entry that wraps the article.
    bool isInClip = false;
    std::shared_ptr<JurvanClip> clip;
    std::shared_ptr<JurvanAudioComment> audiocomment;

    static std::shared_ptr<JurvanArticle> fromDictionary(const QJsonValue &value);
    static std::shared_ptr<JurvanArticle> fromDictionary(const DomValue &value);
    // Whether the detail reading follows on the same dictionary: then the feed item's reading
    // leaves out what that reading sets again (the abstract, made from the content; the counts).
    enum class Details { NotRead, Follow };
    // The same from a reader of a dictionary that has entries (RecordReader, DomRecordReader).
    template <class Reader>
    static std::shared_ptr<JurvanArticle> fromReader(const Reader &reader, Details details = Details::NotRead);
    // Fills the detail fields from a detail reply (callers pass a dictionary).
    void loadDetailInfoWithDictionary(const QJsonObject &dictionary);
    // The same from a reader of either kind (RecordReader, DomRecordReader).
    template <class Reader>
    void readDetailInfo(const Reader &reader);

    std::optional<QStringList> appropriateImageIds() const;
    QString appropriateImageId() const;
    // One of the app state's headlines (or of the given ones) opens this feed item.
    bool isHeadlineArticle() const;
    bool isHeadlineArticle(const QList<std::shared_ptr<JurvanHeadline>> &headlines) const;

    bool operator==(const JurvanArticle &other) const;

    QString sharableEntityId() const override { return articleId; }
    QString sharableItemId() const override { return itemId; }
    QString sharableText() const override { return shareText; }
    std::optional<QStringList> sharableImageIds() const override { return appropriateImageIds(); }
    qint32 shareType() const override;
    std::shared_ptr<JurvanShareUploadTask> shareUploadTask() const override;

    QString codingClassName() const override { return QStringLiteral("JurvanArticle"); }
    void encodeWithCoder(pf::KeyedArchiver &coder) const override;
    void initWithCoder(const pf::KeyedUnarchiver &coder) override;

private:
    static const ArchiveKeys<JurvanArticle> &archiveKeys();
    template <class Reader>
    static std::shared_ptr<JurvanArticle> readFrom(const typename Reader::Value &value);
    template <class Reader>
    void readFeedItem(const Reader &reader, Details details);
    template <class Reader>
    void readCounts(const Reader &reader);
    template <class Reader>
    void readVideosAndCover(const Reader &reader);
    template <class Reader>
    void readDetailImages(const Reader &reader);
    template <class Reader>
    void readDetailLists(const Reader &reader);
};
