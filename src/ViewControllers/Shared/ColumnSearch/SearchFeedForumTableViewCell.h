#pragma once

#include "ViewControllers/Shared/FeedForum/JurvanFeedForumTableViewCell.h"

#include <memory>

class JurvanArticle;
class JurvanSearchResultItem;

// A result row of the forum-style column search: the post row with a one-line bold title lifted
// beside the thumbnail, and the author row at the bottom; 90 points with the default insets.
class SearchFeedForumTableViewCell : public JurvanFeedForumTableViewCell
{
    Q_OBJECT

public:
    static inline const QString ReuseIdentifier = QStringLiteral("CellIdentifierCommon");

    explicit SearchFeedForumTableViewCell(const QString &reuseIdentifier = ReuseIdentifier, QWidget *parent = nullptr);

    // insets + the author row + 50 + 7, whatever the width.
    static qreal heightOfArticle(const std::shared_ptr<JurvanArticle> &article, qreal width, const QMarginsF &textInset);

    // Nothing for the item already shown (the same object).
    void setSearchResultItem(const std::shared_ptr<JurvanSearchResultItem> &item);
    std::shared_ptr<JurvanSearchResultItem> searchResultItem() const { return m_searchResultItem; }

protected:
    void layoutSubviews() override;
    // Title and thumbnail of a post.
    void showArticle(const std::shared_ptr<JurvanArticle> &article);

private:
    std::shared_ptr<JurvanSearchResultItem> m_searchResultItem;
};
