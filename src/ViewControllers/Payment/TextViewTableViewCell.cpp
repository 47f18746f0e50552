/*
 * Builds the complaint reason row, a counting title above a text view. The cell is the text view's
 * delegate, so each reported change sends the new text length to the title. A notification ends
 * editing, and layout gives the title its fitted height and the text view what is left.
 */
#include "ViewControllers/Payment/TextViewTableViewCell.h"

#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/UI/Controls/Font.h"
#include "UICommon/Tables/TableCellClassRegistry.h"
#include "UICommon/TextViews/JurvanPlaceholderTextView.h"
#include "ViewControllers/Payment/CountTitleHeaderView.h"

JURVAN_REGISTER_CELL_CLASS(TextViewTableViewCell)

namespace {

const QMarginsF kReasonHeaderInsets(9, 9, 9, 9);
const QMarginsF kReasonTextInsets(5, 5, 5, 5);

} // namespace

TextViewTableViewCell::TextViewTableViewCell(qint64, const QString &reuseIdentifier)
    : JurvanSeparatorTableViewCell(reuseIdentifier),
      m_headerView(new CountTitleHeaderView(HeaderTitle, kLimit, kReasonHeaderInsets, pf::Font::boldSystem(12))),
      m_textView(new JurvanPlaceholderTextView(QRectF(), contentView()))
{
    contentView()->addSubview(m_headerView);
    m_textView->setBackgroundColor(Qt::white);
    m_textView->setFont(pf::Font::system(14));
    m_textView->setPlaceholder(PlaceholderText);
    m_textView->setDelegate(this);
    // The callback captures the bare this pointer, so the destructor has to take the observer off
    // before the cell is gone.
    pf::NotificationCenter::defaultCenter().addObserver(this, RequestResignFirstResponderNotification,
                                                        [this](const pf::Notification &) {
                                                            m_textView->resignFirstResponder();
                                                        });
}

TextViewTableViewCell::~TextViewTableViewCell()
{
    pf::NotificationCenter::defaultCenter().removeObserver(this);
}

void TextViewTableViewCell::textViewDidChange(pf::TextView *)
{
    // Counts UTF-16 units, so an emoji outside the basic plane adds two.
    m_headerView->setCount(m_textView->text().size());
}

void TextViewTableViewCell::layoutSubviews()
{
    JurvanSeparatorTableViewCell::layoutSubviews();
    const QRectF content = contentView()->bounds();
    const qreal header = m_headerView->sizeThatFits(QSizeF(content.width(), 0)).height();
    m_headerView->setFrame(QRectF(content.left(), content.top(), content.width(), header));
    // In a 320 by 133 content area with a 30-point title, the text view gets 310 by 93 points at
    // (5, 35).
    m_textView->setFrame(content.adjusted(0, header, 0, 0).marginsRemoved(kReasonTextInsets));
}
