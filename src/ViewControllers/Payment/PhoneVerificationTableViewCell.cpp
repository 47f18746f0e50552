/*
 * Lays out a title and a number field in one row and links the field to the screen behind the
 * table. setRow() brings values in from the data source; the field's editing events go out through
 * the delegate, which can read the row and the field back from the cell. Notifications start or
 * end editing from outside, without a pointer to the cell.
 */
#include "ViewControllers/Payment/PhoneVerificationTableViewCell.h"

#include "Core/Model/SkinPalette.h"
#include "Core/Skins/SkinColor.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/Controls/TextField.h"
#include "UICategories/JurvanSeparator.h"
#include "UICommon/Tables/JurvanRow.h"
#include "UICommon/Tables/JurvanTableViewDataSourceDelegate.h"
#include "UICommon/Tables/TableCellClassRegistry.h"
#include "ViewControllers/Payment/PhoneVerificationNotifications.h"

#include <algorithm>
#include <cmath>

JURVAN_REGISTER_CELL_CLASS(PhoneVerificationTableViewCell)

PhoneVerificationTableViewCell::PhoneVerificationTableViewCell(qint64, const QString &reuseIdentifier)
    : JurvanSeparatorTableViewCell(reuseIdentifier),
      m_titleLabel(new pf::Label(contentView())),
      m_textField(new pf::TextField(contentView()))
{
    separator()->setHidden(true);
    m_titleLabel->setTextColor(skinColor(SkinPalette::a));
    m_titleLabel->setFont(pf::Font::system(17));
    m_textField->setBackgroundColor(Qt::transparent);
    m_textField->setTextColor(skinColor(SkinPalette::b));
    m_textField->setFont(pf::Font::system(14));
    m_textField->setKeyboardType(pf::KeyboardType::NumberPad);
    m_textField->setClearButtonMode(pf::TextField::ViewMode::WhileEditing);
    m_textField->setDelegate(this);
    auto &center = pf::NotificationCenter::defaultCenter();
    // Each live cell of this class and its subclasses hears this, so one post ends editing in all
    // of them.
    center.addObserver(this, PhoneVerificationViewControllerRequestResignFirstResponderNotification,
                       [this](const pf::Notification &) { m_textField->resignFirstResponder(); });
    center.addObserver(this, PhoneVerificationViewControllerRequestBecomeFirstResponderNotification,
                       [this](const pf::Notification &) { m_textField->becomeFirstResponder(); });
}

qreal PhoneVerificationTableViewCell::height()
{
    // A line height of 20.3 gives 21 + 24 = 45.
    return std::ceil(pf::Font::lineHeight(pf::Font::system(17))) + 2 * kInset;
}

void PhoneVerificationTableViewCell::setRow(const std::shared_ptr<JurvanRow> &row)
{
    if (!row)
        return;
    // Kept because the screen finds out which input a cell is by comparing this pointer with its
    // own rows.
    m_row = row;
    m_titleLabel->setText(row->text);
    // A null value leaves the typed text alone, while an empty value that is not null clears the
    // field.
    if (!row->detailText.isNull())
        m_textField->setText(row->detailText);
    setNeedsLayout();
}

void PhoneVerificationTableViewCell::setDelegate(JurvanTableViewDataSourceDelegate *screen)
{
    // A screen without this interface gives null; editing is then allowed and its end goes
    // unreported.
    m_delegate = dynamic_cast<PhoneVerificationTableViewCellDelegate *>(screen);
}

bool PhoneVerificationTableViewCell::textFieldShouldBeginEditing(pf::TextField *)
{
    PhoneVerificationTableViewCellDelegate *delegate = m_delegate.get();
    return !delegate || delegate->cellShouldBeginEditing(this);
}

void PhoneVerificationTableViewCell::textFieldDidEndEditing(pf::TextField *)
{
    if (PhoneVerificationTableViewCellDelegate *delegate = m_delegate.get())
        delegate->cellDidEndEditing(this);
}

void PhoneVerificationTableViewCell::layoutSubviews()
{
    JurvanSeparatorTableViewCell::layoutSubviews();
    const QRectF area = contentView()->bounds().adjusted(kInset, kInset, -kInset, -kInset);
    const QSizeF title = m_titleLabel->sizeThatFits(QSizeF());
    const qreal titleHeight = std::ceil(title.height());
    // The cap of 52 leaves at least 15 points before the field, which starts 67 from the same
    // edge.
    m_titleLabel->setFrame(QRectF(area.left(), area.top() + (area.height() - titleHeight) / 2,
                                  std::min(std::ceil(title.width()), kTitleMaxWidth), titleHeight));
    m_textField->setFrame(area.adjusted(kTitleSliceWidth, 0, 0, 0));
}
