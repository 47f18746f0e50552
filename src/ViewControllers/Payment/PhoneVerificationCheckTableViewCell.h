#pragma once

#include "ViewControllers/Payment/PhoneVerificationCheckTableViewCellDelegate.h"
#include "ViewControllers/Payment/PhoneVerificationTableViewCell.h"

class JurvanCodeCheckerButton;

// The code row: a bordered code field and the "获取验证码" button, which asks the screen before
// a code is requested and counts down when the screen reports a code sent.
class PhoneVerificationCheckTableViewCell : public PhoneVerificationTableViewCell
{
    Q_OBJECT

public:
    static constexpr qreal kFieldSliceWidth = 125;
    static constexpr qreal kFieldWidth = 120;

    PhoneVerificationCheckTableViewCell(qint64 style, const QString &reuseIdentifier);

    JurvanCodeCheckerButton *button() const { return m_button; }
    void setDelegate(JurvanTableViewDataSourceDelegate *screen) override;

protected:
    void layoutSubviews() override;

private:
    void buttonTapped();

    JurvanCodeCheckerButton *m_button;
    pf::DelegatePointer<PhoneVerificationCheckTableViewCellDelegate> m_checkDelegate;
};
