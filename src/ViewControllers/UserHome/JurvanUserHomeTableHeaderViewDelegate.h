#pragma once

class JurvanUserHomeTableHeaderView;

// What a user home header tells its screen: a tap released inside one of its two buttons. Both
// are optional; the screen decides what a tap means in each sign-in state.
class JurvanUserHomeTableHeaderViewDelegate
{
public:
    virtual ~JurvanUserHomeTableHeaderViewDelegate() = default;

    virtual void headerViewDidTapCheckinButton(JurvanUserHomeTableHeaderView *headerView) { (void)headerView; }
    virtual void headerViewDidTapCreditButton(JurvanUserHomeTableHeaderView *headerView) { (void)headerView; }
};
