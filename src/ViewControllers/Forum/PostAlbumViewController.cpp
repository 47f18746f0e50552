/*
 * Fills a picture album from one forum post and prepares that post's article for sharing. The
 * typed constructor and the by-name property both end in setPost.
 */
#include "ViewControllers/Forum/PostAlbumViewController.h"

#include "Core/Model/JurvanArticle.h"
#include "Core/Model/JurvanPost.h"
#include "Platform/UI/Screen.h"
#include "ViewControllers/BaseViewController/ScreenRegistration.h"

JV_REGISTER_VIEW_CONTROLLER(PostAlbumViewController)

PostAlbumViewController::PostAlbumViewController(const std::shared_ptr<JurvanPost> &post, QObject *parent)
    : CommonAlbumViewController({}, parent)
{
    setPost(post);
}

void PostAlbumViewController::setPost(const std::shared_ptr<JurvanPost> &post)
{
    m_post = post;
    // Cleared before the null check, so pictures of a former post never mix with new ones.
    pictures().clear();
    if (!post)
        return;
    for (const QString &imageId : post->fetchImageIds().value_or(QStringList()))
        pictures().append(imageId);
    // The size callback answers nothing for each picture, so the article is built without known
    // sizes.
    setShareArticle(post->article([](const QString &) { return std::optional<QSizeF>(); }, pf::Screen::main().scale()));
}

pf::CodingPtr PostAlbumViewController::postRecord() const
{
    return m_post;
}

void PostAlbumViewController::setPostRecord(const pf::CodingPtr &record)
{
    // A record that is not a post casts to null and empties the album.
    setPost(std::dynamic_pointer_cast<JurvanPost>(record));
}
