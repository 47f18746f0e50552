#pragma once

#include "Platform/UI/Controls/AlertViewDelegate.h"
#include "ViewControllers/BaseViewController/JVNavigationBar.h"
#include "ViewControllers/ServiceProvider/JVMapServiceProviderViewController.h"
#include "ViewControllers/Shared/ShopCells/JurvanSPShopCell.h"
#include "ViewControllers/Shared/ShopCells/JurvanShopCellDelegate.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <QVariantList>

#include <memory>

namespace pf {
class Notification;
} // namespace pf

// Service providers on the map with the selected one's card along the bottom: another pin shows
// its provider in the card, the card opens the provider's page (or goes back to it), its phone
// button calls and counts, and "导航" hands the route over to the map vendor's application or
// web route page. The screen works on copies of the providers it is given, so a call is counted
// once here and once on the page's own copy, never twice on one object.
class JurvanSPDetailMapViewController : public JVMapServiceProviderViewController,
                                        public JVMapBaseViewControllerDelegate,
                                        public JurvanShopCellDelegate,
                                        public pf::AlertViewDelegate
{
    Q_OBJECT
    Q_PROPERTY(pf::CodingPtr serviceProvider READ serviceProviderRecord WRITE setServiceProviderRecord)
    Q_PROPERTY(QVariantList spArray READ spArrayRecords WRITE setSpArrayRecords)

public:
    static inline const QString DefaultTitle = QStringLiteral("地图详情");
    static inline const QString NavigationTitle = QStringLiteral("导航");
    static inline const QString ApplicationQuestion = QStringLiteral("是否启动高德地图进行导航？");
    static inline const QString WebQuestion = QStringLiteral("是否使用网页版高德地图进行路径规划？");
    static inline const QString NoMapText = QStringLiteral("无法打开地图，暂时不能导航");
    static inline const QString DetailClassName = QStringLiteral("JurvanSPDetailViewController");
    static constexpr qreal kCardHeight = 75;

    explicit JurvanSPDetailMapViewController(QObject *parent = nullptr);

    const std::shared_ptr<JurvanServiceProvider> &serviceProvider() const { return m_serviceProvider; }
    void setServiceProvider(const std::shared_ptr<JurvanServiceProvider> &provider);
    const QList<std::shared_ptr<JurvanServiceProvider>> &spArray() const { return m_spArray; }
    void setSpArray(const QList<std::shared_ptr<JurvanServiceProvider>> &providers);
    pf::CodingPtr serviceProviderRecord() const;
    void setServiceProviderRecord(const pf::CodingPtr &record);
    QVariantList spArrayRecords() const;
    void setSpArrayRecords(const QVariantList &records);

    JVNavigationBar *navigationBar() const { return m_navigationBar; }
    JurvanSPShopCell *spShopCellView() const { return m_spShopCellView; }
    bool mapViewDidSetup() const { return m_mapViewDidSetup; }

    void navigationLeftButtonTapped();
    void popSelf();
    void navigationRightButtonTapped();
    void shopCellTapped();
    void showSPdetailViewWithServiceProvider(const std::shared_ptr<JurvanServiceProvider> &provider);

    void mapViewControllerDidSelectData(JVMapBaseViewController *controller, const pf::CodingPtr &data) override;
    void shopCellAccessoryButtonTappedWithAccessoryType(JurvanShopCell *cell, quint32 accessoryType) override;
    void clickedButtonAtIndex(pf::AlertView *alert, int index) override;

protected:
    void loadView() override;
    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;

private:
    void loadNavigationBar();
    void loadShopCell();
    void addObservers();
    void serviceProviderPhoneDidCall(const pf::Notification &notification);
    pf::View *phoneSheetHost();

    std::shared_ptr<JurvanServiceProvider> m_serviceProvider;
    QList<std::shared_ptr<JurvanServiceProvider>> m_spArray;
    QPointer<JurvanSPShopCell> m_spShopCellView;
    QPointer<JVNavigationBar> m_navigationBar;
    QUrl m_navigationTarget;
    bool m_addedObserver = false;
    bool m_mapViewDidSetup = false;
};
