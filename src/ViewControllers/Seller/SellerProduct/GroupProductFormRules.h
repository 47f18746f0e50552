#pragma once

#include <QString>

#include <optional>

class JurvanProductDraft;

// The group-buy section of the group product editor as typed: prices as shown (currency text or
// a bare number), counts as digits, the delivery time as its bare number of days, the sale dates
// as "yyyy-MM-dd".
struct GroupProductForm
{
    QString price;
    QString groupPrice;
    QString groupAmount;
    QString groupLimit;
    QString groupMaxAmount;
    QString startDate;
    QString endDate;
    bool deliversToHome = false;
    QString deliveryTime;
    QString deliveryArea;
};

// The group editor's rules without widgets: what the section puts into the draft, its checks in
// order, and the texts of its fields while they are edited. Prices are exact cents throughout,
// read and limited as every product editor does (ProductEditRules); a sale must end after it
// starts.
class GroupProductFormRules
{
public:
    static constexpr int kMaxDeliveryDays = 30;
    static inline const QString InvalidPriceAlert = QStringLiteral("输入价格有误，请重新输入");
    static inline const QString DefaultAreaQuestion = QStringLiteral("是否将新的配送范围设为默认？");
    static inline const QString DayPattern = QStringLiteral("yyyy-MM-dd");

    // Type 2 and the group fields; the base fills name, description, shop and pictures.
    static void fillDraft(JurvanProductDraft &draft, const GroupProductForm &form, bool overrideShop);
    // The message of the first check that fails; nil when the section passes.
    static std::optional<QString> refusal(const GroupProductForm &form);

    // A price field while it is edited shows the bare amount ("12.50"); an empty field stays empty.
    static QString editedPriceText(const QString &shown);
    // What a price field shows once left: the currency text, or nil when the amount is refused
    // (the field keeps what was typed).
    static std::optional<QString> shownPriceText(const QString &typed);
    // "%d天内"; the bare number is the field's real text.
    static QString deliveryTimeText(int days);
    // Whether publishing first asks to make the typed area the shop's default.
    static bool asksForDefaultArea(bool deliversToHome, const QString &draftArea, const QString &shopArea);

private:
    static qint32 count(const QString &text);
};
