#pragma once

#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/ScrollView.h"
#include "Platform/UI/ScrollViewDelegate.h"
#include "ViewControllers/BaseViewController/JurvanNavigationBarBaseViewController.h"
#include "ViewControllers/CommercialStreet/CommercialStreetToolbar.h"
#include "ViewControllers/CommercialStreet/CommercialStreetToolbarDelegate.h"
#include "ViewControllers/Shop/CreatedShopListViewControllerDelegate.h"

#include <QList>
#include <QPointer>
#include <QStringList>

#include <memory>

namespace pf {
class NavigationController;
class Notification;
} // namespace pf

// The commercial-street tab ("商街"): its pages side by side in a horizontal pager, switched by
// swiping or by the two titles in the middle of the bar. A page gets its appearance calls as it
// comes into view and leaves it, in that order; the page out of view gets none while the tab
// itself appears. "开团" sits at the right of the bar: the road of a seller into the group editor,
// through the login and phone-binding gates and the created shops (or creating one); a saved
// product goes on to the column application when it has no column yet.
class CommercialStreetColumnViewController : public JurvanNavigationBarBaseViewController,
                                             public pf::ScrollViewDelegate,
                                             public CommercialStreetToolbarDelegate,
                                             public CreatedShopListViewControllerDelegate
{
    Q_OBJECT

public:
    static inline const QString ClassName = QStringLiteral("CommercialStreetColumnViewController");
    static inline const QString DefaultTabTitle = QStringLiteral("商街");
    static inline const QString OpenGroupTitle = QStringLiteral("开团");
    static inline const QString TabImageName = QStringLiteral("square_tab_street");
    static inline const QString HighlightedTabImageName = QStringLiteral("square_tab_street_pressed");
    static inline const QString GroupEditorClassName = QStringLiteral("GroupProductEditViewController");
    static inline const QString ColumnApplicationClassName = QStringLiteral("ProductClipsViewController");
    static inline const QString ShopEditorTitle = QStringLiteral("创建店铺");
    static inline const QString MyShopsTitle = QStringLiteral("我的店铺");
    static inline const QString ShopInReviewToast = QStringLiteral("店铺在审核状态下无法查看");
    static inline const QString TwoStepsTitle = QStringLiteral("只要2步就开始赚钱了");
    static inline const QString TwoStepsMessage = QStringLiteral("1.创建店铺\n2.创建团购");
    static inline const QString ThreeStepsTitle = QStringLiteral("只要3步就开始赚钱了");
    static inline const QString ThreeStepsMessage = QStringLiteral("1.绑定手机\n2.创建店铺\n3.创建团购");
    static inline const QString StepsButton = QStringLiteral("知道了");
    static constexpr int ShopCreationFlow = 3;

    explicit CommercialStreetColumnViewController(QObject *parent = nullptr);
    // Takes the pages; their titles become the switcher's items.
    explicit CommercialStreetColumnViewController(const QList<pf::ViewController *> &viewControllers,
                                                  QObject *parent = nullptr);
    ~CommercialStreetColumnViewController() override;

    // The featured page and the group-buy page.
    static std::unique_ptr<CommercialStreetColumnViewController> defaultViewController();

    qint32 currentIndex() const { return m_currentIndex; }
    pf::ScrollView *scrollView() const { return m_scrollView; }
    CommercialStreetToolbar *toolbar() const { return m_toolbar; }
    pf::Button *openGroupButton() const { return m_openGroupButton; }
    const QList<pf::ViewController *> &viewControllers() const { return m_viewControllers; }
    const QStringList &titles() const { return m_titles; }

    QString tabTitle() const override;
    pf::Image tabImage() const override;
    pf::Image highlightedTabImage() const override;

    void reloadView();
    // The "开团" road.
    void navigationRightButtonTapped();
    void controllerDidSelectShop(CreatedShopListViewController *controller,
                                 const std::shared_ptr<JurvanShop> &shop) override;
    // The root stack under navigation styles 3 and 4, else the tab itself.
    pf::ViewController *viewControllerForPresenting();
    void prepareForPopover() override;

    void toolbarDidClickItemViewAtIndex(CommercialStreetToolbar *toolbar, quint64 index) override;
    void scrollViewWillBeginDragging(pf::ScrollView *scrollView) override;
    void scrollViewDidScroll(pf::ScrollView *scrollView) override;
    void scrollViewDidEndDragging(pf::ScrollView *scrollView, bool willDecelerate) override;
    void scrollViewDidEndDecelerating(pf::ScrollView *scrollView) override;
    void scrollViewDidEndScrollingAnimation(pf::ScrollView *scrollView) override;

protected:
    void loadView() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    void viewDidDisappear(bool animated) override;

private:
    void reloadToolbar();
    void reloadScrollView();
    void reloadNavigationBar();
    // Takes the pages out of view out of the pager while the tab's own appearance is forwarded.
    void detachPagesOutOfView();
    qint64 pageIndexOfOffset() const;
    void scrollDidComeToRest();
    void cleanupViewControllers();
    static void beginAppearance(pf::ViewController *page, bool appearing);
    static void endAppearance(pf::ViewController *page);
    // The tab's own stack; the root stack when the tab is a tab root, so the road covers the tabs.
    pf::NavigationController *roadStack();
    void openShopCreation(pf::NavigationController *stack);
    void configureShopEditor(pf::ViewController *editor);
    void didCreatedNewForm(const pf::Notification &notification);
    void didAddProduct(const pf::Notification &notification);
    void refreshCurrentPage();
    void showColumnApplication(pf::ViewController *columnScreen);

    qint32 m_currentIndex = 0;
    QPointer<pf::ScrollView> m_scrollView;
    QPointer<CommercialStreetToolbar> m_toolbar;
    QPointer<pf::Button> m_openGroupButton;
    QList<pf::ViewController *> m_viewControllers;
    QStringList m_titles;
};
