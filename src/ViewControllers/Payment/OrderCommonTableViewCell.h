#pragma once

#include "Platform/Foundation/DelegatePointer.h"
#include "UICommon/Tables/JurvanRowCell.h"
#include "ViewControllers/Payment/OrderCommonTableViewCellDelegate.h"
#include "ViewControllers/Shared/FormCells/JurvanSeparatorTableViewCell.h"

#include <QString>

#include <functional>

class RLBAttributedLabel;

namespace pf {
class Button;
} // namespace pf

// A row of an order detail: a short label in a 61-point column (system 13, skin "a") and its
// value beside it (system 13, skin "b", wrapping), at least 42 high, with an optional message,
// phone or location button at the right whose tap goes to the delegate. A tap on the value
// runs the row's detail block.
class OrderCommonTableViewCell : public JurvanSeparatorTableViewCell, public JurvanRowCell
{
    Q_OBJECT

public:
    static inline const QString ClassName = QStringLiteral("OrderCommonTableViewCell");
    static constexpr qint64 AccessoryMessage = 103;
    static constexpr qint64 AccessoryPhone = 104;
    static constexpr qint64 AccessoryLocation = 105;
    static constexpr qreal kHeight = 42;
    static constexpr qreal kTextColumnWidth = 61;
    static constexpr qreal kAccessoryButtonWidth = 44;
    static inline const QMarginsF kInsets{9, 13, 9, 13};

    OrderCommonTableViewCell(qint64 style, const QString &reuseIdentifier);

    static qreal height() { return kHeight; }
    // Measured at the application frame's width.
    static qreal heightForRow(const std::shared_ptr<JurvanRow> &row);

    RLBAttributedLabel *textLabel() const { return m_textLabel; }
    RLBAttributedLabel *detailTextLabel() const { return m_detailTextLabel; }
    OrderCommonTableViewCellDelegate *delegate() const { return m_delegate.get(); }
    void setDelegate(OrderCommonTableViewCellDelegate *delegate) { m_delegate = delegate; }
    void setDetailTextTappedBlock(std::function<void()> block) { m_detailTextTappedBlock = std::move(block); }

    // 103, 104 and 105 show their button; any other value takes a button of an earlier row away.
    void setAccessoryType(qint64 type);
    void detailTextTapped();
    void accessoryButtonTapped();

    // JurvanRowCell
    void setRow(const std::shared_ptr<JurvanRow> &row) override;
    void setDelegate(JurvanTableViewDataSourceDelegate *screen) override;

    // The two labels' frames in a rectangle: the label's column, then the value beside it.
    virtual void getTextLabelFrame(QRectF *textFrame, QRectF *detailFrame, const QRectF &rect) const;
    // The value's wrapped height at the application frame's width, with the insets; at least 42.
    qreal contentHeight() const;

protected:
    void layoutSubviews() override;

private:
    static QString accessoryImageName(qint64 type);

    RLBAttributedLabel *m_textLabel;
    RLBAttributedLabel *m_detailTextLabel;
    pf::DelegatePointer<OrderCommonTableViewCellDelegate> m_delegate;
    std::function<void()> m_detailTextTappedBlock;
    qint64 m_accessoryType = 0;
};
