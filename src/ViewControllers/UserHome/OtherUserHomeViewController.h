#pragma once

#include "Platform/UI/Controls/Button.h"
#include "ViewControllers/ScreenHandOffs/PortalNotifications.h"
#include "ViewControllers/ScreenHandOffs/UserHomeOpening.h"
#include "ViewControllers/Shared/ShopCells/JurvanShopCellDelegate.h"
#include "ViewControllers/Shared/UserParts/OtherUserHomeSections.h"
#include "ViewControllers/UserHome/UserHomeBaseViewController.h"

#include <QList>
#include <QPointer>
#include <QString>

#include <memory>

class JurvanShop;
class SimpleGroupProduct;

namespace pf {
class Notification;
class View;
} // namespace pf

// The home of a user other than the signed-in one ("详细资料"): the header, the user's group buys
// and shops when there are some, the entries to the user's posts, likes, comments and articles,
// and at the bottom "发消息" and the block or unblock button. Opened by name with a
// `UserHomeOpening`: the user shown as given (no fetch) or the id to fetch; the shops are always
// fetched (one page). A recorded call to a shop of the list raises its card's count without a fetch; the
// home button leaves for the application's root.
class OtherUserHomeViewController : public UserHomeBaseViewController, public JurvanShopCellDelegate
{
    Q_OBJECT

public:
    static inline const QString Title = QStringLiteral("详细资料");
    static inline const QString WillPopToRootNotification = OtherUserHomeViewControllerWillPopToRootNotification;
    static inline const QString BlockedByOtherText = QStringLiteral("你已被对方屏蔽，无法发送消息");
    static constexpr int kShopPageSize = 20;
    static constexpr int kHeaderLineTag = 15010901;
    static constexpr qreal kButtonsFooterHeight = 140;
    static constexpr qreal kShowAllFooterHeight = 35;
    // "发消息" goes back to the conversation this home was opened from.
    static constexpr int BackToConversation = 1;

    explicit OtherUserHomeViewController(QObject *parent = nullptr);
    ~OtherUserHomeViewController() override;

    // The user (or the id to fetch) and what "发消息" does, handed over in one call (ScreenHandOff).
    Q_INVOKABLE void takeHandOff(const UserHomeOpening &opening);

    const QList<std::shared_ptr<JurvanShop>> &shops() const { return m_shops; }
    int sendMessageType() const { return m_sendMessageType; }
    void setSendMessageType(int type) { m_sendMessageType = type; }
    // The bottom buttons of the last reload: "发消息" (0) and block or unblock (1).
    pf::Button *footerButton(int index) const;
    std::shared_ptr<WelmRequestOperation> blockOperation() const { return m_blockOperation.lock(); }

    void sendMessage();
    void showAllGroupProducts();

    void reloadTableView() override;
    void navigationLeftButtonTapped() override;
    void navigationRightButtonTapped() override;
    void shopCellAccessoryButtonTappedWithAccessoryType(JurvanShopCell *cell, quint32 accessoryType) override;

protected:
    void viewDidLoad() override;
    void reloadDataSource(JurvanTableViewDataSource &rows) override;
    void userDidArrive() override;

private:
    void fetchShops();
    void formPhoneDidCall(const pf::Notification &notification);
    void queueReload();
    void changeBlock(bool block);
    void open(const OtherUserHomeSections::Entry &entry, const QString &title);
    void openShop(const std::shared_ptr<JurvanShop> &shop);
    void openGroupProduct(const std::shared_ptr<SimpleGroupProduct> &product);
    void push(std::unique_ptr<pf::ViewController> screen, bool hidesBottomBar);
    pf::View *sectionHeaderView(const QString &text) const;
    pf::View *showAllFooterView();
    pf::View *buttonsFooterView();

    QList<std::shared_ptr<JurvanShop>> m_shops;
    int m_sendMessageType = 0;
    bool m_addedObserver = false;
    std::weak_ptr<WelmRequestOperation> m_blockOperation;
    QList<QPointer<pf::Button>> m_footerButtons;
};
