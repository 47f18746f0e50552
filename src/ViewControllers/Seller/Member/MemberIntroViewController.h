#pragma once

#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/Controls/Label.h"
#include "ViewControllers/Seller/Member/MemberHairlineBlock.h"
#include "Platform/Foundation/Coding.h"
#include "ViewControllers/BaseViewController/JurvanNavigationBarBaseViewController.h"
#include "Core/API/FacadeBase/UncertainSend.h"

#include <QPointer>

#include <memory>
#include <optional>

class JurvanShop;
class MemberHairlineBlock;

namespace pf {
class Button;
class Label;
} // namespace pf

// "会员介绍": a shop's membership as a buyer sees it, the intro and a join or leave button after
// a confirmation. An unknown status is asked of the server first. Each accepted change posts
// MemberIntroViewControllerDidChangeStatusNotification with the new status (2 joined, 1 left).
// A change whose answer is lost is never sent again before the status on the server has been
// looked at: found made, it counts as accepted; found not made, the button offers it again; the
// look itself failing, the next tap looks again without asking.
class MemberIntroViewController : public JurvanNavigationBarBaseViewController
{
    Q_OBJECT
    Q_PROPERTY(pf::CodingPtr form READ formRecord WRITE setFormRecord)
    Q_PROPERTY(int memberStatus READ memberStatus WRITE setMemberStatus)

public:
    static inline const QString Title = QStringLiteral("会员介绍");
    static inline const QString BannerText = QStringLiteral("您已成为该店铺会员，可享受店家优惠");
    static inline const QString FetchingText = QStringLiteral("正在获取数据...");
    static inline const QString FetchFailedText = QStringLiteral("获取数据失败，请重试...");
    static inline const QString JoiningText = QStringLiteral("正在加入会员...");
    static inline const QString LeavingText = QStringLiteral("正在退出会员...");
    static inline const QString FailedText = QStringLiteral("操作失败，请重试...");
    static inline const QString CheckingText = QStringLiteral("网络异常，正在确认结果...");
    static inline const QString UncheckedText = QStringLiteral("未能确认结果，请点击按钮再次确认");
    static constexpr qreal kBannerHeight = 40;
    static constexpr qreal kIntroHeight = 90;
    static constexpr qreal kButtonHeight = 45;

    explicit MemberIntroViewController(QObject *parent = nullptr);

    const std::shared_ptr<JurvanShop> &form() const { return m_form; }
    void setForm(const std::shared_ptr<JurvanShop> &form) { m_form = form; }
    pf::CodingPtr formRecord() const;
    void setFormRecord(const pf::CodingPtr &record);
    int memberStatus() const { return m_memberStatus; }
    void setMemberStatus(int status) { m_memberStatus = status; }

    pf::View *indicateMemberView() const { return m_banner; }
    pf::Label *memberIntroTitleLabel() const { return m_caption; }
    MemberHairlineBlock *memberIntroView() const { return m_introBlock; }
    pf::Button *button() const { return m_button; }

    void loadContentView();
    void reloadView();
    void buttonTapped();

protected:
    void viewDidLoad() override;

private:
    void fetchStatus();
    void statusArrived(const std::optional<int> &status);
    void changeMembership(bool leaves);
    void changeMoved(bool leaves, UncertainSend::State state);
    void layoutContent();

    std::shared_ptr<JurvanShop> m_form;
    int m_memberStatus = 0;
    QPointer<pf::View> m_banner;
    QPointer<pf::Label> m_caption;
    QPointer<MemberHairlineBlock> m_introBlock;
    QPointer<pf::Button> m_button;
    std::unique_ptr<UncertainSend> m_change;
    // What the server said when it refused the change.
    QString m_refusalText;
};
