#pragma once

#include "UICommon/Selectors/JurvanScrollSelector.h"
#include "UICommon/Selectors/JurvanScrollSelectorDelegate.h"
#include "ViewControllers/BaseViewController/JurvanNavigationBarBaseViewController.h"

#include <QList>
#include <QPointer>

#include <memory>

class JurvanClip;

// The tab feeds (column type 12): the application's columns (userColumns) as a bar of titles
// under the screen's bar, and under them one feeds screen ("FeedsViewController", by name) that
// shows the chosen feed column. Choosing a commerce column pushes its screen instead, and any
// other column that is no feed opens as it does from the tile grid (ColumnOpener).
class TabNaviFeedsViewController : public JurvanNavigationBarBaseViewController, public JurvanScrollSelectorDelegate
{
    Q_OBJECT

public:
    static constexpr qreal kSelectorHeight = 40;

    explicit TabNaviFeedsViewController(QObject *parent = nullptr);

    JurvanScrollSelector *selector() const { return m_selector; }
    pf::ViewController *feedsViewController() const { return m_feeds; }
    std::shared_ptr<JurvanClip> shownClip() const { return m_shownClip; }

    // Shows the column in the feeds screen when it is a feed column; the same column again is
    // reloaded only when forced.
    void reloadFeedsViewWithClip(const std::shared_ptr<JurvanClip> &clip, bool forceToRefresh);

    void jurvanScrollSelectorDidSelectTitleAtIndexPath(JurvanScrollSelector *selector,
                                                       const pf::IndexPath &indexPath) override;

protected:
    void loadView() override;
    void viewDidLoad() override;

private:
    static bool isFeedColumn(const JurvanClip &clip);
    void embedFeeds();

    QPointer<JurvanScrollSelector> m_selector;
    QPointer<pf::ViewController> m_feeds;
    std::shared_ptr<JurvanClip> m_shownClip;
    QList<std::shared_ptr<JurvanClip>> m_columns;
};
