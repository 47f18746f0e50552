#pragma once

#include "ViewControllers/Coupon/MerchantCouponTestSupport.h"

#include "Core/Model/JurvanProduct.h"

#include <QTest>

namespace productstarttest {

// The group product editor, which another area builds, stands in by name and keeps what the
// screens hand it.
class OpenedEditor : public coupontest::OpenedScreen
{
    Q_OBJECT
    Q_PROPERTY(pf::CodingPtr product MEMBER product)

public:
    pf::CodingPtr product;
};

// The seller's product screens against the sample portal, signed in as aming (2001), pushed over a
// first screen of the root stack.
class SellerProductScreenTest : public coupontest::MerchantCouponScreenTest
{
protected:
    static inline const QString EditorName = QStringLiteral("GroupProductEditViewController");

    SellerProductScreenTest()
    {
        registrations.registerClass(EditorName, [this](const ScreenRequest &request) {
            auto screen = std::make_unique<OpenedEditor>();
            screen->className = EditorName;
            screen->request = request;
            editors.append(screen.get());
            return screen;
        });
    }

    static std::shared_ptr<JurvanProduct> product(const QString &productId, const QString &name)
    {
        auto made = std::make_shared<JurvanProduct>();
        made->productId = productId;
        made->name = name;
        return made;
    }
    // A finger's tap at a point of a view (its own coordinates).
    void tapAt(pf::View *view, QPointF point)
    {
        QTest::mouseClick(window().windowHandle(), Qt::LeftButton, {}, view->mapTo(&window(), point.toPoint()));
        uitest::settle();
    }

    QList<QPointer<OpenedEditor>> editors;
};

} // namespace productstarttest
