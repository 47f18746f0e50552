/*
 * Adds price, stock and flash sale rows to the base product editor and turns them into a draft.
 * loadView builds the rows, loadProduct fills them, and form() takes the snapshot of their texts
 * that both the draft and the validation work from. The switch decides whether the sale rows are
 * in the flow and whether their values reach the draft. Since the rows exist only after loadView,
 * loading a product or reading the form before it would dereference null cells.
 */
#include "ViewControllers/Seller/SellerProduct/ProductEditViewController.h"

#include "Core/Config/WelmAppInfoManager.h"
#include "Core/Model/FlashSaleProduct.h"
#include "Core/Model/JurvanProductDraft.h"
#include "Core/Model/SkinPalette.h"
#include "Core/Model/Support/JVSDUtilities.h"
#include "Core/Skins/JurvanSDSkinManager.h"
#include "Platform/UI/NavigationController.h"
#include "Platform/UI/Screen.h"
#include "UICommon/Flow/UIViewFlowView.h"
#include "UIUtils/BlockAlert.h"
#include "UIUtils/JVSDUtilitiesAlerts.h"
#include "ViewControllers/BaseViewController/ScreenByName.h"
#include "ViewControllers/BaseViewController/ScreenRegistration.h"
#include "ViewControllers/Seller/SellerProduct/ProductEditRules.h"

JV_REGISTER_VIEW_CONTROLLER(ProductEditViewController)

namespace {

constexpr qreal kHairline = 0.5;

qreal applicationWidth()
{
    return pf::Screen::main().applicationFrame().width();
}

// The view takes its fitting height at the application's width, the gap above it.
void placeInFlow(pf::View *view, qreal gap)
{
    // The frame itself starts at the origin; the gap travels in the y of the offset frame, which
    // the flow view keeps separately.
    const QSizeF size(applicationWidth(), view->sizeThatFits(QSizeF(applicationWidth(), 0)).height());
    view->setFrame(QRectF(QPointF(0, 0), size));
    UIViewFlowView::setOffsetFrame(view, QRectF(QPointF(0, gap), size));
}

QString countText(qint32 count)
{
    return QString::number(count);
}

} // namespace

ProductEditViewController::ProductEditViewController(QObject *parent) : ProductEditBaseViewController(parent)
{
    setTitle(NewTitle);
}

// The base view comes first because the rows go into its flow. Price and stock are inserted before
// the preview button and the switch after them at the same place, so the order of these calls is
// the order on screen. The sale rows are built here too, but stay out of the flow until
// showFlashSale.
void ProductEditViewController::loadView()
{
    ProductEditBaseViewController::loadView();
    loadPriceStockSection();
    loadGroupSwitcher();
    loadGroupBuySelection();
    reloadFlowView();
    // A tap on the form closes the picker; the tap is disabled while a pick is under way.
    tap()->addAction([this](pf::GestureRecognizer *) { hidePicker(); });
}

// Builds a row with this controller as its delegate, so that its editing events can reach the
// handlers below. The row is sized but not yet in the flow; the caller inserts it.
FieldEditCell *ProductEditViewController::fieldCell(const QString &title, const QString &placeholder,
                                                    int seperatorStyle, pf::KeyboardType keyboard, qreal gap)
{
    auto *cell = new FieldEditCell(title, placeholder, seperatorStyle);
    cell->setKeyboardType(keyboard);
    cell->setDelegate(this);
    placeInFlow(cell, gap);
    return cell;
}

void ProductEditViewController::loadPriceStockSection()
{
    using Seperator = FieldEditCell::SeperatorStyleFlag;
    // The gap and the top separator open a new block; the stock row follows with no gap and only a
    // bottom separator, so the two read as one group.
    m_priceCell = fieldCell(QStringLiteral("原价"), QStringLiteral("最高9,999,999"),
                            Seperator::TopSeperator | Seperator::BottomSeperator, pf::KeyboardType::DecimalPad,
                            kSectionGap);
    m_stockCell = fieldCell(QStringLiteral("库存"), QStringLiteral("最高9,999"), Seperator::BottomSeperator,
                            pf::KeyboardType::NumberPad, 0);
    insertViewsBeforePreviewButton({m_priceCell, m_stockCell});
}

void ProductEditViewController::loadGroupSwitcher()
{
    using Seperator = FieldEditCell::SeperatorStyleFlag;
    m_couponSwitchView = new SwitchCell(QStringLiteral("开启限时抢购"), Seperator::TopSeperator | Seperator::BottomSeperator);
    const QSizeF size(applicationWidth(), kSwitchRowHeight);
    m_couponSwitchView->setFrame(QRectF(QPointF(0, 0), size));
    UIViewFlowView::setOffsetFrame(m_couponSwitchView, QRectF(QPointF(0, kSectionGap), size));
    // The block holds a guarded pointer, which turns null when the controller is destroyed, so a
    // late switch event does nothing.
    QPointer<ProductEditViewController> self(this);
    m_couponSwitchView->setBlock([self](SwitchCell *) {
        if (self)
            self->groupSwitcherChanged();
    });
    // Without an online-payment channel there can be no flash sale.
    if (!offersOnlinePayment())
        groupSwitcher()->setEnabled(false);
    insertViewsBeforePreviewButton({m_couponSwitchView});
}

// Builds the sale rows once and keeps them in m_subviewsOfGroup in display order. They are
// inserted and removed as one list, so a new sale row has to be added to that list to follow the
// switch.
void ProductEditViewController::loadGroupBuySelection()
{
    using Seperator = FieldEditCell::SeperatorStyleFlag;
    m_groupPriceCell = fieldCell(QStringLiteral("抢购价格"), QStringLiteral("最高9,999,999"), Seperator::BottomSeperator,
                                 pf::KeyboardType::DecimalPad, 0);
    m_groupLimitCell = fieldCell(QStringLiteral("限购数量"), QStringLiteral("请输入单人最多购买量，不填为不限购"),
                                 Seperator::BottomSeperator, pf::KeyboardType::NumberPad, 0);
    m_groupMaxAmountCell = fieldCell(QStringLiteral("抢购商品总量"),
                                     QStringLiteral("请输入准备折扣的商品数量\n如果不填则上限等于库存量"),
                                     Seperator::BottomSeperator, pf::KeyboardType::NumberPad, 0);
    // The view's bounds are just a starting frame; placeInFlow below replaces it with the fitting
    // height.
    m_pickerView = new StartEndDateHourPickerView(view()->bounds());
    m_pickerView->setStartTitle(QStringLiteral("开始日期"));
    m_pickerView->setEndTitle(QStringLiteral("结束日期"));
    m_pickerView->setDelegate(this);
    placeInFlow(m_pickerView, 0);
    auto *line = new pf::View;
    line->setBackgroundColor(JurvanSDSkinManager::sharedInstance().getSkinColor(SkinPalette::k));
    line->setFrame(QRectF(0, 0, applicationWidth(), kHairline));
    UIViewFlowView::setOffsetFrame(line, line->frame());
    m_subviewsOfGroup = {m_groupPriceCell, m_groupLimitCell, m_groupMaxAmountCell, m_pickerView, line};
    for (pf::View *view : std::as_const(m_subviewsOfGroup))
        view->setHidden(true);
}

bool ProductEditViewController::offersOnlinePayment()
{
    // One channel is enough: Alipay without WeChat Pay, or the reverse, still allows a flash sale.
    const WelmAppInfoManager &app = WelmAppInfoManager::defaultManager();
    return app.supportAlipay() || app.supportWXPay();
}

bool ProductEditViewController::isFlashSaleShown() const
{
    // The sale rows enter and leave the flow together, so the first one stands for them all. The
    // list is empty until loadView has built it.
    return !m_subviewsOfGroup.isEmpty() && subviewsInFlowView().contains(m_subviewsOfGroup.first());
}

// The switch

void ProductEditViewController::groupSwitcherChanged()
{
    // Switching on has to pass two checks, the app's payment channels and then the shop's own
    // setting, and a missing shop counts as payment off. A refused switch is set back to off
    // without calling showFlashSale. Switching off skips both checks and removes the rows.
    // loadProduct comes through here as well, so a loaded sale meets the same checks.
    pf::Switch *switcher = groupSwitcher();
    if (switcher->isOn() && !offersOnlinePayment()) {
        switcher->setOn(false);
    } else if (switcher->isOn() && !(shop() && shop()->onlinePaymentEnabled)) {
        // The seller switches on again once online payment is on.
        switcher->setOn(false);
        askForOnlinePayment();
    } else {
        showFlashSale(switcher->isOn());
    }
}

void ProductEditViewController::showFlashSale(bool shown)
{
    // Removed rows remain reachable through their members, so form() can still read their texts
    // while they are out of the flow.
    if (shown)
        insertViewsAfter(m_couponSwitchView, m_subviewsOfGroup);
    else
        removeViews(m_subviewsOfGroup);
    reloadFlowView();
}

void ProductEditViewController::askForOnlinePayment()
{
    // The answer may come after the controller is gone, so the action checks the guarded pointer
    // first. The "no" button has an empty action and leaves the switch off.
    QPointer<ProductEditViewController> self(this);
    BlockAlert::show(OnlinePaymentTitle, OnlinePaymentQuestion, {QStringLiteral("否"), {}},
                     {{QStringLiteral("是"), [self] {
                           if (self)
                               self->pushPaymentSetting();
                       }}});
}

void ProductEditViewController::pushPaymentSetting()
{
    // The screen is made by class name and may be null. If it is, or if there is no navigation
    // stack, nothing is pushed and the unique_ptr destroys whatever was made.
    std::unique_ptr<pf::ViewController> settings = ScreenByName::make(PaymentSettingClassName);
    pf::NavigationController *stack = navigationController();
    if (!settings || !stack)
        return;
    // The shop is handed over by property name because the screen is known here only as a
    // pf::ViewController. This must precede the push, since release() empties the pointer.
    ScreenByName::set(settings.get(), "shop", QVariant::fromValue(pf::CodingPtr(shop())));
    stack->pushViewController(settings.release(), true);
}

// Loading and the draft

void ProductEditViewController::loadProduct(const JurvanProduct &product)
{
    // Needs the rows from loadView. The base fills its own fields first.
    ProductEditBaseViewController::loadProduct(product);
    m_priceCell->textView()->setText(ProductEditRules::currencyTextOfPrice(product.price));
    m_stockCell->textView()->setText(countText(product.stock));
    // The cast gives null for a plain product, and an ended sale (status 3) skips the block as
    // well, so in both cases the switch and the sale fields are left untouched.
    const auto *sale = dynamic_cast<const FlashSaleProduct *>(&product);
    if (sale && sale->groupStatus != kSaleEnded) {
        groupSwitcher()->setOn(true);
        // The handler is called directly so that the sale rows are brought into the flow for the
        // loaded sale.
        groupSwitcherChanged();
        // A limit of 0 leaves the field empty, which means no limit. Writing "0" instead would
        // make firstAlert answer with LimitZeroAlert on saving. The total below follows the same
        // rule.
        if (sale->groupLimit > 0)
            m_groupLimitCell->textView()->setText(countText(sale->groupLimit));
        m_groupPriceCell->textView()->setText(ProductEditRules::currencyTextOfPrice(sale->groupPrice));
        if (sale->groupMaxAmount != 0)
            m_groupMaxAmountCell->textView()->setText(countText(sale->groupMaxAmount));
        // The same pattern is used by firstAlert to parse the texts back, so a different one here
        // would make a loaded period fail its check.
        const QString pattern = RetailProductEditRules::SaleDatePattern;
        m_pickerView->setStartValue(JVSDUtilities::stringFromDate(sale->groupStartTime, pattern));
        m_pickerView->setEndValue(JVSDUtilities::stringFromDate(sale->groupEndTime, pattern));
        // A running sale cannot be called off here.
        if (sale->groupStatus == kSaleRunning)
            groupSwitcher()->setEnabled(false);
    }
    reloadFlowView();
}

RetailProductForm ProductEditViewController::form() const
{
    // Texts are copied as they stand: a price may read "￥12.50" after formatting or "12.50" while
    // edited, and priceOfText accepts both.
    RetailProductForm form;
    form.priceText = m_priceCell->textView()->text();
    form.stockText = m_stockCell->textView()->text();
    form.flashSale = groupSwitcher()->isOn();
    form.groupPriceText = m_groupPriceCell->textView()->text();
    form.limitText = m_groupLimitCell->textView()->text();
    form.totalText = m_groupMaxAmountCell->textView()->text();
    form.startText = m_pickerView->startValue();
    form.endText = m_pickerView->endValue();
    return form;
}

std::shared_ptr<JurvanProductDraft> ProductEditViewController::constructProductDraft() const
{
    // The base supplies the common part of the draft; price, stock and sale are added from a
    // single snapshot of the fields.
    auto draft = ProductEditBaseViewController::constructProductDraft();
    const RetailProductForm fields = form();
    draft->type = fields.flashSale ? JurvanProductDraft::FlashSaleType : JurvanProductDraft::RetailType;
    draft->price = ProductEditRules::priceOfText(fields.priceText);
    draft->reserve = RetailProductEditRules::countOfText(fields.stockText);
    // A retail draft returns before the sale fields are set, so texts left in hidden sale rows are
    // not sent.
    if (!fields.flashSale)
        return draft;
    // An empty limit or total becomes 0 in the draft. The dates are passed on as the picker's
    // texts, unparsed.
    draft->groupLimit = RetailProductEditRules::countOfText(fields.limitText);
    draft->groupPrice = ProductEditRules::priceOfText(fields.groupPriceText);
    draft->groupMaxAmount = RetailProductEditRules::countOfText(fields.totalText);
    draft->groupStartDate = fields.startText;
    draft->groupEndDate = fields.endText;
    return draft;
}

bool ProductEditViewController::validateProductDraft(const JurvanProductDraft &draft)
{
    // The base checks run first, so at most one alert of the two sets appears.
    if (!ProductEditBaseViewController::validateProductDraft(draft))
        return false;
    // This check reads the fields and not the draft, because an empty limit and a typed "0" are
    // both 0 in the draft, while the first is allowed and the second is not. The draft should
    // therefore come from the fields as they stand now.
    if (const auto alert = RetailProductEditRules::firstAlert(form())) {
        JVSDUtilitiesAlerts::alertErrorMessage(*alert);
        return false;
    }
    return true;
}

// Fields

bool ProductEditViewController::isPriceBox(JVSDTextView *textView) const
{
    // A null text view is no price box, so both editing handlers can ask before using it.
    return textView && (textView == m_priceCell->textView() || textView == m_groupPriceCell->textView());
}

void ProductEditViewController::jurvantextViewDidBeginEditing(JVSDTextView *textView)
{
    // The bare number is edited, not the currency text.
    if (isPriceBox(textView) && !textView->text().isEmpty())
        textView->setText(ProductEditRules::editingTextOfPrice(textView->text()));
    ProductEditBaseViewController::jurvantextViewDidBeginEditing(textView);
}

void ProductEditViewController::jurvantextViewDidEndEditing(JVSDTextView *textView)
{
    // A price in range is rewritten as currency text. One out of range, such as 10000000, stays as
    // typed and raises an alert, and firstAlert refuses it again on saving. Text that is no price
    // counts as 0, which is in range here, so it is formatted as zero and refused only on saving.
    // Empty fields raise no alert, since the seller may still fill them.
    const QString text = textView ? textView->text() : QString();
    if (isPriceBox(textView) && !text.isEmpty()) {
        const Money price = ProductEditRules::priceOfText(text);
        if (ProductEditRules::isPriceInRange(price))
            textView->setText(ProductEditRules::currencyTextOfPrice(price));
        else
            JVSDUtilitiesAlerts::alertErrorMessage(ProductEditRules::PriceFieldAlert);
    } else if (textView && textView == m_stockCell->textView() && !RetailProductEditRules::isStockFieldValid(text)) {
        JVSDUtilitiesAlerts::alertErrorMessage(RetailProductEditRules::StockFieldAlert);
    }
    ProductEditBaseViewController::jurvantextViewDidEndEditing(textView);
}

// The sale's start and end

bool ProductEditViewController::pickerViewShouldBeginPick(StartEndPickerView *)
{
    // With no field being edited the pick starts at once; otherwise this tap only closes the
    // keyboard.
    if (!editingTextView())
        return true;
    // The seller taps again once the keyboard is gone.
    editingTextView()->resignFirstResponder();
    return false;
}

void ProductEditViewController::pickerViewWillStartPick(StartEndPickerView *picker)
{
    endEditing();
    // The form's tap would call hidePicker during the pick, so it is off until
    // pickerViewWillEndPick turns it on again. The two calls have to stay paired.
    tap()->setEnabled(false);
    // The picker's frame is in its superview's coordinates, while the scroll works in the flow
    // view's, so it is converted first. Without a superview the frame is used unchanged.
    const QRectF frame = picker->superview() ? picker->superview()->convertRectTo(picker->frame(), flowView())
                                             : picker->frame();
    flowView()->scrollRectToVisible(frame, true);
}

void ProductEditViewController::pickerViewWillEndPick(StartEndPickerView *)
{
    tap()->setEnabled(true);
}

void ProductEditViewController::pickerViewSizeChangedTo(StartEndPickerView *picker, const QSizeF &size)
{
    viewFrameChanged(picker, size);
}

void ProductEditViewController::hidePicker()
{
    if (m_pickerView)
        m_pickerView->hidePicker();
}
