#pragma once

#include "Platform/Foundation/Coding.h"
#include "ViewControllers/Shared/Albums/CommonAlbumViewController.h"

#include <memory>

class JurvanAudioComment;

// The pictures of one comment (of a shop, a forum post, a service provider), full screen, with
// the common album's save and share buttons; it shares an article made of the comment
// (JurvanAudioCommentAlbumArticle). Registered by class name: property "comment", then the
// invokable setCurrentPageIndex(int, bool).
class CommentAlbumViewController : public CommonAlbumViewController
{
    Q_OBJECT
    Q_PROPERTY(pf::CodingPtr comment READ commentRecord WRITE setCommentRecord)

public:
    explicit CommentAlbumViewController(const std::shared_ptr<JurvanAudioComment> &comment = nullptr,
                                        QObject *parent = nullptr);

    const std::shared_ptr<JurvanAudioComment> &comment() const { return m_comment; }
    // The comment's image ids become the pictures, its article the shared one.
    void setComment(const std::shared_ptr<JurvanAudioComment> &comment);
    pf::CodingPtr commentRecord() const;
    void setCommentRecord(const pf::CodingPtr &record);

private:
    std::shared_ptr<JurvanAudioComment> m_comment;
};
