/*
 * Turns a snapshot of the confirmation screen into table sections: the caller fills a State, hands
 * it to build and gets back a Built with the sections and pointers to particular rows among them.
 * The class has no instances and holds only constants, so what the add steps share travels through
 * their State and Built arguments. The caller keeps the latest Built, because a tapped row is
 * recognised by pointer equality with it.
 */
#pragma once

#include "Core/Model/Money.h"
#include "UICommon/Tables/JurvanSection.h"
#include "ViewControllers/Payment/OnlinePaymentOffer.h"
#include "ViewControllers/Payment/OrderQuantities.h"

#include <QList>
#include <QString>

#include <memory>

class JurvanProduct;
class JurvanShop;

// The table of the order confirmation, built whole from the screen's state: contact, payment
// and delivery (once the shop is known), the chosen products, the share discount code and the
// totals. It names the rows that taps and selections are compared with.
class FormConfirmSections
{
public:
    static inline const QString CashTitle = QStringLiteral("货到付款");
    static inline const QString OnlineTitle = QStringLiteral("在线支付");
    static inline const QString OnlineDetail = QStringLiteral("支持支付宝、微信支付；担保交易、可退款");
    static inline const QString SellerDeliveryTitle = QStringLiteral("商家配送");
    static inline const QString SelfFetchTitle = QStringLiteral("到店自提");
    static inline const QString PaymentHeader = QStringLiteral("选择付款方式");
    static inline const QString DeliveryHeader = QStringLiteral("选择配送方式");
    static inline const QString AddressPlaceholder = QStringLiteral("地址");
    static inline const QString MemoPlaceholder = QStringLiteral("给商家留言");
    static inline const QString TurnoverTitle = QStringLiteral("订单金额");
    static inline const QString DiscountTitle = QStringLiteral("优惠");
    static inline const QString TotalTitle = QStringLiteral("共计");
    static constexpr double kHeaderHeightNone = 0.01;
    static constexpr double kFooterGap = 10;

    // The shop and the products are shared pointers, so a State refers to the live objects while
    // its texts, flags and amounts are copies.
    struct State {
        std::shared_ptr<JurvanShop> form;
        QList<std::shared_ptr<JurvanProduct>> products;
        QList<OrderQuantities::Line> lines;
        QString phone;
        QString phoneStatus;
        QString addr;
        QString memo;
        QString discountCode;
        bool isCashEnabled = true;
        bool isToHomeEnabled = false;
        bool isSelfFetchEnabled = false;
        bool isGroupProductOrder = false;
        bool shareDiscountSupported = false;
        OnlinePaymentOffer onlineOffer;
        Money turnover;
        Money discount;
        // The controller replaces this with the table's width, or the view's while there is no
        // table.
        qreal tableWidth = 320;
    };

    // Pointers that no step fills stay null. Code comparing a section with one of these has to
    // rule out null first, or two absent sections would count as equal.
    struct Built {
        QList<std::shared_ptr<JurvanSection>> sections;
        std::shared_ptr<JurvanRow> phoneRow, addrRow, memoRow;
        std::shared_ptr<JurvanRow> cashRow, onlineRow, sellerDeliveryRow, buyerDeliveryRow;
        std::shared_ptr<JurvanSection> paymentSection, deliverySection;
    };

    FormConfirmSections() = delete;

    // The controller replaces its whole Built on each reload, so the rows it compares and the
    // sections it shows stem from the same call.
    static Built build(const State &state);
    // The seller delivery row's detail: the group product's area, else the shop's.
    static QString deliveryArea(const State &state);

private:
    static void addContact(const State &state, Built &built);
    static void addPayment(const State &state, Built &built);
    static void addDelivery(const State &state, Built &built);
    static void addProducts(const State &state, Built &built);
    static void addDiscountCode(const State &state, Built &built);
    static void addTotals(const State &state, Built &built);
};
