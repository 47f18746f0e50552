#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <optional>

#include <QDateTime>
#include <QHash>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QObject>
#include <QString>

class JurvanArticle;
class JurvanBannerAdInfo;
class JurvanClip;
class JurvanDraft;
class JurvanHeadline;
class JurvanPost;
class JurvanPublic;
class JurvanPublicTask;
class JurvanScoreRule;
class JurvanUser;
class JurvanUserContact;
class ProductClip;

// What the running app currently knows: the column lists of the navigation frame, feed pages and
// their cursors, the draft lists, the conversation list, the options that the build and the
// start-up reply switched on, the VIP flag, the last located place, the score rules and the
// user's server-side settings. GUI thread only.
//
// Plain values are public fields; values with behaviour (persisted, derived or loaded on first
// read) have accessors.
class JurvanAppStatus : public QObject
{
    Q_OBJECT
public:
    using ClipList = QList<std::shared_ptr<JurvanClip>>;
    using ArticleList = QList<std::shared_ptr<JurvanArticle>>;
    using HeadlineList = QList<std::shared_ptr<JurvanHeadline>>;
    // nil (never loaded, or cleared) is kept apart from empty: only a loaded list owns its file.
    using DraftList = std::optional<QList<std::shared_ptr<JurvanDraft>>>;
    using PublicTaskList = QList<std::shared_ptr<JurvanPublicTask>>;

    static inline const QString LocationKey = QStringLiteral("locationStr");
    static inline const QString LocationTimeKey = QStringLiteral("locationTime");
    static constexpr qint64 LocationLifetimeSeconds = 900;

    static JurvanAppStatus &sharedInstance();

    // Observes the user and VIP changes that invalidate the conversation list.
    explicit JurvanAppStatus(QObject *parent = nullptr);

    // Column lists.
    ClipList userColumns;
    ClipList userTabColumns;
    ClipList userTabMoreColumns;
    ClipList personalColumns;
    ClipList personalMoreColumns;
    bool hasForum = false;
    std::weak_ptr<JurvanClip> forumClip;

    // Feeds and paging cursors.
    ArticleList userArticles;
    QString feedsNext;
    std::optional<HeadlineList> headlines;
    QList<std::shared_ptr<JurvanPost>> posts;
    QHash<QString, QString> clipItemsNext;
    QString commentsToMeNext;
    QString myLikedArticlesNext;
    QString myMessagesNext;
    QHash<QString, QString> otherUserLikedArticlesNext;
    qint32 feedsFetchIngState = 0;

    // Drafts, changed in place by the draft box, the upload queue and the editors.
    DraftList allDrafts;
    DraftList articleDrafts;
    DraftList postDrafts;
    DraftList zonePostDrafts;
    DraftList confirmDrafts;

    // Conversations.
    QHash<QString, std::shared_ptr<JurvanUser>> userInfos;
    QString lastMPId;

    // Build and start-up options.
    QString noteStyle;
    bool isShareable = false;
    QString buildQRImageId;
    bool buildShowLoc = false;
    bool showRectangleTopAd = false;
    bool isWXAvailable = false;
    bool isQQAvailable = false;
    HeadlineList adHeadlines;
    ArticleList adHeadlineArticles;
    std::shared_ptr<JurvanBannerAdInfo> bannerAdInfo;
    QList<std::shared_ptr<ProductClip>> productClips;

    QJsonObject userSettings;
    std::shared_ptr<JurvanUserContact> contribUserContact;

    // Columns of type 0 in the order of userColumns, further filtered.
    ClipList normalColumns() const;
    ClipList editableColumns() const;
    ClipList contribArticleColumns() const;
    ClipList contribFormColumns() const;
    // The name of the first conversation column (type 6); nil when there is none.
    QString getDialogColumnName() const;

    // Read by the request road from any thread.
    bool isVipNow() const { return m_isVipNow.load(); }
    void setIsVipNow(bool isVip) { m_isVipNow.store(isVip); }

    const QString &buildDefaultTemplate() const { return m_buildDefaultTemplate; }
    void setBuildDefaultTemplate(const QString &templateIndex);
    // Read by the column reader, which may run on a worker.
    qint32 defaultLayoutType() const { return m_defaultLayoutType.load(); }

    void setOtherUserLikedArticlesNext(const QString &next, const QString &user);

    // The writers of what views show and keep for later views.
    void setBannerAdInfo(const std::shared_ptr<JurvanBannerAdInfo> &info);
    void setContribUserContact(const std::shared_ptr<JurvanUserContact> &contact);

    // Reads every list from the draft store; a draft already held keeps its object.
    void loadAllDrafts();
    // Writes every loaded list that has drafts and removes the file of every loaded empty one;
    // a list that was never loaded (or was cleared) leaves its file alone.
    void saveAllDrafts();
    // The list of a draft kind, loaded from the store when it was not yet; null for a kind
    // without a list (2, comments to articles, and unknown kinds).
    QList<std::shared_ptr<JurvanDraft>> *draftListOfType(qint32 draftType);
    // Writes (or, empty, removes) the stored list of a kind as saveAllDrafts does.
    void saveDraftListOfType(qint32 draftType);
    // The kinds that have a list, in the order allDrafts, article, post, zone post, confirm.
    static QList<qint32> draftListTypes();

    // The conversation list, loaded from the store on first read (and after it was forgotten).
    const PublicTaskList &publicTaskList();
    // Holds and stores a different list (an empty one removes the stored file).
    void setPublicTaskList(const PublicTaskList &tasks);
    // After the user sent a message: a newer message becomes its conversation's summary, then the
    // list is sorted newest first and stored.
    void updatePublicTask(const QString &taskId, const std::shared_ptr<JurvanPublic> &message);
    // Forgets the list in memory (the stored one stays), on a change of user or VIP state.
    void clearPublicTasks();

    // Read from the per-app user default on first use; the empty text when there is none.
    QString naviTitleImage();
    void setNaviTitleImage(const QString &image);

    void saveLocation(const QString &location);
    // Nil once the place is 900 seconds old (it is then forgotten).
    QString locationStr();
    QDateTime locationTime();
    void clearLocation();

    const QList<std::shared_ptr<JurvanScoreRule>> &scoreRules() const { return m_scoreRules; }
    const QHash<QString, std::shared_ptr<JurvanScoreRule>> &scoreRuleForType() const { return m_scoreRuleForType; }
    void setScoreRulesData(const QJsonValue &rules);

    // Empties what belongs to the current app before another app takes over; stored copies stay.
    void clearStatus();

private:
    ClipList typeZeroColumns(const std::function<bool(const JurvanClip &)> &keep) const;
    void loadLocation();
    void storePublicTaskList();

    std::atomic_bool m_isVipNow = false;
    QString m_buildDefaultTemplate;
    std::atomic<qint32> m_defaultLayoutType = 1;
    std::optional<PublicTaskList> m_publicTaskList;
    QString m_naviTitleImage;
    QString m_locationStr;
    QDateTime m_locationTime;
    QList<std::shared_ptr<JurvanScoreRule>> m_scoreRules;
    QHash<QString, std::shared_ptr<JurvanScoreRule>> m_scoreRuleForType;
};
