#pragma once

#include "UIUtils/Text/AttributedText.h"
#include "ViewControllers/Shared/FormCells/SeparatorHeaderFooterView.h"

class RLBAttributedLabel;

// The line under the amounts of the collection settings, "提现到银行卡号: " with the masked card
// or, without a valid card, "请先绑定银行卡" in skin "e"; insets 12/9/8/9, no bottom line.
class WithdrawCardFooterView : public SeparatorHeaderFooterView
{
    Q_OBJECT

public:
    static inline const QString LeadText = QStringLiteral("提现到银行卡号: ");
    static inline const QString NoCardText = QStringLiteral("请先绑定银行卡");

    // A null card: none bound.
    explicit WithdrawCardFooterView(const QString &maskedCard);

    static AttributedText textForCard(const QString &maskedCard);
    RLBAttributedLabel *cardLabel() const { return m_cardLabel; }

    QSizeF sizeThatFits(const QSizeF &size) const override;

protected:
    void layoutSubviews() override;

private:
    RLBAttributedLabel *m_cardLabel;
};
