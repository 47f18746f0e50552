/*
 * Sets up the shared link line for a phone number with its picture, link type and label insets.
 */
#include "ViewControllers/Article/ArticleDetail/ArticleTelLinkView.h"

ArticleTelLinkView::ArticleTelLinkView(const QString &text, const QString &url, QWidget *parent)
    : ArticleLinkView(text, url, ImageName, parent)
{
    setLinkType(PhoneLink);
    setLabelLeftInset(24);
    setLabelRightInset(19);
}
