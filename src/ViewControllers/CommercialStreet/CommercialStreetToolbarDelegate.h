#pragma once

#include <QtGlobal>

class CommercialStreetToolbar;

// A page title tapped in the street tab's switcher.
class CommercialStreetToolbarDelegate
{
public:
    virtual ~CommercialStreetToolbarDelegate() = default;
    virtual void toolbarDidClickItemViewAtIndex(CommercialStreetToolbar *toolbar, quint64 index)
    {
        (void)toolbar;
        (void)index;
    }
};
