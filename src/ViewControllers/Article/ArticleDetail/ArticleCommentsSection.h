#pragma once

#include "Platform/UI/TableViewDataSource.h"
#include "Platform/UI/TableViewDelegate.h"
#include "ViewControllers/BaseViewController/FetchTexts.h"

#include <QList>
#include <QObject>
#include <QString>

#include <memory>

class ArticleCommentsSectionHost;
class JurvanArticle;
class JurvanAudioComment;
class JurvanRelatedItem;
class JurvanRelatedItemsGroup;
class WelmRequestOperation;

namespace pf {
class Notification;
class TableViewCell;
} // namespace pf

// The related items and the hot comments under an article, as rows of the page's table
// (ArticleCommentRows): their cells, heights and taps, the comments request, and the page's
// comment list kept current when the reader posts or deletes a comment of this article
// elsewhere (events of other articles are ignored; the count never goes below 0). A tapped
// related item opens its article (an image set on the image article page); a tapped comment
// asks the host to open the comment list. The section is the table's data source and delegate
// and tells the host when the table scrolls. GUI thread.
class ArticleCommentsSection : public QObject, public pf::TableViewDataSource, public pf::TableViewDelegate
{
    Q_OBJECT

public:
    using Comments = QList<std::shared_ptr<JurvanAudioComment>>;

    // The article page's more-comments row ends in a disclosure arrow and has italic text at
    // x 55; the detail page's is centred in larger plain text on the table's colour.
    enum class MoreRowStyle { Article, Detail };

    static inline const QString CommentsTitle = QStringLiteral("热门评论");
    static inline const QString MoreCommentsText = QStringLiteral("查看更多评论...");
    static inline const QString FailedToLoadText = FetchTexts::Failed;
    static inline const QString RelatedHeaderIdentifier = QStringLiteral("relatedListHeader");
    static inline const QString RelatedItemIdentifier = QStringLiteral("relatedListCellIdentifier");
    static inline const QString CommentsHeaderIdentifier = QStringLiteral("commentListHeader");
    static inline const QString CommentIdentifier = QStringLiteral("commentListCellIdentifier");
    static inline const QString MoreCommentsIdentifier = QStringLiteral("moreComments");
    static constexpr int kMoreLabelTag = 2500;

    explicit ArticleCommentsSection(ArticleCommentsSectionHost &host, MoreRowStyle style = MoreRowStyle::Article,
                                    QObject *parent = nullptr);
    ~ArticleCommentsSection() override;

    const std::shared_ptr<JurvanArticle> &article() const { return m_article; }
    // The article whose items and comments are listed; the comments are kept until new ones come.
    void setArticle(const std::shared_ptr<JurvanArticle> &article);
    const Comments &comments() const { return m_comments; }
    // The larger of the article's count and the comments known: the comment button's number.
    qint64 commentCount() const;

    // The article's hot comments, or else a request; nothing for an article without comments.
    void maybeGetArticleComments();
    bool isGettingComments() const;
    void didGetComments(const Comments &comments);

    std::shared_ptr<JurvanRelatedItemsGroup> relatedGroupForSection(int section) const;
    std::shared_ptr<JurvanRelatedItem> relatedItemForIndexPath(const pf::IndexPath &indexPath) const;

    int numberOfSectionsInTableView(pf::TableView *tableView) override;
    int tableViewNumberOfRowsInSection(pf::TableView *tableView, int section) override;
    pf::TableViewCell *tableViewCellForRowAtIndexPath(pf::TableView *tableView,
                                                      const pf::IndexPath &indexPath) override;
    qreal tableViewHeightForRowAtIndexPath(pf::TableView *tableView, const pf::IndexPath &indexPath) override;
    qreal tableViewHeightForHeaderInSection(pf::TableView *tableView, int section) override;
    qreal tableViewHeightForFooterInSection(pf::TableView *tableView, int section) override;
    pf::View *tableViewViewForHeaderInSection(pf::TableView *tableView, int section) override;
    pf::View *tableViewViewForFooterInSection(pf::TableView *tableView, int section) override;
    void tableViewDidSelectRowAtIndexPath(pf::TableView *tableView, const pf::IndexPath &indexPath) override;
    void scrollViewDidScroll(pf::ScrollView *scrollView) override;

private:
    qsizetype relatedGroupCount() const;
    bool isCommentsSection(int section) const;
    bool isOwnArticle(const pf::Notification &notification, const QString &key) const;
    void commentPosted(const pf::Notification &notification);
    void commentRemoved(const pf::Notification &notification);
    void refreshLater();
    void refresh();
    void openRelatedItem(const JurvanRelatedItem &item);
    pf::TableViewCell *headerCell(pf::TableView *tableView, const QString &identifier, const QString &title);
    pf::TableViewCell *relatedItemCell(pf::TableView *tableView, const pf::IndexPath &indexPath);
    pf::TableViewCell *commentCell(pf::TableView *tableView, int row);
    pf::TableViewCell *moreCommentsCell(pf::TableView *tableView);

    ArticleCommentsSectionHost &m_host;
    MoreRowStyle m_moreRowStyle;
    std::shared_ptr<JurvanArticle> m_article;
    Comments m_comments;
    std::weak_ptr<WelmRequestOperation> m_getComments;
};
