#pragma once

#include <QString>

// What the kind of post decides in the post editors: which rows the form has, which of them
// must be filled, what a draft of the kind carries and where its drafts go. A kind outside the
// four has the terms line only and no drafts. Any thread.
class DeliverPostKind
{
public:
    // What is written: 0 a contribution, 1 an article in an editable column, 2 a forum post,
    // 3 a forum post published into a column.
    enum Type : int { Contribution = 0, ColumnArticle = 1, ForumPost = 2, PostIntoColumn = 3 };

    explicit DeliverPostKind(int postType) : m_postType(postType) {}

    int postType() const { return m_postType; }
    // The draft type of the kind's drafts; -1 for a kind without drafts.
    int draftType() const;
    // The terms line's prefix when the caller gives none.
    QString agreementPrefix() const;

    // The column, sub-column and title rows.
    bool hasColumnRows() const { return is(Contribution) || is(ColumnArticle) || is(PostIntoColumn); }
    bool hasNoteRow() const { return is(PostIntoColumn); }
    // The content, its pictures and the kind's extra row: every kind that has drafts.
    bool hasContentRows() const { return draftType() >= 0; }
    bool hasContactRow() const { return is(Contribution); }
    bool hasVendorsRow() const { return is(ForumPost); }

    bool requiresTitle() const { return !is(ForumPost); }
    // A post published into a column needs the column as much as an article does.
    bool requiresColumn() const { return is(Contribution) || is(ColumnArticle) || is(PostIntoColumn); }
    // Whether a draft records that the contact card goes with it.
    bool carriesContactCard() const { return is(Contribution) || is(PostIntoColumn); }
    // Whether a post read into the form takes the column the user posted to last.
    bool takesLastColumn() const { return is(Contribution) || is(ColumnArticle); }

private:
    bool is(Type type) const { return m_postType == type; }

    int m_postType;
};
