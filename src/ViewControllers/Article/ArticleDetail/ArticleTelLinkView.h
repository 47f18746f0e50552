#pragma once

#include "ViewControllers/Article/ArticleDetail/ArticleLinkView.h"

// The link line of a phone number: the picture "phone-btn.png", text 24 points from the left and 19 from the right.
class ArticleTelLinkView : public ArticleLinkView
{
    Q_OBJECT

public:
    static inline const QString ImageName = QStringLiteral("phone-btn.png");

    ArticleTelLinkView(const QString &text, const QString &url, QWidget *parent = nullptr);
};
