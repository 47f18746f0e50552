#pragma once

#include "ViewControllers/BaseViewController/JurvanTableViewController.h"

#include <QJsonValue>
#include <QPointer>
#include <QStringList>

#include <memory>
#include <optional>

class JurvanGatherAccount;
class JurvanShop;
class ShopDeletionReply;

namespace pf {
class Button;
class Error;
class Label;
} // namespace pf

// "删除店铺" of a shop that still holds money: a notice, the payout account the server named
// (holder, bank, the card masked but for its last digits, balance) and the merchant's choice:
// "暂不删除" goes back, "确认信息正确继续删除" deletes the shop and pays the balance out. Only a
// reply that says so counts as deleted; the screen then stays for the shops list to pop it.
class WithdrawDeleteShopViewController : public JurvanTableViewController
{
    Q_OBJECT

public:
    static inline const QString ClassName = QStringLiteral("WithdrawDeleteShopViewController");
    static inline const QString Title = QStringLiteral("删除店铺");
    static inline const QString IgnoreText = QStringLiteral("暂不删除");
    static inline const QString DeleteText = QStringLiteral("确认信息正确继续删除");
    static inline const QString DeleteQuestion = QStringLiteral("是否确认删除?");
    static inline const QString DeletingText = QStringLiteral("正在删除店铺...");
    static inline const QString DeletedText = QStringLiteral("店铺成功删除");
    static inline const QString NoticeText = QStringLiteral(
        "*您的账户中有未提现金，请确认提现账户信息。删除店铺后，提现款项将在1~2个工作日内到账。                   \n"
        "*如果账户信息错误，可能会造成无法提现。由此产生的问题将由您个人承担。");
    static inline const QStringList SectionTitles{QStringLiteral("请认真阅读以下内容："), QStringLiteral("提现账户信息")};
    static constexpr qreal kBottomBarHeight = 45;
    static constexpr qreal kHeaderHeight = 31;

    explicit WithdrawDeleteShopViewController(QObject *parent = nullptr);

    const std::shared_ptr<JurvanShop> &shop() const { return m_shop; }
    void setShop(const std::shared_ptr<JurvanShop> &shop) { m_shop = shop; }
    const std::shared_ptr<JurvanGatherAccount> &gatherAccount() const { return m_gatherAccount; }
    void setGatherAccount(const std::shared_ptr<JurvanGatherAccount> &account) { m_gatherAccount = account; }
    const QStringList &detailTexts() const { return m_detailTexts; }
    pf::Button *ignoreButton() const { return m_ignoreButton; }
    pf::Button *deleteButton() const { return m_deleteButton; }

    void ignoreButtonTapped();
    void deleteButtonTapped();
    void deleteShop();

    int numberOfSectionsInTableView(pf::TableView *tableView) override;
    int tableViewNumberOfRowsInSection(pf::TableView *tableView, int section) override;
    pf::TableViewCell *tableViewCellForRowAtIndexPath(pf::TableView *tableView, const pf::IndexPath &indexPath) override;
    qreal tableViewHeightForRowAtIndexPath(pf::TableView *tableView, const pf::IndexPath &indexPath) override;
    qreal tableViewHeightForHeaderInSection(pf::TableView *tableView, int section) override;
    qreal tableViewHeightForFooterInSection(pf::TableView *tableView, int section) override;
    pf::View *tableViewViewForHeaderInSection(pf::TableView *tableView, int section) override;

protected:
    void loadView() override;
    void loadTableView() override;

private:
    void loadBottomBar();
    pf::TableViewCell *lineCell(pf::TableView *tableView);
    void deletionAnswered(const ShopDeletionReply &answer);

    std::shared_ptr<JurvanShop> m_shop;
    std::shared_ptr<JurvanGatherAccount> m_gatherAccount;
    QStringList m_detailTexts;
    QPointer<pf::View> m_bottomBar;
    QPointer<pf::Button> m_ignoreButton;
    QPointer<pf::Button> m_deleteButton;
    QPointer<pf::Label> m_memoLabel;
};
