#pragma once

#include "ViewControllers/Payment/PaymentTextViewTableViewCell.h"

#include <QString>

#include <memory>

class JurvanRow;
class OrderClosedDetailTextViewTableViewCellDelegate;
class CountTitleHeaderView;

// The message row of the closing form: "给买家留言（count/100）" above a text view; the count turns
// to the warning colour past the limit, typing goes on. The text stays what was typed whatever
// row the table hands it. Ends editing when the form posts RequestResignFirstResponderNotification.
class OrderClosedDetailTextViewTableViewCell : public PaymentTextViewTableViewCell
{
    Q_OBJECT

public:
    static inline const QString RequestResignFirstResponderNotification =
        QStringLiteral("OrderClosedDetailViewControllerRequestResignFirstResponderNotification");
    static inline const QString HeaderTitle = QStringLiteral("给买家留言");
    static constexpr qreal kHeight = 150;

    explicit OrderClosedDetailTextViewTableViewCell(const QString &reuseIdentifier = {}, QWidget *parent = nullptr);
    ~OrderClosedDetailTextViewTableViewCell() override;

    static qreal height() { return kHeight; }

    std::shared_ptr<JurvanRow> row() const { return m_row; }
    void setRow(const std::shared_ptr<JurvanRow> &row) { m_row = row; }
    CountTitleHeaderView *headerView() const { return m_headerView; }
    OrderClosedDetailTextViewTableViewCellDelegate *closingDelegate() const;

    // pf::TextViewDelegate
    bool textViewShouldBeginEditing(pf::TextView *view) override;
    void textViewDidChange(pf::TextView *view) override;

protected:
    void layoutSubviews() override;

private:
    CountTitleHeaderView *m_headerView;
    std::shared_ptr<JurvanRow> m_row;
};
