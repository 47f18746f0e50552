#pragma once

#include "Platform/Foundation/Coding.h"

#include <QList>

class AssetsGroupListViewController;

// The picker frame hears from its album list when the pick is over.
class AssetsGroupListViewControllerDelegate
{
public:
    virtual ~AssetsGroupListViewControllerDelegate() = default;

    virtual void groupListViewControllerDidSelectImages(AssetsGroupListViewController *list,
                                                        const QList<pf::CodingPtr> &images) = 0;
};
