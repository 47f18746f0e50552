#pragma once

#include "Platform/Foundation/Coding.h"
#include "Platform/Foundation/DelegatePointer.h"
#include "ViewControllers/ScreenHandOffs/CreatedShopOpening.h"
#include "ViewControllers/Shop/CreatedShopListViewControllerDelegate.h"
#include "ViewControllers/Shop/ShopPagedListViewController.h"

#include <QPointer>
#include <QString>

#include <memory>

namespace pf {
class Button;
class Label;
class Notification;
} // namespace pf

// The shops the signed-in user created ("创建的店铺"), every status, twenty a page, the newest
// created at the top. A shop awaiting review is marked "待审核" and cannot be opened; any other
// opens its management menu, or goes to the delegate, which makes the list a picker (a user
// with just one shop hands it over without a tap). The bar's button leads to creating another
// shop. Created, edited and deleted shops update the rows; when the last shop of a wholly loaded
// list is deleted, the user no longer counts as a shop owner. A road that created a shop and ends
// here hands the shop over to be announced. GUI thread.
class CreatedShopListViewController : public ShopPagedListViewController
{
    Q_OBJECT
    Q_PROPERTY(QString clipId READ clipId WRITE setClipId)

public:
    static inline const QString ClassName = QStringLiteral("CreatedShopListViewController");
    static inline const QString DefaultTitle = QStringLiteral("创建的店铺");
    static inline const QString InReviewMark = QStringLiteral("待审核");
    static inline const QString InReviewText = QStringLiteral("店铺在审核状态下无法查看");
    static inline const QString EditorTitle = QStringLiteral("创建店铺");
    static inline const QString CreatedText = QStringLiteral("店铺发布成功");
    static inline const QString CreatedInReviewText = QStringLiteral("店铺正在审核中...");
    static inline const QString ManagementClassName = QStringLiteral("ShopManagementViewController");
    static constexpr QRectF kCreateButtonFrame{273, 0, 39, 44};
    static constexpr int ReviewMarkTag = 1506030;
    static constexpr int CreationFlow = 3;

    explicit CreatedShopListViewController(QObject *parent = nullptr);

    CreatedShopListViewControllerDelegate *delegate() const { return m_delegate.get(); }
    void setDelegate(CreatedShopListViewControllerDelegate *delegate) { m_delegate = delegate; }
    // A column id; the requests do not send it.
    QString clipId() const { return m_clipId; }
    void setClipId(const QString &clipId) { m_clipId = clipId; }
    // A shop the road that led here has just created. Once the first page is in, the list says
    // CreatedText, or CreatedInReviewText for a shop under review: the busy toast of the first
    // load would take away at once a message shown before it.
    pf::CodingPtr createdShop() const { return m_createdShop; }
    void setCreatedShop(const pf::CodingPtr &shop);
    // The same, handed over in one call by the screen that saw the shop created (ScreenHandOff).
    Q_INVOKABLE void takeHandOff(const CreatedShopOpening &opening);
    pf::Button *createButton() const { return m_createButton; }
    static pf::Label *reviewMarkOf(pf::View *cell);

    void contribButtonTapped();
    void tableViewDidSelectRowAtIndexPath(pf::TableView *tableView, const pf::IndexPath &indexPath) override;

protected:
    void loadNavigationBar() override;
    WelmRequestOperation::Ptr requestShops(const QString &offset, qint32 size, Completion completion) override;
    void showShopInCard(JurvanFormShopCell *card, const std::shared_ptr<JurvanShop> &shop) override;
    void firstPageShown() override;

private:
    void observeOpenedShop();
    void removeAllCellSelectNotifications();
    void didCreatedNewForm(const pf::Notification &notification);
    void didUpdateForm(const pf::Notification &notification);
    void didDeleteForm(const pf::Notification &notification);
    void popBackHere();
    void userHasNoShopLeft();

    pf::DelegatePointer<CreatedShopListViewControllerDelegate> m_delegate;
    QString m_clipId;
    std::shared_ptr<JurvanShop> m_createdShop;
    QPointer<pf::Button> m_createButton;
};
