#pragma once

#include "ViewControllers/Shared/Share/AlbumBaseViewController.h"

#include <QPointer>

namespace pf {
class Button;
} // namespace pf

// The pictures picked for a forum comment, full screen, one a page: a trash button in the
// toolbar removes the shown one and posts AlbumBaseViewControllerDidDeleteImageNotification with
// it (the album's list is its own copy); the last one gone closes the album. No back button and
// the bars never hide: a single tap closes the album.
class FeedForumAlbumViewController : public AlbumBaseViewController
{
    Q_OBJECT

public:
    static constexpr qreal kTrashSize = 25;

    explicit FeedForumAlbumViewController(const QList<Picture> &pictures = {}, QObject *parent = nullptr);

    pf::Button *deleteButton() const { return m_deleteButton; }

    void deleteButtonTapped();
    bool tapDetectedImageViewGotSingleTapAtPoint(TapDetectedImageView *pageView, const QPointF &point) override;
    void paginatorViewWillBeginPaging(AlbumPaginatorView *paginatorView) override;

protected:
    void loadToolbarView() override;
    void loadNavigationLeftButton() override {}

private:
    QPointer<pf::Button> m_deleteButton;
};
