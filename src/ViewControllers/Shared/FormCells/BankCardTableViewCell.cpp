/*
 * Shows a BankCardTableViewCellItem as a caption with an editable value beside it. setItem copies
 * the item into the controls, while the delegate decides whether editing may start and hears when
 * it ends. Typed text is not stored in the item; the delegate gets the cell and reads the field
 * itself. Setting up the placeholder and the accessory is split into helpers, the latter virtual
 * so that a subclass can handle further codes.
 */
#include "ViewControllers/Shared/FormCells/BankCardTableViewCell.h"

#include "Core/Skins/SkinColor.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/Controls/TextField.h"
#include "UICategories/JurvanSeparator.h"
#include "UICommon/Tables/TableCellClassRegistry.h"
#include "UIUtils/Drawing/PointRounding.h"
#include "ViewControllers/Shared/FormCells/BankCardTableViewCellItem.h"

#include <QColor>

#include <algorithm>
#include <cmath>

JURVAN_REGISTER_CELL_CLASS(BankCardTableViewCell)

namespace {

constexpr qreal bankCardLabelFontSize = 17;
constexpr qreal bankCardFieldFontSize = 14;

} // namespace

BankCardTableViewCell::BankCardTableViewCell(qint64, const QString &reuseIdentifier)
    : JurvanSeparatorTableViewCell(reuseIdentifier), m_textLabel(new pf::Label(contentView())),
      m_textField(new pf::TextField(contentView()))
{
    m_textLabel->setFont(pf::Font::system(bankCardLabelFontSize));
    m_textLabel->setTextColor(skinColor(SkinPalette::a));
    m_textLabel->setBackgroundColor(Qt::transparent);
    m_textField->setBackgroundColor(Qt::transparent);
    m_textField->setFont(pf::Font::system(bankCardFieldFontSize));
    m_textField->setTextColor(skinColor(SkinPalette::b));
    m_textField->setDelegate(this);
    showPlaceholder(DefaultPlaceholder);
    separator()->setHidden(true);
    pf::NotificationCenter::defaultCenter().addObserver(this, RequestResignFirstResponderNotification,
                                                        [this](const pf::Notification &) {
                                                            m_textField->resignFirstResponder();
                                                        });
}

// The observer's lambda uses this, so it must not outlive the cell.
BankCardTableViewCell::~BankCardTableViewCell()
{
    pf::NotificationCenter::defaultCenter().removeObserver(this);
}

qreal BankCardTableViewCell::height()
{
    // A line height of 20.3, for example, gives 21 + 2 * 12 = 45.
    return std::ceil(pf::Font::lineHeight(pf::Font::system(bankCardLabelFontSize))) + 2 * kMargin;
}

AttributedText BankCardTableViewCell::attributedPlaceholderWithText(const QString &text)
{
    return AttributedText(text.isNull() ? QStringLiteral("") : text,
                          {{AttributedText::FontAttribute, pf::Font::system(bankCardFieldFontSize)},
                           {AttributedText::ForegroundColorAttribute, skinColor(SkinPalette::c)}});
}

void BankCardTableViewCell::showPlaceholder(const QString &text)
{
    const AttributedText placeholder = attributedPlaceholderWithText(text);
    // The field takes a plain string and a colour, so these two are unpacked from the attributed
    // text; its font attribute is not passed on.
    m_textField->setPlaceholder(placeholder.string());
    m_textField->setPlaceholderColor(placeholder.attributeAt(AttributedText::ForegroundColorAttribute, 0).value<QColor>());
}

void BankCardTableViewCell::setItem(const std::shared_ptr<BankCardTableViewCellItem> &item)
{
    // Items are compared by pointer: editing the current item in place and setting it again has no
    // effect. A null item is stored but leaves the controls as they are.
    if (item == m_item)
        return;
    m_item = item;
    if (!item)
        return;
    m_textLabel->setText(item->text);
    // An item without a value clears the field, so text from the row's earlier item does not stay
    // behind.
    const AttributedText detail = item->attributedDetailText.value_or(AttributedText());
    m_textField->setText(detail.string());
    const QColor color = detail.attributeAt(AttributedText::ForegroundColorAttribute, 0).value<QColor>();
    // A value that carries no colour yields an invalid QColor; falling back to the skin colour
    // also undoes the colour of an earlier item.
    m_textField->setTextColor(color.isValid() ? color : skinColor(SkinPalette::b));
    m_textField->setKeyboardType(item->keyboardType);
    // An empty string that is not null still replaces the placeholder.
    if (!item->placeholder.isNull())
        showPlaceholder(item->placeholder);
    setItemAccessoryType(item->accessoryType);
    setNeedsLayout();
}

void BankCardTableViewCell::setItemAccessoryType(qint64 type)
{
    // Only these two codes are cast to the platform's enum; a code that matches neither gives no
    // accessory.
    const bool platformKind = type == qint64(AccessoryType::DisclosureIndicator) || type == qint64(AccessoryType::Checkmark);
    setAccessoryType(platformKind ? AccessoryType(type) : AccessoryType::None);
}

void BankCardTableViewCell::layoutSubviews()
{
    JurvanSeparatorTableViewCell::layoutSubviews();
    const QRectF box = contentView()->bounds().adjusted(kMargin, kMargin, -kMargin, -kMargin);
    const qreal labelWidth = std::min(PointRounding::up(m_textLabel->sizeThatFits(QSizeF()).width()), kLabelColumnWidth);
    // The label may be narrower than its column, but the field starts after the full 98 points, so
    // fields line up from row to row. In a 320-point content view the field starts at 12 + 98 =
    // 110 and is 296 - 98 = 198 wide.
    m_textLabel->setFrame(QRectF(box.x(), box.y(), labelWidth, box.height()));
    m_textField->setFrame(QRectF(box.x() + kLabelColumnWidth, box.y(), box.width() - kLabelColumnWidth, box.height()));
}

bool BankCardTableViewCell::textFieldShouldBeginEditing(pf::TextField *)
{
    BankCardTableViewCellDelegate *form = m_delegate.get();
    return form && form->cellShouldBeginEditing(this);
}

void BankCardTableViewCell::textFieldDidEndEditing(pf::TextField *)
{
    if (BankCardTableViewCellDelegate *form = m_delegate.get())
        form->cellDidEndEditing(this);
}
