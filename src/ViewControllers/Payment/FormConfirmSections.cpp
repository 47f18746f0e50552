/*
 * Turns a State into the table sections of the order confirmation. build() runs the add methods in
 * display order, and each appends one section to Built. The contact, payment and delivery steps
 * also leave their rows in Built, so that a caller can recognise a row by pointer instead of by
 * position. Rows name their cell class by string and carry their own height, so the order inside
 * an add method matters: texts first, then the measuring.
 */
#include "ViewControllers/Payment/FormConfirmSections.h"

#include "Core/Model/JurvanFormContact.h"
#include "Core/Model/JurvanProduct.h"
#include "Core/Model/JurvanShop.h"
#include "Core/Model/SkinPalette.h"
#include "Core/Model/Support/JVSDUtilities.h"
#include "Core/Skins/SkinColor.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/Label.h"
#include "UICategories/JurvanSeparator.h"
#include "ViewControllers/Payment/DiscountCodeVerifyCell.h"
#include "ViewControllers/Payment/EdgeColorableHeaderFooterView.h"
#include "ViewControllers/Payment/FormConfirmLeftVerifyTableViewCell.h"
#include "ViewControllers/Payment/FormConfirmListTableViewCell.h"
#include "ViewControllers/Payment/FormConfirmTextViewTableViewCell.h"
#include "ViewControllers/Payment/OrderConfirmTotals.h"
#include "ViewControllers/Payment/PaymentCheckedTableViewCell.h"

namespace {

const QColor kConfirmOrange(249, 135, 0);

// The checked rows pass a height of 0 here and get the real one from measureCheckedRow() once
// their texts are set.
std::shared_ptr<JurvanRow> confirmRow(const QString &cellClass, const QString &text, double height)
{
    auto row = std::make_shared<JurvanRow>();
    row->setCellClass(cellClass);
    row->text = text;
    row->height = height;
    return row;
}

// An invalid edge colour keeps the header's own.
std::shared_ptr<JurvanSection> sectionWithHeaderText(const QString &text, qreal width, const QColor &edge = {})
{
    auto section = std::make_shared<JurvanSection>();
    auto *header = new EdgeColorableHeaderFooterView;
    header->textLabel()->setText(text);
    if (edge.isValid())
        header->colorIndicator()->setBackgroundColor(edge);
    // Measured after the text is set, as the height comes from the header's content at this width.
    section->headerHeight = header->sizeThatFits(QSizeF(width, 0)).height();
    section->setHeaderView(header);
    return section;
}

std::shared_ptr<JurvanSection> plainSection(double footerHeight)
{
    auto section = std::make_shared<JurvanSection>();
    section->headerHeight = FormConfirmSections::kHeaderHeightNone;
    section->footerHeight = footerHeight;
    return section;
}

void addSeparatorFooter(JurvanSection &section, bool topShown, bool bottomShown)
{
    auto *footer = new SeparatorHeaderFooterView;
    footer->topSeparator()->setHidden(!topShown);
    footer->bottomSeparator()->setHidden(!bottomShown);
    // Replaces the footer height set earlier, such as the 0 that addDiscountCode() passes to
    // plainSection().
    section.footerHeight = FormConfirmSections::kFooterGap;
    section.setFooterView(footer);
}

void measureCheckedRow(JurvanRow &row, qreal width)
{
    // heightForRow() gets the row as it stands, so title and detail have to be filled in first; a
    // note added later would not count in the height.
    row.height = PaymentCheckedTableViewCell::heightForRow(row, width);
}

QVariantMap runOf(qreal size, const QColor &color)
{
    return {{AttributedText::FontAttribute, pf::Font::system(size)}, {AttributedText::ForegroundColorAttribute, color}};
}

std::shared_ptr<JurvanRow> totalRow(const QString &title, Money amount)
{
    auto row = confirmRow(QStringLiteral("FormConfirmListTableViewCell"), title, FormConfirmListTableViewCell::height());
    row->attributedDetailText =
        AttributedText(JVSDUtilities::currencyStringWithPrice(amount.toDouble()), runOf(12, kConfirmOrange));
    return row;
}

} // namespace

FormConfirmSections::Built FormConfirmSections::build(const State &state)
{
    Built built;
    // addDelivery() dereferences the form for the pick-up address, so this check has to stay in
    // front of it. Without a form the table still gets its totals, and products and code as the
    // state allows.
    if (state.form) {
        addContact(state, built);
        addPayment(state, built);
        addDelivery(state, built);
    }
    if (!state.products.isEmpty())
        addProducts(state, built);
    if (state.shareDiscountSupported)
        addDiscountCode(state, built);
    addTotals(state, built);
    return built;
}

void FormConfirmSections::addContact(const State &state, Built &built)
{
    auto section = plainSection(kFooterGap);
    // Only an empty phone selects the cell with the button on the left; a known number gets the
    // plain verify cell. Height and status text are set the same way for both.
    const bool known = !state.phone.isEmpty();
    built.phoneRow = confirmRow(known ? QStringLiteral("FormConfirmVerifyTableViewCell")
                                     : QStringLiteral("FormConfirmLeftVerifyTableViewCell"),
                                state.phone, FormConfirmVerifyTableViewCell::height());
    built.phoneRow->detailText = state.phoneStatus;
    built.addrRow = confirmRow(QStringLiteral("FormConfirmTextViewTableViewCell"), state.addr,
                               FormConfirmTextViewTableViewCell::height());
    built.addrRow->detailText = AddressPlaceholder;
    built.memoRow = confirmRow(QStringLiteral("FormConfirmTextViewTableViewCell"), state.memo,
                               FormConfirmTextViewTableViewCell::height());
    built.memoRow->detailText = MemoPlaceholder;
    section->rows = {built.phoneRow, built.addrRow, built.memoRow};
    built.sections.append(section);
}

void FormConfirmSections::addPayment(const State &state, Built &built)
{
    auto section = sectionWithHeaderText(PaymentHeader, state.tableWidth);
    addSeparatorFooter(*section, true, false);
    // cashRow stays unset when cash is off, so users of Built test it first; onlineRow is added
    // either way, and greying changes just its colour.
    if (state.isCashEnabled) {
        built.cashRow = confirmRow(QStringLiteral("PaymentCheckedTableViewCell"), CashTitle, 0);
        measureCheckedRow(*built.cashRow, state.tableWidth);
        section->rows.append(built.cashRow);
    }
    built.onlineRow = confirmRow(QStringLiteral("PaymentCheckedTableViewCell"), OnlineTitle + state.onlineOffer.suffix, 0);
    built.onlineRow->detailText = OnlineDetail;
    if (state.onlineOffer.greyed)
        built.onlineRow->textColor = skinColor(SkinPalette::b);
    measureCheckedRow(*built.onlineRow, state.tableWidth);
    section->rows.append(built.onlineRow);
    built.paymentSection = section;
    built.sections.append(section);
}

QString FormConfirmSections::deliveryArea(const State &state)
{
    QString area;
    // A group order takes the area of its last product, and an empty one falls back to the form's.
    // Products with areas A and B give B; if the last area is empty, toHomeArea is used even
    // though A is set.
    if (state.isGroupProductOrder && !state.products.isEmpty() && state.products.last())
        area = state.products.last()->deliveryArea;
    if (area.isEmpty() && state.form)
        area = state.form->toHomeArea;
    return area;
}

void FormConfirmSections::addDelivery(const State &state, Built &built)
{
    auto section = sectionWithHeaderText(DeliveryHeader, state.tableWidth);
    addSeparatorFooter(*section, true, false);
    if (state.isToHomeEnabled) {
        built.sellerDeliveryRow = confirmRow(QStringLiteral("PaymentCheckedTableViewCell"), SellerDeliveryTitle, 0);
        // Without an area the row keeps its title alone, as the note about the range would have
        // nothing to refer to.
        if (const QString area = deliveryArea(state); !area.isEmpty()) {
            AttributedText detail(QStringLiteral("配送范围:"), runOf(12, skinColor(SkinPalette::b)));
            detail.append(area, runOf(12, skinColor(SkinPalette::a)));
            detail.append(QStringLiteral("\n如收货地址不在配送范围，商家可能无法配送。也可以选择到店自提。"),
                          runOf(12, skinColor(SkinPalette::b)));
            built.sellerDeliveryRow->attributedDetailText = detail;
        }
        measureCheckedRow(*built.sellerDeliveryRow, state.tableWidth);
        section->rows.append(built.sellerDeliveryRow);
    }
    if (state.isSelfFetchEnabled) {
        built.buyerDeliveryRow = confirmRow(QStringLiteral("PaymentCheckedTableViewCell"), SelfFetchTitle, 0);
        const QString &address = state.form->selfFetchAddress;
        // The test is isNull(), not isEmpty(): an address that is set but empty is taken as it is.
        // A null one falls back to the owner's address, or to no text when the form has no owner.
        built.buyerDeliveryRow->detailText =
            !address.isNull() ? address : state.form->owner ? state.form->owner->address : QString();
        measureCheckedRow(*built.buyerDeliveryRow, state.tableWidth);
        section->rows.append(built.buyerDeliveryRow);
    }
    built.deliverySection = section;
    built.sections.append(section);
}

void FormConfirmSections::addProducts(const State &state, Built &built)
{
    auto section = sectionWithHeaderText(state.form ? state.form->title : QString(), state.tableWidth, kConfirmOrange);
    for (const OrderQuantities::Line &line : state.lines) {
        // Uncounted lines make no row, and the check has to come before product and count are
        // dereferenced below. If no line is counted, the section is a header without rows.
        if (!line.isCounted())
            continue;
        auto row = confirmRow(QStringLiteral("FormConfirmListTableViewCell"), line.product->name,
                              FormConfirmListTableViewCell::height());
        row->attributedDetailText = FormConfirmListTableViewCell::attributedDetailWithPrice(
            OrderConfirmTotals::unitPrice(*line.product), *line.count);
        section->rows.append(row);
    }
    built.sections.append(section);
}

void FormConfirmSections::addDiscountCode(const State &state, Built &built)
{
    auto section = plainSection(0);
    addSeparatorFooter(*section, false, true);
    // The row gets no detail text, which leaves the button of DiscountCodeVerifyCell in the
    // content view, beside the field.
    section->rows.append(confirmRow(QStringLiteral("DiscountCodeVerifyCell"), state.discountCode,
                                    DiscountCodeVerifyCell::height()));
    built.sections.append(section);
}

void FormConfirmSections::addTotals(const State &state, Built &built)
{
    auto section = plainSection(kFooterGap);
    if (state.shareDiscountSupported) {
        section->rows.append(totalRow(TurnoverTitle, state.turnover));
        // Subtracted from an empty Money to show the discount as a negative amount: 5 becomes -5.
        section->rows.append(totalRow(DiscountTitle, Money() - state.discount));
    }
    // The total takes the discount into account whether or not the two lines above it are shown.
    section->rows.append(totalRow(TotalTitle, OrderConfirmTotals::total(state.turnover, state.discount)));
    built.sections.append(section);
}
