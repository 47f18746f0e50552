#pragma once

#include "Platform/Foundation/DelegatePointer.h"
#include "Platform/UI/TableViewCell.h"
#include "UICommon/Tables/JurvanRowCell.h"
#include "ViewControllers/Payment/ReceivedGroupOrderBatchConfirmTableViewCellDelegate.h"

#include <QMarginsF>
#include <QString>

#include <memory>

class RLBAttributedLabel;

namespace pf {
class Button;
} // namespace pf

// The foot of a complete group purchase: a note on the delivery range over a capsule
// "确认订单" button, whose tap goes to the delegate (taken from the screen by the table model).
class ReceivedGroupOrderBatchConfirmTableViewCell : public pf::TableViewCell, public JurvanRowCell
{
    Q_OBJECT

public:
    static inline const QString ClassName = QStringLiteral("ReceivedGroupOrderBatchConfirmTableViewCell");
    static inline const QString NoticeText =
        QStringLiteral("如您支持配送，请确认所有订单都在可配送范围\n您可以联系不在配送范围内的买家自提或者关闭订单");
    static inline const QString ButtonTitle = QStringLiteral("确认订单");
    static constexpr qreal kButtonHeight = 45;

    ReceivedGroupOrderBatchConfirmTableViewCell(qint64 style, const QString &reuseIdentifier);

    // Measured at the screen's width.
    static qreal height();

    pf::Button *button() const { return m_button; }
    RLBAttributedLabel *titleLabel() const { return m_titleLabel; }
    ReceivedGroupOrderBatchConfirmTableViewCellDelegate *delegate() const { return m_delegate.get(); }
    void setDelegate(ReceivedGroupOrderBatchConfirmTableViewCellDelegate *delegate) { m_delegate = delegate; }
    QMarginsF contentInsets() const { return m_contentInsets; }
    qreal betweenGap() const { return m_betweenGap; }

    // JurvanRowCell: the cell shows no row.
    void setRow(const std::shared_ptr<JurvanRow> &row) override { (void)row; }
    void setDelegate(JurvanTableViewDataSourceDelegate *screen) override;

    QSizeF sizeThatFits(const QSizeF &size) const override;

protected:
    void layoutSubviews() override;

private:
    QSizeF labelSize(qreal width) const;

    RLBAttributedLabel *m_titleLabel;
    pf::Button *m_button;
    pf::DelegatePointer<ReceivedGroupOrderBatchConfirmTableViewCellDelegate> m_delegate;
    QMarginsF m_contentInsets{10, 0, 10, 0};
    qreal m_betweenGap = 10;
};
