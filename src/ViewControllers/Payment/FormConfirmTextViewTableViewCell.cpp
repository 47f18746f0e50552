/*
 * Binds a table row to an editable text view and ends editing on request. The row's text is only
 * copied in: typed text is not written back to the row, and the screen reads it from the text view
 * when editing ends.
 */
#include "ViewControllers/Payment/FormConfirmTextViewTableViewCell.h"

#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/UI/Controls/TextChangeFilter.h"
#include "UICommon/Tables/JurvanRow.h"
#include "UICommon/Tables/JurvanTableViewDataSourceDelegate.h"
#include "UICommon/Tables/TableCellClassRegistry.h"
#include "UICommon/TextViews/JurvanPlaceholderTextView.h"
#include "ViewControllers/Payment/FormConfirmNotifications.h"

JURVAN_REGISTER_CELL_CLASS(FormConfirmTextViewTableViewCell)

FormConfirmTextViewTableViewCell::FormConfirmTextViewTableViewCell(qint64, const QString &reuseIdentifier)
    : PaymentTextViewTableViewCell(reuseIdentifier)
{
    textView()->setAutoresizingMask({});
    textView()->setReturnKeyType(pf::ReturnKeyType::Done);
    pf::NotificationCenter::defaultCenter().addObserver(
        this, FormConfirmViewControllerRequestResignFirstResponderNotification,
        [this](const pf::Notification &) { textView()->resignFirstResponder(); });
}

void FormConfirmTextViewTableViewCell::setRow(const std::shared_ptr<JurvanRow> &row)
{
    // Binding the same row again leaves the text view alone, so text being typed survives.
    if (!row || row == m_row)
        return;
    m_row = row;
    textView()->setText(row->text);
    textView()->setPlaceholder(row->detailText);
}

void FormConfirmTextViewTableViewCell::setDelegate(JurvanTableViewDataSourceDelegate *screen)
{
    PaymentTextViewTableViewCell::setDelegate(dynamic_cast<PaymentTextViewTableViewCellDelegate *>(screen));
}

bool FormConfirmTextViewTableViewCell::textViewShouldChangeText(pf::TextView *view, const pf::TextChange &change)
{
    // Only a lone newline counts as the return key; a pasted "a\nb" passes with its line break.
    if (change.replacement != QLatin1String("\n"))
        return true;
    view->resignFirstResponder();
    return false;
}

void FormConfirmTextViewTableViewCell::layoutSubviews()
{
    PaymentTextViewTableViewCell::layoutSubviews();
    // A 320 by 65 content view leaves 300 by 35 for the text.
    textView()->setFrame(contentView()->bounds().adjusted(10, 15, -10, -15));
}
