/*
 * Builds the table's sections from one input: build adds the coupon and member section, then the
 * comments, then the products, each step appending to the same result. Two helpers give the
 * sections and the plain rows their common look, and each step then overrides what differs. Rows
 * and sections left out stay null in the result, which the page has to expect.
 */
#include "ViewControllers/Shop/ShopDetailSections.h"

#include "Core/Model/JurvanProduct.h"
#include "Core/Model/JurvanShop.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/Label.h"
#include "UICommon/Tables/JurvanSection.h"
#include "ViewControllers/Shop/JurvanProductTableViewCell.h"
#include "ViewControllers/Shop/ShopDetailProductRow.h"
#include "ViewControllers/Shop/ShopDetailRules.h"
#include "ViewControllers/Shop/ShopDetailTableViewCell.h"
#include "UICategories/JurvanSeparator.h"
#include "ViewControllers/Shared/FormCells/SeparatorHeaderFooterView.h"

namespace {

using Rules = ShopDetailRules;

constexpr qreal kShopSectionFooterHeight = 1;
constexpr qreal kProductsHeaderFontSize = 14;
// Insets as (left, top, right, bottom).
const QMarginsF kCouponSectionInset(0, 15, 0, 0);
const QMarginsF kCommentsSectionInset(0, 9, 0, 0);
const QMarginsF kProductsSectionInset(15, 14, 15, 7);

// A band with only its bottom hairline; its height is what it measures.
std::shared_ptr<JurvanSection> shopSectionWithHeader(qreal width, const QMarginsF &inset, const QString &text = {})
{
    // The header starts with its final width and no height. Inset, font and text are set before
    // sizeThatFits is asked, since the section's height is taken from that one measurement.
    auto *header = new SeparatorHeaderFooterView(QRectF(0, 0, width, 0));
    header->topSeparator()->setHidden(true);
    header->bottomSeparator()->setHidden(false);
    header->setTextInset(inset);
    if (!text.isEmpty()) {
        header->textLabel()->setFont(pf::Font::system(kProductsHeaderFontSize));
        header->textLabel()->setText(text);
    }
    auto section = std::make_shared<JurvanSection>();
    section->text = text;
    section->headerHeight = header->sizeThatFits(QSizeF(width, 0)).height();
    section->footerHeight = kShopSectionFooterHeight;
    section->setHeaderView(header);
    return section;
}

std::shared_ptr<JurvanRow> shopDetailRow()
{
    auto row = std::make_shared<JurvanRow>();
    row->setCellClass(ShopDetailTableViewCell::ClassName);
    row->height = ShopDetailTableViewCell::height();
    row->accessoryType = Rules::DisclosureAccessory;
    return row;
}

} // namespace

ShopDetailSections ShopDetailSections::build(const Input &input)
{
    ShopDetailSections built;
    // Without a shop the result has no sections and only null rows, so the later steps can
    // dereference the shop unchecked.
    if (!input.shop)
        return built;
    built.addCouponAndMemberSection(input);
    built.addCommentsSection(input);
    built.addProductsSection(input);
    return built;
}

void ShopDetailSections::addCouponAndMemberSection(const Input &input)
{
    const JurvanShop &shop = *input.shop;
    // One of the two is enough: no coupons but an opened member function gives a section with the
    // member row alone.
    if (shop.couponNumber < 1 && !shop.memberFunctionOpened)
        return;
    auto section = shopSectionWithHeader(input.width, kCouponSectionInset);
    if (shop.couponNumber >= 1) {
        couponRow = shopDetailRow();
        couponRow->attributedText = Rules::couponText(shop.couponNumber);
        section->rows << couponRow;
    }
    if (shop.memberFunctionOpened) {
        memberRow = shopDetailRow();
        memberRow->attributedText = Rules::memberText(input.memberStatus);
        // Replaces the disclosure mark from shopDetailRow, so the row spins while the member
        // status is 0.
        memberRow->accessoryType = Rules::memberAccessory(input.memberStatus);
        section->rows << memberRow;
    }
    sections << section;
}

void ShopDetailSections::addCommentsSection(const Input &input)
{
    auto section = shopSectionWithHeader(input.width, kCommentsSectionInset);
    commentsRow = shopDetailRow();
    commentsRow->text = Rules::HotDiscussionText;
    section->rows << commentsRow;
    sections << section;
}

void ShopDetailSections::addProductsSection(const Input &input)
{
    if (input.products.isEmpty())
        return;
    productsSection = shopSectionWithHeader(input.width, kProductsSectionInset, Rules::ProductsHeaderText);
    // The band below the products is as high as the one above them, in place of the usual height
    // of 1.
    productsSection->footerHeight = productsSection->headerHeight;
    for (const auto &product : input.products) {
        auto row = std::make_shared<ShopDetailProductRow>(product);
        row->setIdentifier(ShopDetailProductRow::CellIdentifier);
        row->height = JurvanProductTableViewCell::heightForProduct(product);
        productsSection->rows << row;
    }
    // Added last, as the page looks for the last product row in the last section when it places
    // its drag footer.
    sections << productsSection;
}
