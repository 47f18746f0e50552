#pragma once

#include "UICommon/Countdown/JurvanCodeCheckerButton.h"
#include "ViewControllers/Shared/FormCells/BankCardTableViewCell.h"

#include <QPointer>

class BankCardCodeCheckerTableViewCellDelegate;

// The code row of a bank-card form: its accessory is the "获取验证码" button (101 × 39), whose
// tap goes to the delegate. The button counts down only when the form posts
// RequestTimeCountWithCellNotification naming this very cell while it shows a code row.
class BankCardCodeCheckerTableViewCell : public BankCardTableViewCell
{
    Q_OBJECT

public:
    static inline const QString RequestTimeCountWithCellNotification =
        QStringLiteral("BankCardBaseViewControllerRequestTimeCountWithCellNotification");
    static constexpr QSizeF kButtonSize{101, 39};

    BankCardCodeCheckerTableViewCell(qint64 style, const QString &reuseIdentifier);
    ~BankCardCodeCheckerTableViewCell() override;

    JurvanCodeCheckerButton *button() const { return m_button; }
    BankCardCodeCheckerTableViewCellDelegate *codeDelegate() const;
    void codeCheckerButtonTapped();

protected:
    void setItemAccessoryType(qint64 type) override;

private:
    void makeButton();
    void timeCountRequested(const QVariant &object);

    QPointer<JurvanCodeCheckerButton> m_button;
};
