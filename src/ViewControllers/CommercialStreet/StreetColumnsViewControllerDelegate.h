#pragma once

#include <QtGlobal>

#include <memory>

class SteetColumn;
class StreetColumnsViewController;

// The column chosen in the grid of all street columns; the grid does not leave by itself.
class StreetColumnsViewControllerDelegate
{
public:
    virtual ~StreetColumnsViewControllerDelegate() = default;
    virtual void controllerDidSelectColumn(StreetColumnsViewController *controller,
                                           const std::shared_ptr<SteetColumn> &column, quint64 index) = 0;
};
