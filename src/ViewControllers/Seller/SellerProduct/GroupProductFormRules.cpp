/*
 * Holds the group-buy form's rules apart from the screen: turning typed texts into draft values,
 * finding the first reason to refuse a form, converting prices between shown and edited text, and
 * deciding whether to ask about the default area. The functions work on their arguments alone, and
 * price parsing and the sale period check are left to ProductEditRules.
 */
#include "ViewControllers/Seller/SellerProduct/GroupProductFormRules.h"

#include "Core/Model/JurvanProductDraft.h"
#include "Core/Model/RecordReader.h"
#include "ViewControllers/Seller/SellerProduct/ProductEditRules.h"

qint32 GroupProductFormRules::count(const QString &text)
{
    return RecordReader::intValue(text);
}

void GroupProductFormRules::fillDraft(JurvanProductDraft &draft, const GroupProductForm &form, bool overrideShop)
{
    draft.type = JurvanProductDraft::GroupBuyType;
    draft.price = ProductEditRules::priceOfText(form.price);
    draft.groupPrice = ProductEditRules::priceOfText(form.groupPrice);
    draft.groupAmount = count(form.groupAmount);
    draft.groupLimit = count(form.groupLimit);
    draft.groupMaxAmount = count(form.groupMaxAmount);
    draft.groupStartDate = form.startDate;
    draft.groupEndDate = form.endDate;
    // A form without home delivery writes 0 days and a null area, whatever its delivery fields
    // contain.
    draft.deliveryTime = form.deliversToHome ? count(form.deliveryTime) : 0;
    draft.deliveryArea = form.deliversToHome ? form.deliveryArea : QString();
    draft.overrideShop = overrideShop;
}

std::optional<QString> GroupProductFormRules::refusal(const GroupProductForm &form)
{
    // The checks run in a fixed order and the first failure is returned, so a form with several
    // mistakes shows one message at a time. Delivery fields are checked only when the form
    // delivers to the home.
    if (form.deliversToHome) {
        if (form.deliveryTime.isEmpty())
            return QStringLiteral("请输入预计配送时间");
        const qint32 days = count(form.deliveryTime);
        if (days < 1 || days > kMaxDeliveryDays)
            return QStringLiteral("配送时间的范围应该是从1到30天内");
        if (form.deliveryArea.isEmpty())
            return QStringLiteral("请输入配送范围");
    }
    const Money price = ProductEditRules::priceOfText(form.price);
    if (form.price.isEmpty() || price <= Money())
        return QStringLiteral("请输入正确的原价");
    if (price > ProductEditRules::kMaxPrice)
        return QStringLiteral("原价最高为9,999,999");
    const qint32 total = count(form.groupMaxAmount);
    const qint32 groupAmount = count(form.groupAmount);
    const qint32 limit = count(form.groupLimit);
    // The total caps the other counts only from 1 up. With a total of 10, a group amount of 12 is
    // refused and 10 passes; a typed total of 0 skips both caps and is refused further down.
    if (total >= 1 && groupAmount > total)
        return QStringLiteral("成团量不能超过团购商品总量");
    const Money groupPrice = ProductEditRules::priceOfText(form.groupPrice);
    if (form.groupPrice.isEmpty())
        return QStringLiteral("请填入团购价格");
    if (groupPrice <= Money())
        return QStringLiteral("请填入正确的团购价格");
    // An equal price is refused too: 100 against an original price of 100 fails, 99 passes.
    if (groupPrice >= price)
        return QStringLiteral("团购价格必须低于原价");
    if (total >= 1 && limit > total)
        return QStringLiteral("限购数量不能超过抢购商品总量");
    // These counts are optional: a blank text passes, but a typed 0 is refused. The same holds for
    // the two checks below.
    if (limit == 0 && !form.groupLimit.isEmpty())
        return QStringLiteral("限购数量不能为0");
    if (groupAmount == 0 && !form.groupAmount.isEmpty())
        return QStringLiteral("成团量不能为0");
    if (total == 0 && !form.groupMaxAmount.isEmpty())
        return QStringLiteral("团购商品总量不能为0");
    if (!ProductEditRules::isSalePeriodValid(form.startDate, form.endDate, DayPattern))
        return ProductEditRules::SalePeriodAlert;
    return std::nullopt;
}

QString GroupProductFormRules::editedPriceText(const QString &shown)
{
    return shown.isEmpty() ? shown : ProductEditRules::editingTextOfPrice(shown);
}

std::optional<QString> GroupProductFormRules::shownPriceText(const QString &typed)
{
    const Money amount = ProductEditRules::priceOfText(typed);
    // An empty result means the amount is out of range, and the caller gets no text to show.
    if (!ProductEditRules::isPriceInRange(amount))
        return std::nullopt;
    return ProductEditRules::currencyTextOfPrice(amount);
}

QString GroupProductFormRules::deliveryTimeText(int days)
{
    return QStringLiteral("%1天内").arg(days);
}

bool GroupProductFormRules::asksForDefaultArea(bool deliversToHome, const QString &draftArea, const QString &shopArea)
{
    // Qt treats a null and an empty string as equal, so a shop with no area needs its own test.
    // With a shop area "A", a draft of "A" asks nothing and "B" asks.
    return deliversToHome && (shopArea.isNull() || draftArea != shopArea);
}
