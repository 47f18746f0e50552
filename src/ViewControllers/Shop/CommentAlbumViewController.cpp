/*
 * Feeds a comment's images into the common album. Construction, the typed setter and the record
 * property all end in setComment, which replaces the pictures and the shared article together.
 */
#include "ViewControllers/Shop/CommentAlbumViewController.h"

#include "Core/Model/JurvanArticle.h"
#include "Core/Model/JurvanAudioComment.h"
#include "ViewControllers/BaseViewController/ScreenRegistration.h"
#include "ViewControllers/Shop/JurvanAudioCommentAlbumArticle.h"

JV_REGISTER_VIEW_CONTROLLER(CommentAlbumViewController)

CommentAlbumViewController::CommentAlbumViewController(const std::shared_ptr<JurvanAudioComment> &comment,
                                                       QObject *parent)
    : CommonAlbumViewController({}, parent)
{
    setComment(comment);
}

void CommentAlbumViewController::setComment(const std::shared_ptr<JurvanAudioComment> &comment)
{
    m_comment = comment;
    // The old pictures and article are dropped first, so a null comment leaves an empty album with
    // nothing to share.
    pictures().clear();
    setShareArticle(nullptr);
    if (comment) {
        for (const QString &imageId : comment->images.value_or(QStringList()))
            pictures().append(imageId);
        setShareArticle(JurvanAudioCommentAlbumArticle::article(*comment));
    }
    // Comes last, and for a null comment too, so the album is told once both pictures and article
    // are in their final state.
    picturesDidChange();
}

pf::CodingPtr CommentAlbumViewController::commentRecord() const
{
    return m_comment;
}

void CommentAlbumViewController::setCommentRecord(const pf::CodingPtr &record)
{
    // A record of another type casts to null and therefore empties the album.
    setComment(std::dynamic_pointer_cast<JurvanAudioComment>(record));
}
