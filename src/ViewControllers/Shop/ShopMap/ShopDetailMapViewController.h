#pragma once

#include "ViewControllers/BaseViewController/JVNavigationBar.h"
#include "ViewControllers/Shop/ShopMap/JVMapFormViewController.h"

#include <QPointer>
#include <QString>

#include <memory>

class JurvanShop;
class SimpleShop;

// The map page of one shop's address under its own bar "店铺地址详情": the shop's pin, selected,
// and the user's position. It is filled once, on its first appearance; coming back to it adds
// nothing. It makes no requests.
class ShopDetailMapViewController : public JVMapFormViewController, public JVMapBaseViewControllerDelegate
{
    Q_OBJECT

public:
    static inline const QString TitleText = QStringLiteral("店铺地址详情");

    explicit ShopDetailMapViewController(std::shared_ptr<JurvanShop> shop, QObject *parent = nullptr);
    // initWithSimpleShop: a product's short shop record.
    explicit ShopDetailMapViewController(std::shared_ptr<SimpleShop> shop, QObject *parent = nullptr);

    // A `JurvanShop` or a `SimpleShop`.
    pf::CodingPtr shop() const { return m_shop; }
    bool mapViewDidSetup() const { return m_mapViewDidSetup; }
    JVNavigationBar *navigationBar() const { return m_navigationBar; }

    void mapViewControllerDidSelectData(JVMapBaseViewController *controller, const pf::CodingPtr &data) override;
    void navigationLeftButtonTapped();

protected:
    void loadView() override;
    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;

private:
    ShopDetailMapViewController(pf::CodingPtr shop, QObject *parent);
    void loadNavigationBar();

    pf::CodingPtr m_shop;
    QPointer<JVNavigationBar> m_navigationBar;
    bool m_mapViewDidSetup = false;
};
