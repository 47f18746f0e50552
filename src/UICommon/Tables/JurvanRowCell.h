#pragma once

#include <memory>

class JurvanRow;
class JurvanTableViewDataSourceDelegate;

// What a table cell class implements to be filled by the table model: it takes its row and
// shows what its class needs of it, and may report to the screen behind the table.
class JurvanRowCell
{
public:
    virtual ~JurvanRowCell() = default;

    virtual void setRow(const std::shared_ptr<JurvanRow> &row) = 0;
    // Called once, when the cell is made; cells that report to their screen keep it (without
    // ownership) as their own delegate kind.
    virtual void setDelegate(JurvanTableViewDataSourceDelegate *screen) { (void)screen; }
};
