#pragma once

#include "ViewControllers/Shared/ImagePicker/PostSelectedImageBrowserViewController.h"

#include <QList>

#include <functional>

class QObject;

namespace pf {
class NavigationController;
}

// Opens an editor's pictures in the deleting browser and tells the editor, after each deletion in
// that browser (and no other), what is left. The owner removes its observation when it goes.
class SelectedPicturesBrowsing
{
public:
    using Assets = QList<PostSelectedImageBrowserViewController::ImageAsset>;
    using DeletedHandler = std::function<void(const Assets &left)>;

    static void push(QObject *owner, const Assets &assets, int index, pf::NavigationController *stack,
                     DeletedHandler deleted);
    static Assets assetsOf(const QList<pf::CodingPtr> &pictures);
    // The records among what is left; pictures the browser holds as images or addresses are skipped.
    static QList<pf::CodingPtr> recordsOf(const Assets &assets);
};
