#pragma once

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QVariant>

#include <memory>
#include <optional>

class JVSDFeedCellView;
class JVSDFeedView;
class JurvanArticle;

namespace pf {
class Notification;
class View;
} // namespace pf

// Composes the pages of the card layout from a feed's articles (which articles share a page and
// which card layout each gets), builds a page view of cards on request, keeps idle cards for
// reuse by layout, and turns a tap on a card into a notification for the feed screen. Mode 3,
// the card flow's, gives every article a page of its own: pictures keep their full or wide card,
// everything else becomes a text page. GUI thread.
class JVSDFeedsManager : public QObject
{
    Q_OBJECT

public:
    using ArticleList = QList<std::shared_ptr<JurvanArticle>>;
    // A page: the indexes of its articles in the feed, in ascending order.
    using Page = QList<qsizetype>;

    static inline const QString DidSelectArticleNotification = QStringLiteral("JVSDFeedsManagerDidSelectFormArticleNotification");
    static inline const QString DidClickMoviePlayNotification = QStringLiteral("JVSDFeedsMangerDidClickMoviePlayNotification");
    // The user-info key of both: the manager whose card was tapped.
    static inline const QString SenderKey = QStringLiteral("feedsManager");
    // Whether the manager posted the notification. Every feed screen alive hears every card
    // tap; only the one whose cards were tapped acts on it.
    static bool isSenderOf(const pf::Notification &notification, const JVSDFeedsManager *manager);

    explicit JVSDFeedsManager(QObject *parent = nullptr);
    ~JVSDFeedsManager() override;

    int sourceType() const { return m_sourceType; }
    void setSourceType(int sourceType) { m_sourceType = sourceType; }
    int mode() const { return m_mode; }
    void setMode(int mode) { m_mode = mode; }
    const ArticleList &source() const { return m_source; }
    // A page of articles, or null for the loading page.
    std::optional<Page> pageAt(qsizetype index) const;
    // The forced card layout (3 or 6) of the article at that index; 0 without one.
    int markAt(qsizetype index) const;

    // The loading page alone, with the shared card loading view spinning on it.
    void waitForLoadData();
    void reloadDataWithSource(const std::optional<ArticleList> &source);
    void appendSource(const std::optional<ArticleList> &source);
    quint64 numberOfPage() const { return quint64(m_pages.size()); }
    // The page view of that page, reusing the given one when there is one.
    pf::View *loadFeedViewAtIndex(quint64 index, pf::View *reusingView);
    // The card layout of the article at that index of the feed.
    int cellLayoutForArticleAt(qsizetype index) const;

    QList<Page> processSource(qsizetype first, qsizetype last, int mode);
    void recycleView(JVSDFeedCellView *view, const QString &identifier);
    JVSDFeedCellView *dequeueReusableViewWithIdentifier(const QString &identifier);
    // Lets every idle card go.
    void reduceMemoryUsage();
    int idleCardCount() const;

private:
    struct Entry {
        std::optional<Page> page;
        QPointer<JVSDFeedView> loadingView;
    };

    static QString markKey(const JurvanArticle &article, qsizetype index);
    static bool isPictureArticle(const JurvanArticle &article);
    void mark(qsizetype index, int layout);
    void insertPageInOrder(const Page &group, QList<Page> &pages);
    void clearPages();
    JVSDFeedCellView *cardFor(qsizetype index, quint64 position, quint64 count);
    void selectCard(JVSDFeedView *page, const Page &indexes, quint64 card, const QPointF &point);
    static void stopLoadingView();

    int m_sourceType = 0;
    int m_mode = 3;
    ArticleList m_source;
    QList<Entry> m_pages;
    QHash<QString, int> m_exceptionalSources;
    QHash<QString, QList<QPointer<JVSDFeedCellView>>> m_idleCards;
};
