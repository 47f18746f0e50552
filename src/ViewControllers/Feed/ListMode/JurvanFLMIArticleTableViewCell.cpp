/*
 * Ties an article to the three-picture row: it computes the row's height in advance and hands a
 * newly bound article to the picture strip. The height sum mirrors the base class's layoutSubviews
 * and has to change with it.
 */
#include "ViewControllers/Feed/ListMode/JurvanFLMIArticleTableViewCell.h"

#include "Core/Model/JurvanArticle.h"
#include "ViewControllers/Feed/ListMode/JurvanFeedsListMultiImageView.h"

JurvanFLMIArticleTableViewCell::JurvanFLMIArticleTableViewCell(const QString &reuseIdentifier, QWidget *parent)
    : JurvanFLMultiImageTableViewCell(reuseIdentifier, parent)
{
}

qreal JurvanFLMIArticleTableViewCell::heightForArticle(const JurvanArticle &article, const QMarginsF &contentInset)
{
    const qreal width = contentWidth(contentInset);
    const qreal title = titleHeight(article.title, width);
    const qreal note = noteHeight(article.note, width);
    // With insets of 10 above and below, a title 20 high and no note: 20 + 26 + 65 + 6 + 14 = 131.
    return contentInset.top() + contentInset.bottom() + (title > 0 ? title + kTitleGap : 0)
        + JurvanFeedsListMultiImageView::kHeight + kTitleGap + kTimeRowHeight + (note > 0 ? note + kNoteGap : 0);
}

void JurvanFLMIArticleTableViewCell::setArticle(const std::shared_ptr<JurvanArticle> &article)
{
    // The result of bindArticle decides whether the strip is given the article.
    if (bindArticle(m_article, article))
        multiImageView()->setArticle(article);
}

void JurvanFLMIArticleTableViewCell::handleLongPressGesture(pf::GestureRecognizer *recognizer)
{
    postDeleteRequest(recognizer);
}
