/*
 * Opens the deleting browser on a copy of an editor's pictures and hands back what is left after
 * each deletion. push ties the browser's notification to the editor's handler before the browser
 * goes on the stack. assetsOf and recordsOf convert between plain records and the browser's
 * assets, so a handler can turn what it receives back into records.
 */
#include "ViewControllers/Shared/ImagePicker/SelectedPicturesBrowsing.h"

#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/UI/NavigationController.h"

#include <QPointer>

void SelectedPicturesBrowsing::push(QObject *owner, const Assets &assets, int index, pf::NavigationController *stack,
                                    DeletedHandler deleted)
{
    if (!stack)
        return;
    auto *browser = new PostSelectedImageBrowserViewController;
    // The browser deletes from the list it is given, so it gets its own copy and the caller's list
    // stays as it was.
    browser->setImageAssets(std::make_shared<Assets>(assets));
    browser->setCurrentImageIndex(index);
    browser->setHidesBottomBarWhenPushed(true);
    auto &center = pf::NotificationCenter::defaultCenter();
    // Drops the observation of an earlier push, so that handlers of browsers opened before do not
    // pile up on the same owner.
    center.removeObserver(owner, SelectedImageDeletedNotification);
    center.addObserver(owner, SelectedImageDeletedNotification,
                       [shown = QPointer<PostSelectedImageBrowserViewController>(browser),
                        deleted = std::move(deleted)](const pf::Notification &notification) {
                           // The guarded pointer turns null once the browser is destroyed, and
                           // comparing it with the sender filters out deletions made in another
                           // browser.
                           if (!shown || notification.object().value<QObject *>() != shown.data() || !shown->imageAssets())
                               return;
                           deleted(*shown->imageAssets());
                       });
    stack->pushViewController(browser, true);
}

SelectedPicturesBrowsing::Assets SelectedPicturesBrowsing::assetsOf(const QList<pf::CodingPtr> &pictures)
{
    Assets assets;
    for (const pf::CodingPtr &picture : pictures)
        assets.append(picture);
    return assets;
}

QList<pf::CodingPtr> SelectedPicturesBrowsing::recordsOf(const Assets &assets)
{
    QList<pf::CodingPtr> records;
    for (const auto &asset : assets)
        if (const auto *record = std::get_if<pf::CodingPtr>(&asset))
            records.append(*record);
    return records;
}
