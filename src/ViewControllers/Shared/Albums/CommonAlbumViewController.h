#pragma once

#include "ViewControllers/Shared/Share/AlbumBaseViewController.h"

#include <QPointer>

#include <memory>

class JurvanArticle;

namespace pf {
class Button;
} // namespace pf

// An album whose toolbar saves the picture on screen to the photo album and shares an article
// (when it has one to share). Any list of pictures can be shown.
class CommonAlbumViewController : public AlbumBaseViewController
{
    Q_OBJECT

public:
    static constexpr qreal kButtonSize = 25;
    static constexpr qreal kButtonInset = 69;

    explicit CommonAlbumViewController(const QList<Picture> &pictures = {}, QObject *parent = nullptr);

    pf::Button *saveButton() const { return m_saveButton; }
    pf::Button *shareButton() const { return m_shareButton; }
    // The article the share button shares (the base's shareArticle() is the hand-off).
    std::shared_ptr<JurvanArticle> sharedArticle() const { return m_shareArticle; }
    void setShareArticle(const std::shared_ptr<JurvanArticle> &article) { m_shareArticle = article; }

    // The server image id of a picture: the id itself, or the record's; none for anything else.
    QString imageIdAtIndex(int index) const;
    QString currentImageId() const override;
    QString imageIdForArticle(const JurvanArticle &article) const override;
    std::shared_ptr<JurvanArticle> theArticleForShareActionView(pf::View *shareActionView) override;

    void saveButtonTapped();
    void shareButtonTapped();

protected:
    void loadToolbarView() override;

private:
    QPointer<pf::Button> m_saveButton;
    QPointer<pf::Button> m_shareButton;
    std::shared_ptr<JurvanArticle> m_shareArticle;
};
