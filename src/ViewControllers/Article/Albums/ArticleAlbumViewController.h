#pragma once

#include "ViewControllers/Shared/Albums/CommonAlbumViewController.h"

#include <memory>

class JurvanArticle;

// The album of one article's pictures, opened from a tap on a picture of its body; it shares the
// article (the share button shows only for a shareable one).
class ArticleAlbumViewController : public CommonAlbumViewController
{
    Q_OBJECT

public:
    explicit ArticleAlbumViewController(const std::shared_ptr<JurvanArticle> &article, QObject *parent = nullptr);

    std::shared_ptr<JurvanArticle> article() const { return m_article; }
    // The article's picture records in the order of its image ids; ids without a record are
    // left out.
    static QList<Picture> picturesOfArticle(const JurvanArticle &article);
    // The page of a picture of the body: its place among the pictures the album shows, 0 when
    // it has none.
    static int pageIndexOfImageId(const JurvanArticle &article, const QString &imageId);

protected:
    void viewDidLoad() override;

private:
    std::shared_ptr<JurvanArticle> m_article;
};
