#pragma once

#include "Core/Model/Money.h"
#include "Platform/UI/Controls/Control.h"
#include "Platform/UI/View.h"
#include "UIUtils/Text/AttributedText.h"

class JurvanSeparator;
class RLBAttributedLabel;

namespace pf {
class Button;
class Label;
} // namespace pf

// The bar at the bottom of the screens where a buyer commits to a purchase: the item count and
// the total (shop page) or the total with its discount (order confirmation), an optional strip
// of the buyer's invitation statistics, and the commit button. It sizes itself to its content;
// the owning screen keeps it against its bottom edge.
class ConfirmBottomBar : public pf::View
{
    Q_OBJECT

public:
    static constexpr qreal MinimumHeight = 45;
    static constexpr qreal ShareStripHeight = 27;
    static constexpr qreal ButtonWidth = 140;
    static constexpr qreal ButtonHeight = 30;

    // The shop page's bar: item count and total, no statistics strip.
    ConfirmBottomBar(const QString &buttonTitle, const QObject *target, pf::Control::Action action,
                     QWidget *parent = nullptr);
    ConfirmBottomBar(const QString &buttonTitle, bool showShareStatLabel, bool showAmountLabel,
                     const QObject *target, pf::Control::Action action, QWidget *parent = nullptr);

    // "3件商品" and "总计: ¥59.97".
    void setAmount(qint32 count, Money price);
    // "共计 59.97", with " 优惠 5.00" when there is a discount.
    void setTotal(Money total, Money discount);
    // The statistics strip; nothing for 0 and 0.
    void setInviteCount(qint32 count, Money inviteDiscount);
    static AttributedText attributedPrice(Money price);

    pf::Label *amountLabel() const { return m_amountLabel; }
    RLBAttributedLabel *priceLabel() const { return m_priceLabel; }
    pf::Button *button() const { return m_button; }
    RLBAttributedLabel *shareStatLabel() const { return m_shareStatLabel; }
    pf::View *contentView() const { return m_contentView; }
    JurvanSeparator *topSeparator() const { return m_topSeparator; }
    pf::View *shareLabelContainer() const { return m_shareLabelContainer; }

    // Width 0 means the screen's width.
    QSizeF sizeThatFits(const QSizeF &size) const override;

protected:
    void layoutSubviews() override;

private:
    bool showsShareStrip() const;
    QRectF contentArea() const;
    void fitToContent();

    pf::View *m_contentView;
    pf::Label *m_amountLabel = nullptr;
    RLBAttributedLabel *m_priceLabel;
    pf::Button *m_button;
    JurvanSeparator *m_topSeparator;
    pf::View *m_shareLabelContainer = nullptr;
    RLBAttributedLabel *m_shareStatLabel = nullptr;
};
