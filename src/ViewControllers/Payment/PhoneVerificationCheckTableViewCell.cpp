/*
 * Puts a code button beside the field of the base input row. A tap first asks the delegate for
 * permission and then tells it of the click. The cell starts the countdown on a notification and
 * not in its tap handler, so a request that fails starts none from here.
 */
#include "ViewControllers/Payment/PhoneVerificationCheckTableViewCell.h"

#include "Core/Skins/SkinColor.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/UI/Controls/TextField.h"
#include "UICommon/Countdown/JurvanCodeCheckerButton.h"
#include "UICommon/Tables/JurvanTableViewDataSourceDelegate.h"
#include "UICommon/Tables/TableCellClassRegistry.h"
#include "ViewControllers/Payment/PhoneVerificationNotifications.h"

JURVAN_REGISTER_CELL_CLASS(PhoneVerificationCheckTableViewCell)

PhoneVerificationCheckTableViewCell::PhoneVerificationCheckTableViewCell(qint64 style, const QString &reuseIdentifier)
    : PhoneVerificationTableViewCell(style, reuseIdentifier), m_button(new JurvanCodeCheckerButton(QRectF(), contentView()))
{
    textField()->setBorderWidth(0.5);
    textField()->setBorderColor(skinColor(QStringLiteral("k0")));
    textField()->setCornerRadius(5);
    m_button->addTarget(this, pf::Control::TouchUpInside, [this](pf::Control *) { buttonTapped(); });
    pf::NotificationCenter::defaultCenter().addObserver(this, PhoneVerificationViewControllerRequestTimeCountNotification,
                                                        [this](const pf::Notification &) { m_button->startCounting(); });
}

void PhoneVerificationCheckTableViewCell::setDelegate(JurvanTableViewDataSourceDelegate *screen)
{
    // The base class keeps its own pointer for the editing calls; without this line it would have
    // no delegate.
    PhoneVerificationTableViewCell::setDelegate(screen);
    m_checkDelegate = dynamic_cast<PhoneVerificationCheckTableViewCellDelegate *>(screen);
}

void PhoneVerificationCheckTableViewCell::buttonTapped()
{
    PhoneVerificationCheckTableViewCellDelegate *delegate = m_checkDelegate.get();
    // With no delegate a tap does nothing, unlike editing, which the base class then allows.
    if (!delegate || !delegate->cellShouldBeginCheck(this))
        return;
    delegate->cellDidClickCheckButton(this);
}

void PhoneVerificationCheckTableViewCell::layoutSubviews()
{
    PhoneVerificationTableViewCell::layoutSubviews();
    // Replaces the field frame set by the base class. In a content view 320 wide the area runs
    // from 12 to 305, the field from 79 to 199 and the button from 204 to 305.
    const QRectF area = contentView()->bounds().adjusted(kInset, 3, -15, -3);
    const qreal fieldLeft = area.left() + kTitleSliceWidth;
    textField()->setFrame(QRectF(fieldLeft, area.top(), kFieldWidth, area.height()));
    const qreal buttonLeft = fieldLeft + kFieldSliceWidth;
    m_button->setFrame(QRectF(buttonLeft, area.top(), area.right() - buttonLeft, area.height()));
}
