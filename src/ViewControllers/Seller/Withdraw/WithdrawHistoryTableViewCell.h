#pragma once

#include "ViewControllers/Shared/FormCells/JurvanSeparatorTableViewCell.h"

#include <memory>

class WithdrawHistoryItem;

namespace pf {
class Label;
} // namespace pf

// One withdrawal: "提现金额" and the amount as the server sent it on top, the masked card and the
// state in its colour below, inside 8/15-point insets; the right labels at most half the width,
// the left ones the rest.
class WithdrawHistoryTableViewCell : public JurvanSeparatorTableViewCell
{
    Q_OBJECT

public:
    static constexpr qreal kHeight = 57;
    static inline const QString HintText = QStringLiteral("提现金额");
    static inline const QMarginsF kInsets{15, 8, 15, 8};
    static constexpr qreal kLabelGap = 8;

    WithdrawHistoryTableViewCell(qint64 style, const QString &reuseIdentifier);

    static qreal height() { return kHeight; }

    std::shared_ptr<WithdrawHistoryItem> item() const { return m_item; }
    void setItem(const std::shared_ptr<WithdrawHistoryItem> &item);
    pf::Label *hintTextLabel() const { return m_hintTextLabel; }
    pf::Label *textLabel() const { return m_textLabel; }
    pf::Label *hintDetailTextLabel() const { return m_hintDetailTextLabel; }
    pf::Label *detailTextLabel() const { return m_detailTextLabel; }

protected:
    void layoutSubviews() override;

private:
    std::shared_ptr<WithdrawHistoryItem> m_item;
    pf::Label *m_hintTextLabel;
    pf::Label *m_textLabel;
    pf::Label *m_hintDetailTextLabel;
    pf::Label *m_detailTextLabel;
};
