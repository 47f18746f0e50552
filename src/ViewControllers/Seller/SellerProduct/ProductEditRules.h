#pragma once

#include "Core/Model/Money.h"

#include <QString>

#include <optional>

class JurvanProductDraft;

// What every product editor checks and how it shows its numbers, without widgets: the name,
// description and picture checks in their order, the price fields (exact cents, at most
// 9,999,999) and the sale period. Lengths count UTF-16 units.
class ProductEditRules
{
public:
    static constexpr qsizetype kNameLimit = 30;
    // Typing stops here; a longer description loaded from the server may still be saved.
    static constexpr qsizetype kDescTypingLimit = 150;
    static constexpr qsizetype kDescLimit = 250;
    static constexpr int kMaxImageCount = 8;
    static constexpr Money kMaxPrice = Money::fromCents(999999900);

    static inline const QString NameAlert = QStringLiteral("请输入商品名称，最多30个字");
    static inline const QString DescAlert = QStringLiteral("商品描述不能超过250字");
    static inline const QString NoImageAlert = QStringLiteral("请添加商品图片");
    static inline const QString NameLimitToast = QStringLiteral("商品名称不能超过30个字");
    static inline const QString DescLimitToast = QStringLiteral("商品简介不能超过150个字");
    static inline const QString PriceFieldAlert = QStringLiteral("输入价格有误，请重新输入,最高为9,999,999");
    static inline const QString SalePeriodAlert = QStringLiteral("结束时间必须晚于开始时间");

    ProductEditRules() = delete;

    // The first failing check of name, description and pictures; nil when they pass.
    static std::optional<QString> firstBaseAlert(const JurvanProductDraft &draft);

    static QString nameCounter(qsizetype length);
    static QString descCounter(qsizetype length);

    // A typed or shown price ("12.5", "￥1,234.50") to the cent; text that is no price is 0.
    static Money priceOfText(const QString &text);
    static bool isPriceInRange(Money price) { return price >= Money() && price <= kMaxPrice; }
    // The currency text a price field shows once left ("￥12.50").
    static QString currencyTextOfPrice(Money price);
    // The bare number a price field shows while edited ("12.50").
    static QString editingTextOfPrice(const QString &shown) { return priceOfText(shown).toText(); }

    // A sale must end after it starts. Texts in the editor's pattern ("yyyy-MM-dd HH:mm:ss" or
    // "yyyy-MM-dd"); a text that does not read as a date fails.
    static bool isSalePeriodValid(const QString &start, const QString &end, const QString &pattern);
};
