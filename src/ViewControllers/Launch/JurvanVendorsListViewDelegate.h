#pragma once

#include <memory>

class JurvanVendor;
class JurvanVendorsListView;

// The vendor whose row was tapped; optional.
class JurvanVendorsListViewDelegate
{
public:
    virtual ~JurvanVendorsListViewDelegate() = default;
    virtual void vendorsListViewDidSelectVendorText(JurvanVendorsListView *listView,
                                                    const std::shared_ptr<JurvanVendor> &vendor)
    {
        (void)listView;
        (void)vendor;
    }
};
