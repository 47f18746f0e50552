#pragma once

class JurvanTextCellView;

// May veto the start and the end of editing in a text cell view; both answer yes by default.
class JurvanTextCellViewDelegate
{
public:
    virtual ~JurvanTextCellViewDelegate() = default;

    virtual bool cellViewShouldBeginEditing(JurvanTextCellView *cellView)
    {
        (void)cellView;
        return true;
    }
    virtual bool cellViewShouldEndEditing(JurvanTextCellView *cellView)
    {
        (void)cellView;
        return true;
    }
};
