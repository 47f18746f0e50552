#pragma once

#include "Platform/Foundation/DelegatePointer.h"
#include "Platform/UI/TableViewCell.h"
#include "UIUtils/Text/AttributedText.h"
#include "ViewControllers/Shared/CouponCells/JurvanCouponUserTableViewCellDelegate.h"

#include <QColor>
#include <QMarginsF>
#include <QPointer>

class RLBAttributedLabel;

namespace pf {
class GestureRecognizer;
class ImageView;
class Label;
} // namespace pf

// One person per row: a round avatar, the name, a second line under it and a message icon at
// the right that the owner's delegate hears of. Subclasses fill the avatar and the two lines;
// the layout reads its four metrics at every pass, so owners may change them at any time.
class JurvanCouponUserBaseTableViewCell : public pf::TableViewCell
{
    Q_OBJECT

public:
    static constexpr qreal kHeight = 65;
    static constexpr qreal kLeftGap = 60;
    static constexpr qreal kAvatarSide = 40;
    static constexpr qreal kMessageIconSide = 30;
    static inline const QString MessageIconImage = QStringLiteral("icon_message_store");

    explicit JurvanCouponUserBaseTableViewCell(const QString &reuseIdentifier, QWidget *parent = nullptr);

    static qreal height() { return kHeight; }
    static qreal leftGap() { return kLeftGap; }

    pf::ImageView *imageView() const { return m_imageView; }
    pf::Label *textLabel() const { return m_textLabel; }
    // Kept for the subtitle style; never shown.
    pf::Label *detailTextLabel() const { return m_detailTextLabel; }
    RLBAttributedLabel *subdetailTextLabel() const { return m_subdetailTextLabel; }
    pf::ImageView *messageIconView() const { return m_messageIconView; }

    JurvanCouponUserTableViewCellDelegate *delegate() const { return m_delegate.get(); }
    void setDelegate(JurvanCouponUserTableViewCellDelegate *delegate) { m_delegate = delegate; }

    QMarginsF contentInset() const { return m_contentInset; }
    void setContentInset(const QMarginsF &inset);
    qreal imageViewRightGap() const { return m_imageViewRightGap; }
    void setImageViewRightGap(qreal gap);
    qreal gapBetweenTexts() const { return m_gapBetweenTexts; }
    void setGapBetweenTexts(qreal gap);
    qreal textLabelTopGap() const { return m_textLabelTopGap; }
    void setTextLabelTopGap(qreal gap);

    // The hint (nil: none) in skin "c", then the text (nil: "无") in the colour (nil: skin "b").
    static AttributedText attributedTextWithHintText(const QString &hint, const QString &text,
                                                     const QColor &textColor = QColor());

    void handleMessageViewTap(pf::GestureRecognizer *recognizer);

protected:
    void layoutSubviews() override;
    // The avatar from the user's avatar id, the placeholder until it arrives.
    void loadAvatar(const QString &avatarId);

private:
    qreal textWidth(const QRectF &content) const;

    pf::ImageView *m_imageView;
    pf::Label *m_textLabel;
    pf::Label *m_detailTextLabel;
    RLBAttributedLabel *m_subdetailTextLabel;
    pf::ImageView *m_messageIconView;
    pf::DelegatePointer<JurvanCouponUserTableViewCellDelegate> m_delegate;
    QMarginsF m_contentInset {10, 10, 15, 10};
    qreal m_imageViewRightGap = 9.5;
    qreal m_gapBetweenTexts = 3.5;
    qreal m_textLabelTopGap = 3;
};
