#pragma once

#include "Platform/Foundation/DelegatePointer.h"
#include "Platform/UI/View.h"
#include "ViewControllers/Payment/ShareDiscountToastViewDelegate.h"

namespace pf {
class Button;
class ImageView;
} // namespace pf

// The prompt shown once after an order for a share-for-discount product was placed: over a
// dimmed background, a white box with the offer's picture, its sentence, a close button and
// "分享获免单". The owner frames it to its view and removes it on the delegate's calls.
class ShareDiscountToastView : public pf::View
{
    Q_OBJECT

public:
    static inline const QString ShareTitle = QStringLiteral("分享获免单");
    static constexpr qreal kBoxWidth = 260;
    static constexpr qreal kBoxHeight = 375;

    explicit ShareDiscountToastView(const QRectF &frame, QWidget *parent = nullptr);

    ShareDiscountToastViewDelegate *delegate() const { return m_delegate.get(); }
    void setDelegate(ShareDiscountToastViewDelegate *delegate) { m_delegate = delegate; }
    pf::View *maskView() const { return m_maskView; }
    pf::View *containerView() const { return m_containerView; }
    pf::ImageView *imageView() const { return m_imageView; }
    pf::ImageView *textImageView() const { return m_textImageView; }
    pf::Button *closeButton() const { return m_closeButton; }
    pf::Button *shareButton() const { return m_shareButton; }

    void dismissTapped();
    void shareTapped();

protected:
    void layoutSubviews() override;

private:
    pf::DelegatePointer<ShareDiscountToastViewDelegate> m_delegate;
    pf::View *m_maskView;
    pf::View *m_containerView;
    pf::ImageView *m_imageView;
    pf::ImageView *m_textImageView;
    pf::Button *m_closeButton;
    pf::Button *m_shareButton;
};
