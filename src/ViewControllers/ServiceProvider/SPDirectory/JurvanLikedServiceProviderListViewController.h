#pragma once

#include "Platform/UI/TableView.h"
#include "ViewControllers/BaseViewController/JVBaseViewController.h"
#include "ViewControllers/BaseViewController/JVNavigationBar.h"
#include "ViewControllers/ServiceProvider/SPDirectory/ServiceProviderRowsTable.h"

#include <QJsonValue>
#include <QPointer>

#include <optional>


namespace pf {
class Error;
class Notification;
} // namespace pf

// The user's favourite providers ("收藏的服务列表"), whole from "sp/liked" and archived under
// "like". While the screen lives it follows the provider pages (marked providers come first,
// unmarked ones go) and the calls made anywhere (the counts go up). A row opens the provider's
// page already marked as a favourite.
class JurvanLikedServiceProviderListViewController : public JVBaseViewController,
                                                     public ServiceProviderRowsTable
{
    Q_OBJECT

public:
    static inline const QString DefaultTitle = QStringLiteral("收藏的服务列表");
    static inline const QString LoadingText = QStringLiteral("获取中…");
    static inline const QString FailedText = QStringLiteral("获取失败");
    static inline const QString ArchiveId = QStringLiteral("like");

    explicit JurvanLikedServiceProviderListViewController(QObject *parent = nullptr);
    ~JurvanLikedServiceProviderListViewController() override;

    JVNavigationBar *navigationBar() const { return m_navigationBar; }
    pf::TableView *tableView() const { return m_tableView; }

    void fetchLikedServiceProviders();
    void navigationLeftButtonTapped();

    void tableViewDidSelectRowAtIndexPath(pf::TableView *tableView, const pf::IndexPath &indexPath) override;


protected:
    void loadView() override;
    void viewDidLoad() override;

private:
    void addObservers();
    void likedAnswered(const QJsonValue &reply, const std::optional<pf::Error> &error);
    void detailControllerDidLikeSP(const pf::Notification &notification);
    void detailControllerDidUnlikeSP(const pf::Notification &notification);
    void serviceProviderPhoneDidCall(const pf::Notification &notification);
    void queueReload();

    QPointer<JVNavigationBar> m_navigationBar;
    QPointer<pf::TableView> m_tableView;
};
