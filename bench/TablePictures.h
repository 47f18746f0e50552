#pragma once

#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/TableView.h"
#include "Platform/UI/TableViewCell.h"

namespace bench {

// No picture of the rows on screen is still on its way.
inline bool picturesShown(const pf::TableView &table)
{
    for (pf::TableViewCell *cell : table.visibleCells())
        for (const pf::ImageView *picture : cell->findChildren<pf::ImageView *>())
            if (picture->remoteImage().isLoading())
                return false;
    return true;
}

} // namespace bench
