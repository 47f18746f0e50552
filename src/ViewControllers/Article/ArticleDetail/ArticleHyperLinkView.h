#pragma once

#include "ViewControllers/Article/ArticleDetail/ArticleLinkView.h"

// The link line of a web address: the picture "web-btn.png", text 24 points from the left and 19 from the right.
class ArticleHyperLinkView : public ArticleLinkView
{
    Q_OBJECT

public:
    static inline const QString ImageName = QStringLiteral("web-btn.png");

    ArticleHyperLinkView(const QString &text, const QString &url, QWidget *parent = nullptr);
};
