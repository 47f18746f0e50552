#pragma once

#include "ViewControllers/Withdraw/PayoutTestSupport.h"

#include "Core/Model/JurvanProduct.h"
#include "Platform/UI/Controls/AlertView.h"
#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/Window.h"
#include "ViewControllers/BaseViewController/ScreenByName.h"
#include "ViewControllers/Seller/ProductManagement/ProductManagementTableViewCell.h"
#include "ViewControllers/Seller/ProductManagement/ProductManagementViewController.h"
#include "support/ScopedScreenRegistrations.h"

namespace productmanagementtest {

// A screen the list opens by name: its class and what it was given.
class OpenedScreen : public JVBaseViewController
{
    Q_OBJECT
    Q_PROPERTY(pf::CodingPtr shop MEMBER shop)
    Q_PROPERTY(pf::CodingPtr product MEMBER product)
    Q_PROPERTY(QString productIds MEMBER productIds)

public:
    // Filled in by the registration below, unlike the three members declared as properties, which
    // the opener can set by name.
    QString className;
    pf::CodingPtr shop;
    pf::CodingPtr product;
    QString productIds;
};

// The seller's product list against the sample portal: laochen (2010) signed in, his shop 75000
// of a thousand generated products (75998 and 75999 pinned), 75001 answering an error envelope.
// The screens it opens are stand-ins that keep what they were given.
class ProductManagementTest : public payouttest::PayoutScreenTest
{
protected:
    // Recorded requests are looked up without the /api/ prefix, while injected faults and held
    // replies are given the full path with it.
    static inline const QString ListPath = QStringLiteral("product/list");

    ProductManagementTest()
    {
        signInWithPhone(QStringLiteral("laochen"), QStringLiteral("13900000110"));
        for (const QString &name :
             {QStringLiteral("ProductEditViewController"), QStringLiteral("GroupProductEditViewController"),
              QStringLiteral("GroupProductSelectViewController"), QStringLiteral("ProductRecommendViewController"),
              QStringLiteral("ProductClipsViewController"), QStringLiteral("PaymentSettingViewController")})
            registrations.registerClass(name, [this, name](const ScreenRequest &) {
                auto screen = std::make_unique<OpenedScreen>();
                screen->className = name;
                // The pointer is noted before ownership passes to the caller. It is a QPointer, so
                // it turns null once the screen is destroyed and does not keep it alive.
                opened.append(screen.get());
                return screen;
            });
    }

    ProductManagementViewController *openList(const QString &shopId = QStringLiteral("75000"), bool online = true)
    {
        auto form = shop(shopId);
        // The flag is set on the shop before the list receives it, as it decides whether a group
        // buy may be created.
        form->onlinePaymentEnabled = online;
        auto made = ScreenByName::make(ProductManagementViewController::ClassName);
        made->setTitle(QStringLiteral("商品管理"));
        // The shop must be set before the screen is opened, because the first list request already
        // carries its id.
        EXPECT_TRUE(ScreenByName::set(made.get(), "shop", QVariant::fromValue(pf::CodingPtr(form))));
        auto *list = open(qobject_cast<ProductManagementViewController *>(made.release()));
        EXPECT_TRUE(settled(list));
        return list;
    }
    // Waits until neither a refresh nor a load-more is running, then lets the views catch up. It
    // returns false if that never came about, so a caller should assert on it before reading rows.
    bool settled(ProductManagementViewController *list)
    {
        const bool done = waitUntil([list] { return !list->isRefreshing() && !list->isFetchingMore(); });
        uitest::settle();
        return done;
    }
    // Reads the products the list holds, not its cells, so rows scrolled out of sight are
    // included.
    static QStringList ids(const ProductManagementViewController *list)
    {
        QStringList all;
        for (const auto &product : list->list().products())
            all.append(product->productId);
        return all;
    }
    // Scrolls the row to the top first, because the table has cells for rows in view. The result
    // can be null, and the scroll position has changed afterwards.
    static ProductManagementTableViewCell *cellAt(ProductManagementViewController *list, int row)
    {
        list->tableView()->scrollToRowAtIndexPath(pf::IndexPath(0, row), pf::TableView::ScrollPosition::Top, false);
        uitest::settle();
        return qobject_cast<ProductManagementTableViewCell *>(
            list->tableView()->cellForRowAtIndexPath(pf::IndexPath(0, row)));
    }
    // As a finger does: the table selects the row, then tells the screen.
    static void tapRow(ProductManagementViewController *list, int row)
    {
        pf::TableView *table = list->tableView();
        const pf::IndexPath path(0, row);
        // A tap toggles: a row already selected takes the deselecting path, so two taps on one row
        // bring the selection back to where it was.
        if (table->indexPathsForSelectedRows().contains(path)) {
            table->deselectRowAtIndexPath(path, false);
            list->tableViewDidDeselectRowAtIndexPath(table, path);
        } else {
            table->selectRowAtIndexPath(path, false, pf::TableView::ScrollPosition::None);
            list->tableViewDidSelectRowAtIndexPath(table, path);
        }
        uitest::settle();
    }
    static pf::AlertView *shownAlert()
    {
        // An alert can still be a child of the window after it was dismissed, so being found is
        // not enough and isPresented decides.
        for (pf::AlertView *alert : pf::Window::keyWindow()->findChildren<pf::AlertView *>())
            if (alert->isPresented())
                return alert;
        return nullptr;
    }
    static void tapAlertButton(int index)
    {
        pf::AlertView *alert = shownAlert();
        // A failed assertion leaves just this helper, not the test that called it, which goes on
        // with its next line.
        ASSERT_TRUE(alert);
        pf::Button *button = alert->button(index);
        ASSERT_TRUE(button);
        button->sendActionsForControlEvents(pf::Control::TouchUpInside);
        uitest::settle();
    }
    QList<sample::RecordedRequest> listRequests() { return requestsTo(ListPath); }
    // Drawn once the rows' animations have ended and their pictures arrived.
    void shoot(const QString &name)
    {
        // An expectation and not an assertion, so the shot is written even if the window does not
        // come to rest and can show why.
        EXPECT_TRUE(uitest::waitForRest(&window()));
        writeShot(name);
    }

    ScopedScreenRegistrations registrations;
    // In the order of opening. Entries stay when a screen is popped, so the size counts openings
    // and last() may be null if that screen is gone.
    QList<QPointer<OpenedScreen>> opened;
};

} // namespace productmanagementtest
