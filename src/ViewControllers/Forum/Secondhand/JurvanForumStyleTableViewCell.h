#pragma once

#include "Platform/UI/Images/Image.h"
#include "Platform/UI/TableViewCell.h"
#include "ViewControllers/Forum/Secondhand/JurvanGridImagesViewDelegate.h"

#include <QMarginsF>

#include <array>


class BorderView;
class JurvanCommentsPreviewView;
class JurvanGridImagesView;
class JurvanTextPreviewView;
class JurvanUserBriefsTitleView;

namespace pf {
class Button;
class Control;
} // namespace pf

// A post shown as a card of a forum-style feed: an upper panel with the author row, the title and
// abstract, the picture grid and an action bar (like, comment, share, more), and under it a framed
// comments box. The card stays white on any row colour. Row heights come from the class operation
// on filled measuring views, never from a cell. The base does nothing on the buttons.
class JurvanForumStyleTableViewCell : public pf::TableViewCell, public JurvanGridImagesViewDelegate
{
    Q_OBJECT

public:
    static constexpr int kButtonCount = 4;
    static constexpr qreal kAuthorRowHeight = 35;
    static constexpr qreal kTextTop = 12;     // from the author row to the text
    static constexpr qreal kGridAfterText = 10;
    static constexpr qreal kGridAfterAuthor = 12;
    static constexpr qreal kButtonsHeight = 30;
    static constexpr qreal kRowBottom = 10;   // free under the comments box
    static constexpr qreal kCardSide = 7.5;   // the card's margin at each side
    static constexpr qreal kCommentsSide = 10;
    static inline const QColor LikedColor{231, 76, 60};
    static inline const QColor CommentedColor{52, 152, 219};

    explicit JurvanForumStyleTableViewCell(const QString &reuseIdentifier, QWidget *parent = nullptr);

    // top 10, left 9, bottom 15, right 9.
    static QMarginsF defaultContentInset() { return QMarginsF(9, 10, 9, 15); }
    static qreal betweenGap() { return 10.0; }
    // Without white space and line breaks at either end; null when nothing is left.
    static QString stringByTrimmingWithString(const QString &text);
    static qreal heightForTextPreviewView(JurvanTextPreviewView *textPreviewView, JurvanGridImagesView *gridImagesView,
                                          JurvanCommentsPreviewView *commentsPreviewView, qreal width,
                                          const QMarginsF &contentInset);

    // The look of each action button; an index outside 0 to 3 gives nothing.
    static pf::Image imageForButtonIndex(int index);
    static QString titleForButtonIndex(int index);
    // The number from 1 to 999, otherwise the word.
    static QString countTitle(quint64 count, const QString &word);

    void setLiked(bool liked, quint64 count);
    void setCommented(bool commented, quint64 count);

    virtual void likeButtonTapped(pf::Control *sender);
    virtual void commentButtonTapped(pf::Control *sender);
    virtual void shareButtonTapped(pf::Control *sender);
    virtual void moreButtonTapped(pf::Control *sender);

    void setBackgroundColor(const QColor &color);

    BorderView *topContainer() const { return m_topContainer; }
    BorderView *bottomContainer() const { return m_bottomContainer; }
    JurvanUserBriefsTitleView *userTitleView() const { return m_userTitleView; }
    JurvanTextPreviewView *textPreviewView() const { return m_textPreviewView; }
    JurvanGridImagesView *gridImagesView() const { return m_gridImagesView; }
    JurvanCommentsPreviewView *commentsView() const { return m_commentsView; }
    pf::View *buttonsContainer() const { return m_buttonsContainer; }
    pf::Button *buttonAtIndex(int index) const;
    QMarginsF contentInset() const { return m_contentInset; }
    void setContentInset(const QMarginsF &inset);

protected:
    void layoutSubviews() override;

private:
    void initButtons();
    void layoutButtons();
    void tapButton(int index, pf::Control *sender);
    void showState(int index, bool on, quint64 count, const QColor &onColor);

    BorderView *m_topContainer;
    BorderView *m_bottomContainer;
    JurvanUserBriefsTitleView *m_userTitleView;
    JurvanTextPreviewView *m_textPreviewView;
    JurvanGridImagesView *m_gridImagesView;
    JurvanCommentsPreviewView *m_commentsView;
    pf::View *m_buttonsContainer;
    QMarginsF m_contentInset = defaultContentInset();
    struct StateLook
    {
        bool known = false;
        bool on = false;
    };
    // The like and comment buttons' icons (off, on each), and the state each button shows.
    std::array<pf::Image, 4> m_stateImages;
    std::array<StateLook, 2> m_shownStates;
};
