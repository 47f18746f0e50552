/*
 * Opens the picture pager by class name, setting its pictures as a property and its page through
 * an invoked method, with no compile-time tie to the pager's class.
 */
#include "ViewControllers/OrderReview/OrderReviewAlbum.h"

#include "Platform/UI/NavigationController.h"
#include "ViewControllers/BaseViewController/ScreenByName.h"

#include <QVariantList>

void OrderReviewAlbum::push(pf::ViewController *from, const QList<pf::CodingPtr> &pictures, int index)
{
    pf::NavigationController *stack = from ? from->navigationController() : nullptr;
    auto album = ScreenByName::make(QString::fromLatin1(ClassName));
    if (!album || !stack)
        return;
    QVariantList list;
    for (const pf::CodingPtr &picture : pictures)
        list.append(QVariant::fromValue(picture));
    ScreenByName::set(album.get(), "pictures", list);
    // Ownership leaves the smart pointer here; the raw pointer is kept for the page call after the
    // push.
    pf::ViewController *shown = album.release();
    stack->pushViewController(shown, true);
    QMetaObject::invokeMethod(shown, "setCurrentPageIndex", Q_ARG(int, index), Q_ARG(bool, false));
}
