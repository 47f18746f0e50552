#pragma once

#include "Platform/UI/Controls/PageControl.h"
#include "UICommon/Scrolling/PagingGridView.h"
#include "UICommon/Scrolling/PagingGridViewDataSource.h"
#include "UICommon/Scrolling/PagingGridViewDelegate.h"
#include "ViewControllers/BaseViewController/JurvanNavigationBarBaseViewController.h"

#include <QList>
#include <QPointer>

#include <memory>

class JurvanClip;

// The tile-grid home of navigation styles 1 and 2: the user's columns (userColumns) as tiles,
// three to a row, on horizontal pages under the application's bar, with page dots when there is
// more than one page. A chosen tile opens its column (ColumnOpener). The first time the grid
// shows, its tiles fade in; at the end of that launch animation the first use is marked when it
// was not yet. Leaving it puts the application's status-bar style back.
class RectangleViewController : public JurvanNavigationBarBaseViewController,
                                public PagingGridViewDataSource,
                                public PagingGridViewDelegate
{
    Q_OBJECT

public:
    static constexpr int kColumnsPerRow = 3;
    static constexpr double kLaunchAnimationDuration = 0.3;

    explicit RectangleViewController(QObject *parent = nullptr);
    ~RectangleViewController() override;

    PagingGridView *gridView() const { return m_gridView; }
    pf::PageControl *pageControl() const { return m_pageControl; }
    int itemsPerPage() const;
    std::shared_ptr<JurvanClip> columnAtIndexPath(const pf::IndexPath &indexPath) const;
    // Lays the tiles out again for the current columns.
    void reloadColumns();

    int pagingGridViewNumberOfPages(PagingGridView *gridView) override;
    int pagingGridViewNumberOfItems(PagingGridView *gridView, int page) override;
    PagingGridViewItem *pagingGridViewItemAtIndexPath(PagingGridView *gridView, const pf::IndexPath &indexPath) override;
    std::optional<QPointF> pagingGridViewCenterInPageOfItemAtIndexPath(PagingGridView *gridView,
                                                                       const pf::IndexPath &indexPath) override;
    void pagingGridViewDidSelectItemAtIndexPath(PagingGridView *gridView, const pf::IndexPath &indexPath) override;
    void pagingGridViewPageChanged(PagingGridView *gridView) override;

protected:
    void loadView() override;
    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;
    void viewDidDisappear(bool animated) override;

private:
    int rowsPerPage() const;
    void runLaunchAnimation();
    void reloadBadges();

    QPointer<PagingGridView> m_gridView;
    QPointer<pf::PageControl> m_pageControl;
    bool m_launched = false;
};
