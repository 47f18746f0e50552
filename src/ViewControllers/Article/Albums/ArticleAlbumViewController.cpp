#include "ViewControllers/Article/Albums/ArticleAlbumViewController.h"

#include "Core/Model/JurvanArticle.h"
#include "Core/Model/JurvanImage.h"
#include "Platform/UI/Controls/Button.h"

ArticleAlbumViewController::ArticleAlbumViewController(const std::shared_ptr<JurvanArticle> &article, QObject *parent)
    : CommonAlbumViewController(article ? picturesOfArticle(*article) : QList<Picture>(), parent), m_article(article)
{
    setShareArticle(article);
}

QList<ArticleAlbumViewController::Picture> ArticleAlbumViewController::picturesOfArticle(const JurvanArticle &article)
{
    QList<Picture> pictures;
    if (!article.imageIds || !article.imageSizes)
        return pictures;
    for (const QString &imageId : *article.imageIds) {
        if (auto image = article.imageSizes->value(imageId))
            pictures.append(pf::CodingPtr(image));
    }
    return pictures;
}

// Counted among the pictures shown, so that an id without a record before it cannot shift the
// album onto the wrong picture or past its end.
int ArticleAlbumViewController::pageIndexOfImageId(const JurvanArticle &article, const QString &imageId)
{
    const QList<Picture> pictures = picturesOfArticle(article);
    for (int i = 0; i < pictures.size(); ++i) {
        auto image = std::dynamic_pointer_cast<JurvanImage>(std::get<pf::CodingPtr>(pictures.at(i)));
        if (image && image->imageId == imageId)
            return i;
    }
    return 0;
}

void ArticleAlbumViewController::viewDidLoad()
{
    CommonAlbumViewController::viewDidLoad();
    if (m_article && !m_article->isShareable)
        shareButton()->setHidden(true);
}
