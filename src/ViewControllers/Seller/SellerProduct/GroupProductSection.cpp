/*
 * Builds the rows of a group-buy form and moves their values to and from a GroupProductForm or a
 * product. The constructor creates the rows in display order and each one is appended to
 * m_subviews, so the order of the calls there is the order of the list. Prices and the delivery
 * time have two forms, a formatted one while shown and a bare one while edited; beginEditing and
 * endEditing switch between them. The delivery cells exist only for a shop that delivers to the
 * home, and code that touches them depends on that flag or on the pointer.
 */
#include "ViewControllers/Seller/SellerProduct/GroupProductSection.h"

#include "Core/Model/GroupProduct.h"
#include "Core/Model/RecordReader.h"
#include "Core/Model/SkinPalette.h"
#include "Core/Model/Support/JVSDUtilities.h"
#include "Core/Skins/JurvanSDSkinManager.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/Screen.h"
#include "UICommon/Flow/UIViewFlowView.h"
#include "UICommon/Input/FieldEditCell.h"
#include "UICommon/Input/JVSDTextView.h"
#include "UICommon/Sheets/StartEndDatePickerView.h"

#include <cmath>

namespace {

// Only the first row draws a top line as well; the others draw just their bottom one, so
// neighbouring rows don't double the line between them.
constexpr int kBottomLine = FieldEditCell::BottomSeperator;
constexpr int kBothLines = FieldEditCell::TopSeperator | FieldEditCell::BottomSeperator;
constexpr qreal kGroupSectionHairline = 0.5;
const QString kDayFormat = QStringLiteral("yyyy-MM-dd");
const QString kPricePlaceholder = QStringLiteral("最高9,999,999");

qreal screenWidth()
{
    return pf::Screen::main().applicationFrame().width();
}

// Zero or less becomes an empty text, so an unset limit brings back the empty field that its
// placeholder describes as no limit, instead of a "0".
QString groupCountText(qint32 count)
{
    return count > 0 ? QString::number(count) : QString();
}

} // namespace

GroupProductSection::GroupProductSection(bool deliversToHome, const QString &homeArea,
                                         FieldEditCellDelegate *cellDelegate,
                                         StartEndPickerViewDelegate *pickerDelegate, QObject *parent)
    : QObject(parent), m_deliversToHome(deliversToHome), m_cellDelegate(cellDelegate), m_pickerDelegate(pickerDelegate)
{
    using Keys = pf::KeyboardType;
    // The first row carries the section's gap of 10 above it; the rows below are stacked with a
    // gap of 0.
    m_priceCell = addCell(QStringLiteral("原价"), kPricePlaceholder, kBothLines, int(Keys::DecimalPad), kSectionGap);
    m_groupPriceCell = addCell(QStringLiteral("团购价格"), kPricePlaceholder, kBottomLine, int(Keys::DecimalPad), 0);
    m_groupAmountCell = addCell(QStringLiteral("成团量"), QStringLiteral("购买量大于该数可成团\n不填则单人购买也成团"),
                                kBottomLine, int(Keys::NumberPad), 0);
    m_groupLimitCell = addCell(QStringLiteral("限购量"), QStringLiteral("请输入单人最多购买量，不填为不限购"),
                               kBottomLine, int(Keys::NumberPad), 0);
    m_groupMaxAmountCell = addCell(QStringLiteral("团购商品总量"),
                                   QStringLiteral("请输入准备团购的商品数量\n不填为不限制"), kBottomLine,
                                   int(Keys::NumberPad), 0);
    addPicker();
    // Without home delivery both delivery pointers stay null, which is why form() and
    // loadProduct() test the same flag before using them.
    if (m_deliversToHome) {
        m_deliveryTimeCell = addCell(QStringLiteral("预计配送时间"), QStringLiteral("选择范围从1到30天内"), kBottomLine,
                                     int(Keys::NumberPad), 0);
        m_deliveryAreaCell = addCell(QStringLiteral("配送范围"), QStringLiteral("例如仅配送天通苑和回龙观地区"),
                                     kBottomLine, int(Keys::Default), 0);
        // The shop's area is only a starting value: loadProduct() later replaces it with the
        // product's own area, even when that one is empty.
        if (!homeArea.isEmpty())
            m_deliveryAreaCell->textView()->setText(homeArea);
    }
    addHairline();
    addNote();
}

// The plain frame holds the size at the origin, while the gap goes into the offset frame as its y.
// Appending here is what puts the view into the list that subviewsOfGroup() returns.
void GroupProductSection::place(pf::View *view, qreal gap, qreal height)
{
    view->setFrame(QRectF(0, 0, screenWidth(), height));
    UIViewFlowView::setOffsetFrame(view, QRectF(0, gap, screenWidth(), height));
    m_subviews.append(view);
}

// The cell is measured at full screen width after it has its title and placeholder, and the height
// it asks for becomes the row's height.
FieldEditCell *GroupProductSection::addCell(const QString &title, const QString &placeholder, int seperatorStyle,
                                            int keyboard, qreal gap)
{
    auto *cell = new FieldEditCell(title, placeholder, seperatorStyle);
    cell->setDelegate(m_cellDelegate);
    cell->setKeyboardType(pf::KeyboardType(keyboard));
    place(cell, gap, cell->sizeThatFits(QSizeF(screenWidth(), 0)).height());
    return cell;
}

void GroupProductSection::addPicker()
{
    m_pickerView = new StartEndDatePickerView(QRectF(0, 0, screenWidth(), 0));
    m_pickerView->setStartTitle(QStringLiteral("开始日期"));
    m_pickerView->setEndTitle(QStringLiteral("结束日期"));
    m_pickerView->setDelegate(m_pickerDelegate);
    place(m_pickerView, 0, m_pickerView->sizeThatFits(QSizeF(screenWidth(), 0)).height());
}

void GroupProductSection::addHairline()
{
    auto *line = new pf::View;
    line->setBackgroundColor(JurvanSDSkinManager::sharedInstance().getSkinColor(SkinPalette::k));
    place(line, 0, kGroupSectionHairline);
}

// Doesn't go through place(), because the note is narrower than the screen and inset from the
// left; it therefore appends itself to m_subviews.
void GroupProductSection::addNote()
{
    auto *note = new pf::Label;
    note->setBackgroundColor(Qt::transparent);
    note->setFont(pf::Font::system(12));
    note->setTextColor(QColor(0x80, 0x80, 0x80));
    note->setNumberOfLines(0);
    note->setLineBreakMode(pf::LineBreakMode::WordWrap);
    note->setText(NoteText);
    const QSizeF fitted = note->sizeThatFits(QSizeF(kNoteWidth, 0));
    // Rounded up so that a fractional fit doesn't cut off the text: a fitted height of 43.2
    // becomes 44, plus the extra 20 makes 64.
    const QSizeF size(std::ceil(fitted.width()), std::ceil(fitted.height()) + kNoteExtraHeight);
    note->setFrame(QRectF(QPointF(kNoteLeft, 0), size));
    UIViewFlowView::setOffsetFrame(note, QRectF(QPointF(kNoteLeft, kSectionGap), size));
    m_subviews.append(note);
}

// Reads the fields as they stand, without checking them; GroupProductFormRules::refusal() judges
// the result. For a shop without home delivery the two delivery texts stay empty.
GroupProductForm GroupProductSection::form() const
{
    GroupProductForm form;
    form.price = m_priceCell->textView()->text();
    form.groupPrice = m_groupPriceCell->textView()->text();
    form.groupAmount = m_groupAmountCell->textView()->text();
    form.groupLimit = m_groupLimitCell->textView()->text();
    form.groupMaxAmount = m_groupMaxAmountCell->textView()->text();
    form.startDate = m_pickerView->startValue();
    form.endDate = m_pickerView->endValue();
    form.deliversToHome = m_deliversToHome;
    if (m_deliversToHome) {
        // The visible text may be "5天内", so the bare number is taken from the real text, which
        // showDeliveryDays() and endEditing() keep up to date.
        form.deliveryTime = m_deliveryTimeCell->realText();
        form.deliveryArea = m_deliveryAreaCell->textView()->text();
    }
    return form;
}

// A group buy's own price is its "price"; the price it is compared with travels as "regularPrice".
void GroupProductSection::loadProduct(const JurvanProduct &product)
{
    // Null when the product is not a group buy. Then only the original price and the delivery rows
    // are filled, and the group rows and dates keep what they had.
    const auto *group = dynamic_cast<const GroupProduct *>(&product);
    // A product without a regular price shows its ordinary price as the original one: regularPrice
    // 0 and price 12.50 fill the row with 12.50.
    const Money regular = product.regularPrice.isZero() ? product.price : product.regularPrice;
    m_priceCell->textView()->setText(JVSDUtilities::currencyStringWithPrice(regular.toDouble()));
    if (group) {
        m_groupPriceCell->textView()->setText(JVSDUtilities::currencyStringWithPrice(group->groupPrice.toDouble()));
        m_groupAmountCell->textView()->setText(groupCountText(group->groupAmount));
        m_groupLimitCell->textView()->setText(groupCountText(group->groupLimit));
        m_groupMaxAmountCell->textView()->setText(groupCountText(group->groupMaxAmount));
        m_pickerView->setStartValue(JVSDUtilities::stringFromDate(group->groupStartDate, kDayFormat));
        m_pickerView->setEndValue(JVSDUtilities::stringFromDate(group->groupEndDate, kDayFormat));
    }
    if (m_deliversToHome) {
        // Zero or less counts as no delivery time and leaves the row untouched, so its placeholder
        // can stay visible.
        if (product.deliveryTime > 0)
            showDeliveryDays(product.deliveryTime);
        m_deliveryAreaCell->textView()->setText(product.deliveryArea);
    }
}

// Adds 86400 and 172800 seconds, one and two days of 24 hours, so the end falls a day after the
// start, in keeping with the rule that a sale ends after it starts.
void GroupProductSection::setDefaultDates(const QDateTime &now)
{
    m_pickerView->setStartValue(JVSDUtilities::stringFromDate(now.addSecs(86400), kDayFormat));
    m_pickerView->setEndValue(JVSDUtilities::stringFromDate(now.addSecs(172800), kDayFormat));
}

bool GroupProductSection::isPriceField(const JVSDTextView *textView) const
{
    return textView && (textView == m_priceCell->textView() || textView == m_groupPriceCell->textView());
}

// The cell pointer is tested first because it is null for a shop without home delivery.
bool GroupProductSection::isDeliveryTimeField(const JVSDTextView *textView) const
{
    return textView && m_deliveryTimeCell && textView == m_deliveryTimeCell->textView();
}

// Fields other than the two prices and the delivery time keep their text. The delivery field goes
// from "5天内" back to "5", so the seller edits only the number.
void GroupProductSection::beginEditing(JVSDTextView *textView)
{
    if (isPriceField(textView))
        textView->setText(GroupProductFormRules::editedPriceText(textView->text()));
    else if (isDeliveryTimeField(textView))
        textView->setText(m_deliveryTimeCell->realText());
}

bool GroupProductSection::endEditing(JVSDTextView *textView)
{
    // An empty price is not refused here: it fails this test, stays empty and the method answers
    // true.
    if (isPriceField(textView) && textView->hasText()) {
        const auto shown = GroupProductFormRules::shownPriceText(textView->text());
        if (!shown)
            return false;
        textView->setText(*shown);
    } else if (isDeliveryTimeField(textView)) {
        // Clearing the field must clear the real text too, or form() would go on reporting the
        // earlier number of days.
        if (textView->hasText())
            showDeliveryDays(RecordReader::intValue(textView->text()));
        else
            m_deliveryTimeCell->setRealText(QString());
    }
    return true;
}

// Sets both texts together so they can't drift apart: 5 gives "5天内" on screen and "5" as the real
// text that form() reads. Needs the delivery cell to exist.
void GroupProductSection::showDeliveryDays(qint32 days)
{
    m_deliveryTimeCell->textView()->setText(GroupProductFormRules::deliveryTimeText(days));
    m_deliveryTimeCell->setRealText(QString::number(days));
}
