#pragma once

#include "Platform/Foundation/DelegatePointer.h"
#include "Platform/UI/View.h"
#include "UICommon/ShareDiscount/ShareDiscountCodeCopyViewDelegate.h"

class RLBAttributedLabel;

namespace pf {
class Button;
class Label;
} // namespace pf

// The share-for-discount popup: over a dimmed background, a white box with "我的优惠码是:" and
// the buyer's code, a sentence saying what the code gives, and "复制到粘贴板". The owner frames it
// to its view, acts on the delegate's calls and removes it.
class ShareDiscountCodeCopyView : public pf::View
{
    Q_OBJECT

public:
    static inline const QString CodeTitle = QStringLiteral("我的优惠码是:");
    static inline const QString CopyTitle = QStringLiteral("复制到粘贴板");
    static constexpr qreal kBoxWidth = 270;

    ShareDiscountCodeCopyView(const QString &shareCode, const QString &appName, const QString &productName,
                              const QString &url, QWidget *parent = nullptr);

    ShareDiscountCodeCopyViewDelegate *delegate() const { return m_delegate.get(); }
    void setDelegate(ShareDiscountCodeCopyViewDelegate *delegate) { m_delegate = delegate; }
    pf::View *maskView() const { return m_maskView; }
    pf::View *containerView() const { return m_containerView; }
    RLBAttributedLabel *titleLabel() const { return m_titleLabel; }
    pf::Label *detailView() const { return m_detailView; }
    pf::View *seperator() const { return m_seperator; }
    pf::Button *button() const { return m_button; }

    // The title's text and the sentence after a comma: what the copy puts on the pasteboard.
    QString shareString() const;
    void buttonTapped();
    void maskTapped();

protected:
    void layoutSubviews() override;

private:
    pf::DelegatePointer<ShareDiscountCodeCopyViewDelegate> m_delegate;
    pf::View *m_maskView;
    pf::View *m_containerView;
    RLBAttributedLabel *m_titleLabel;
    pf::Label *m_detailView;
    pf::View *m_seperator;
    pf::Button *m_button;
};
