#pragma once

#include "Platform/Foundation/DelegatePointer.h"
#include "Platform/UI/View.h"
#include "Vendors/AdNetwork/AdNetworkBannerDelegate.h"

// A banner of the ad network: a view that fetches one ad by itself once made (there is no
// separate load call) and shows it as its last subview. A banner whose delegate was set to
// nullptr tells nobody anything more. GUI thread.
class AdNetworkBannerView : public pf::View
{
    Q_OBJECT

public:
    AdNetworkBannerView(int adType, AdNetworkBannerDelegate *delegate, QWidget *parent = nullptr)
        : pf::View(parent), m_adType(adType)
    {
        m_delegate = delegate;
    }

    int adType() const { return m_adType; }
    AdNetworkBannerDelegate *delegate() const { return m_delegate.get(); }
    void setDelegate(AdNetworkBannerDelegate *delegate) { m_delegate = delegate; }

private:
    int m_adType;
    pf::DelegatePointer<AdNetworkBannerDelegate> m_delegate;
};
