#pragma once

#include "Platform/Foundation/Coding.h"
#include "UICommon/Tables/JurvanTableViewDataSource.h"
#include "UICommon/Tables/JurvanTableViewDataSourceDelegate.h"
#include "ViewControllers/BaseViewController/JurvanTableViewController.h"
#include "ViewControllers/Seller/ShopManagement/ShopManagementMenuRules.h"
#include "ViewControllers/Shared/ShopCells/JurvanFormTimeBriefView.h"
#include "ViewControllers/Shared/ShopCells/JurvanShopDetailView.h"

#include <QJsonValue>
#include <QPointer>

#include <memory>
#include <optional>

class JurvanShop;
class ShopDeletionReply;

namespace pf {
class Button;
class Error;
} // namespace pf

// "店铺管理": a merchant's tools for one shop (coupons, members, delivery, collection, products),
// "编辑资料", and below them the shop's times and the shop as buyers see it. "删除店铺" deletes the
// shop once the server confirms it, or goes on to deleting with a withdrawal while the shop still
// holds money. The menu keeps the shop it was given.
class ShopManagementViewController : public JurvanTableViewController, public JurvanTableViewDataSourceDelegate
{
    Q_OBJECT
    Q_PROPERTY(pf::CodingPtr form READ formRecord WRITE setFormRecord)

public:
    static inline const QString ClassName = QStringLiteral("ShopManagementViewController");
    static inline const QString Title = QStringLiteral("店铺管理");
    static inline const QString EditText = QStringLiteral("编辑资料");
    static inline const QString DeleteText = QStringLiteral("删除店铺");
    static inline const QString DeleteQuestion = QStringLiteral("是否删除店铺");
    static inline const QString DeletingText = QStringLiteral("正在删除,请稍候...");
    static inline const QString DeletedText = QStringLiteral("店铺成功删除");
    static inline const QString EditorTitle = QStringLiteral("编辑店铺");
    static constexpr int EditFlow = 20;
    static constexpr QRectF kDeleteButtonFrame{235, 6, 75, 31};
    static constexpr qreal kFooterBandHeight = 39;

    explicit ShopManagementViewController(QObject *parent = nullptr);
    ~ShopManagementViewController() override;

    const std::shared_ptr<JurvanShop> &form() const { return m_form; }
    void setForm(const std::shared_ptr<JurvanShop> &form) { m_form = form; }
    JurvanTableViewDataSource &dataSource() { return m_dataSource; }
    JurvanFormTimeBriefView *timeView() const { return m_timeView; }
    JurvanShopDetailView *shopDetailView() const { return m_shopDetailView; }
    pf::Button *deleteButton() const { return m_deleteButton; }

    void reloadTableView();
    void deleteButtonTapped();
    void deleteForm();
    void openItem(ShopManagementMenuRules::Item item);
    void editForm();

    void dataSourceDidBeginReload(JurvanTableViewDataSource *dataSource) override;

protected:
    void loadView() override;
    void loadTableView() override;
    void viewDidLoad() override;

private:
    pf::CodingPtr formRecord() const;
    void setFormRecord(const pf::CodingPtr &record);
    void addToolsSection(JurvanTableViewDataSource *dataSource);
    void addEditSection(JurvanTableViewDataSource *dataSource);
    void reloadTableFooterView();
    void openDeliverySettings();
    // The screen of another area, given the shop under the property (and the title, when one is given).
    void pushScreen(const QString &className, const char *property, const QString &title = QString());
    void deletionAnswered(const ShopDeletionReply &answer);

    std::shared_ptr<JurvanShop> m_form;
    JurvanTableViewDataSource m_dataSource;
    QPointer<JurvanFormTimeBriefView> m_timeView;
    QPointer<JurvanShopDetailView> m_shopDetailView;
    QPointer<pf::Button> m_deleteButton;
};
