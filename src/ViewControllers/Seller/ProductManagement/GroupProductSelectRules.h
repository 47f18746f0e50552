#pragma once

// When the group product selection gives way to an empty editor: once the first page came back
// empty and the screen has been shown, whichever comes last, and only once. A failed first page
// never counts as empty.
class GroupProductSelectRules
{
public:
    // Answer whether the screen moves on now.
    bool firstPageListed(bool empty);
    bool appeared();

    bool emptyTable() const { return m_emptyTable; }
    bool viewDidAppear() const { return m_viewDidAppear; }

private:
    bool moveOnOnce();

    bool m_emptyTable = false;
    bool m_viewDidAppear = false;
    bool m_movedOn = false;
};
