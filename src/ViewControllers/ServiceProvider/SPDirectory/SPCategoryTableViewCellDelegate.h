#pragma once

#include <memory>

class JurvanSPCategory;
class SPCategoryTableViewCell;

// Told which item of a grid row the user tapped.
class SPCategoryTableViewCellDelegate
{
public:
    virtual ~SPCategoryTableViewCellDelegate() = default;

    virtual void categoryCellDidSelecteCategory(SPCategoryTableViewCell *cell,
                                                const std::shared_ptr<JurvanSPCategory> &category) = 0;
};
