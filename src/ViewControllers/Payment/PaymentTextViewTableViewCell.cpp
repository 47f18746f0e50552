/*
 * Fills a table row with a text view and hands its editing events on to the cell's own delegate,
 * passing the cell so that a delegate serving several rows can tell them apart.
 */
#include "ViewControllers/Payment/PaymentTextViewTableViewCell.h"

#include "Platform/UI/Controls/Font.h"
#include "UICommon/TextViews/JurvanPlaceholderTextView.h"

PaymentTextViewTableViewCell::PaymentTextViewTableViewCell(const QString &reuseIdentifier, QWidget *parent)
    : JurvanSeparatorTableViewCell(reuseIdentifier, parent),
      m_textView(new JurvanPlaceholderTextView(contentView()->bounds(), contentView()))
{
    // The frame is taken from the content view at construction, so the mask has to carry later
    // size changes.
    m_textView->setAutoresizingMask(pf::View::FlexibleWidth | pf::View::FlexibleHeight);
    m_textView->setBackgroundColor(Qt::transparent);
    m_textView->setFont(pf::Font::system(14));
    m_textView->setDelegate(this);
}

void PaymentTextViewTableViewCell::textViewDidBeginEditing(pf::TextView *)
{
    if (PaymentTextViewTableViewCellDelegate *delegate = m_delegate.get())
        delegate->cellDidBeginEditing(this);
}

void PaymentTextViewTableViewCell::textViewDidEndEditing(pf::TextView *)
{
    if (PaymentTextViewTableViewCellDelegate *delegate = m_delegate.get())
        delegate->cellDidEndEditing(this);
}
