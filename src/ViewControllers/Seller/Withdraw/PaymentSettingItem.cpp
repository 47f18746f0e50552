/*
 * Builds the two payment rows as ready-styled text, so that the cell only has to show them. Both
 * factories go through paymentTitle() and paymentExplanation(), which keeps fonts and colours
 * alike in the two rows. Each call returns a new item, and only the online one gets an action
 * line.
 */
#include "ViewControllers/Seller/Withdraw/PaymentSettingItem.h"

#include "Core/Skins/SkinColor.h"
#include "Platform/UI/Controls/Font.h"
#include "UIUtils/Text/ParagraphStyle.h"

namespace {

AttributedText paymentTitle(const QString &text)
{
    return AttributedText(text, {{AttributedText::FontAttribute, pf::Font::system(17)},
                                 {AttributedText::ForegroundColorAttribute, skinColor(SkinPalette::a)}});
}

AttributedText paymentExplanation(const QString &text)
{
    // The explanation may wrap over several lines, so it carries a line spacing; the title has
    // none.
    ParagraphStyle style;
    style.lineSpacing = 3;
    return AttributedText(text, {{AttributedText::FontAttribute, pf::Font::system(12)},
                                 {AttributedText::ForegroundColorAttribute, skinColor(SkinPalette::b)},
                                 {AttributedText::ParagraphStyleAttribute, QVariant::fromValue(style)}});
}

} // namespace

std::shared_ptr<PaymentSettingItem> PaymentSettingItem::cashItem()
{
    auto item = std::make_shared<PaymentSettingItem>();
    item->method = MethodCash;
    item->textAttributed = paymentTitle(QStringLiteral("货到付款"));
    item->detailAttributed = paymentExplanation(QStringLiteral("*用户可直接下单，见面付款"));
    // fullActionAttributed and actionIdentifier are left empty, which is how a row goes without an
    // action line.
    return item;
}

std::shared_ptr<PaymentSettingItem> PaymentSettingItem::onlineItem()
{
    auto item = std::make_shared<PaymentSettingItem>();
    item->method = MethodOnline;
    item->textAttributed = paymentTitle(QStringLiteral("在线支付"));
    item->detailAttributed = paymentExplanation(QStringLiteral("*用户购买商品时，通过微信、支付宝在线支付；可提取现金到银行卡"));
    // The action line consists of this one piece, so the identifier covers all of its text.
    item->actionIdentifier = QStringLiteral("在线支付费率见详情 >");
    // The text brings its own font size of 14, while the cell's action label is set up with 12.
    item->fullActionAttributed.append(item->actionIdentifier,
                                      {{AttributedText::FontAttribute, pf::Font::system(14)},
                                       {AttributedText::ForegroundColorAttribute, skinColor(SkinPalette::d)}});
    return item;
}
