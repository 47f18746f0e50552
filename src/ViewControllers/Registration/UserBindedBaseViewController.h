#pragma once

#include "UICommon/Flow/JurvanFlowViewDataSource.h"
#include "ViewControllers/BaseViewController/JurvanNavigationBarBaseViewController.h"

#include <QList>
#include <QPointer>
#include "Platform/UI/Controls/Button.h"
#include "UICommon/Flow/JurvanFlowView.h"

class JurvanFlowView;

namespace pf {
class Button;
} // namespace pf

// "已绑定账号": the phone entered during a social sign-in already belongs to an account. The
// screen shows "<phone>已绑定账号", that account's avatar and name, one main button and a prompt
// line of the subclass, stacked in a flow view.
class UserBindedBaseViewController : public JurvanNavigationBarBaseViewController, public JurvanFlowViewDataSource
{
    Q_OBJECT

public:
    explicit UserBindedBaseViewController(QObject *parent = nullptr);

    QString phone() const { return m_phone; }
    void setPhone(const QString &phone) { m_phone = phone; }
    QString avatar() const { return m_avatar; }
    void setAvatar(const QString &avatar) { m_avatar = avatar; }
    QString name() const { return m_name; }
    void setName(const QString &name) { m_name = name; }
    QList<pf::View *> cellViews() const;
    JurvanFlowView *flowView() const { return m_flowView; }
    pf::Button *button() const { return m_button; }

    virtual QString titleForButton() const { return QStringLiteral("手机号登录"); }
    virtual void buttonTapped() {}
    virtual void handleRebindTap() {}
    void reloadFlowView();

    qint64 numberOfViewsInFlowView(JurvanFlowView *flowView) override;
    pf::View *flowViewViewAtIndex(JurvanFlowView *flowView, qint64 index) override;

protected:
    void loadView() override;
    void viewDidLoad() override;
    // The base content; subclasses append their prompt line.
    virtual void reloadCellViews();
    void appendCellView(pf::View *view, const QPointF &offset);
    // A prompt line (text and detail centred, system 12) whose tap calls handleRebindTap.
    pf::View *promptCellView(const QString &text, const QString &colorKey, const QString &detail);
    // Back, as the bar's left button does.
    void goBack();

private:
    void reloadButton();

    QString m_phone;
    QString m_avatar;
    QString m_name;
    QList<QPointer<pf::View>> m_cellViews;
    QPointer<JurvanFlowView> m_flowView;
    QPointer<pf::Button> m_button;
};
