#pragma once

#include "ViewControllers/Shop/ShopListViewController.h"

// The shop list as the root of a tab whose column routes to shops: made plain, it shows the
// tab's column.
class JurvanStoreListViewController : public ShopListViewController
{
    Q_OBJECT

public:
    static inline const QString ClassName = QStringLiteral("JurvanStoreListViewController");

    using ShopListViewController::ShopListViewController;
};
