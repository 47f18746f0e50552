/*
 * Fills a card from an article record, works out the height of its row and passes taps on to a
 * delegate. The height comes from a cache keyed by the article's id and a digest of what shapes
 * the row; on a miss, a shared set of views that belongs to no card is filled and measured.
 * fillPreviews serves both those views and the real card, so the measured content and the shown
 * content stay the same. The like and comment counts are outside the digest and are refreshed on
 * every setArticle.
 */
#include "ViewControllers/Forum/Secondhand/JurvanFSArticleTableViewCell.h"

#include "Core/Model/JurvanArticle.h"
#include "Core/Model/JurvanAudioComment.h"
#include "Core/Model/JurvanUser.h"
#include "Core/Utilities/UtilHelper.h"
#include "Platform/Foundation/Digest.h"
#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/TapGestureRecognizer.h"
#include "UICommon/CellCache/JurvanCellHelper.h"
#include "UICommon/Labels/JurvanTagLabel.h"
#include "ViewControllers/Forum/Secondhand/JurvanCommentsPreviewView.h"
#include "ViewControllers/Forum/Secondhand/JurvanGridImagesView.h"
#include "ViewControllers/Forum/Secondhand/JurvanSHArticleTableViewCellDelegate.h"
#include "ViewControllers/Forum/Secondhand/JurvanTextPreviewView.h"
#include "ViewControllers/Forum/Secondhand/JurvanUserBriefsTitleView.h"

#include <algorithm>

namespace {

const QString kCellClass = QStringLiteral("JurvanFSArticleTableViewCell");
quint64 measuredRows = 0;

// The parts of a card that its height depends on, filled the same way for the card and for the
// measuring views.
void fillPreviews(const JurvanArticle &article, JurvanTextPreviewView *text, JurvanGridImagesView *grid,
                  JurvanCommentsPreviewView *comments)
{
    // Every part is set on each call, blank or not, because the views are reused and would
    // otherwise keep the previous article's content.
    text->textLabel()->setText(JurvanForumStyleTableViewCell::stringByTrimmingWithString(article.title));
    text->setMaxNumberOfLinesForTextLabel(JurvanFSArticleTableViewCell::kTitleLines);
    text->detailTextLabel()->setText(JurvanForumStyleTableViewCell::stringByTrimmingWithString(article.abstract));
    text->setMaxNumberOfLinesForDetailTextLabel(JurvanFSArticleTableViewCell::kDetailLines);
    QList<JurvanExtendableImagesView::Picture> pictures;
    // An article without an image list is treated like one with an empty list, which clears the
    // grid.
    for (const QString &imageId : article.imageIds.value_or(QStringList()))
        pictures << imageId;
    grid->setImages(pictures);
    comments->setComments(article.hotComments);
}

// The views have no parent and belong to no card, so measuring one article does not disturb a card
// on screen. They hold the last measured article until the next fill.
struct MeasuringViews
{
    JurvanTextPreviewView *text = new JurvanTextPreviewView;
    JurvanGridImagesView *grid = new JurvanGridImagesView;
    JurvanCommentsPreviewView *comments = new JurvanCommentsPreviewView;
};

// Created on first use and kept for the process, like the phone's class-level views.
MeasuringViews &measuringViews()
{
    // A static pointer rather than a static object: no destructor runs at exit, when widgets could
    // no longer be destroyed properly because the QApplication is gone.
    static auto *views = new MeasuringViews;
    return *views;
}

// Everything the height depends on, digested: a record changed in a way that moves its rows
// gets a new key.
QString heightShape(const JurvanArticle &article, qreal width, const QMarginsF &inset)
{
    // Pictures enter by number alone, so exchanging one id for another keeps the key. Anything new
    // that changes the row's height has to be added here, or the cache goes on answering with the
    // old height.
    QStringList parts{article.title, article.abstract, QString::number(article.imageIds.value_or(QStringList()).size()),
                      QString::number(width), QString::number(inset.top()), QString::number(inset.left()),
                      QString::number(inset.bottom()), QString::number(inset.right()),
                      QString::number(article.hotComments.size())};
    // Only comments that get a row count one by one; those behind them matter through the list's
    // size, which decides whether the count line is there.
    for (qsizetype i = 0; i < std::min<qsizetype>(article.hotComments.size(), JurvanCommentsPreviewView::kShownComments);
         ++i) {
        const auto &comment = article.hotComments.at(i);
        // Name and text go in through one two-argument arg call, so a name containing "%3" is not
        // taken for a placeholder: a voice comment by "a%3" with text "t" gives "1/a%3/t". A null
        // comment gives "-".
        parts << (comment ? QStringLiteral("%1/%2/%3").arg(int(comment->isAudio)).arg(comment->commentUserName,
                                                                                      comment->commentText)
                          : QStringLiteral("-"));
    }
    // The separator keeps neighbouring fields apart: without it title "ab" with abstract "c" and
    // title "a" with abstract "bc" would join to the same string.
    return pf::Digest::md5Hex(parts.join(QChar(0x1f)));
}

} // namespace

JurvanFSArticleTableViewCell::JurvanFSArticleTableViewCell(const QString &reuseIdentifier, QWidget *parent)
    : JurvanForumStyleTableViewCell(reuseIdentifier, parent)
{
    // The avatar and the name share one action, so the delegate cannot tell which of them was
    // tapped.
    addTap(userTitleView()->imageView(), &JurvanFSArticleTableViewCell::userAvatarTapped);
    addTap(userTitleView()->textLabel(), &JurvanFSArticleTableViewCell::userAvatarTapped);
    addTap(commentsView(), &JurvanFSArticleTableViewCell::commentsViewTapped);
}

void JurvanFSArticleTableViewCell::addTap(pf::View *view, void (JurvanFSArticleTableViewCell::*action)())
{
    auto *tap = new pf::TapGestureRecognizer(view);
    tap->addAction([this, action](pf::GestureRecognizer *) { (this->*action)(); });
    view->addGestureRecognizer(tap);
    view->setUserInteractionEnabled(true);
}

quint64 JurvanFSArticleTableViewCell::measuredCount()
{
    return measuredRows;
}

// A null article is measured as a default-constructed one. The width is that of the whole row; the
// base class takes off the sides and the inset itself, and the inset has to be the one the card is
// given.
qreal JurvanFSArticleTableViewCell::heightForArticle(const std::shared_ptr<JurvanArticle> &article, qreal width,
                                                     const QMarginsF &contentInset)
{
    const JurvanArticle empty;
    const JurvanArticle &shown = article ? *article : empty;
    const QVariantMap key{{QStringLiteral("articleId"), shown.articleId},
                          {QStringLiteral("shape"), heightShape(shown, width, contentInset)}};
    const QStringList keyPaths{QStringLiteral("articleId"), QStringLiteral("shape")};
    const QVariant kept = JurvanCellHelper::objectForCellClass(kCellClass, key, keyPaths);
    // An invalid variant means nothing was kept for this key; a kept height of any value is
    // returned without touching the measuring views.
    if (kept.isValid())
        return kept.toDouble();
    MeasuringViews &views = measuringViews();
    fillPreviews(shown, views.text, views.grid, views.comments);
    const qreal height = heightForTextPreviewView(views.text, views.grid, views.comments, width, contentInset);
    ++measuredRows;
    JurvanCellHelper::setObject(height, kCellClass, key, keyPaths);
    return height;
}

void JurvanFSArticleTableViewCell::setArticle(const std::shared_ptr<JurvanArticle> &article)
{
    // An equal record behind another pointer is not adopted: m_article stays the earlier one, and
    // refreshCounts reads its counts from there.
    const bool same = article == m_article || (article && m_article && *article == *m_article);
    if (!same) {
        m_article = article;
        const JurvanArticle empty;
        const JurvanArticle &shown = article ? *article : empty;
        fillAuthor(shown);
        fillPreviews(shown, textPreviewView(), gridImagesView(), commentsView());
        setNeedsLayout();
    }
    refreshCounts();
}

void JurvanFSArticleTableViewCell::refreshCounts()
{
    const JurvanArticle empty;
    const JurvanArticle &shown = m_article ? *m_article : empty;
    // Only an opinion of exactly 1 shows as liked. A negative count is raised to 0 before the
    // cast, which would turn -1 into 18446744073709551615; 0 then shows the button's word.
    setLiked(shown.userOpinion == 1, quint64(std::max<qint64>(shown.likesCount, 0)));
    setCommented(shown.hasCommented, quint64(std::max<qint64>(shown.commentsCount, 0)));
}

void JurvanFSArticleTableViewCell::fillAuthor(const JurvanArticle &article)
{
    JurvanUserBriefsTitleView *row = userTitleView();
    row->detailTextLabel()->setText(UtilHelper::getArticleIntervalString(double(article.articleTime.toSecsSinceEpoch())));
    const JurvanUser *creator = article.creator.get();
    // Without a creator the name, level and image id are emptied, so a reused card does not keep
    // the previous author.
    row->textLabel()->setText(creator ? creator->userName : QString());
    row->tagLabel()->setText(creator ? QStringLiteral("Lv.%1").arg(creator->level) : QString());
    row->setImageId(creator ? creator->userAvatar : QString());
    // The row's frame follows from width and inset, not from the author, so it can stay the same
    // while the texts change; the row therefore has to be told to lay out again.
    row->setNeedsLayout();
}

void JurvanFSArticleTableViewCell::userAvatarTapped()
{
    if (JurvanSHArticleTableViewCellDelegate *cellDelegate = m_delegate.get())
        cellDelegate->jurvanSHArticleTableViewCellUserAreaTapped(this);
}

// Only reports the tap, and does nothing without a delegate. The button's look changes later, when
// the record has changed and refreshCounts or setArticle runs.
void JurvanFSArticleTableViewCell::likeButtonTapped(pf::Control *)
{
    if (JurvanSHArticleTableViewCellDelegate *cellDelegate = m_delegate.get())
        cellDelegate->jurvanSHArticleTableViewCellLikeButtonTapped(this);
}

void JurvanFSArticleTableViewCell::commentButtonTapped(pf::Control *)
{
    if (JurvanSHArticleTableViewCellDelegate *cellDelegate = m_delegate.get())
        cellDelegate->jurvanSHArticleTableViewCellCommentButtonTapped(this);
}

void JurvanFSArticleTableViewCell::shareButtonTapped(pf::Control *)
{
    if (JurvanSHArticleTableViewCellDelegate *cellDelegate = m_delegate.get())
        cellDelegate->jurvanSHArticleTableViewCellShareButtonTapped(this);
}

void JurvanFSArticleTableViewCell::moreButtonTapped(pf::Control *)
{
    if (JurvanSHArticleTableViewCellDelegate *cellDelegate = m_delegate.get())
        cellDelegate->jurvanSHArticleTableViewCellMoreButtonTapped(this);
}

void JurvanFSArticleTableViewCell::commentsViewTapped()
{
    if (JurvanSHArticleTableViewCellDelegate *cellDelegate = m_delegate.get())
        cellDelegate->jurvanSHArticleTableViewCellCommentsViewTapped(this);
}

// Reached through the grid's delegate, which the base constructor sets to the card; the index is
// passed on as the grid gave it.
void JurvanFSArticleTableViewCell::gridImagesViewDidSelectImageAtIndex(JurvanGridImagesView *, quint64 index)
{
    if (JurvanSHArticleTableViewCellDelegate *cellDelegate = m_delegate.get())
        cellDelegate->jurvanSHArticleTableViewCellDidSelectImageAtIndex(this, index);
}
