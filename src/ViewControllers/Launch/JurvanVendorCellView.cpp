/*
 * Draws one vendor's sign-in button from two overlapping buttons in a rounded, clipped content
 * view. Setting a vendor looks up its colours, texts and icon, and layout then places both parts
 * inside the inset. Taps are passed to the delegate, separately for the icon and the text part.
 */
#include "ViewControllers/Launch/JurvanVendorCellView.h"

#include "Core/Model/JurvanVendor.h"
#include "Core/Model/RecordReader.h"
#include "Core/Skins/UIImageThemes.h"
#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/Label.h"
#include "UICategories/UIViewFrameIfChanged.h"
#include "ViewControllers/Launch/JurvanVendorLook.h"

namespace {

// The icon part's share of the area: 50 points of 290.
constexpr qreal kIconShare = 1 - 0.827586;

pf::Button *partButton(pf::View *parent)
{
    auto *button = new pf::Button(parent);
    button->titleLabel()->setFont(pf::Font::boldSystem(17));
    button->setTitleColor(Qt::white);
    return button;
}

} // namespace

JurvanVendorCellView::JurvanVendorCellView(const QRectF &frame, QWidget *parent)
    : pf::View(frame, parent), m_contentView(new pf::View(this)), m_iconButton(nullptr), m_textButton(nullptr)
{
    pf::View::setBackgroundColor(Qt::transparent);
    m_contentView->setCornerRadius(2.5);
    m_contentView->setClipsToBounds(true);
    // The text part is created first because later siblings lie on top: it spans the whole area
    // and would otherwise cover the icon part.
    m_textButton = partButton(m_contentView);
    m_iconButton = partButton(m_contentView);
    m_iconButton->addTarget(this, pf::Control::TouchUpInside, [this](pf::Control *) {
        if (auto *delegate = m_delegate.get())
            delegate->vendorCellViewIconButtonTapped(this);
    });
    m_textButton->addTarget(this, pf::Control::TouchUpInside, [this](pf::Control *) {
        if (auto *delegate = m_delegate.get())
            delegate->vendorCellViewTextButtonTapped(this);
    });
}

void JurvanVendorCellView::setBackgroundColor(const QColor &color)
{
    pf::View::setBackgroundColor(color);
    m_contentView->setBackgroundColor(color);
}

void JurvanVendorCellView::setVendor(const std::shared_ptr<JurvanVendor> &vendor)
{
    // The shared pointers are compared first, then the contents, so an equal copy skips the
    // restyling. Null on a fresh cell also returns here.
    if (vendor == m_vendor || (vendor && m_vendor && *vendor == *m_vendor))
        return;
    m_vendor = vendor;
    const JurvanVendorLook look =
        JurvanVendorLook::forVendorId(vendor ? RecordReader::intValue(vendor->vendorId) : 0);
    m_iconButton->setBackgroundColor(look.iconColor);
    // A look without an image name sets an empty image, which clears the one left by the previous
    // vendor.
    m_iconButton->setImage(look.iconImageName.isEmpty() ? pf::Image()
                                                        : UIImageThemes::imageWithCurrentThemeNamed(look.iconImageName));
    m_iconButton->setTitle(look.iconText);
    m_textButton->setBackgroundColor(look.textColor);
    m_textButton->setTitle(look.title);
}

void JurvanVendorCellView::layoutSubviews()
{
    // With the default inset, a cell 320 wide leaves an area of 290, of which the icon part takes
    // 50.
    UIViewFrameIfChanged::set(m_contentView, bounds().marginsRemoved(m_contentInset));
    const QRectF area = m_contentView->bounds();
    UIViewFrameIfChanged::set(m_iconButton, QRectF(area.topLeft(), QSizeF(area.width() * kIconShare, area.height())));
    UIViewFrameIfChanged::set(m_textButton, area);
}
