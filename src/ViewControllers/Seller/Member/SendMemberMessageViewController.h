#pragma once

#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/Controls/TextView.h"
#include "UICommon/RichText/RLBAttributedLabel.h"
#include "Platform/UI/Controls/TextViewDelegate.h"
#include "ViewControllers/BaseViewController/JurvanNavigationBarBaseViewController.h"

#include <QPointer>

#include <optional>

class RLBAttributedLabel;
class ReplyVerdict;

namespace pf {
class Button;
class TextView;
} // namespace pf

// "群发": one short message to every member of a shop, with a live counter of its 42 characters.
// "确定" sends an accepted text once and stays off until a failed reply; success closes.
class SendMemberMessageViewController : public JurvanNavigationBarBaseViewController, public pf::TextViewDelegate
{
    Q_OBJECT
    Q_PROPERTY(QString shopId READ shopId WRITE setShopId)

public:
    static inline const QString Title = QStringLiteral("群发");
    static inline const QString SendingText = QStringLiteral("正在群发信息...");
    static inline const QString SentText = QStringLiteral("群发成功");
    static inline const QString FailedText = QStringLiteral("群发失败，请重试");
    static constexpr qreal kTextHeight = 80;

    explicit SendMemberMessageViewController(QObject *parent = nullptr);

    QString shopId() const { return m_shopId; }
    void setShopId(const QString &shopId) { m_shopId = shopId; }

    RLBAttributedLabel *textCountLabel() const { return m_textCountLabel; }
    pf::TextView *textView() const { return m_textView; }
    pf::Button *rightButton() const { return m_rightButton; }

    void navigationRightButtonTapped();
    void textViewDidChange(pf::TextView *textView) override;

protected:
    void viewDidLoad() override;

private:
    void refreshCounter();
    void sendArrived(const ReplyVerdict &verdict);

    QString m_shopId;
    QPointer<RLBAttributedLabel> m_textCountLabel;
    QPointer<pf::TextView> m_textView;
    QPointer<pf::Button> m_rightButton;
};
