#pragma once

class JurvanVendorCellView;

// Taps on a vendor row's two parts; both optional.
class JurvanVendorCellViewDelegate
{
public:
    virtual ~JurvanVendorCellViewDelegate() = default;
    virtual void vendorCellViewIconButtonTapped(JurvanVendorCellView *cellView) { (void)cellView; }
    virtual void vendorCellViewTextButtonTapped(JurvanVendorCellView *cellView) { (void)cellView; }
};
