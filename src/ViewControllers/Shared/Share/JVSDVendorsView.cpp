/*
 * Shows a row of vendor icons and keeps the user's selection in step with SocialVendors.
 * reloadData fetches the vendors from the delegate and the selection from the store, then rebuilds
 * the icons; the row is empty until the owner calls it or a reload notification arrives. A tap
 * toggles and stores a bound vendor; for an unbound one the delegate is told and the vendor is
 * remembered, and the next notification selects it if it has been bound by then. Icons are tied to
 * vendors by tag, so m_vendors and the icons must change together.
 */
#include "ViewControllers/Shared/Share/JVSDVendorsView.h"

#include "Core/Model/JurvanVendor.h"
#include "Core/Model/Support/VendorAppearance.h"
#include "Core/API/Accounts/SocialVendors.h"
#include "Platform/Foundation/MainQueue.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/TapGestureRecognizer.h"

#include <algorithm>
#include <cmath>

namespace {

// Compares ids, since a reloaded list may hold new objects for the same vendors; a null on either
// side never matches.
bool sameVendor(const JVSDVendorsView::VendorPtr &a, const JVSDVendorsView::VendorPtr &b)
{
    return a && b && a->vendorId == b->vendorId;
}

} // namespace

JVSDVendorsView::JVSDVendorsView(const QRectF &frame, QWidget *parent) : JVSDCornerSuperView(frame, parent), m_viewFrame(frame)
{
    pf::NotificationCenter::defaultCenter().addObserver(this, SocialVendors::ReloadVendorsCallbackNotification,
                                                        [this](const pf::Notification &) { reloadVendorsCallback(); });
}

JVSDVendorsView::~JVSDVendorsView()
{
    // The observer's lambda captures this, so the registration must not outlive the view.
    pf::NotificationCenter::defaultCenter().removeObserver(this);
}

void JVSDVendorsView::reloadData()
{
    if (m_delegate)
        m_vendors = m_delegate->vendorsForVendorsView(this);
    clearSubviews();
    m_selectedVendors = SocialVendors::selectedVendors().value_or(QList<VendorPtr>());
    initSubvendors();
}

void JVSDVendorsView::clearSubviews()
{
    for (pf::View *view : contentSubviews()) {
        // Taken out at once so that old tags do not mix with the new icons, but deleted later,
        // because a tap on one of them may still be running.
        view->removeFromSuperview();
        view->deleteLater();
    }
}

void JVSDVendorsView::initSubvendors()
{
    const qreal height = m_viewFrame.height() - 2 * m_vendorTopGap;
    // Icons keep a ratio of 27 to 29: a height of 29 gives a width of 27, and each icon starts 27
    // plus the gap after the one before.
    const qreal width = std::round(static_cast<float>(height * 0.9310344827586207));
    for (int i = 0; i < m_vendors.size(); ++i) {
        auto *icon = new pf::ImageView(this);
        icon->setFrame(QRectF(i * (width + m_vendorBetweenGap) + m_vendorLeftGap, m_vendorTopGap, width, height));
        icon->setTag(kFirstIconTag + i);
        icon->setUserInteractionEnabled(true);
        icon->setBackgroundColor(backgroundColor());
        icon->setImage(VendorAppearance::iconForVendor(m_vendors.at(i), isSelectedVendor(m_vendors.at(i))));
        auto *tap = new pf::TapGestureRecognizer(icon);
        tap->addAction([this, icon](pf::GestureRecognizer *) { subviewTapped(icon); });
        icon->addGestureRecognizer(tap);
    }
}

pf::ImageView *JVSDVendorsView::iconAtIndex(int index) const
{
    for (pf::View *view : contentSubviews()) {
        if (view->tag() == kFirstIconTag + index)
            return qobject_cast<pf::ImageView *>(view);
    }
    return nullptr;
}

JVSDVendorsView::VendorPtr JVSDVendorsView::vendorForView(const pf::View *view) const
{
    const int index = view ? view->tag() - kFirstIconTag : -1;
    return index >= 0 && index < m_vendors.size() ? m_vendors.at(index) : nullptr;
}

bool JVSDVendorsView::isSelectedVendor(const VendorPtr &vendor) const
{
    return std::any_of(m_selectedVendors.cbegin(), m_selectedVendors.cend(),
                       [&vendor](const VendorPtr &held) { return sameVendor(held, vendor); });
}

// Changes only the list in memory and adds no duplicates; callers store it afterwards.
void JVSDVendorsView::setVendorSelected(const VendorPtr &vendor, bool selected)
{
    if (!vendor)
        return;
    if (!selected) {
        const auto found = std::find_if(m_selectedVendors.begin(), m_selectedVendors.end(),
                                        [&vendor](const VendorPtr &held) { return sameVendor(held, vendor); });
        if (found != m_selectedVendors.end())
            m_selectedVendors.erase(found);
    } else if (!isSelectedVendor(vendor)) {
        m_selectedVendors.append(vendor);
    }
}

// Every change is stored, an empty selection too: a user who took every vendor away keeps it so.
void JVSDVendorsView::storeSelectedVendors() const
{
    SocialVendors::setSelectedVendors(m_selectedVendors);
}

// More than a question: for an unbound vendor it also tells the delegate, so calling it twice
// reports the vendor twice.
bool JVSDVendorsView::hasBindedVendor(const VendorPtr &vendor)
{
    if (!vendor)
        return false;
    if (vendor->binded)
        return true;
    if (m_delegate)
        m_delegate->vendorsViewDidSelectUnbindedVendor(this, vendor);
    return false;
}

void JVSDVendorsView::subviewTapped(pf::ImageView *icon)
{
    if (m_delegate && !m_delegate->vendorsViewShouldBeginSelection(this))
        return;
    const VendorPtr vendor = vendorForView(icon);
    const bool selected = isSelectedVendor(vendor);
    // A selected vendor can be taken away even if it is no longer bound, because the check stops
    // before hasBindedVendor.
    if (selected || hasBindedVendor(vendor)) {
        setVendorSelected(vendor, !selected);
        if (icon)
            icon->setImage(VendorAppearance::iconForVendor(vendor, !selected));
        storeSelectedVendors();
        return;
    }
    m_wantedVendor = vendor;
    m_wantedVendorView = icon;
}

// The vendor the user went to bind is selected once, and only when the new list says it is
// bound now; a failed or abandoned binding leaves the selection alone.
void JVSDVendorsView::reloadVendorsCallback()
{
    if (m_wantedVendor) {
        const QList<VendorPtr> vendors = SocialVendors::vendors().value_or(QList<VendorPtr>());
        const auto now = std::find_if(vendors.cbegin(), vendors.cend(),
                                      [this](const VendorPtr &vendor) { return sameVendor(vendor, m_wantedVendor); });
        if (now != vendors.cend() && (*now)->binded) {
            // Read again from the store first, so that storing does not overwrite a selection
            // changed elsewhere in the meantime.
            m_selectedVendors = SocialVendors::selectedVendors().value_or(QList<VendorPtr>());
            setVendorSelected(*now, true);
            storeSelectedVendors();
        }
        m_wantedVendor.reset();
    }
    // Posted for every notification, whether or not a vendor was wanted, so the icons follow the
    // new state.
    pf::MainQueue::post(this, [this] { reloadData(); });
}
