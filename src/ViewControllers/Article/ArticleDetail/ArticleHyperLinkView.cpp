/*
 * Sets up the base link view as a web link with its picture and insets.
 */
#include "ViewControllers/Article/ArticleDetail/ArticleHyperLinkView.h"

ArticleHyperLinkView::ArticleHyperLinkView(const QString &text, const QString &url, QWidget *parent)
    : ArticleLinkView(text, url, ImageName, parent)
{
    setLinkType(WebLink);
    setLabelLeftInset(24);
    setLabelRightInset(19);
}
