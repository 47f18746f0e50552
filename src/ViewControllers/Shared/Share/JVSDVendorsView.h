#pragma once

#include "Platform/Foundation/DelegatePointer.h"
#include "Platform/UI/Controls/ImageView.h"
#include "UICommon/Containers/JVSDCornerSuperView.h"
#include "ViewControllers/Shared/Share/JVSDVendorsViewDelegate.h"

#include <QList>
#include <QPointer>
#include <QRectF>

#include <memory>

class JurvanVendor;

// The share-to row: one icon per social vendor, selected or not. A tap toggles a bound vendor
// (a selected one can always be taken away) and hands an unbound one to the delegate, which
// starts the binding; when the vendor list comes back with that vendor now bound, it is
// selected. The selection is the stored one of SocialVendors, shared with sharing and the share
// compose screen: read by reloadData, written back on every change, an empty selection too.
// Vendors are told apart by their ids. Icons are laid out from the frame given at creation.
// GUI thread.
class JVSDVendorsView : public JVSDCornerSuperView
{
    Q_OBJECT

public:
    using VendorPtr = std::shared_ptr<JurvanVendor>;
    static constexpr int kFirstIconTag = 10;

    explicit JVSDVendorsView(const QRectF &frame, QWidget *parent = nullptr);
    ~JVSDVendorsView() override;

    JVSDVendorsViewDelegate *delegate() const { return m_delegate.get(); }
    void setDelegate(JVSDVendorsViewDelegate *delegate) { m_delegate = delegate; }
    const QList<VendorPtr> &selectedVendors() const { return m_selectedVendors; }
    const QList<VendorPtr> &vendors() const { return m_vendors; }

    qreal vendorLeftGap() const { return m_vendorLeftGap; }
    void setVendorLeftGap(qreal gap) { m_vendorLeftGap = gap; }
    qreal vendorTopGap() const { return m_vendorTopGap; }
    void setVendorTopGap(qreal gap) { m_vendorTopGap = gap; }
    qreal vendorBetweenGap() const { return m_vendorBetweenGap; }
    void setVendorBetweenGap(qreal gap) { m_vendorBetweenGap = gap; }
    // The icon of the last unbound vendor tapped.
    pf::ImageView *wantedVendorView() const { return m_wantedVendorView; }

    // Vendors from the delegate, icons rebuilt, selection from the store.
    void reloadData();
    bool isSelectedVendor(const VendorPtr &vendor) const;
    // The vendor an icon shows; null for a tag past the list.
    VendorPtr vendorForView(const pf::View *view) const;
    pf::ImageView *iconAtIndex(int index) const;
    // The tap on an icon.
    void subviewTapped(pf::ImageView *icon);

private:
    void reloadVendorsCallback();
    void clearSubviews();
    void initSubvendors();
    void storeSelectedVendors() const;
    void setVendorSelected(const VendorPtr &vendor, bool selected);
    bool hasBindedVendor(const VendorPtr &vendor);

    QRectF m_viewFrame;
    pf::DelegatePointer<JVSDVendorsViewDelegate> m_delegate;
    QList<VendorPtr> m_vendors;
    QList<VendorPtr> m_selectedVendors;
    qreal m_vendorLeftGap = 0;
    qreal m_vendorTopGap = 0;
    qreal m_vendorBetweenGap = 0;
    VendorPtr m_wantedVendor;
    QPointer<pf::ImageView> m_wantedVendorView;
};
