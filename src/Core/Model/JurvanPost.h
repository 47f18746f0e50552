#pragma once

#include <functional>
#include <memory>
#include <optional>

#include <QDateTime>
#include <QJsonArray>
#include <QJsonValue>
#include <QList>
#include <QMap>
#include <QSizeF>
#include <QString>
#include <QStringList>

#include "Core/Model/ArchiveKeysFwd.h"
#include "Core/Model/GeoCoordinate.h"
#include "Platform/Foundation/Coding.h"

class JurvanArticle;
class JurvanAudioComment;
class JurvanImage;
class JurvanUser;

// One entry of the community forum.
class JurvanPost : public pf::Coding
{
public:
    // The size in points of an image the image cache holds, if it holds it.
    using CachedImageSize = std::function<std::optional<QSizeF>(const QString &imageId)>;

    QString postId;
    QString postUserId;
    QString postText;
    QString postImageId;
    std::optional<QJsonArray> postImageIdsArray;
    std::shared_ptr<JurvanImage> postImage;
    std::optional<double> postIsLiked;
    std::optional<double> postLike;
    std::optional<double> postComments;
    std::optional<double> postShares;
    std::optional<double> postIsCommented;
    std::optional<QList<std::shared_ptr<JurvanAudioComment>>> topComments;
    QString postCommunityArticleId;
    std::shared_ptr<JurvanArticle> postCommunityArticle;
    QString postCommunityShareText;
    QString postCommunityWelmURL;
    bool isPinPostCommunity = false;
    qint32 postCommunityType = 0; // bit 1: has a title, bit 2: featured
    QString postCommunityTitle;
    QString postCommunityTypeTitleName;
    QDateTime postCommunityUpdateTime;
    QDateTime createTime;
    QString postTarget;
    std::optional<GeoCoordinate> location; // archived as "loc"
    QString locString;
    QString postUserName;
    QString postUserImage;
    std::shared_ptr<JurvanUser> postUser;

    static std::shared_ptr<JurvanPost> fromDictionary(const QJsonValue &value);

    // The author from the reply's "users" list: the first entry whose "userId" is postUserId.
    void loadUserInfomationWithArray(const QJsonValue &users);
    std::optional<QStringList> imageIds() const;
    std::optional<QStringList> fetchImageIds() const { return imageIds(); }
    // A sized image record: the size written in the id, else the cached image's, else 300
    // points at the screen's scale.
    static std::shared_ptr<JurvanImage> jurvanImageForImageId(const QString &imageId,
                                                              const CachedImageSize &cachedImageSize,
                                                              qreal screenScale);
    static QMap<QString, std::shared_ptr<JurvanImage>> imageSizesWithImageIds(
        const QStringList &imageIds, const CachedImageSize &cachedImageSize, qreal screenScale);
    // The text followed by one image marker per id; nil when that is empty.
    QString contentWithImageIds(const QStringList &imageIds) const;
    static QString contentWithText(const QString &text, const QStringList &imageIds);
    // An article that lets the article page show the post.
    std::shared_ptr<JurvanArticle> article(const CachedImageSize &cachedImageSize, qreal screenScale) const;

    // Community fields, location and comments take no part.
    bool operator==(const JurvanPost &other) const;

    QString codingClassName() const override { return QStringLiteral("JurvanPost"); }
    void encodeWithCoder(pf::KeyedArchiver &coder) const override;
    void initWithCoder(const pf::KeyedUnarchiver &coder) override;

private:
    static const ArchiveKeys<JurvanPost> &archiveKeys();
    void readCounts(const QJsonValue &stat);
    void readArticle(const QJsonObject &dictionary);
    void correctCommentCount();
    void readLocation(const QString &loc);
};
