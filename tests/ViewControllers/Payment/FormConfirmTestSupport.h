#pragma once

#include "Core/Model/JurvanOrder.h"

#include "Core/API/Commerce/JurvanSDLibraryOrders.h"
#include "Platform/UI/AlertAnswers.h"
#include "Platform/UI/Controls/Button.h"
#include <QJsonArray>

#include "ViewControllers/ArticleDetail/ArticleTestSupport.h"

#include "Core/Config/WelmAppInfoManager.h"
#include "Core/Model/GroupProduct.h"
#include "Core/Model/JurvanProduct.h"
#include "Core/Model/JurvanShop.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/Foundation/UserDefaults.h"
#include "Platform/UI/Controls/AlertView.h"
#include "Platform/UI/ScreenTexts.h"
#include "Platform/UI/TableView.h"
#include "Platform/UI/UiTestSupport.h"
#include "Vendors/WeChat/WXApi.h"
#include "Vendors/WeChat/WXApiStandIn.h"
#include "ViewControllers/BaseViewController/JVBaseViewController.h"
#include "ViewControllers/BaseViewController/JurvanNavigationController.h"
#include "ViewControllers/Payment/FormConfirmNotifications.h"
#include "ViewControllers/Payment/FormConfirmViewController.h"
#include "support/ScopedScreenRegistrations.h"

#include <QPointer>

namespace confirmtest {

// The online payment screen of another area, opened by name: it keeps the order it was given.
class OnlinePaymentStandIn : public JVBaseViewController
{
    Q_OBJECT
    Q_PROPERTY(std::shared_ptr<JurvanOrder> order MEMBER order)

public:
    // Invokable by name through Qt's meta-object system, as the order property is settable by
    // name; both ways write the same field.
    Q_INVOKABLE void takeHandOff(const std::shared_ptr<JurvanOrder> &handed) { order = handed; }

    std::shared_ptr<JurvanOrder> order;
};

// The order confirmation against the sample portal, pushed over a first screen; WeChat Pay
// usable unless a test says otherwise, the online payment screen a stand-in.
class FormConfirmTest : public articletest::ArticleScreenTest
{
protected:
    FormConfirmTest()
    {
        setPayment(true, true);
        registrations.registerClass(QStringLiteral("OrderOnlinePaymentViewController"), [this](const ScreenRequest &) {
            auto screen = std::make_unique<OnlinePaymentStandIn>();
            // Only observed here: the returned unique_ptr carries the ownership, and the QPointer
            // turns null once the screen is destroyed.
            payment = screen.get();
            return screen;
        });
        pf::NotificationCenter::defaultCenter().addObserver(
            &observer, FormConfirmViewControllerDidPlaceOrderNotification, [this](const pf::Notification &note) {
                placed.append(note.object().value<std::shared_ptr<JurvanOrder>>());
            });
    }
    ~FormConfirmTest() override
    {
        setPayment(false, false);
        // Clears the stored value for the group notice, so that one test's notice does not affect
        // the next.
        pf::UserDefaults::standardUserDefaults().setObject(QVariant(), FormConfirmViewController::GroupNoticeKey);
        // Closes dialogs that a test left open, as if the user had cancelled them.
        pf::OverlayDialog::dismissAllAsCancelled();
    }

    static void setPayment(bool appAllows, bool weChatInstalled)
    {
        WelmAppInfoManager &config = WelmAppInfoManager::defaultManager();
        config.setPay(appAllows);
        config.setSupportWXPay(true);
        if (auto standIn = std::dynamic_pointer_cast<WXApiStandIn>(WXApi::library()))
            standIn->setInstalled(weChatInstalled);
    }
    static std::shared_ptr<JurvanProduct> product(const char *id, const char *name, qint64 cents, qint32 type = 0)
    {
        // Type 2 makes a GroupProduct, held through the base pointer; the cast below finds it
        // again to fill in its group price. Both prices get the same amount, so 6800 cents means
        // 68.00 whichever is read.
        auto made = type == 2 ? std::make_shared<GroupProduct>() : std::make_shared<JurvanProduct>();
        if (auto group = std::dynamic_pointer_cast<GroupProduct>(made))
            group->groupPrice = Money::fromCents(cents);
        made->productId = QString::fromLatin1(id);
        made->name = QString::fromUtf8(name);
        made->price = Money::fromCents(cents);
        made->type = type;
        made->stock = 100;
        return made;
    }
    // The noodle shop 6002: two bowls of 18.00, one cucumber of 6.00, a set not chosen.
    FormConfirmViewController *openNoodleShop(bool toHome = true, bool selfFetch = true, bool cash = true)
    {
        // Quantities and products are separate lists. 8004 is offered but has no quantity, so the
        // order comes to 2 × 18.00 + 6.00 = 42.00.
        auto *screen = new FormConfirmViewController(
            QStringLiteral("6002"), {{"8003", 2}, {"8011", 1}},
            {product("8003", "招牌骨汤面", 1800), product("8011", "凉拌黄瓜", 600), product("8004", "双人面套餐", 2990)});
        // The options are set before open() pushes the screen, so they are in place when it first
        // appears.
        screen->setIsToHomeEnabled(toHome);
        screen->setIsSelfFetchEnabled(selfFetch);
        screen->setIsCashEnabled(cash);
        return open(screen);
    }
    // The fruit shop 6003: two boxes of a group-buy product with a share discount, cash off.
    FormConfirmViewController *openGroupBuy()
    {
        auto group = product("8006", "杨梅团购（十斤装）", 6800, 2);
        group->shareDiscount = true;
        group->deliveryArea = QStringLiteral("云溪城区");
        auto *screen = new FormConfirmViewController(QStringLiteral("6003"), {{"8006", 2}}, {group});
        screen->setIsCashEnabled(false);
        screen->setIsToHomeEnabled(true);
        screen->setIsSelfFetchEnabled(true);
        screen->setIsGroupProductOrder(true);
        return open(screen);
    }
    // Returns once the push has settled, which does not mean that the shop's data has arrived; use
    // loaded() for that. The plain controller at the bottom leaves the screen something to go back
    // to.
    FormConfirmViewController *open(FormConfirmViewController *screen)
    {
        stack = new JurvanNavigationController(new pf::ViewController);
        showRoot(stack);
        stack->pushViewController(screen, false);
        uitest::settle();
        return screen;
    }
    // The shop has come and the table is built from it.
    static bool loaded(FormConfirmViewController *screen)
    {
        // Polls until both the form and the phone row exist, letting the interface settle on each
        // try. On a timeout it returns false without failing the test, so the caller must check
        // the result.
        return waitUntil([screen] {
            uitest::settle();
            return screen->form() && screen->rows().phoneRow;
        });
    }
    // A finger's tap in the middle of the row.
    void tapRow(FormConfirmViewController *screen, const std::shared_ptr<JurvanRow> &row)
    {
        pf::TableView *table = screen->tableView();
        for (int s = 0; s < table->numberOfSections(); ++s)
            for (int r = 0; r < table->numberOfRowsInSection(s); ++r)
                if (screen->dataSource().rowDataSourceForIndexPath(pf::IndexPath(s, r)) == row) {
                    table->scrollToRowAtIndexPath(pf::IndexPath(s, r), pf::TableView::ScrollPosition::Middle, false);
                    uitest::settle();
                    // Measured after the scroll, because the conversion to window coordinates,
                    // which the finger uses, depends on the scroll position.
                    const QRectF rect = table->rectForRowAtIndexPath(pf::IndexPath(s, r));
                    uitest::Finger(window()).tap(table->convertRectTo(rect, &window()).center());
                    uitest::settle();
                    return;
                }
        ADD_FAILURE() << "no such row";
    }
    // Compares row objects by identity, as tapRow() does.
    static bool isSelected(FormConfirmViewController *screen, const std::shared_ptr<JurvanRow> &row)
    {
        for (const pf::IndexPath &path : screen->tableView()->indexPathsForSelectedRows())
            if (screen->dataSource().rowDataSourceForIndexPath(path) == row)
                return true;
        return false;
    }
    static pf::AlertView *shownAlert() { return uitest::shownAlert(); }
    QList<sample::RecordedRequest> placeRequests() { return server.requests().to(QStringLiteral("/api/order/place")); }
    // Answers the alert on screen with its button of that title.
    static void answerAlert(const QString &buttonTitle) { EXPECT_TRUE(uitest::answerAlert(buttonTitle)); }
    // The ids of the buyer's newest orders on the server, asked as the app asks.
    static QStringList newestOrderIds(qint32 size = 20)
    {
        // The optional tells a reply with no orders, an empty list, from no reply yet. Without it,
        // the wait below could not end for a buyer who has none.
        std::optional<QStringList> ids;
        JurvanSDLibraryOrders::getPlacedOrdersWithStatus(
            QString(), QString(), size, [&ids](const QJsonValue &reply, const std::optional<pf::Error> &) {
                QStringList found;
                for (const QJsonValue &item : reply[QStringLiteral("items")].toArray())
                    if (const auto order = JurvanOrder::fromDictionary(item))
                        found << order->orderId;
                ids = found;
            });
        EXPECT_TRUE(waitUntil([&ids] { return ids.has_value(); }));
        // After a timeout the list is empty, and the expectation above has already failed.
        return ids.value_or(QStringList());
    }
    static QString newestOrderId()
    {
        // Asks for a single order and gives a null string if the buyer has none.
        const QStringList ids = newestOrderIds(1);
        return ids.isEmpty() ? QString() : ids.first();
    }
    // How many of the buyer's orders are not among those of before.
    static qsizetype ordersMadeSince(const QStringList &before)
    {
        // With A and B before and C, A, B now, the result is 1. Only the newest 20 are looked at,
        // and the earlier list should be taken with the same size: a list of one would make older
        // orders count as new.
        qsizetype made = 0;
        for (const QString &id : newestOrderIds())
            made += before.contains(id) ? 0 : 1;
        return made;
    }

    // Becomes null when the controller is destroyed, so it does not dangle after the window drops
    // it.
    QPointer<JurvanNavigationController> stack;
    ScopedScreenRegistrations registrations;
    // Null until the app opens the online payment screen, which lets a test tell whether that
    // happened.
    QPointer<OnlinePaymentStandIn> payment;
    // Serves only as the observer under which the notification is registered.
    QObject observer;
    // Orders in the sequence in which their notifications came; an empty list means that none was
    // announced.
    QList<std::shared_ptr<JurvanOrder>> placed;
};

} // namespace confirmtest
