/*
 * Moves the search field between a strip in the host's list and a full search screen, and carries
 * a search from the field to the table. Focusing the field lifts the bar into the delegate's view;
 * cancelling drops the results and moves it back. A submitted keyword goes to the data source, and
 * its reply comes in through disposeAdResults, which updates the rows, the end mark and the
 * footer. m_state changes when a move starts, not when it ends, so layout and editing callbacks
 * already see the target state during the animation.
 */
#include "ViewControllers/Shared/ColumnSearch/ColumnSearchBar.h"

#include "Core/Model/AdSearchResultItem.h"
#include "Core/Skins/SkinColor.h"
#include "Platform/Foundation/Error.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/Screen.h"
#include "Platform/UI/ScrollView.h"
#include "Platform/UI/TableView.h"
#include "Platform/UI/TableViewCell.h"
#include "Platform/UI/TapGestureRecognizer.h"
#include "Platform/UI/ViewAnimation.h"
#include "Platform/UI/Window.h"
#include "UICategories/JurvanSeparator.h"
#include "UICategories/UIViewExtensions.h"
#include "UICommon/Search/JurvanSearchBar.h"
#include "UIUtils/JVSDUtilitiesToast.h"
#include "ViewControllers/BaseViewController/FrameMetrics.h"
#include "ViewControllers/BaseViewController/JVDragFooterView.h"
#include "ViewControllers/Shared/ColumnSearch/ColumnSearchBarDataSource.h"
#include "ViewControllers/Shared/ColumnSearch/ColumnSearchBarDelegate.h"
#include "ViewControllers/Shared/ColumnSearch/ColumnSearchBarHistoryHelper.h"
#include "ViewControllers/Shared/ColumnSearch/ColumnSearchScrollSnap.h"
#include "ViewControllers/Shared/ColumnSearch/ColumnSearchTable.h"
#include "ViewControllers/Shared/ColumnSearch/SearchingIndicatorView.h"

namespace {

constexpr quint64 kStyleExpanded = 1;
constexpr quint64 kStyleCollapsed = 2;

} // namespace

// Members are built in the order of their declaration: m_results exists before m_paged takes its
// paging, but m_table gets the bar while m_listing and m_results are not built yet, so its
// constructor must not read them.
ColumnSearchBar::ColumnSearchBar(const QRectF &frame, QWidget *parent)
    : pf::View(frame, parent),
      m_searchBar(new JurvanSearchBar),
      m_tableView(new pf::TableView(QRectF(), pf::TableView::Style::Grouped)),
      m_searchingIndicator(new SearchingIndicatorView),
      m_searchBarSeparator(new JurvanSeparator(QRectF())),
      m_tap(new pf::TapGestureRecognizer(this)),
      m_historyHelper(new ColumnSearchBarHistoryHelper(this)),
      m_table(new ColumnSearchTable(*this)),
      m_paged({{}, [this] { searchNextPage(); }, {}, {}, true}, m_results.cursorPaging())
{
    m_historyHelper->setDelegate(this);
    setClipsToBounds(true);
    setBackgroundColor(skinColor(SkinPalette::l));

    m_searchBar->setPlaceholder(QStringLiteral("搜索栏目内容"));
    m_searchBar->setDelegate(this);
    m_searchBar->setSearchBarStyle(kStyleCollapsed);
    addSubview(m_searchBar);
    addSubview(m_searchBarSeparator);

    m_tableView->setBackgroundColor(backgroundColor());
    m_tableView->setClipsToBounds(true);
    m_tableView->setDataSource(m_table);
    m_tableView->setDelegate(m_table);
    // Taps on the status bar are left to m_fakeStatusBar, which scrolls the table itself.
    m_tableView->setScrollsToTop(false);
    m_tableView->setSeparatorStyle(pf::TableView::SeparatorStyle::None);
    m_tableView->setHidden(true);
    addSubview(m_tableView);

    // Out of the table, the footer waits hidden in the bar.
    m_paged.attach(m_tableView, this);
    m_paged.loadFooter(kFooterHeight);

    addSubview(m_searchingIndicator);

    // Made without a parent, because it belongs in the key window and is put there by the first
    // expansion that finds one.
    m_fakeStatusBar = new pf::View;
    m_fakeStatusBar->setHidden(true);
    auto *statusTap = new pf::TapGestureRecognizer(m_fakeStatusBar);
    statusTap->addAction([this](pf::GestureRecognizer *) { fakeStatusBarTapped(); });
    m_fakeStatusBar->addGestureRecognizer(statusTap);

    // The frame passed in gives only the position; the size becomes the screen width by 38.
    sizeToFit();

    m_tap->addAction([this](pf::GestureRecognizer *) { viewTapped(); });
    // Enabled only while the field is being edited, so at other times the recognizer takes no
    // touches from the rows.
    m_tap->setEnabled(false);
    m_tap->setDelegate(this);
    addGestureRecognizer(m_tap);
}

ColumnSearchBar::~ColumnSearchBar()
{
    // The table view lets go of m_table before the members and child views are torn down.
    m_tableView->setDataSource(nullptr);
    m_tableView->setDelegate(nullptr);
    // After an expansion this view hangs in the window, not in the bar, so it has to be deleted
    // here. If it has already been destroyed, the QPointer is null and the delete does nothing.
    delete m_fakeStatusBar;
}

QSizeF ColumnSearchBar::sizeThatFits(const QSizeF &) const
{
    return QSizeF(pf::Screen::main().applicationFrame().width(), kHeight);
}

// Layout and states.

void ColumnSearchBar::layoutSubviews()
{
    const QRectF area = bounds();
    QRectF slice(area.x(), area.y(), area.width(), qMin(area.height(), FrameMetrics::kNavigationBarHeight));
    // Taken from the expanded slice, so it has to be worked out before the collapsed state
    // replaces slice.
    const QRectF rest(area.x(), slice.bottom(), area.width(), area.height() - slice.height());
    // At rest the field overlaps the bar's edges: a 320 by 38 bar gives it the frame (-3, -2.5,
    // 326, 43), and the bar clips the overhang.
    if (m_state != ColumnSearchBarStateExpanded)
        slice = area.adjusted(-3, -2.5, 3, 2.5);
    m_searchBar->setFrame(slice);
    m_tableView->setFrame(rest);
    // Follows slice in both states. At rest its y is 40 in a 38-point bar, so clipping hides it;
    // expanded, it lies along the bottom of the field.
    m_searchBarSeparator->setFrame(QRectF(slice.x(), slice.bottom() - 0.5, slice.width(), 0.5));
    if (m_fakeStatusBar)
        m_fakeStatusBar->setFrame(QRectF(0, 0, pf::Screen::main().size().width(), pf::Screen::main().statusBarHeight()));
}

void ColumnSearchBar::setState(State state)
{
    if (state == m_state)
        return;
    m_state = state;
    updateComponentsWithState(state, false);
    updateUnanimatableComponentsWithState(state);
    setNeedsLayout();
}

void ColumnSearchBar::updateComponentsWithState(State state, bool animated)
{
    const bool expanded = state == ColumnSearchBarStateExpanded;
    m_searchBar->setShowsCancelButton(expanded, animated);
    m_searchBar->setShowsSearchButton(expanded, animated);
    // True only when the table's visibility is wrong for the state, so a table that is already
    // right is not shown or hidden a second time.
    if (m_tableView->isHidden() == expanded)
        UIViewExtensions::setHidden(m_tableView, !expanded, animated);
    if (!m_fakeStatusBar)
        return;
    // Added once and afterwards only shown or hidden. Without a key window it stays unattached,
    // and the next expansion tries again.
    if (expanded && !m_fakeStatusBar->superview()) {
        if (pf::Window *window = pf::Window::keyWindow()) {
            window->addSubview(m_fakeStatusBar);
            pf::Window::setStaysAboveStatusBar(m_fakeStatusBar, true);
        }
    }
    m_fakeStatusBar->setHidden(!expanded);
}

void ColumnSearchBar::updateUnanimatableComponentsWithState(State state)
{
    m_searchBar->setSearchBarStyle(state == ColumnSearchBarStateExpanded ? kStyleExpanded : kStyleCollapsed);
}

void ColumnSearchBar::moveToFrame(const QRectF &frame, State state, bool changeUnanimatableFirst, bool animated,
                                  std::function<void()> completion)
{
    if (!animated) {
        setFrame(frame);
        setState(state);
        return;
    }
    // The bar is already in this state or on its way to it, so frame is not applied and completion
    // runs at once.
    if (state == m_state) {
        if (completion)
            completion();
        return;
    }
    // Set before the animation, so that layoutIfNeeded inside it lays the subviews out for the new
    // state.
    m_state = state;
    // Expanding changes the field's style before the move and collapsing after it, so the expanded
    // style shows during both.
    if (changeUnanimatableFirst)
        updateUnanimatableComponentsWithState(state);
    QPointer<ColumnSearchBar> self(this);
    pf::ViewAnimation::animate(
        kMoveDuration,
        [this, frame, state] {
            setFrame(frame);
            // Lays out inside the animation block, so the field, table and separator move together
            // with the bar's frame.
            layoutIfNeeded();
            updateComponentsWithState(state, true);
        },
        [self, state, changeUnanimatableFirst, completion](bool finished) {
            // The bar may be gone by the time the animation ends. A move that was cut short
            // changes no style here and does not run completion.
            if (!self || !finished)
                return;
            if (!changeUnanimatableFirst)
                self->updateUnanimatableComponentsWithState(state);
            if (completion)
                completion();
        });
}

void ColumnSearchBar::expandFromView(pf::View *from, pf::View *to, const QRectF &toFrame,
                                     std::function<void()> completion)
{
    if (!to)
        return;
    // Converted before addSubview changes the superview, so the bar starts where it was on screen:
    // at (0, 100) in a list whose origin lies at (0, 64) in the new view, it starts from (0, 164).
    const QRectF current = from ? from->convertRectTo(frame(), to) : frame();
    to->addSubview(this);
    setFrame(current);
    moveToFrame(toFrame, ColumnSearchBarStateExpanded, true, true, std::move(completion));
}

void ColumnSearchBar::collapseFromView(pf::View *from, pf::View *to, const QRectF &toFrame,
                                       std::function<void()> completion)
{
    // The bar shrinks while still inside from, so the target is expressed in from's coordinates.
    // Only when the animation has ended does the bar join to, where toFrame applies as it stands.
    const QRectF inFrom = from ? from->convertRectFrom(toFrame, to) : toFrame;
    QPointer<ColumnSearchBar> self(this);
    moveToFrame(inFrom, ColumnSearchBarStateCollapsed, false, true, [self, to, toFrame, completion] {
        if (!self)
            return;
        if (to)
            to->addSubview(self);
        self->setFrame(toFrame);
        if (completion)
            completion();
    });
}

// Pass-throughs.

void ColumnSearchBar::startSearchingAnimating()
{
    // Worked out at each start, because the bar's size differs between the states: the middle of
    // the 38-point strip is at y 19, that of an expanded bar much lower.
    m_searchingIndicator->setCenter(bounds().center());
    m_searchingIndicator->startAnimating();
}

void ColumnSearchBar::stopSearchingAnimating()
{
    m_searchingIndicator->stopAnimating();
}

pf::TableViewCell *ColumnSearchBar::dequeueReusableCellWithIdentifier(const QString &identifier)
{
    return m_tableView->dequeueReusableCell(identifier);
}

void ColumnSearchBar::scrollToTop()
{
    m_tableView->setContentOffset(QPointF(0, 0), true);
}

void ColumnSearchBar::setPlaceholder(const QString &placeholder)
{
    m_searchBar->setPlaceholder(placeholder);
}

QString ColumnSearchBar::placeholder() const
{
    return m_searchBar->placeholder();
}

void ColumnSearchBar::setText(const QString &text)
{
    m_searchBar->setText(text);
}

QString ColumnSearchBar::text() const
{
    return m_searchBar->text();
}

QString ColumnSearchBar::clipId() const
{
    return m_delegate ? m_delegate->clipIdForSearchingWithSearchBar(const_cast<ColumnSearchBar *>(this)) : QString();
}

// Editing.

std::optional<bool> ColumnSearchBar::searchBarShouldBeginEditing(JurvanSearchBar *)
{
    stopSearchingAnimating();
    pf::View *expandView = m_delegate ? m_delegate->expandToViewForSearchBar(this) : nullptr;
    // Without a view to grow into, the field refuses the focus and the bar stays as it is.
    if (!expandView)
        return false;
    // A delegate that names no frame gets the bar over the whole of its view.
    const QRectF target = m_delegate->expandToFrameForSearchBar(this).value_or(expandView->bounds());
    m_delegate->searchBarWillBeginExpend(this);
    QPointer<ColumnSearchBar> self(this);
    // When the field is focused again in an expanded bar, the move finds the state unchanged and
    // runs the completion at once, so the delegate gets its two calls back to back.
    expandFromView(superview(), expandView, target, [self] {
        if (self && self->m_delegate)
            self->m_delegate->searchBarDidEndExpend(self);
    });
    m_tap->setEnabled(true);
    return true;
}

void ColumnSearchBar::searchBarTextDidBeginEditing(JurvanSearchBar *)
{
    // The expansion sets m_state as it starts, so the history can be listed while the bar is still
    // growing. Focusing the field again later brings the history back in place of the results,
    // whose rows stay in m_results.
    if (m_state != ColumnSearchBarStateExpanded)
        return;
    m_listing.show(ColumnSearchListing::Shows::History);
    m_tableView->reloadData();
}

void ColumnSearchBar::searchBarTextDidEndEditing(JurvanSearchBar *)
{
    m_tap->setEnabled(false);
}

void ColumnSearchBar::searchBarCancelButtonClicked(JurvanSearchBar *)
{
    // Cancelled before the rows are dropped, so a running search is not left to fill them again.
    m_request.cancel();
    setResultData(std::nullopt);
    m_searchBar->setText(QString());
    m_searchBar->resignFirstResponder();
    stopSearchingAnimating();
    // Without a view to return to, the bar is cleared but stays expanded.
    if (pf::View *collapseView = m_delegate ? m_delegate->collapseToViewForSearchBar(this) : nullptr) {
        // The fallback is the top left corner of the collapse view at the resting size, the screen
        // width by 38.
        const QRectF target =
            m_delegate->collapseToFrameForSearchBar(this).value_or(QRectF(QPointF(0, 0), sizeThatFits(QSizeF())));
        m_delegate->searchBarWillBeginCollapse(this);
        QPointer<ColumnSearchBar> self(this);
        collapseFromView(superview(), collapseView, target, [self] {
            if (self && self->m_delegate)
                self->m_delegate->searchBarDidEndCollapse(self);
        });
    }
    // Runs on each cancel, whether or not the bar collapses.
    m_historyHelper->asyncSyncData();
}

void ColumnSearchBar::searchBarSearchButtonClicked(JurvanSearchBar *)
{
    const QString keyword = m_searchBar->text();
    // An empty field keeps the keyboard, the table and the running state as they are.
    if (keyword.isEmpty())
        return;
    m_searchBar->resignFirstResponder();
    // The table stays hidden until disposeAdResults shows it again, so each search has to end
    // there, a failed one too.
    UIViewExtensions::setHidden(m_tableView, true, true);
    stopSearchingAnimating();
    startSearchingAnimating();
    // A new keyword starts from the first page, so a page load under way no longer counts.
    m_results.stopFetchingMore();
    // The null offset asks for the first page; searchNextPage passes a row offset instead.
    if (m_dataSource)
        m_dataSource->searchBarPerformSearchWithText(this, keyword, QString());
    m_historyHelper->addHistory(keyword);
    m_tableView->reloadData();
}

std::optional<bool> ColumnSearchBar::searchBarShouldReturn(JurvanSearchBar *field)
{
    // The return key does the same as the search button, and true is returned for an empty field
    // as well.
    searchBarSearchButtonClicked(field);
    return true;
}

// Requests and replies.

void ColumnSearchBar::performSearch(const QString &offset)
{
    m_request.start(text(), clipId(), offset, this,
                    [this](const std::optional<pf::Error> &error, const std::optional<AdItemList> &ads,
                           const std::optional<ItemList> &items) { disposeAdResults(ads, items, error); });
}

void ColumnSearchBar::disposeAdResults(const std::optional<AdItemList> &ads, const std::optional<ItemList> &items,
                                       const std::optional<pf::Error> &apiError)
{
    // Undoes what the search button did, before looking at the outcome, so a failure also brings
    // the table back and stops the spinner.
    UIViewExtensions::setHidden(m_tableView, false, true);
    stopSearchingAnimating();
    const bool failed = apiError.has_value();
    const QString failure = m_results.failureText(failed);
    // Tested for null, not for empty: a null text means that there is nothing to tell.
    if (!failure.isNull())
        JVSDUtilitiesToast::showToastInView(this, failure, JVSDUtilitiesToast::kDefaultSeconds,
                                            JVSDUtilitiesToast::kGravityCenter);
    // When no list comes back, the rows and what the table lists stay as they were.
    if (const auto rows = m_results.rowsAfterReply(ads, items, failed))
        setResultData(rows);
    // After a failure the end test is given no items, even if the reply brought some.
    setResultIsNoMore(isNoMoreOfSinglePassResultData(failed ? std::nullopt : items));
    // Called for failures as well, since the footer's load is over either way.
    searchBarDelegateDidFinishLoadMore();
}

void ColumnSearchBar::setResultData(const std::optional<ItemList> &rows)
{
    // The listing and the rows are both set before reloadData, so the table never reloads from a
    // mix of old and new.
    m_listing.show(ColumnSearchListing::Shows::Results);
    m_results.setRows(rows);
    m_tableView->reloadData();
}

void ColumnSearchBar::setResultIsNoMore(bool noMore)
{
    // The results and the footer's paging are told together and must agree on whether more is to
    // come.
    m_results.setNoMore(noMore);
    m_paged.followNoMore(noMore);
}

void ColumnSearchBar::searchBarDelegateDidFinishLoadMore()
{
    m_paged.resetTableDragFooterView();
}

bool ColumnSearchBar::shouldShowPrompt() const
{
    return m_listing.showsPrompt(hasData());
}

QString ColumnSearchBar::promptText() const
{
    return m_listing.promptText(m_historyHelper->data().size(), hasData());
}

bool ColumnSearchBar::shouldEnableCleanupTap() const
{
    return m_listing.clearsHistoryOnTap(m_historyHelper->data().size());
}

// Touches.

bool ColumnSearchBar::gestureRecognizerShouldReceiveTouch(pf::GestureRecognizer *, const pf::Touch &touch)
{
    // Cell frames are in the table's coordinates, so the touch is first converted from the
    // window's. A touch on a visible cell is refused and left to the cell; one anywhere else may
    // end the editing.
    const QPointF inTable = m_tableView->convertPointFrom(touch.windowPosition, nullptr);
    for (pf::TableViewCell *cell : m_tableView->visibleCells()) {
        if (!cell->isHidden() && cell->frame().contains(inTable))
            return false;
    }
    return true;
}

void ColumnSearchBar::viewTapped()
{
    m_searchBar->resignFirstResponder();
}

void ColumnSearchBar::fakeStatusBarTapped()
{
    // A table at its top, or pulled down beyond it, is left alone.
    if (m_tableView->contentOffset().y() > 0)
        scrollToTop();
}

// History.

void ColumnSearchBar::reloadHistory()
{
    // While results are listed, a change in the history needs no reload: the next switch to the
    // history reloads the table itself.
    if (m_listing.showsHistory())
        m_tableView->reloadData();
}

void ColumnSearchBar::historyHelperDidLoadData(ColumnSearchBarHistoryHelper *)
{
    reloadHistory();
}

void ColumnSearchBar::historyHelperDidCleanupAllData(ColumnSearchBarHistoryHelper *)
{
    reloadHistory();
}

void ColumnSearchBar::historyHelperDidRemoveHistory(ColumnSearchBarHistoryHelper *, const QString &)
{
    reloadHistory();
}

// Load-more footer.

void ColumnSearchBar::refreshFooterDidTriggerRefresh(JVDragFooterView *)
{
    searchNextPage();
}

bool ColumnSearchBar::refreshFooterDataSourceIsLoading(JVDragFooterView *view)
{
    return m_paged.refreshFooterDataSourceIsLoading(view);
}

void ColumnSearchBar::searchNextPage()
{
    if (!m_dataSource)
        return;
    // Marked before the data source is asked, so a reply that arrives during the call already
    // counts as a further page.
    m_results.startFetchingMore();
    m_dataSource->searchBarPerformSearchWithText(this, text(), resultOffset());
}

// Scroll hiding.

void ColumnSearchBar::hideWithScrollView(pf::ScrollView *scrollView, bool animated)
{
    // Sets y to 38 whatever it was, which scrolls a strip at the top of the rows just out of
    // sight; x is kept.
    if (scrollView)
        scrollView->setContentOffset(QPointF(scrollView->contentOffset().x(), kHeight), animated);
}

void ColumnSearchBar::showOrHideWithScrollView(pf::ScrollView *scrollView)
{
    if (!scrollView)
        return;
    // Weighs the present offset against the one at the start of the drag, with the bar's height of
    // 38. Without a result the list stays where the user left it.
    const auto snapped = ColumnSearchScrollSnap::snappedOffset(
        float(scrollView->contentOffset().y()), float(m_previousContentOffset.y()), float(sizeThatFits(QSizeF()).height()));
    if (snapped)
        scrollView->setContentOffset(QPointF(scrollView->contentOffset().x(), *snapped), true);
}

void ColumnSearchBar::searchScrollViewWillBeginDragging(pf::ScrollView *scrollView)
{
    // Has to be passed on at the start of each drag; otherwise the snap compares with an older
    // drag, or with (0, 0) before the first.
    if (scrollView)
        m_previousContentOffset = scrollView->contentOffset();
}

void ColumnSearchBar::searchScrollViewDidEndDragging(pf::ScrollView *scrollView, bool willDecelerate)
{
    // A drag that ends with speed left is snapped by searchScrollViewWillBeginDecelerating
    // instead, so the two callbacks do not both snap it.
    if (!willDecelerate)
        showOrHideWithScrollView(scrollView);
}

void ColumnSearchBar::searchScrollViewWillBeginDecelerating(pf::ScrollView *scrollView)
{
    showOrHideWithScrollView(scrollView);
}
