#pragma once

#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/TableView.h"
#include "UICommon/Scrolling/JurvanFocusImageView.h"
#include "ViewControllers/Shared/ColumnSearch/ColumnSearchBar.h"

#include <QObject>
#include <QPointer>

class ColumnSearchBarDelegate;
class JurvanFocusImageViewDelegate;

// The table header of the list feed, the column boards and the coupon column: the column search
// bar at the top (the feed's own, or the one the screen hands over), the
// headline carousel (180 points, shown while there is a headline, turning while there are two)
// and the empty-column prompt ("该栏目暂无内容"). The header is rebuilt in place after every
// reload; the first time the search bar joins it, it is scrolled out of sight on the next turn.
// The views it holds while they are off the table go with it. GUI thread.
class FeedTableHeader : public QObject
{
    Q_OBJECT

public:
    static constexpr qreal kCarouselHeight = 180;

    // Takes over searchBar; without one, the feed's search bar.
    FeedTableHeader(pf::TableView *tableView, ColumnSearchBarDelegate *searchDelegate,
                      JurvanFocusImageViewDelegate *carouselDelegate, QObject *parent = nullptr,
                      ColumnSearchBar *searchBar = nullptr);
    ~FeedTableHeader() override;

    ColumnSearchBar *searchBar() const { return m_searchBar; }
    JurvanFocusImageView *focusImageView() const { return m_focusImageView; }
    pf::Label *promptLabel() const { return m_promptLabel; }
    pf::View *headerView() const { return m_headerView; }

    // The carousel takes the application's current headlines, then the header is rebuilt.
    void reloadWithHeadlines(bool showsPrompt, qreal bottomGap = 0);
    // Rebuilds the header: the prompt shows when asked, the bottom gap is added under it all.
    void reload(bool showsPrompt, qreal bottomGap = 0);

private:
    static void placeWithBottomAt(pf::View *view, qreal bottom);

    QPointer<pf::TableView> m_tableView;
    QPointer<ColumnSearchBar> m_searchBar;
    QPointer<JurvanFocusImageView> m_focusImageView;
    QPointer<pf::Label> m_promptLabel;
    QPointer<pf::View> m_headerView;
};
