/*
 * Shows a row's text in the inherited text field, which takes the full content width between side
 * insets while the inherited label is hidden.
 */
#include "ViewControllers/Payment/OrderClosedDetailTableViewCell.h"

#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/Controls/TextField.h"
#include "UICategories/JurvanSeparator.h"
#include "UICommon/Tables/JurvanRow.h"

OrderClosedDetailTableViewCell::OrderClosedDetailTableViewCell(qint64 style, const QString &reuseIdentifier)
    : BankCardTableViewCell(style, reuseIdentifier)
{
    textField()->setFont(pf::Font::system(17));
    textLabel()->setHidden(true);
    separator()->setHidden(false);
}

void OrderClosedDetailTableViewCell::setRow(const std::shared_ptr<JurvanRow> &row)
{
    // Compares pointers, not contents, so setting the same row object again leaves the field as it
    // is.
    if (row == m_row)
        return;
    m_row = row;
    textField()->setText(m_row ? m_row->text : QString());
}

void OrderClosedDetailTableViewCell::layoutSubviews()
{
    // The base layout runs first, so the frame set below is the one that stays.
    BankCardTableViewCell::layoutSubviews();
    textField()->setFrame(contentView()->bounds().adjusted(kSideInset, 0, -kSideInset, 0));
}
