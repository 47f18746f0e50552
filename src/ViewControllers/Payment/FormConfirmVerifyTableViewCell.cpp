/*
 * Shows a row's text in a field and its detail text as the title of an accessory button. Taps and
 * the end of editing go to the screen through the delegate that setDelegate casts from it, and are
 * dropped while there is none. Binding a row decides whether the button sits in the accessory
 * place or is hidden.
 */
#include "ViewControllers/Payment/FormConfirmVerifyTableViewCell.h"

#include "Core/Model/SkinPalette.h"
#include "Core/Skins/SkinColor.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/Controls/TextField.h"
#include "UICommon/Tables/JurvanRow.h"
#include "UICommon/Tables/JurvanTableViewDataSourceDelegate.h"
#include "UICommon/Tables/TableCellClassRegistry.h"
#include "ViewControllers/Payment/AccessoryButtonHolder.h"
#include "ViewControllers/Payment/FormConfirmNotifications.h"

JURVAN_REGISTER_CELL_CLASS(FormConfirmVerifyTableViewCell)

FormConfirmVerifyTableViewCell::FormConfirmVerifyTableViewCell(qint64, const QString &reuseIdentifier)
    : JurvanSeparatorTableViewCell(reuseIdentifier),
      m_textField(new pf::TextField(contentView())),
      m_button(new pf::Button(QRectF(QPointF(), kButtonSize)))
{
    m_textField->setBackgroundColor(Qt::transparent);
    m_textField->setTextColor(skinColor(SkinPalette::a));
    m_textField->setFont(pf::Font::system(14));
    m_textField->setKeyboardType(pf::KeyboardType::NumberPad);
    m_textField->setDelegate(this);
    // The number changes through the phone verification screen, which the button leads to, not by
    // typing.
    m_textField->setEnabled(false);
    m_button->setBackgroundColor(Qt::white);
    m_button->setBorderWidth(0.5);
    m_button->setBorderColor(skinColor(SkinPalette::c));
    m_button->setCornerRadius(5);
    m_button->setClipsToBounds(true);
    m_button->titleLabel()->setFont(pf::Font::system(14));
    m_button->setTitleColor(QColor(249, 135, 0));
    m_button->addTarget(this, pf::Control::TouchUpInside, [this](pf::Control *) {
        // The delegate is looked up at the tap, since it is set after construction and may be
        // replaced.
        if (FormConfirmVerifyTableViewCellDelegate *delegate = m_delegate.get())
            delegate->cellDidClickVerifyButton(this);
    });
    AccessoryButtonHolder::putInAccessory(this, m_button);
    pf::NotificationCenter::defaultCenter().addObserver(
        this, FormConfirmViewControllerRequestResignFirstResponderNotification,
        [this](const pf::Notification &) { m_textField->resignFirstResponder(); });
}

void FormConfirmVerifyTableViewCell::setRow(const std::shared_ptr<JurvanRow> &row)
{
    // Rows are compared by pointer: changing a bound row in place and setting it again updates
    // nothing, while a rebuilt row with equal texts is bound anew.
    if (!row || row == m_row)
        return;
    m_row = row;
    m_textField->setText(row->text);
    m_button->setTitle(row->detailText);
    // A cell can be bound to one row after another, so both branches set the button's place and
    // visibility; otherwise the state left by the former row would show.
    if (!row->detailText.isEmpty()) {
        m_button->setHidden(false);
        AccessoryButtonHolder::putInAccessory(this, m_button);
    } else {
        AccessoryButtonHolder::takeOut(this, m_button, contentView());
        m_button->setHidden(true);
    }
    setNeedsLayout();
}

void FormConfirmVerifyTableViewCell::setDelegate(JurvanTableViewDataSourceDelegate *screen)
{
    // A screen that does not implement the interface gives null here, which the callbacks check
    // for.
    m_delegate = dynamic_cast<FormConfirmVerifyTableViewCellDelegate *>(screen);
}

void FormConfirmVerifyTableViewCell::textFieldDidEndEditing(pf::TextField *)
{
    if (FormConfirmVerifyTableViewCellDelegate *delegate = m_delegate.get())
        delegate->cellDidEndEditing(this);
}

void FormConfirmVerifyTableViewCell::layoutSubviews()
{
    JurvanSeparatorTableViewCell::layoutSubviews();
    // A content view 320 wide gives a field 296 wide.
    m_textField->setFrame(contentView()->bounds().adjusted(kMargin, 0, -kMargin, 0));
}
