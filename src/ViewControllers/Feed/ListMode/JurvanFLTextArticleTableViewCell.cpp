/*
 * Binds an article to the plain text row and computes its height, leaving the arrangement itself
 * to the base class.
 */
#include "ViewControllers/Feed/ListMode/JurvanFLTextArticleTableViewCell.h"

#include "Core/Model/JurvanArticle.h"

JurvanFLTextArticleTableViewCell::JurvanFLTextArticleTableViewCell(const QString &reuseIdentifier, QWidget *parent)
    : JurvanFeedsListTableViewCell(reuseIdentifier, parent)
{
}

qreal JurvanFLTextArticleTableViewCell::heightForArticle(const JurvanArticle &article, const QMarginsF &contentInset)
{
    const qreal width = contentWidth(contentInset);
    const qreal title = titleHeight(article.title, width);
    const qreal note = noteHeight(article.note, width);
    // With insets of 10 and 10, a title 20 high and a note 15 high: 20 + 26 + 14 + 17 = 77.
    return contentInset.top() + contentInset.bottom() + (title > 0 ? title + kTitleGap : 0) + kTimeRowHeight
        + (note > 0 ? note + kNoteGap : 0);
}

void JurvanFLTextArticleTableViewCell::setArticle(const std::shared_ptr<JurvanArticle> &article)
{
    // The result is not needed, as there is no picture to load.
    bindArticle(m_article, article);
}

void JurvanFLTextArticleTableViewCell::handleLongPressGesture(pf::GestureRecognizer *recognizer)
{
    postDeleteRequest(recognizer);
}
