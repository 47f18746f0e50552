#pragma once

#include "Platform/Foundation/DelegatePointer.h"
#include "Platform/UI/Controls/TextViewDelegate.h"
#include "UICommon/Tables/JurvanRowCell.h"
#include "ViewControllers/Payment/DiscountCodeVerifyCellDelegate.h"
#include "ViewControllers/Shared/FormCells/JurvanSeparatorTableViewCell.h"

#include <memory>

class JurvanSeparator;

namespace pf {
class Button;
class Label;
class TextView;
} // namespace pf

// The share discount code row: a one-line code field with the placeholder "输入优惠码立减" and the
// orange outlined button "立即使用" at the right. A non-empty detail text of the row retitles the
// button and moves it into the accessory place.
class DiscountCodeVerifyCell : public JurvanSeparatorTableViewCell, public JurvanRowCell, public pf::TextViewDelegate
{
    Q_OBJECT

public:
    static constexpr qreal kHeight = 42;
    static inline const QSizeF kButtonSize{102, 32};
    static inline const QString PlaceholderText = QStringLiteral("输入优惠码立减");
    static inline const QString ButtonTitle = QStringLiteral("立即使用");

    DiscountCodeVerifyCell(qint64 style, const QString &reuseIdentifier);

    static qreal height() { return kHeight; }
    pf::TextView *textField() const { return m_textField; }
    pf::Button *button() const { return m_button; }
    pf::Label *placeHolder() const { return m_placeHolder; }
    std::shared_ptr<JurvanRow> row() const { return m_row; }
    DiscountCodeVerifyCellDelegate *delegate() const { return m_delegate.get(); }

    // JurvanRowCell
    void setRow(const std::shared_ptr<JurvanRow> &row) override;
    void setDelegate(JurvanTableViewDataSourceDelegate *screen) override;
    // pf::TextViewDelegate
    bool textViewShouldBeginEditing(pf::TextView *view) override;
    void textViewDidEndEditing(pf::TextView *view) override;

protected:
    void layoutSubviews() override;

private:
    pf::TextView *m_textField;
    pf::Label *m_placeHolder;
    pf::Button *m_button;
    JurvanSeparator *m_topSeperator;
    std::shared_ptr<JurvanRow> m_row;
    pf::DelegatePointer<DiscountCodeVerifyCellDelegate> m_delegate;
};
