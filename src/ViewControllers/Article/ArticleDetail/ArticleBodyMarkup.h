#pragma once

#include "ViewControllers/Article/ArticleDetail/ArticleBodyElement.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QSize>
#include <QString>

// How pictures fit a body's column: at most maxWidth wide, at least 60; past the maximum the
// article column keeps a whole number of points of height, the forum's the exact ratio.
struct ArticleImageFit
{
    qreal maxWidth = 300;
    bool wholeHeightAtMaxWidth = true;
};

// Turns the marked text of a native article body into its element list (ArticleBodyElement):
// image, quote and link markers become elements, the text between them one paragraph per line.
// A link marker of another kind gives its link text, a marker of an unknown name its inner text;
// both stay in the text of the paragraph around them. A marker that gives neither (a quote the
// article does not hold, a link without its three fields) is dropped. Every marked span is passed,
// so processing always ends; a marker without its end leaves the rest of the text as paragraphs.
//
// Plain text work on values: any thread.
class ArticleBodyMarkup
{
public:
    struct Quote
    {
        QString quoteId;
        QString weiboId;
        QString provider;
        QString weiboName;
        QString text;
        QDateTime createAt;
    };

    struct Source
    {
        QString content;
        // Image id -> size in pixels.
        QHash<QString, QSize> imageSizes;
        QList<Quote> quotes;
        qreal screenScale = 2;
        ArticleImageFit imageFit;
    };

    static inline const QString MarkerStart = QStringLiteral("##jurvan");
    static inline const QString MarkerEnd = QStringLiteral("Tag##");
    static constexpr qreal kColumnWidth = 320;
    static constexpr qreal kMinImageWidth = 60;

    ArticleBodyMarkup() = delete;

    static QList<ArticleBodyElement> elementsOfContent(const Source &source);
    // The image's size in points in the column; 60 x 60 for a size of 0.
    static QSizeF imageSizeInPoints(const QSize &pixels, qreal screenScale, const ArticleImageFit &fit = {});
};
