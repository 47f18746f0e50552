#pragma once

#include "ViewControllers/PersonalDetail/MessagesListTestSupport.h"

#include "Core/API/Commerce/JurvanSDLibraryOrders.h"
#include "Core/Model/JurvanOrder.h"
#include "Core/Model/ProductInfo.h"
#include "Core/Skins/JurvanSDSkinManager.h"
#include "UICommon/Controls/JurvanStarRating.h"
#include "UICommon/TextViews/JurvanPlaceholderTextView.h"
#include "ViewControllers/BaseViewController/ScreenByName.h"
#include "ViewControllers/OrderReview/PlacedOrderReviewEditingViewController.h"

#include <QJsonObject>
#include <QTest>

namespace orderreviewtest {

// The review screens of an order against the sample portal, pushed on a stack. lvluo bought the
// sample orders 9401–9404 at the bike shop: 9401 three products (one reviewed, one review
// deleted, one not reviewed), 9402 one product not reviewed, 9403 one reviewed, 9404 four
// products whose 22 reviews take two pages.
class OrderReviewTest : public messageslisttest::MessagesListTest
{
public:
    // As a finger does: a touch on the stars where they read the rating.
    static void rate(PlacedOrderReviewEditingViewController *editor, int stars)
    {
        JurvanStarRating *row = editor->starRatingCellView()->starRating();
        qreal x = 0;
        while (x < row->bounds().width() && int(row->ratingAtX(x)) != stars)
            x += 1;
        ASSERT_LT(x, row->bounds().width());
        QTest::mouseClick(row->window()->windowHandle(), Qt::LeftButton, {},
                          row->mapTo(row->window(), QPointF(x, row->bounds().height() / 2).toPoint()));
        uitest::settle();
    }
    static void type(PlacedOrderReviewEditingViewController *editor, const QString &text)
    {
        editor->textCellView()->becomeFirstResponder();
        editor->textCellView()->textView()->setText(text);
        uitest::settle();
    }

protected:
    OrderReviewTest()
    {
        JurvanSDLibraryAccount::setCurrentUser(nullptr, false);
        JurvanSDSkinManager::sharedInstance().setTheme(QStringLiteral("blue_st01"));
        signIn(QStringLiteral("lvluo"));
    }

    std::shared_ptr<JurvanOrder> fetchOrder(const QString &orderId)
    {
        QJsonValue reply;
        bool answered = false;
        JurvanSDLibraryOrders::getOrderWithOrderId(orderId, [&](const QJsonValue &value, const std::optional<pf::Error> &) {
            reply = value;
            answered = true;
        });
        EXPECT_TRUE(waitUntil([&] { return answered; }));
        server.requests().clear();
        return JurvanOrder::fromDictionary(reply);
    }
    static std::shared_ptr<ProductInfo> productOf(const JurvanOrder &order, const QString &productId)
    {
        for (const auto &info : order.productInfos)
            if (info->productId == productId)
                return info;
        return nullptr;
    }

    // A screen as the order screens open it: by class name, the records set before the push.
    template <class Screen> Screen *open(const QString &className, const QVariantMap &properties)
    {
        auto made = ScreenByName::make(className);
        EXPECT_NE(made, nullptr) << className.toStdString();
        for (auto it = properties.cbegin(); it != properties.cend(); ++it)
            EXPECT_TRUE(ScreenByName::set(made.get(), it.key().toLatin1().constData(), it.value()));
        auto *screen = qobject_cast<Screen *>(made.release());
        EXPECT_NE(screen, nullptr);
        return push(screen);
    }
    QList<sample::RecordedRequest> reviewRequests() { return server.requests().to(QStringLiteral("/api/product/reviews")); }
};

} // namespace orderreviewtest
