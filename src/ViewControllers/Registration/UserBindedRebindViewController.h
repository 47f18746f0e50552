#pragma once

#include "ViewControllers/Registration/UserBindedBaseViewController.h"

// The account that owns the phone belongs to another application of the platform: the phone
// cannot be used here; the user goes back to bind another number, or calls customer service.
class UserBindedRebindViewController : public UserBindedBaseViewController
{
    Q_OBJECT

public:
    // The platform operator's customer-service line.
    static inline const QString ServicePhoneNumber = QStringLiteral("400-820-6060");

    explicit UserBindedRebindViewController(QObject *parent = nullptr);

    QString titleForButton() const override { return QStringLiteral("换手机号绑定"); }
    void buttonTapped() override;
    void handleRebindTap() override;

protected:
    void reloadCellViews() override;
};
