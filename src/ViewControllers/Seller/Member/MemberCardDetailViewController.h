/*
 * Keeps the shop and the views of the card screen together with the actions on them. The shop goes
 * in through setForm or, for callers that set properties by name, through the "form" property;
 * both only store it. Labels are filled once at load while the tap handlers read the shop when
 * they run, so a shop set later changes the actions but not the text already shown.
 */
#pragma once

#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/Controls/ImageView.h"
#include "ViewControllers/Seller/Member/MemberHairlineBlock.h"
#include "Platform/Foundation/Coding.h"
#include "ViewControllers/BaseViewController/JurvanNavigationBarBaseViewController.h"

#include <QPointer>

#include <memory>
#include <optional>

class JurvanShop;
class MemberHairlineBlock;
class ReplyVerdict;

namespace pf {
class Button;
class ImageView;
class Label;
} // namespace pf

// "查看会员卡": one of the user's member cards: the shop with its telephone (the block opens the
// shop page, the icon offers a call), the intro, and "退出会员". An accepted exit posts
// MemberRemovedSucceedNotification with the shop and closes the screen.
class MemberCardDetailViewController : public JurvanNavigationBarBaseViewController
{
    Q_OBJECT
    Q_PROPERTY(pf::CodingPtr form READ formRecord WRITE setFormRecord)

public:
    static inline const QString Title = QStringLiteral("查看会员卡");
    // Listeners should subscribe through this constant, since poster and listener are matched by
    // its text alone.
    static inline const QString MemberRemovedSucceedNotification = QStringLiteral("MemberRemovedSucceedNotification");
    static inline const QString ShopPageClassName = QStringLiteral("ShopDetailViewController");
    static inline const QString LeaveButtonTitle = QStringLiteral("退出会员");
    static inline const QString LeavingText = QStringLiteral("正在退出会员...");
    static inline const QString LeftText = QStringLiteral("成功退出会员");
    static inline const QString FailedText = QStringLiteral("操作失败，请重试...");
    static constexpr qreal kShopBlockHeight = 55;
    static constexpr qreal kIntroHeight = 90;
    static constexpr qreal kButtonHeight = 45;

    explicit MemberCardDetailViewController(QObject *parent = nullptr);

    const std::shared_ptr<JurvanShop> &form() const { return m_form; }
    void setForm(const std::shared_ptr<JurvanShop> &form) { m_form = form; }
    pf::CodingPtr formRecord() const;
    void setFormRecord(const pf::CodingPtr &record);

    // The view getters return null until viewDidLoad has built the views, and again after the
    // views are destroyed.
    pf::View *shopView() const { return m_shopView; }
    pf::ImageView *phoneImageView() const { return m_phoneIcon; }
    MemberHairlineBlock *memberIntroView() const { return m_introBlock; }
    pf::Button *button() const { return m_button; }

    void shopViewTapped();
    void phoneImageTapped();
    void buttonTapped();

protected:
    void viewDidLoad() override;

private:
    void loadShopView(pf::View *container);
    // Sends the request without asking; the question is put by buttonTapped, so user actions
    // should enter there.
    void leave();
    void leaveArrived(const ReplyVerdict &verdict);
    // Empty when the shop, its owner or the number is missing.
    QString telephone() const;

    std::shared_ptr<JurvanShop> m_form;
    // The views belong to the view tree; these pointers only watch them.
    QPointer<pf::View> m_shopView;
    QPointer<pf::ImageView> m_phoneIcon;
    QPointer<MemberHairlineBlock> m_introBlock;
    QPointer<pf::Button> m_button;
};
