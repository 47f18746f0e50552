/*
 * Shows the discount code field with its button and passes edits and taps on to the screen. A row
 * arrives through setRow(), which fills the field and decides whether the button sits in the
 * content or in the accessory place; layoutSubviews() reads that decision back from the button's
 * superview. The placeholder is a separate label over the field, so setRow() and the two editing
 * callbacks keep its hidden state in step with the text.
 */
#include "ViewControllers/Payment/DiscountCodeVerifyCell.h"

#include "Core/Model/SkinPalette.h"
#include "Core/Skins/SkinColor.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/Controls/TextView.h"
#include "UICategories/JurvanSeparator.h"
#include "UICommon/Tables/JurvanRow.h"
#include "UICommon/Tables/JurvanTableViewDataSourceDelegate.h"
#include "UICommon/Tables/TableCellClassRegistry.h"
#include "ViewControllers/Payment/AccessoryButtonHolder.h"
#include "ViewControllers/Payment/FormConfirmNotifications.h"

// FormConfirmSections names this class by string in its row, so a rename has to be made there as
// well.
JURVAN_REGISTER_CELL_CLASS(DiscountCodeVerifyCell)

namespace {

const QColor kDiscountOrange(249, 135, 0);
constexpr qreal kDiscountMargin = 12;
constexpr qreal kDiscountButtonTop = 5;

} // namespace

DiscountCodeVerifyCell::DiscountCodeVerifyCell(qint64, const QString &reuseIdentifier)
    : JurvanSeparatorTableViewCell(reuseIdentifier),
      m_textField(new pf::TextView(contentView())),
      m_placeHolder(new pf::Label(contentView())),
      m_button(new pf::Button(QRectF(QPointF(), kButtonSize), contentView())),
      m_topSeperator(new JurvanSeparator(QRectF(), contentView()))
{
    m_textField->setBackgroundColor(Qt::transparent);
    m_textField->setTextColor(skinColor(SkinPalette::a));
    m_textField->setFont(pf::Font::system(14));
    m_textField->setDelegate(this);
    m_placeHolder->setTextColor(skinColor(SkinPalette::c));
    m_placeHolder->setFont(pf::Font::system(14));
    m_placeHolder->setText(PlaceholderText);
    // The label shares the field's frame and lies over it; without this it could take the tap
    // meant for the field.
    m_placeHolder->setUserInteractionEnabled(false);
    m_button->setBackgroundColor(Qt::white);
    m_button->setBorderWidth(0.5);
    m_button->setBorderColor(kDiscountOrange);
    m_button->setCornerRadius(5);
    m_button->setClipsToBounds(true);
    m_button->setTitle(ButtonTitle);
    m_button->setTitleColor(kDiscountOrange);
    m_button->titleLabel()->setFont(pf::Font::system(14));
    m_button->addTarget(this, pf::Control::TouchUpInside, [this](pf::Control *) {
        if (DiscountCodeVerifyCellDelegate *delegate = m_delegate.get())
            delegate->discountCodeVerifyCellDidTapButton(this);
    });
    // Lets the confirmation end editing without knowing which cell has the focus.
    pf::NotificationCenter::defaultCenter().addObserver(
        this, FormConfirmViewControllerRequestResignFirstResponderNotification,
        [this](const pf::Notification &) { m_textField->resignFirstResponder(); });
}

void DiscountCodeVerifyCell::setRow(const std::shared_ptr<JurvanRow> &row)
{
    // The row already shown is skipped, so a code being typed isn't overwritten by the row's older
    // text. Changes made inside the same row object are not picked up either.
    if (!row || row == m_row)
        return;
    m_row = row;
    m_textField->setText(row->text);
    if (!row->detailText.isEmpty()) {
        m_button->setTitle(row->detailText);
        AccessoryButtonHolder::putInAccessory(this, m_button);
    } else {
        AccessoryButtonHolder::takeOut(this, m_button, contentView());
    }
    m_placeHolder->setHidden(!m_textField->text().isEmpty());
    setNeedsLayout();
}

void DiscountCodeVerifyCell::setDelegate(JurvanTableViewDataSourceDelegate *screen)
{
    // A cross-cast between interfaces: a screen that doesn't implement the code row's delegate
    // gives null, and the callbacks are then skipped.
    m_delegate = dynamic_cast<DiscountCodeVerifyCellDelegate *>(screen);
}

bool DiscountCodeVerifyCell::textViewShouldBeginEditing(pf::TextView *view)
{
    m_placeHolder->setHidden(true);
    if (DiscountCodeVerifyCellDelegate *delegate = m_delegate.get())
        delegate->discountCodeVerifyCellWillBeginEditing(this, view);
    return true;
}

void DiscountCodeVerifyCell::textViewDidEndEditing(pf::TextView *view)
{
    m_placeHolder->setHidden(!view->text().isEmpty());
    if (DiscountCodeVerifyCellDelegate *delegate = m_delegate.get())
        delegate->discountCodeVerifyCellDidEndEditing(this, view);
}

void DiscountCodeVerifyCell::layoutSubviews()
{
    JurvanSeparatorTableViewCell::layoutSubviews();
    m_topSeperator->setFrame(QRectF(0, 0, bounds().width(), kSeparatorHeight));
    const QRectF content = contentView()->bounds();
    const bool inContent = m_button->superview() == contentView();
    if (inContent)
        m_button->setFrame(QRectF(QPointF(content.width() - kDiscountMargin - kButtonSize.width(), kDiscountButtonTop),
                                  kButtonSize));
    const qreal fieldRight = inContent ? m_button->frame().left() : content.width();
    // In a content 320 wide the button starts at 320 - 12 - 102 = 206 and the field runs from 12
    // to 194, 12 short of it. With the button in the accessory place the field runs from 12 to
    // 308.
    const QRectF field(kDiscountMargin, 0, fieldRight - 2 * kDiscountMargin, content.height());
    m_textField->setFrame(field);
    m_placeHolder->setFrame(field);
}
