#pragma once

#include "Platform/UI/Controls/Switch.h"
#include "UICommon/Input/FieldEditCell.h"
#include "UICommon/Input/SwitchCell.h"
#include "UICommon/Sheets/StartEndDateHourPickerView.h"
#include "UICommon/Sheets/StartEndPickerViewDelegate.h"
#include "ViewControllers/Seller/SellerProduct/ProductEditBaseViewController.h"
#include "ViewControllers/Seller/SellerProduct/RetailProductEditRules.h"

#include <QList>
#include <QPointer>

// The editor of a retail product and of its optional flash sale: price and stock, and behind a
// switch the sale price, the limit per buyer, the pieces on sale and the sale's start and end.
// A flash sale needs online payment: without a channel the switch stays off for good; a shop
// that has online payment off is offered its payment settings. A running sale cannot be switched
// off; an ended one loads as a plain retail product. What is typed in the sale section stays
// while the section is hidden, but only a switched-on sale is sent.
class ProductEditViewController : public ProductEditBaseViewController, public StartEndPickerViewDelegate
{
    Q_OBJECT

public:
    static inline const QString NewTitle = QStringLiteral("添加商品");
    static inline const QString EditTitle = QStringLiteral("编辑商品");
    static inline const QString OnlinePaymentTitle = QStringLiteral("提示");
    static inline const QString OnlinePaymentQuestion =
        QStringLiteral("为了保护您和买家的利益，抢购商品必须通过在线支付。是否开通在线支付功能?");
    static inline const QString PaymentSettingClassName = QStringLiteral("PaymentSettingViewController");
    static constexpr qreal kSectionGap = 10;
    static constexpr qreal kSwitchRowHeight = 46;
    // The sale's status of a product whose flash sale is running or over.
    static constexpr qint32 kSaleRunning = 2;
    static constexpr qint32 kSaleEnded = 3;

    explicit ProductEditViewController(QObject *parent = nullptr);

    FieldEditCell *priceCell() const { return m_priceCell; }
    FieldEditCell *stockCell() const { return m_stockCell; }
    SwitchCell *couponSwitchView() const { return m_couponSwitchView; }
    pf::Switch *groupSwitcher() const { return m_couponSwitchView ? m_couponSwitchView->switcher() : nullptr; }
    FieldEditCell *groupPriceCell() const { return m_groupPriceCell; }
    FieldEditCell *groupLimitCell() const { return m_groupLimitCell; }
    FieldEditCell *groupMaxAmountCell() const { return m_groupMaxAmountCell; }
    StartEndDateHourPickerView *pickerView() const { return m_pickerView; }
    const QList<pf::View *> &subviewsOfGroup() const { return m_subviewsOfGroup; }
    bool isFlashSaleShown() const;

    // The fields as they stand.
    RetailProductForm form() const;
    void groupSwitcherChanged();

    void loadProduct(const JurvanProduct &product) override;
    std::shared_ptr<JurvanProductDraft> constructProductDraft() const override;
    bool validateProductDraft(const JurvanProductDraft &draft) override;
    void jurvantextViewDidBeginEditing(JVSDTextView *textView) override;
    void jurvantextViewDidEndEditing(JVSDTextView *textView) override;

    void pickerViewSizeChangedTo(StartEndPickerView *picker, const QSizeF &size) override;
    void pickerViewWillStartPick(StartEndPickerView *picker) override;
    void pickerViewWillEndPick(StartEndPickerView *picker) override;
    bool pickerViewShouldBeginPick(StartEndPickerView *picker) override;

protected:
    void loadView() override;

private:
    void loadPriceStockSection();
    void loadGroupSwitcher();
    void loadGroupBuySelection();
    FieldEditCell *fieldCell(const QString &title, const QString &placeholder, int seperatorStyle,
                             pf::KeyboardType keyboard, qreal gap);
    void showFlashSale(bool shown);
    void askForOnlinePayment();
    void pushPaymentSetting();
    void hidePicker();
    bool isPriceBox(JVSDTextView *textView) const;
    static bool offersOnlinePayment();

    QPointer<FieldEditCell> m_priceCell;
    QPointer<FieldEditCell> m_stockCell;
    QPointer<SwitchCell> m_couponSwitchView;
    QPointer<FieldEditCell> m_groupPriceCell;
    QPointer<FieldEditCell> m_groupLimitCell;
    QPointer<FieldEditCell> m_groupMaxAmountCell;
    QPointer<StartEndDateHourPickerView> m_pickerView;
    QList<pf::View *> m_subviewsOfGroup;
};
