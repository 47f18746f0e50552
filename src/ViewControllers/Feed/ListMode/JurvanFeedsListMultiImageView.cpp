/*
 * Shows up to three pictures of an article in a strip, each in its own coloured frame. The views
 * are built once, and setArticle starts a load for each of them when a different article arrives.
 */
#include "ViewControllers/Feed/ListMode/JurvanFeedsListMultiImageView.h"

#include "Core/Model/JurvanArticle.h"
#include "Core/Skins/SkinColor.h"
#include "Core/Utilities/ImageURLs.h"
#include "Platform/UI/Controls/ImageView.h"
#include "ViewControllers/Shared/FeedCommon/FeedImageLoading.h"

JurvanFeedsListMultiImageView::JurvanFeedsListMultiImageView(const QPointF &origin, QWidget *parent)
    : pf::View(QRectF(origin, size()), parent), m_wrapView(new pf::View(bounds(), this))
{
    m_wrapView->setAutoresizingMask(FlexibleWidth | FlexibleHeight);
    for (int i = 0; i < 3; ++i) {
        auto *frame = new pf::View(QRectF(kImageStep * i, 0, kImageWidth, kHeight), m_wrapView);
        frame->setBackgroundColor(skinColor(SkinPalette::k));
        // Inset by half a point so that the frame's background shows as a thin border.
        auto *image = new pf::ImageView(frame->bounds().adjusted(0.5, 0.5, -0.5, -0.5), frame);
        image->setContentMode(pf::ImageView::ContentMode::ScaleAspectFill);
        // Aspect fill can make the picture larger than its view, so the overflow has to be
        // clipped.
        image->setClipsToBounds(true);
        m_innerImageViews.append(image);
    }
}

void JurvanFeedsListMultiImageView::setArticle(const std::shared_ptr<JurvanArticle> &article)
{
    if (article == m_article)
        return;
    m_article = article;
    // A null article and an article without ids both give an empty list.
    const QStringList ids = article && article->imageIds ? *article->imageIds : QStringList();
    for (int i = 0; i < m_innerImageViews.size(); ++i) {
        // value() returns an empty string past the end of the list, so with fewer than three ids
        // the remaining views still get a load call.
        const QString id = ids.value(i);
        FeedImageLoading::load(m_innerImageViews.at(i),
                               ImageURLs::imageURLWithImageId(id, qint32(kImageWidth), qint32(kHeight)),
                               QSizeF(kImageWidth, kHeight));
    }
}
