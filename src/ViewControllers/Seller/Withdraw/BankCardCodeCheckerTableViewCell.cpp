/*
 * Shows a code button as the row's accessory and links it to the form in both directions. A tap
 * goes out through the delegate; the order to start the countdown comes back as a notification, so
 * the form decides when it runs. The button is held through a QPointer and made again if it is
 * gone when a code row needs it.
 */
#include "ViewControllers/Seller/Withdraw/BankCardCodeCheckerTableViewCell.h"

#include "Platform/Foundation/NotificationCenter.h"
#include "UICommon/Countdown/JurvanCodeCheckerButton.h"
#include "UICommon/Tables/TableCellClassRegistry.h"
#include "ViewControllers/Seller/Withdraw/BankCardCodeCheckerTableViewCellDelegate.h"
#include "ViewControllers/Shared/FormCells/BankCardTableViewCellItem.h"

JURVAN_REGISTER_CELL_CLASS(BankCardCodeCheckerTableViewCell)

BankCardCodeCheckerTableViewCell::BankCardCodeCheckerTableViewCell(qint64 style, const QString &reuseIdentifier)
    : BankCardTableViewCell(style, reuseIdentifier)
{
    makeButton();
    pf::NotificationCenter::defaultCenter().addObserver(
        this, RequestTimeCountWithCellNotification,
        [this](const pf::Notification &notification) { timeCountRequested(notification.object()); });
}

BankCardCodeCheckerTableViewCell::~BankCardCodeCheckerTableViewCell()
{
    // The handler captures this, so it must be unregistered before the cell goes.
    pf::NotificationCenter::defaultCenter().removeObserver(this);
    if (m_button)
        m_button->stopCounting();
}

BankCardCodeCheckerTableViewCellDelegate *BankCardCodeCheckerTableViewCell::codeDelegate() const
{
    // Null when there is no delegate or it is a plain BankCardTableViewCellDelegate; taps are then
    // dropped.
    return dynamic_cast<BankCardCodeCheckerTableViewCellDelegate *>(delegate());
}

void BankCardCodeCheckerTableViewCell::makeButton()
{
    // Held apart until a code row shows it.
    m_button = new JurvanCodeCheckerButton(QRectF(QPointF(), kButtonSize), this);
    m_button->setHidden(true);
    m_button->addTarget(this, pf::Control::TouchUpInside, [this](pf::Control *) { codeCheckerButtonTapped(); });
}

void BankCardCodeCheckerTableViewCell::setItemAccessoryType(qint64 type)
{
    if (type == BankCardTableViewCellItem::AccessoryCodeChecker) {
        // A reused cell may have lost its button when it last showed another kind of row.
        if (!m_button)
            makeButton();
        m_button->setHidden(false);
        setAccessoryView(m_button);
    } else {
        // Takes the button (and its countdown) away with it.
        setAccessoryView(nullptr);
    }
    BankCardTableViewCell::setItemAccessoryType(type);
}

void BankCardCodeCheckerTableViewCell::codeCheckerButtonTapped()
{
    if (BankCardCodeCheckerTableViewCellDelegate *form = codeDelegate())
        form->cellDidClickAccessoryView(this);
}

void BankCardCodeCheckerTableViewCell::timeCountRequested(const QVariant &object)
{
    // Each live cell of this class hears the post, so the object must be this cell itself. The row
    // is checked too, because a reused cell may by now show something other than the code row.
    const bool aboutThisCell = object.value<QObject *>() == this;
    const bool codeRow = item() && item()->accessoryType == BankCardTableViewCellItem::AccessoryCodeChecker;
    if (aboutThisCell && codeRow && accessoryView() == m_button)
        m_button->startCounting();
}
