/*
 * Fixes the text column once at construction; a reload measures heights before placing views.
 */
#include "ViewControllers/Article/ArticleDetail/ArticleContainerView.h"

ArticleContainerView::ArticleContainerView(QWidget *parent) : JVArticleContainerView(parent)
{
    setTextColumn(kTextX, kTextWidth);
}

void ArticleContainerView::reloadData()
{
    caculateHeight();
    relayoutViews();
}
