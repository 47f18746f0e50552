/*
 * Puts a counting header above the text view and ties the text view's editing to the closing form.
 * A touch asks the delegate whether editing may begin, and each change then refreshes the count. A
 * notification makes the text view give up the focus, so the form can end editing without holding
 * the cell.
 */
#include "ViewControllers/Payment/OrderClosedDetailTextViewTableViewCell.h"

#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/UI/Controls/Font.h"
#include "UICommon/TextViews/JurvanPlaceholderTextView.h"
#include "ViewControllers/Payment/CountTitleHeaderView.h"
#include "ViewControllers/Payment/OrderClosedDetailTextViewTableViewCellDelegate.h"
#include "ViewControllers/Payment/OrderClosingForm.h"

namespace {

const QMarginsF kHeaderInsets(13, 8.5, 13, 8.5);
const QMarginsF kTextViewInsets(7, 5, 7, 5);

} // namespace

OrderClosedDetailTextViewTableViewCell::OrderClosedDetailTextViewTableViewCell(const QString &reuseIdentifier,
                                                                               QWidget *parent)
    : PaymentTextViewTableViewCell(reuseIdentifier, parent),
      m_headerView(new CountTitleHeaderView(HeaderTitle, OrderClosingForm::kRemarkLimit, kHeaderInsets, pf::Font::system(14)))
{
    contentView()->addSubview(m_headerView);
    // layoutSubviews places the text view by hand, so autoresizing must not move it as well.
    textView()->setAutoresizingMask(pf::View::AutoresizingNone);
    pf::NotificationCenter::defaultCenter().addObserver(this, RequestResignFirstResponderNotification,
                                                        [this](const pf::Notification &) {
                                                            textView()->resignFirstResponder();
                                                        });
}

OrderClosedDetailTextViewTableViewCell::~OrderClosedDetailTextViewTableViewCell()
{
    // The observer's lambda captures this, so it must not outlive the cell.
    pf::NotificationCenter::defaultCenter().removeObserver(this);
}

OrderClosedDetailTextViewTableViewCellDelegate *OrderClosedDetailTextViewTableViewCell::closingDelegate() const
{
    // The base class holds a more general delegate; one of another kind gives null here, and
    // editing is then refused.
    return dynamic_cast<OrderClosedDetailTextViewTableViewCellDelegate *>(delegate());
}

bool OrderClosedDetailTextViewTableViewCell::textViewShouldBeginEditing(pf::TextView *)
{
    OrderClosedDetailTextViewTableViewCellDelegate *form = closingDelegate();
    return form && form->cellShouldBeginEditing(this);
}

void OrderClosedDetailTextViewTableViewCell::textViewDidChange(pf::TextView *)
{
    // Counts UTF-16 units, as the form's length check does, so an emoji outside the basic plane
    // counts as two.
    m_headerView->setCount(textView()->text().size());
}

void OrderClosedDetailTextViewTableViewCell::layoutSubviews()
{
    PaymentTextViewTableViewCell::layoutSubviews();
    const QRectF content = contentView()->bounds();
    const qreal header = m_headerView->sizeThatFits(QSizeF(content.width(), 0)).height();
    m_headerView->setFrame(QRectF(content.left(), content.top(), content.width(), header));
    // With content 150 high and a header of 34, the text view starts at 39 and is 106 high.
    textView()->setFrame(content.adjusted(0, header, 0, 0).marginsRemoved(kTextViewInsets));
}
