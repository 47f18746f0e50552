#pragma once

class JurvanProductTableViewCell;

// The owner of product cells learns when typing a quantity begins (to scroll the row into view).
class JurvanProductTableViewCellDelegate
{
public:
    virtual ~JurvanProductTableViewCellDelegate() = default;

    virtual void productTableViewCellDidBeginEdit(JurvanProductTableViewCell *cell) = 0;
};
