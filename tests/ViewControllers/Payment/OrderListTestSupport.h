#pragma once

#include "ViewControllers/ArticleDetail/ArticleTestSupport.h"

#include "Core/Model/JurvanOrder.h"
#include "Platform/UI/Controls/ActionSheet.h"
#include "Platform/UI/Controls/AlertView.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/TableView.h"
#include "UICommon/Labels/JurvanTagLabel.h"
#include "UICommon/Scrolling/JurvanSimpleScrollView.h"
#include "UICommon/Segmented/JurvanSegmentedItemView.h"
#include "ViewControllers/BaseViewController/JVBaseViewController.h"
#include "ViewControllers/BaseViewController/JurvanNavigationController.h"
#include "ViewControllers/Payment/OrderFooterTableViewCell.h"
#include "ViewControllers/Payment/OrderManagementBaseViewController.h"
#include "ViewControllers/ScreenHandOffs/OrderOpening.h"
#include "ViewControllers/Shared/FormCells/PaymentButton.h"
#include "ViewControllers/Shared/FormCells/PaymentButtonItemView.h"
#include "support/ScopedScreenRegistrations.h"

#include <QPointer>
#include <QVariant>

#include <memory>

// A screen of another area that the order lists open by name: it keeps what it was given.
class OpenedOrderScreen : public JVBaseViewController
{
    Q_OBJECT
    Q_PROPERTY(std::shared_ptr<JurvanOrder> order MEMBER order)
    Q_PROPERTY(QVariant productInfo MEMBER productInfo)
    Q_PROPERTY(bool maybeShowShareToast MEMBER maybeShowShareToast)
    Q_PROPERTY(QString groupSegmentedTitle MEMBER groupSegmentedTitle)
    Q_PROPERTY(int groupSegmentedStatus MEMBER groupSegmentedStatus)
    Q_PROPERTY(QObject *delegate MEMBER delegate)
    Q_PROPERTY(QString taskId MEMBER taskId)
    Q_PROPERTY(int taskType MEMBER taskType)

public:
    // Being invokable, it can be called by name through the meta-object. The order pointer is
    // shared with the sender, so a later change to that order is seen here as well.
    Q_INVOKABLE void takeHandOff(const OrderOpening &opening)
    {
        order = opening.order;
        maybeShowShareToast = opening.justPlaced;
    }

    // Filled in by the factory in standIn, so a test can tell which of several registered names
    // was opened and with what request.
    QString className;
    ScreenRequest request;
    std::shared_ptr<JurvanOrder> order;
    QVariant productInfo;
    bool maybeShowShareToast = false;
    QString groupSegmentedTitle;
    // Starts at -1, as taskType does, so a test can tell a value of 0 that was handed over from
    // one that was never set.
    int groupSegmentedStatus = -1;
    // A plain pointer to an object owned elsewhere; it does not keep that object alive.
    QObject *delegate = nullptr;
    QString taskId;
    int taskType = -1;
};

namespace ordertest {

class OrderListTest : public articletest::ArticleScreenTest
{
protected:
    // The screens the lists open, as stand-ins.
    void standIn(const QStringList &classNames)
    {
        for (const QString &name : classNames) {
            // The name is captured by value because the factory runs later, when a list opens the
            // screen, long after the loop variable is gone.
            registrations.registerClass(name, [name](const ScreenRequest &request) {
                auto screen = std::make_unique<OpenedOrderScreen>();
                screen->className = name;
                screen->request = request;
                return screen;
            });
        }
    }

    // Returns after the push has settled, not after the orders have arrived; callers follow it
    // with loaded before they read rows.
    template <typename List>
    List *open()
    {
        stack = new JurvanNavigationController(new pf::ViewController);
        showRoot(stack);
        auto *list = new List;
        stack->pushViewController(list, false);
        uitest::settle();
        return list;
    }

    // Waits for the refresh to end, whatever its outcome: a failed request also ends it, so a test
    // that needs rows must check them itself.
    static bool loaded(OrderManagementBaseViewController *list)
    {
        return waitUntil([list] {
            uitest::settle();
            return !list->isRefreshing();
        });
    }

    // Covers the requests of further pages as well as of first pages, so a test that counts them
    // must allow for the paging done by sectionOf.
    QList<sample::RecordedRequest> listRequests() { return server.requests().to(QStringLiteral("/api/order/orders")); }

    OpenedOrderScreen *top() { return qobject_cast<OpenedOrderScreen *>(stack->topViewController()); }

    // The section of the order, loading further pages until it is there.
    int sectionOf(OrderManagementBaseViewController *list, const QString &orderId)
    {
        // The limit on rounds keeps the search from running forever if the server keeps naming a
        // further page.
        for (int pages = 0; pages < 10; ++pages) {
            const auto &orders = list->rules().orders();
            for (int index = 0; index < orders.size(); ++index)
                if (orders.at(index)->orderId == orderId)
                    return index;
            // Checked after the search, so the orders of the last page are still looked at before
            // giving up.
            if (list->isNoMore())
                return -1;
            const qsizetype before = orders.size();
            list->refreshFooterDidTriggerRefresh(list->tableFooterView());
            // Waiting ends when rows were added or when the fetch stopped without adding any. The
            // second condition keeps a failed or empty page from using up the whole timeout; the
            // next round then searches and asks again.
            if (!waitUntil([list, before] { return list->rules().count() > before || !list->isFetchingMore(); }))
                return -1;
        }
        return -1;
    }

    // The action line of the order, scrolled into view.
    OrderFooterTableViewCell *footerOf(OrderManagementBaseViewController *list, const QString &orderId)
    {
        const int section = sectionOf(list, orderId);
        if (section < 0)
            return nullptr;
        // The action line is the last row of its section: with 4 rows it is row 3.
        const int last = list->tableView()->numberOfRowsInSection(section) - 1;
        list->tableView()->scrollToRowAtIndexPath(pf::IndexPath(section, last), pf::TableView::ScrollPosition::Middle, false);
        uitest::settle();
        // The cast gives null if that row is of another kind, as the single summary row of a group
        // purchase would be.
        return qobject_cast<OrderFooterTableViewCell *>(list->tableView()->cellForRowAtIndexPath(pf::IndexPath(section, last)));
    }

    // The tab titles that carry a badge; each badge lies whole in the tab row and reaches at
    // most 3 points over its title.
    static QStringList titlesWithClearBadges(OrderManagementBaseViewController *list)
    {
        QStringList titles;
        JurvanSimpleScrollView *row = list->segmentedView()->scrollView();
        // The part of the row now in view, in content coordinates: scrolled by 40 in a 320 wide
        // row, it spans 40 to 360.
        const QRectF shown(row->contentOffset(), row->bounds().size());
        for (JurvanSegmentedItemView *tab : row->findChildren<JurvanSegmentedItemView *>()) {
            if (tab->isHidden() || tab->badgeLabel()->isHidden())
                continue;
            // Badge and title are both converted to the row's coordinates; their own bounds start
            // at zero and could not be compared with each other.
            const QRectF badge = tab->badgeLabel()->convertRectTo(tab->badgeLabel()->bounds(), row);
            const QRectF title = tab->textLabel()->convertRectTo(tab->textLabel()->bounds(), row);
            EXPECT_TRUE(shown.contains(badge)) << tab->textLabel()->text().toStdString() << " badge cut off";
            // Rectangles that do not touch intersect in an empty one of width 0, so a badge clear
            // of its title passes as well.
            EXPECT_LE(badge.intersected(title).width(), 3) << tab->textLabel()->text().toStdString() << " badge over its title";
            titles.append(tab->textLabel()->text());
        }
        return titles;
    }

    // A null footer counts as one without buttons, so the result of footerOf can be passed
    // straight in; no match gives null.
    static PaymentButton *buttonTitled(OrderFooterTableViewCell *footer, const QString &title)
    {
        for (PaymentButton *button : footer ? footer->buttonItemView()->buttons() : QList<PaymentButton *>())
            if (button->currentTitle() == title)
                return button;
        return nullptr;
    }

    // Titles come in the order of the buttons, so a comparison with a list also checks their
    // arrangement.
    static QStringList titlesOf(OrderFooterTableViewCell *footer)
    {
        QStringList titles;
        for (PaymentButton *button : footer ? footer->buttonItemView()->buttons() : QList<PaymentButton *>())
            titles.append(button->currentTitle());
        return titles;
    }

    // Settles first so that an alert just asked for is already up. Alerts that exist but are not
    // presented are passed over.
    pf::AlertView *shownAlert()
    {
        uitest::settle();
        for (pf::AlertView *alert : window().findChildren<pf::AlertView *>())
            if (alert->isPresented())
                return alert;
        return nullptr;
    }

    pf::ActionSheet *shownSheet()
    {
        uitest::settle();
        for (pf::ActionSheet *sheet : window().findChildren<pf::ActionSheet *>())
            if (sheet->isPresented())
                return sheet;
        return nullptr;
    }

    ScopedScreenRegistrations registrations;
    // Turns null by itself when the controller is destroyed, so it cannot be left pointing at a
    // deleted stack.
    QPointer<JurvanNavigationController> stack;
};

} // namespace ordertest
