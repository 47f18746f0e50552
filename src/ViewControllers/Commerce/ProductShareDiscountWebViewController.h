#pragma once

#include "ViewControllers/BaseViewController/WebBaseViewController.h"

// The share-for-free-order offer's web page, "分享获免单", pushed by a group product's page.
class ProductShareDiscountWebViewController : public WebBaseViewController
{
    Q_OBJECT
    // The group product page opens the page by name and hands it the offer's address.
    Q_PROPERTY(QUrl url READ url WRITE setUrl)

public:
    static inline const QString OfferTitle = QStringLiteral("分享获免单");

    explicit ProductShareDiscountWebViewController(QObject *parent = nullptr);

    // Pops back to the product with the back button (type 1); otherwise the web page's own close.
    void navigationLeftButtonTapped() override;
};
