#pragma once

#include "Platform/Foundation/Coding.h"
#include "ViewControllers/Shared/Albums/CommonAlbumViewController.h"

#include <memory>

class JurvanPost;

// A forum post's pictures, full screen, from a tap on one of them in a list; it shares the post
// as an article. Registered by class name (property "post").
class PostAlbumViewController : public CommonAlbumViewController
{
    Q_OBJECT
    Q_PROPERTY(pf::CodingPtr post READ postRecord WRITE setPostRecord)

public:
    explicit PostAlbumViewController(const std::shared_ptr<JurvanPost> &post = nullptr, QObject *parent = nullptr);

    const std::shared_ptr<JurvanPost> &post() const { return m_post; }
    // The post's pictures become the album's, its article the shared one.
    void setPost(const std::shared_ptr<JurvanPost> &post);
    pf::CodingPtr postRecord() const;
    void setPostRecord(const pf::CodingPtr &record);

private:
    std::shared_ptr<JurvanPost> m_post;
};
