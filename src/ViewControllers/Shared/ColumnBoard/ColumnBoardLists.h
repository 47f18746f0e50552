#pragma once

#include <QList>
#include <QString>

#include <memory>
#include <optional>

class JurvanArticle;
class JurvanHeadline;

// The records of a column board: every loaded record in reply order (`original`, where a
// headline tap looks), the pinned ones (only when the board shows them apart) and the common
// ones, which leave out the records the carousel shows. A record is a headline's when their item
// ids are equal. Edits from other screens change the shown lists only. No widgets.
class ColumnBoardLists
{
public:
    using ArticleList = QList<std::shared_ptr<JurvanArticle>>;
    using HeadlineList = QList<std::shared_ptr<JurvanHeadline>>;

    enum Section { Pinned = 0, Common = 1 };
    struct Position
    {
        Section section = Common;
        int row = 0;
    };

    explicit ColumnBoardLists(bool splitsPinned) : m_splitsPinned(splitsPinned) {}

    // A first page.
    void replace(const ArticleList &page, const HeadlineList &headlines);
    // A next page, appended as it comes.
    void append(const ArticleList &page, const HeadlineList &headlines);

    const ArticleList &original() const { return m_original; }
    const ArticleList &pinned() const { return m_pinned; }
    const ArticleList &common() const { return m_common; }
    // Nothing shown in either list.
    bool isEmpty() const { return m_pinned.isEmpty() && m_common.isEmpty(); }
    std::shared_ptr<JurvanArticle> at(const Position &position) const;

    // The first shown record equal to the article: pinned ones first.
    std::optional<Position> find(const JurvanArticle &article) const;
    // The first shown record with the article id: pinned ones first.
    std::optional<Position> findById(const QString &articleId) const;
    // Every shown record equal to the article goes; `original` keeps it.
    void remove(const JurvanArticle &article);
    // The first shown record with the record's article id (pinned ones first) becomes the
    // record; answers where, nothing when none matched.
    std::optional<Position> replace(const std::shared_ptr<JurvanArticle> &record);
    // The last loaded record with the headline's item id; null for none or an empty id.
    std::shared_ptr<JurvanArticle> recordForHeadline(const QString &itemId) const;

    // The records whose item id is no headline's.
    static ArticleList withoutHeadlines(const ArticleList &articles, const HeadlineList &headlines);

private:
    void add(const ArticleList &page, const HeadlineList &headlines);
    ArticleList &list(Section section) { return section == Pinned ? m_pinned : m_common; }

    bool m_splitsPinned;
    ArticleList m_original;
    ArticleList m_pinned;
    ArticleList m_common;
};
