#pragma once

#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/ScrollView.h"
#include "Platform/UI/ScrollViewDelegate.h"
#include "ViewControllers/BaseViewController/JurvanNavigationBarBaseViewController.h"
#include "ViewControllers/CommercialStreet/CommercialStreetToolbar.h"
#include "ViewControllers/CommercialStreet/CommercialStreetToolbarDelegate.h"

#include <QList>
#include <QPointer>
#include <QStringList>

#include <memory>

// The commercial-street tab ("商街"): its pages side by side in a horizontal pager, switched by
// swiping or by the two titles in the middle of the bar. A page gets its appearance calls as it
// comes into view and leaves it, in that order; the page out of view gets none while the tab
// itself appears. "开团" sits at the right of the bar.
class CommercialStreetColumnViewController : public JurvanNavigationBarBaseViewController,
                                             public pf::ScrollViewDelegate,
                                             public CommercialStreetToolbarDelegate
{
    Q_OBJECT

public:
    static inline const QString ClassName = QStringLiteral("CommercialStreetColumnViewController");
    static inline const QString DefaultTabTitle = QStringLiteral("商街");
    static inline const QString OpenGroupTitle = QStringLiteral("开团");
    static inline const QString TabImageName = QStringLiteral("square_tab_street");
    static inline const QString HighlightedTabImageName = QStringLiteral("square_tab_street_pressed");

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
    void navigationRightButtonTapped();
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

    qint32 m_currentIndex = 0;
    QPointer<pf::ScrollView> m_scrollView;
    QPointer<CommercialStreetToolbar> m_toolbar;
    QPointer<pf::Button> m_openGroupButton;
    QList<pf::ViewController *> m_viewControllers;
    QStringList m_titles;
};
