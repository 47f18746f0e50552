#pragma once

#include "Core/Model/Money.h"
#include "Platform/Foundation/Timer.h"
#include "Platform/UI/Controls/AlertViewDelegate.h"
#include "UICommon/Tables/JurvanTableViewDataSource.h"
#include "UICommon/Tables/JurvanTableViewDataSourceDelegate.h"
#include "ViewControllers/BaseViewController/FetchTexts.h"
#include "ViewControllers/BaseViewController/KeyboardFollower.h"
#include "ViewControllers/Payment/ConfirmChoices.h"
#include "ViewControllers/Payment/DiscountCodeVerifyCellDelegate.h"
#include "ViewControllers/Payment/FormConfirmSections.h"
#include "ViewControllers/Payment/FormConfirmVerifyTableViewCellDelegate.h"
#include "ViewControllers/Payment/OrderQuantities.h"
#include "ViewControllers/Payment/PaymentSectionsTableViewController.h"
#include "ViewControllers/Payment/PaymentTextViewTableViewCellDelegate.h"
#include "Core/API/Commerce/PlacedOrderSearch.h"
#include "ViewControllers/ScreenHandOffs/OrderDraft.h"
#include "ViewControllers/Shared/FormCells/ConfirmBottomBar.h"

#include <QPointer>
#include <QString>
#include <QVariantList>
#include <QVariantMap>

#include <chrono>
#include <memory>

class ConfirmBottomBar;
class JurvanOrder;
class JurvanProduct;
class JurvanShop;
struct ShareCodeCheck;
struct OrderPageReply;
struct OrderPlacementVerdict;

namespace pf {
class Notification;
class TextView;
} // namespace pf

// The order confirmation between chosen products and a placed order: the buyer's phone (checked
// on the phone verification screen), address and memo prefilled from his last order with the
// shop, the payment and delivery way, the products and totals (exact, in cents), a share
// discount code for group-buy products, and "确认下单", which tests the entries and sends
// "order/place" once. A cash order is announced at once with
// FormConfirmViewControllerDidPlaceOrderNotification; an online one opens the online payment
// screen and relays its announcement. The openers hand it an OrderDraft (or set the properties
// below), then push it.
// One confirmation makes one order: the placing is kept on the device (PendingOrderPlacings) before
// it leaves, marked with the buyer's newest order of before; when the reply is lost (a dropped
// connection, a failed reply, none within kAnswerBound), the buyer's newest orders are searched
// for the one the server may have made. Until one is found the outcome stays unknown, for this
// screen and every later confirmation of the same shop and products; a new placing is made only
// when the buyer, told that the order may exist, asks for it.
class FormConfirmViewController : public PaymentSectionsTableViewController,
                                  public PaymentTextViewTableViewCellDelegate,
                                  public FormConfirmVerifyTableViewCellDelegate,
                                  public DiscountCodeVerifyCellDelegate,
                                  public pf::AlertViewDelegate
{
    Q_OBJECT
    Q_PROPERTY(QString formId READ formId WRITE setFormId)
    Q_PROPERTY(QVariantMap countInfo READ countInfo WRITE setCountInfo)
    Q_PROPERTY(QVariantList products READ productRecords WRITE setProductRecords)
    Q_PROPERTY(bool isCashEnabled READ isCashEnabled WRITE setIsCashEnabled)
    Q_PROPERTY(bool isToHomeEnabled READ isToHomeEnabled WRITE setIsToHomeEnabled)
    Q_PROPERTY(bool isSelfFetchEnabled READ isSelfFetchEnabled WRITE setIsSelfFetchEnabled)
    Q_PROPERTY(bool isGroupProductOrder READ isGroupProductOrder WRITE setIsGroupProductOrder)

public:
    using Products = QList<std::shared_ptr<JurvanProduct>>;

    static inline const QString TitleText = QStringLiteral("确认下单");
    static inline const QString FetchingText = FetchTexts::Busy;
    static inline const QString FetchFailedText = FetchTexts::Failed;
    static inline const QString NoShopText = QStringLiteral("数据异常");
    static inline const QString ChangePhoneTitle = QStringLiteral("修改手机");
    static inline const QString VerifyPhoneTitle = QStringLiteral("验证手机");
    static inline const QString VerifiedPhoneTitle = QStringLiteral("已验证手机");
    static inline const QString NoCodeText = QStringLiteral("请输入优惠码");
    static inline const QString CheckingCodeText = QStringLiteral("计算中...");
    static inline const QString CodeCheckFailedText = QStringLiteral("验证优惠码失败，请稍候重试");
    static inline const QString WrongCodeText = QStringLiteral("错误的优惠码");
    static inline const QString PlacingText = QStringLiteral("订单生成中");
    static inline const QString CheckingText = QStringLiteral("正在确认订单…");
    static inline const QString UncheckedText = QStringLiteral("订单正在确认中，请稍后再点确认下单");
    static inline const QString MayBePlacedText =
        QStringLiteral("订单可能已经生成，暂时还查不到。请稍后再点确认下单查看；重新下单可能会生成两个订单。");
    static inline const QString LookLaterTitle = QStringLiteral("稍后查看");
    static inline const QString PlaceAgainTitle = QStringLiteral("重新下单");
    static constexpr std::chrono::seconds kAnswerBound{20};
    static inline const QString GroupNoticeText = QStringLiteral(
        "参加团购后，请及时在线支付。如果达到成团人数，则团购成功，商家安排发货。如果没有达到成团人数，系统会自动退款。");
    static inline const QString GroupNoticeButton = QStringLiteral("我知道了");
    static inline const QString GroupNoticeKey = QStringLiteral("GROUP_ONLINEPAY_ALERT_KEY");

    explicit FormConfirmViewController(QObject *parent = nullptr);
    FormConfirmViewController(const QString &formId, const QVariantMap &countInfo, const Products &products,
                              QObject *parent = nullptr);
    ~FormConfirmViewController() override;

    QString formId() const { return m_formId; }
    void setFormId(const QString &formId) { m_formId = formId; }
    QVariantMap countInfo() const { return m_countInfo; }
    // The turnover follows the counts and products as they are set.
    void setCountInfo(const QVariantMap &countInfo);
    const Products &products() const { return m_products; }
    void setProducts(const Products &products);
    QVariantList productRecords() const;
    void setProductRecords(const QVariantList &records);
    bool isCashEnabled() const { return m_isCashEnabled; }
    void setIsCashEnabled(bool enabled) { m_isCashEnabled = enabled; }
    bool isToHomeEnabled() const { return m_isToHomeEnabled; }
    void setIsToHomeEnabled(bool enabled) { m_isToHomeEnabled = enabled; }
    bool isSelfFetchEnabled() const { return m_isSelfFetchEnabled; }
    void setIsSelfFetchEnabled(bool enabled) { m_isSelfFetchEnabled = enabled; }
    bool isGroupProductOrder() const { return m_isGroupProductOrder; }
    void setIsGroupProductOrder(bool group) { m_isGroupProductOrder = group; }
    // The order its opener drafted, in one call (ScreenHandOff).
    Q_INVOKABLE void takeHandOff(const OrderDraft &draft);

    std::shared_ptr<JurvanShop> form() const { return m_form; }
    // Takes the buyer's phone, address and memo of his last order with the shop.
    void setForm(const std::shared_ptr<JurvanShop> &form);
    bool isPayOnline() const { return m_choices.isPayOnline(); }
    bool isSellerDelivery() const { return m_choices.isSellerDelivery(); }
    bool hasPaymentClient() const { return m_hasPaymentClient; }
    bool shouldVerifyPhone() const { return m_shouldVerifyPhone; }
    QString phone() const { return m_phone; }
    QString phoneStatus() const { return m_phoneStatus; }
    QString addr() const { return m_addr; }
    QString memo() const { return m_memo; }
    QString discountCode() const { return m_discountCode; }
    Money discount() const { return m_discount; }
    Money turnover() const { return m_turnover; }
    qint32 inviteCount() const { return m_inviteCount; }
    Money inviteDiscount() const { return m_inviteDiscount; }
    // From "确认下单" until the order is placed, refused or known not to be made.
    bool isPlacing() const { return m_placing != Placing::None && m_placing != Placing::Placed; }
    std::shared_ptr<JurvanOrder> placedOrder() const { return m_placedOrder; }
    const QList<OrderQuantities::Line> &lines() const { return m_lines; }
    ConfirmBottomBar *bottomBar() const { return m_bottomBar; }
    const FormConfirmSections::Built &rows() const { return m_built; }
    bool shareDiscountSupported() const;

    void reloadTableView();
    void reloadBottomBar();

    // "确认下单": the tests, the one-time group-buy notice, then the order.
    void confirmButtonTapped();
    void payWithOnline(bool payOnline);
    void checkShareCode(const QString &code);

    // JurvanTableViewDataSourceDelegate
    void dataSourceDidBeginReload(JurvanTableViewDataSource *dataSource) override;
    // PaymentTextViewTableViewCellDelegate
    void cellDidBeginEditing(PaymentTextViewTableViewCell *cell) override;
    void cellDidEndEditing(PaymentTextViewTableViewCell *cell) override;
    // FormConfirmVerifyTableViewCellDelegate
    void cellDidClickVerifyButton(FormConfirmVerifyTableViewCell *cell) override;
    void cellDidEndEditing(FormConfirmVerifyTableViewCell *cell) override;
    // DiscountCodeVerifyCellDelegate
    void discountCodeVerifyCellWillBeginEditing(DiscountCodeVerifyCell *cell, pf::TextView *textView) override;
    void discountCodeVerifyCellDidEndEditing(DiscountCodeVerifyCell *cell, pf::TextView *textView) override;
    void discountCodeVerifyCellDidTapButton(DiscountCodeVerifyCell *cell) override;
    // pf::AlertViewDelegate: the group-buy notice's "我知道了".
    void clickedButtonAtIndex(pf::AlertView *alert, int index) override;
    // pf::GestureRecognizerDelegate: the tap that ends editing goes along with a row's selection
    // and leaves the bottom bar's button to itself.
    bool gestureRecognizerShouldReceiveTouch(pf::GestureRecognizer *recognizer, const pf::Touch &touch) override;
    bool gestureRecognizerShouldRecognizeSimultaneously(pf::GestureRecognizer *recognizer,
                                                       pf::GestureRecognizer *other) override;

    void tableViewDidSelectRowAtIndexPath(pf::TableView *tableView, const pf::IndexPath &indexPath) override;
    void tableViewDidDeselectRowAtIndexPath(pf::TableView *tableView, const pf::IndexPath &indexPath) override;
    void scrollViewWillBeginDragging(pf::ScrollView *scrollView) override;

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;

private:
    void fetchForm();
    void formDidArrive(const std::shared_ptr<JurvanShop> &form);
    void fetchShareStat();
    void applyOnlineOffer();
    FormConfirmSections::State sectionsState();
    void placeBottomBar();
    void moveBottomBarWithKeyboard(const KeyboardMove &move);
    void selectChosenRows();
    pf::IndexPath indexPathForRow(const std::shared_ptr<JurvanRow> &row);
    void selectRow(const std::shared_ptr<JurvanRow> &row);
    void deselectRow(const std::shared_ptr<JurvanRow> &row);
    void postResignFirstResponder();
    void didVerify(const pf::Notification &notification);
    void shareCodeDidCheck(const QString &code, const ShareCodeCheck &check);
    QString placedFormId() const;
    void newestOrdersDidArrive(const OrderPageReply &page);
    void placingWasKept(bool written);
    void sendPlacing();
    void placeOrderDidFinish(const OrderPlacementVerdict &verdict);
    void searchPlacedOrder();
    void placedOrderSearchDidFinish(const OrderPageReply &page);
    void leadToSignIn();
    void placeAgain();
    void orderWasPlaced(const std::shared_ptr<JurvanOrder> &order);
    void announce(const QVariant &order);
    void openOnlinePayment(const std::shared_ptr<JurvanOrder> &order);
    void onlinePaymentControllerDidPlacedOrder(const pf::Notification &notification);
    void showToast(const QString &text, unsigned gravity);

    QString m_formId;
    QVariantMap m_countInfo;
    Products m_products;
    QList<OrderQuantities::Line> m_lines;
    std::shared_ptr<JurvanShop> m_form;
    bool m_isCashEnabled = true;
    bool m_isToHomeEnabled = false;
    bool m_isSelfFetchEnabled = false;
    bool m_isGroupProductOrder = false;
    ConfirmChoices m_choices;
    bool m_hasPaymentClient = false;
    bool m_shouldVerifyPhone = false;
    QString m_phone;
    QString m_phoneStatus;
    QString m_addr;
    QString m_memo;
    QString m_discountCode;
    Money m_discount;
    Money m_turnover;
    qint32 m_inviteCount = 0;
    Money m_inviteDiscount;
    enum class Placing {
        None,
        Preparing, // the buyer's newest orders are asked, then the placing is kept on the device
        Sending,   // "order/place" runs
        Searching, // its outcome is unknown: the buyer's orders are asked
        Unknown,   // not found (yet) or not looked: the next tap looks again
        Placed,
    };
    Placing m_placing = Placing::None;
    PlacedOrderSearch::Placing m_sent;
    bool m_sentPayOnline = false;
    std::shared_ptr<JurvanOrder> m_placedOrder;
    bool m_announced = false;
    pf::Timer m_answerBound;
    OnlinePaymentOffer m_onlineOffer;
    FormConfirmSections::Built m_built;
    QPointer<ConfirmBottomBar> m_bottomBar;
    QPointer<pf::TextView> m_editingTextView;
    KeyboardFollower m_keyboard;
};
