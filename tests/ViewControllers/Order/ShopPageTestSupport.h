#pragma once

#include "Core/Model/JurvanOrder.h"

#include "ViewControllers/ArticleDetail/ArticleTestSupport.h"

#include "Core/Model/JurvanShop.h"
#include "Platform/Foundation/Coding.h"
#include "Platform/UI/Controls/AlertView.h"
#include "Platform/UI/ScreenTexts.h"
#include "Platform/UI/TableView.h"
#include "Platform/UI/UiTestSupport.h"
#include "UICommon/Tables/JurvanSection.h"
#include "ViewControllers/BaseViewController/JVBaseViewController.h"
#include "ViewControllers/BaseViewController/JurvanNavigationController.h"
#include "ViewControllers/ScreenHandOffs/OrderDraft.h"
#include "ViewControllers/ScreenHandOffs/OrderOpening.h"
#include "ViewControllers/Shop/ShopDetailViewController.h"
#include "support/ScopedScreenRegistrations.h"

#include <QPointer>
#include <QString>
#include <QVariantList>
#include <QVariantMap>

namespace shoppagetest {

// A screen of another area that the shop page opens by name: it keeps what it was given.
class OpenedShopScreen : public JVBaseViewController
{
    Q_OBJECT
    Q_PROPERTY(pf::CodingPtr form MEMBER form)
    Q_PROPERTY(int memberStatus MEMBER memberStatus)
    Q_PROPERTY(QString formId MEMBER formId)
    Q_PROPERTY(QVariantMap countInfo MEMBER countInfo)
    Q_PROPERTY(QVariantList products MEMBER products)
    Q_PROPERTY(bool isSelfFetchEnabled MEMBER isSelfFetchEnabled)
    Q_PROPERTY(bool isToHomeEnabled MEMBER isToHomeEnabled)
    Q_PROPERTY(bool isCashEnabled MEMBER isCashEnabled)
    Q_PROPERTY(bool isGroupProductOrder MEMBER isGroupProductOrder)
    Q_PROPERTY(std::shared_ptr<JurvanOrder> order MEMBER order)
    Q_PROPERTY(bool maybeShowShareToast MEMBER maybeShowShareToast)
    Q_PROPERTY(QVariantList pictures MEMBER pictures)
    Q_PROPERTY(QString tel MEMBER tel)
    Q_PROPERTY(QString taskId MEMBER taskId)
    Q_PROPERTY(int taskType MEMBER taskType)
    Q_PROPERTY(int leftNaviButtonType READ leftNaviButtonType WRITE setLeftNaviButtonType)
    Q_PROPERTY(QObject *delegate MEMBER delegate)
    Q_PROPERTY(qint64 selectedCount MEMBER selectedCount)

public:
    // The fields start at -1 and true, so a call such as (0, false) can be told from no call at
    // all.
    Q_INVOKABLE void setCurrentPageIndex(int index, bool animated)
    {
        currentPageIndex = index;
        pageAnimated = animated;
    }
    // Unpacks the draft into the same fields that the properties fill, so a test reads them alike
    // however the values came.
    Q_INVOKABLE void takeHandOff(const OrderDraft &draft)
    {
        formId = draft.shopId;
        countInfo = draft.countInfo;
        // Products of an earlier hand-off are dropped, so the list holds this draft's products
        // only.
        products.clear();
        // Each product is wrapped in a QVariant as a pf::CodingPtr, so a test has to ask for that
        // type first and cast down from it.
        for (const auto &product : draft.products)
            products.append(QVariant::fromValue(pf::CodingPtr(product)));
        isCashEnabled = draft.cashEnabled;
        isGroupProductOrder = draft.groupProductOrder;
        isToHomeEnabled = draft.toHomeEnabled;
        isSelfFetchEnabled = draft.selfFetchEnabled;
    }
    // The argument's type picks this overload. It touches only the order and its toast flag, so
    // the draft fields keep what they had.
    Q_INVOKABLE void takeHandOff(const OrderOpening &opening)
    {
        order = opening.order;
        maybeShowShareToast = opening.justPlaced;
    }

    // className and request are filled in by the factory in ShopPageTest, the fields below by the
    // hand-over to the screen.
    QString className;
    ScreenRequest request;
    pf::CodingPtr form;
    // Minus one marks a status that was not handed over, apart from a real 0; taskType and
    // selectedCount start the same way.
    int memberStatus = -1;
    QString formId;
    QVariantMap countInfo;
    QVariantList products;
    bool isSelfFetchEnabled = false;
    bool isToHomeEnabled = false;
    bool isCashEnabled = false;
    bool isGroupProductOrder = false;
    std::shared_ptr<JurvanOrder> order;
    bool maybeShowShareToast = false;
    QVariantList pictures;
    QString tel;
    QString taskId;
    int taskType = -1;
    QObject *delegate = nullptr;
    qint64 selectedCount = -1;
    int currentPageIndex = -1;
    bool pageAnimated = true;
};

inline const QStringList &openedClassNames()
{
    static const QStringList names = {
        QStringLiteral("PublicViewController"),          QStringLiteral("ShopAlbumViewController"),
        QStringLiteral("ShopDetailMapViewController"),   QStringLiteral("ShopCommentsListViewController"),
        QStringLiteral("FormConfirmViewController"),     QStringLiteral("PlacedOrderDetailViewController"),
        QStringLiteral("CouponListViewController"),      QStringLiteral("MemberIntroViewController"),
        QStringLiteral("BuyerProductDetailViewController"), QStringLiteral("BuyerFlashSaleProductDetailViewController"),
        QStringLiteral("BuyerGroupProductDetailViewController"),
    };
    return names;
}

// The shop page against the sample portal, pushed over a first screen of the root stack; the
// screens it opens stand in and are recorded.
class ShopPageTest : public articletest::ArticleScreenTest
{
protected:
    ShopPageTest()
    {
        // The factory captures className by value because it runs after the loop's own reference
        // has gone.
        for (const QString &className : openedClassNames())
            registrations.registerClass(className, [this, className](const ScreenRequest &request) {
                auto screen = std::make_unique<OpenedShopScreen>();
                screen->className = className;
                screen->request = request;
                // The pointer is noted before ownership leaves with the return. The list holds
                // QPointers, so an entry turns null by itself once its screen is deleted.
                opened.append(screen.get());
                return screen;
            });
    }

    // The page made with the shop id, once the shop (or its failure toast) has come.
    ShopDetailViewController *openById(const QString &shopId)
    {
        auto *page = new ShopDetailViewController;
        page->setShopId(shopId);
        return push(page);
    }
    ShopDetailViewController *openWithShop(const std::shared_ptr<JurvanShop> &shop)
    {
        auto *page = new ShopDetailViewController;
        page->setForm(shop);
        return push(page);
    }
    ShopDetailViewController *push(ShopDetailViewController *page)
    {
        page->setLeftNaviButtonType(1);
        stack = new JurvanNavigationController(new pf::ViewController);
        showRoot(stack);
        // The push is not animated and settle() runs before the page is returned, so callers do
        // not start in the middle of a transition.
        stack->pushViewController(page, false);
        uitest::settle();
        return page;
    }
    // Waits until the page shows its products (and every reply of the first round is in).
    static ::testing::AssertionResult productsShown(ShopDetailViewController *page, qsizetype count)
    {
        // Each poll settles first and then wants three things at once: the exact product count, no
        // member status fetch under way, and a table with sections. For a count of 0 the section
        // check matters, since a page that has loaded nothing has no products either.
        const bool shown = waitUntil([&] {
            uitest::settle();
            return page->products().size() == count && !page->isFetchingMemberStatus()
                   && page->tableView()->numberOfSections() > 0;
        });
        uitest::settle();
        if (shown)
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "products: " << page->products().size();
    }

    // Null when nothing was opened, and also when the last screen has been deleted since: its
    // entry stays in the list with a null pointer.
    OpenedShopScreen *lastOpened() const { return opened.isEmpty() ? nullptr : opened.last().data(); }
    pf::ViewController *top() const { return stack ? stack->topViewController() : nullptr; }
    // Takes the path without its common prefix: "orders" looks up the requests to "/api/orders".
    QList<sample::RecordedRequest> requestsTo(const char *path)
    {
        return server.requests().to(QStringLiteral("/api/") + QString::fromLatin1(path));
    }
    // Searches the window's whole object tree, so an alert is found at whatever depth it hangs;
    // null when there is none.
    pf::AlertView *shownAlert() { return window().findChild<pf::AlertView *>(); }
    // Flattens the table into one text per row, in section order, preferring attributed text to
    // plain. A row with neither still adds an empty string, so positions keep matching the rows.
    static QStringList sectionTexts(ShopDetailViewController *page)
    {
        QStringList texts;
        for (const auto &section : page->rows().dataSource())
            for (const auto &row : section->rows)
                texts.append(row->attributedText ? row->attributedText->string() : row->text);
        return texts;
    }

    ScopedScreenRegistrations registrations;
    QList<QPointer<OpenedShopScreen>> opened;
    // Null until push() has run and again once the stack is deleted, which is why top() checks it.
    QPointer<JurvanNavigationController> stack;
};

} // namespace shoppagetest
