#pragma once

#include "Platform/Foundation/DelegatePointer.h"
#include "Platform/UI/View.h"
#include "ViewControllers/Launch/JurvanVendorCellViewDelegate.h"

#include <QMarginsF>

#include <memory>

class JurvanVendor;

namespace pf {
class Button;
} // namespace pf

// One social vendor's sign-in button: a rounded area (inside contentInset, 0/15/0/15) holding an
// icon part at the left (50 of every 290 points) over a text part across the whole area, both in
// the vendor's colours.
class JurvanVendorCellView : public pf::View
{
    Q_OBJECT

public:
    explicit JurvanVendorCellView(const QRectF &frame = {}, QWidget *parent = nullptr);

    pf::View *contentView() const { return m_contentView; }
    pf::Button *iconButton() const { return m_iconButton; }
    pf::Button *textButton() const { return m_textButton; }
    std::shared_ptr<JurvanVendor> vendor() const { return m_vendor; }
    // An equal vendor changes nothing.
    void setVendor(const std::shared_ptr<JurvanVendor> &vendor);
    QMarginsF contentInset() const { return m_contentInset; }
    void setContentInset(const QMarginsF &inset) { m_contentInset = inset; }
    JurvanVendorCellViewDelegate *delegate() const { return m_delegate.get(); }
    void setDelegate(JurvanVendorCellViewDelegate *delegate) { m_delegate = delegate; }
    void setBackgroundColor(const QColor &color);

protected:
    void layoutSubviews() override;

private:
    pf::View *m_contentView;
    pf::Button *m_iconButton;
    pf::Button *m_textButton;
    std::shared_ptr<JurvanVendor> m_vendor;
    QMarginsF m_contentInset{15, 0, 15, 0};
    pf::DelegatePointer<JurvanVendorCellViewDelegate> m_delegate;
};
