/*
 * Adds a trash button to the album's toolbar and turns a single tap into closing. A deletion runs
 * from the shown page's index through the album's own list to a notification that carries the
 * removed picture, so listeners find it by value and not by index.
 */
#include "ViewControllers/Forum/ForumDetail/FeedForumAlbumViewController.h"

#include "Core/Skins/UIImageThemes.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/UI/Controls/Button.h"
#include "ViewControllers/BaseViewController/ScreenRegistration.h"

#include <variant>

JV_REGISTER_VIEW_CONTROLLER(FeedForumAlbumViewController)

namespace {

// The picture as the notification's object: the record, the image id or the image itself.
QVariant pictureObject(const AlbumBaseViewController::Picture &picture)
{
    // The variant holds the picture's own type, so a listener must ask for the same alternative
    // that it put into the list.
    return std::visit([](const auto &value) { return QVariant::fromValue(value); }, picture);
}

} // namespace

FeedForumAlbumViewController::FeedForumAlbumViewController(const QList<Picture> &pictures, QObject *parent)
    : AlbumBaseViewController(pictures, parent)
{
}

void FeedForumAlbumViewController::loadToolbarView()
{
    AlbumBaseViewController::loadToolbarView();
    const QRectF bar = toolbar()->bounds();
    m_deleteButton = new pf::Button(
        QRectF((bar.width() - kTrashSize) / 2, (bar.height() - kTrashSize) / 2, kTrashSize, kTrashSize), toolbar());
    m_deleteButton->setAutoresizingMask(pf::View::FlexibleLeftMargin | pf::View::FlexibleRightMargin);
    m_deleteButton->setImage(UIImageThemes::imageWithCurrentThemeNamed(QStringLiteral("icon_trash")));
    m_deleteButton->addTarget(this, pf::Control::TouchUpInside, [this](pf::Control *) { deleteButtonTapped(); });
}

void FeedForumAlbumViewController::deleteButtonTapped()
{
    // Taken before the list changes, since afterwards the same index names another picture or
    // none. Without a shown picture nothing is removed and the notification goes out with an
    // invalid object.
    QVariant removed;
    if (const std::optional<Picture> picture = pictureAtIndex(currentPageIndex())) {
        removed = pictureObject(*picture);
        pictures().removeAt(currentPageIndex());
        picturesDidChange();
    }
    if (pictures().isEmpty())
        navigationLeftButtonTapped();
    pf::NotificationCenter::defaultCenter().post(AlbumBaseViewControllerDidDeleteImageNotification, removed);
}

bool FeedForumAlbumViewController::tapDetectedImageViewGotSingleTapAtPoint(TapDetectedImageView *, const QPointF &)
{
    navigationLeftButtonTapped();
    return true;
}

// Left empty so that the base class's own response to a page turn doesn't run.
void FeedForumAlbumViewController::paginatorViewWillBeginPaging(AlbumPaginatorView *)
{
}
