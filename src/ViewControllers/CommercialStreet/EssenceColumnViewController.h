/*
 * Declares a concrete street page that inherits its list, header and tap handling and adds just a
 * title and its own way of requesting products.
 */
#pragma once

#include "ViewControllers/CommercialStreet/EssenceBaseViewController.h"

// "精选": the street's featured products as cards.
class EssenceColumnViewController : public EssenceBaseViewController
{
    Q_OBJECT

public:
    static inline const QString Title = QStringLiteral("精选");

    explicit EssenceColumnViewController(QObject *parent = nullptr);

protected:
    std::shared_ptr<WelmRequestOperation> requestStreetPage(const QString &offset,
                                                            Requests::Completion completion) override;
};
