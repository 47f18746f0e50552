/*
 * Runs a column's search strip, which grows into a full view with a results table and shrinks
 * back. Editing expands the bar and lists past keywords; submitting hands the keyword to the data
 * source, while performSearch sends the request and disposeAdResults merges the reply into the
 * rows and ends paging where due. The table callbacks read shared state: m_shouldShowHistory picks
 * which list they serve, and m_isFetchingMore, set before a search is asked for, decides whether a
 * reply extends the rows or replaces them. m_searchGeneration ties a reply to its request, so a
 * late one is dropped.
 */
#include "ViewControllers/ColumnSearch/ColumnSearchBar.h"

#include "Core/API/Feeds/JurvanSDLibraryContent.h"
#include "Core/API/Transport/WelmURLError.h"
#include "Core/Model/AdSearchResultItem.h"
#include "Core/Model/Json/JurvanAPIUtil.h"
#include "Core/Skins/SkinColor.h"
#include "Platform/Foundation/Error.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/Screen.h"
#include "Platform/UI/ScrollView.h"
#include "Platform/UI/TableView.h"
#include "Platform/UI/TapGestureRecognizer.h"
#include "Platform/UI/ViewAnimation.h"
#include "Platform/UI/Window.h"
#include "UICategories/JurvanSeparator.h"
#include "UICategories/UIViewExtensions.h"
#include "UICommon/Search/JurvanSearchBar.h"
#include "UIUtils/JVSDUtilitiesToast.h"
#include "ViewControllers/BaseViewController/FrameMetrics.h"
#include "ViewControllers/BaseViewController/JVDragFooterView.h"
#include "ViewControllers/ColumnSearch/ColumnSearchBarDataSource.h"
#include "ViewControllers/ColumnSearch/ColumnSearchBarDelegate.h"
#include "ViewControllers/ColumnSearch/ColumnSearchBarHistoryHelper.h"
#include "ViewControllers/ColumnSearch/HistoryTableViewCell.h"
#include "ViewControllers/ColumnSearch/SearchBarHeaderFooterView.h"
#include "ViewControllers/ColumnSearch/SearchingIndicatorView.h"
#include "ViewControllers/SearchView/AdSearchResultTableViewCell.h"

#include <QDebug>
#include <QJsonArray>

#include <cmath>

namespace {

constexpr quint64 kStyleExpanded = 1;
constexpr quint64 kStyleCollapsed = 2;
// The snap threshold of the scroll hiding, a sixth of the bar in single precision.
constexpr float kSnapFraction = 1.0f / 6.0f;

// A missing list, or a value of another kind, counts as empty.
QJsonArray entries(const QJsonObject &object, const QString &key)
{
    return object.value(key).toArray();
}

// The run-time type is the only mark of an ad, and a null item counts as a normal result.
// disposeAdResults relies on this to keep ads ahead of results when pages are joined.
bool isPromoted(const ColumnSearchBar::ItemPtr &item)
{
    return std::dynamic_pointer_cast<AdSearchResultItem>(item) != nullptr;
}

} // namespace

// Builds the bar collapsed: table hidden, outer tap disabled. The load-more footer and the status
// bar strip are created but not added to the bar, so the destructor has to delete them.
ColumnSearchBar::ColumnSearchBar(const QRectF &frame, QWidget *parent)
    : pf::View(frame, parent),
      m_searchBar(new JurvanSearchBar),
      m_tableView(new pf::TableView(QRectF(), pf::TableView::Style::Grouped)),
      m_searchingIndicator(new SearchingIndicatorView),
      m_searchBarSeparator(new JurvanSeparator(QRectF())),
      m_tap(new pf::TapGestureRecognizer(this)),
      m_cleanupTap(new pf::TapGestureRecognizer(this)),
      m_historyHelper(new ColumnSearchBarHistoryHelper(this))
{
    m_historyHelper->setDelegate(this);
    setClipsToBounds(true);
    setBackgroundColor(skinColor(SkinPalette::l));

    m_searchBar->setPlaceholder(QStringLiteral("搜索栏目内容"));
    m_searchBar->setDelegate(this);
    m_searchBar->setSearchBarStyle(kStyleCollapsed);
    addSubview(m_searchBar);
    addSubview(m_searchBarSeparator);

    // Reads the colour the bar was given above, and the footer in turn reads the table's, so the
    // three stay alike only in this order.
    m_tableView->setBackgroundColor(backgroundColor());
    m_tableView->setClipsToBounds(true);
    m_tableView->setDataSource(this);
    m_tableView->setDelegate(this);
    // Taps on the status bar are answered by m_fakeStatusBar and fakeStatusBarTapped() instead.
    m_tableView->setScrollsToTop(false);
    m_tableView->setSeparatorStyle(pf::TableView::SeparatorStyle::None);
    m_tableView->setHidden(true);
    addSubview(m_tableView);

    m_tableFooterView = new JVDragFooterView(QRectF(0, 0, sizeThatFits(QSizeF()).width(), kFooterHeight));
    m_tableFooterView->setBackgroundColor(m_tableView->backgroundColor());
    m_tableFooterView->setDelegate(this);

    addSubview(m_searchingIndicator);

    // Not a subview of the bar: updateComponentsWithState() hangs it in the key window when the
    // bar first expands.
    m_fakeStatusBar = new pf::View;
    m_fakeStatusBar->setHidden(true);
    auto *statusTap = new pf::TapGestureRecognizer(m_fakeStatusBar);
    statusTap->addAction([this](pf::GestureRecognizer *) { fakeStatusBarTapped(); });
    m_fakeStatusBar->addGestureRecognizer(statusTap);

    sizeToFit();

    m_tap->addAction([this](pf::GestureRecognizer *) { viewTapped(); });
    // Enabled only while editing, from searchBarShouldBeginEditing() until
    // searchBarTextDidEndEditing().
    m_tap->setEnabled(false);
    m_tap->setDelegate(this);
    addGestureRecognizer(m_tap);
    // Not attached to a view yet; tableViewViewForFooterInSection() puts it on the label of the
    // prompt it builds.
    m_cleanupTap->addAction([this](pf::GestureRecognizer *) { cleanupViewTapped(); });
}

// The table is cut off first so that it cannot call back into a bar that is being taken down. The
// request is held weakly, so it may be gone already and is cancelled only if lock() still finds
// it.
ColumnSearchBar::~ColumnSearchBar()
{
    m_tableView->setDataSource(nullptr);
    m_tableView->setDelegate(nullptr);
    if (const auto running = m_searchOperation.lock())
        running->cancel();
    delete m_tableFooterView;
    delete m_fakeStatusBar;
}

// The proposed size is ignored, which is why callers pass an empty one.
QSizeF ColumnSearchBar::sizeThatFits(const QSizeF &) const
{
    return QSizeF(pf::Screen::main().applicationFrame().width(), kHeight);
}

// Layout and states.

void ColumnSearchBar::layoutSubviews()
{
    // Expanded, the field takes the top strip, at most a navigation bar high, and the table gets
    // the rest. The table's area is worked out before slice is changed for the collapsed state, so
    // it never depends on the overshoot below.
    const QRectF area = bounds();
    QRectF slice(area.x(), area.y(), area.width(), qMin(area.height(), FrameMetrics::kNavigationBarHeight));
    const QRectF rest(area.x(), slice.bottom(), area.width(), area.height() - slice.height());
    // Collapsed, the field overshoots the bar on each side and clipping cuts off its rim. With
    // bounds of 320 by 40 the field is at (-3, -2.5), 326 by 45; its separator then starts at y
    // 42, outside the bounds, and so is not seen.
    if (m_state != ColumnSearchBarStateExpanded)
        slice = area.adjusted(-3, -2.5, 3, 2.5);
    m_searchBar->setFrame(slice);
    m_tableView->setFrame(rest);
    m_searchBarSeparator->setFrame(QRectF(slice.x(), slice.bottom() - 0.5, slice.width(), 0.5));
    if (m_fakeStatusBar)
        m_fakeStatusBar->setFrame(QRectF(0, 0, pf::Screen::main().size().width(), pf::Screen::main().statusBarHeight()));
}

// The unanimated switch. m_state is stored before the layout is requested because layoutSubviews()
// reads it; setting the current state again does nothing.
void ColumnSearchBar::setState(State state)
{
    if (state == m_state)
        return;
    m_state = state;
    updateComponentsWithState(state, false);
    updateUnanimatableComponentsWithState(state);
    setNeedsLayout();
}

// Holds the changes that can take part in an animation. moveToFrame() calls it inside its
// animation block, setState() outside one; the field's style is kept apart because it cannot be
// animated.
void ColumnSearchBar::updateComponentsWithState(State state, bool animated)
{
    const bool expanded = state == ColumnSearchBarStateExpanded;
    m_searchBar->setShowsCancelButton(expanded, animated);
    m_searchBar->setShowsSearchButton(expanded, animated);
    // Hidden while expanded, or shown while collapsed, means the table is in the wrong state;
    // otherwise it is left alone and no needless fade starts.
    if (m_tableView->isHidden() == expanded)
        UIViewExtensions::setHidden(m_tableView, !expanded, animated);
    if (!m_fakeStatusBar)
        return;
    // Added only while it has no superview, so later expansions just unhide it. Without a key
    // window it stays unattached, and the next expansion tries again.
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

// Moves the bar and switches its state together. changeUnanimatableFirst picks when the field's
// style jumps: before the motion when expanding, after it when collapsing, so the expanded style
// is worn throughout the movement both ways.
void ColumnSearchBar::moveToFrame(const QRectF &frame, State state, bool changeUnanimatableFirst, bool animated,
                                  std::function<void()> completion)
{
    if (!animated) {
        setFrame(frame);
        setState(state);
        return;
    }
    // Already in the wanted state, the bar keeps its frame and the completion runs at once. This
    // is the path taken when editing starts again in a bar that is still expanded.
    if (state == m_state) {
        if (completion)
            completion();
        return;
    }
    // Set before the animation begins: layoutIfNeeded() in the block must already lay out for the
    // target state, and callbacks that check for the expanded state must see it during the motion.
    m_state = state;
    if (changeUnanimatableFirst)
        updateUnanimatableComponentsWithState(state);
    QPointer<ColumnSearchBar> self(this);
    pf::ViewAnimation::animate(
        kMoveDuration,
        [this, frame, state] {
            setFrame(frame);
            // Forces the layout inside the block so that the field and table move along with the
            // frame instead of jumping to their places.
            layoutIfNeeded();
            updateComponentsWithState(state, true);
        },
        [self, state, changeUnanimatableFirst, completion](bool finished) {
            // An animation that was cut short skips the style change and the completion, so an
            // interrupted collapse cannot put the collapsed style on a bar that has since begun to
            // expand. The guarded pointer covers a bar deleted during the motion.
            if (!self || !finished)
                return;
            if (!changeUnanimatableFirst)
                self->updateUnanimatableComponentsWithState(state);
            if (completion)
                completion();
        });
}

// Moves the bar into another view without a visible jump, then animates it to toFrame, given in
// the coordinates of the new view. A null target view leaves the bar where it is.
void ColumnSearchBar::expandFromView(pf::View *from, pf::View *to, const QRectF &toFrame,
                                     std::function<void()> completion)
{
    if (!to)
        return;
    // Must be worked out before addSubview(), while frame() still refers to the old superview. If
    // from lies 100 points down in to, a bar at (0, 0) becomes (0, 100) there and appears not to
    // have moved.
    const QRectF current = from ? from->convertRectTo(frame(), to) : frame();
    to->addSubview(this);
    setFrame(current);
    moveToFrame(toFrame, ColumnSearchBarStateExpanded, true, true, std::move(completion));
}

// The reverse of expandFromView(): toFrame belongs to the destination, so it is first converted
// into the current superview, and the bar travels there before it changes parents.
void ColumnSearchBar::collapseFromView(pf::View *from, pf::View *to, const QRectF &toFrame,
                                       std::function<void()> completion)
{
    const QRectF inFrom = from ? from->convertRectFrom(toFrame, to) : toFrame;
    QPointer<ColumnSearchBar> self(this);
    moveToFrame(inFrom, ColumnSearchBarStateCollapsed, false, true, [self, to, toFrame, completion] {
        if (!self)
            return;
        // Changing parents only now keeps the bar in the large view while it shrinks. The frame is
        // set again because the same place has other coordinates in the destination.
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
    // Centred anew at each start, since the bounds differ between the collapsed and the expanded
    // bar.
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

// Asked of the delegate on each call rather than stored, so a search uses the column that is
// current when it is sent; with no delegate the id is empty.
QString ColumnSearchBar::clipId() const
{
    return m_delegate ? m_delegate->clipIdForSearchingWithSearchBar(const_cast<ColumnSearchBar *>(this)) : QString();
}

// Editing.

std::optional<bool> ColumnSearchBar::searchBarShouldBeginEditing(JurvanSearchBar *)
{
    stopSearchingAnimating();
    pf::View *expandView = m_delegate ? m_delegate->expandToViewForSearchBar(this) : nullptr;
    // Without a view to expand into, editing is refused and the bar stays collapsed.
    if (!expandView)
        return false;
    // A delegate that names no frame gets the whole expand view.
    const QRectF target = m_delegate->expandToFrameForSearchBar(this).value_or(expandView->bounds());
    m_delegate->searchBarWillBeginExpend(this);
    QPointer<ColumnSearchBar> self(this);
    expandFromView(superview(), expandView, target, [self] {
        if (self && self->m_delegate)
            self->m_delegate->searchBarDidEndExpend(self);
    });
    m_tap->setEnabled(true);
    return true;
}

// Brings up the history each time typing starts, even over earlier results, which stay in
// m_resultData. The check passes during the expansion because moveToFrame() stores the new state
// before it animates.
void ColumnSearchBar::searchBarTextDidBeginEditing(JurvanSearchBar *)
{
    if (m_state != ColumnSearchBarStateExpanded)
        return;
    m_shouldShowHistory = true;
    m_tableView->reloadData();
}

void ColumnSearchBar::searchBarTextDidEndEditing(JurvanSearchBar *)
{
    m_tap->setEnabled(false);
}

void ColumnSearchBar::searchBarCancelButtonClicked(JurvanSearchBar *)
{
    if (const auto running = m_searchOperation.lock())
        running->cancel();
    // Cancelling may come too late to stop a reply already on its way; the new number makes
    // performSearch() discard it, so a closed search cannot fill the table again.
    ++m_searchGeneration;
    // Also leaves history mode, so the table is empty in either mode before the bar shrinks.
    setResultData(std::nullopt);
    m_searchBar->setText(QString());
    m_searchBar->resignFirstResponder();
    stopSearchingAnimating();
    // With no view to collapse into, the search is still cleared but the bar stays as it is. A
    // missing frame falls back to the natural size at the origin of the collapse view.
    if (pf::View *collapseView = m_delegate ? m_delegate->collapseToViewForSearchBar(this) : nullptr) {
        const QRectF target =
            m_delegate->collapseToFrameForSearchBar(this).value_or(QRectF(QPointF(0, 0), sizeThatFits(QSizeF())));
        m_delegate->searchBarWillBeginCollapse(this);
        QPointer<ColumnSearchBar> self(this);
        collapseFromView(superview(), collapseView, target, [self] {
            if (self && self->m_delegate)
                self->m_delegate->searchBarDidEndCollapse(self);
        });
    }
    m_historyHelper->asyncSyncData();
}

// Starts a fresh search from the field's text; an empty keyword is ignored and leaves the keyboard
// up. The Return key and a tap on a history row come through here too, so the three behave alike.
void ColumnSearchBar::searchBarSearchButtonClicked(JurvanSearchBar *)
{
    const QString keyword = m_searchBar->text();
    if (keyword.isEmpty())
        return;
    m_searchBar->resignFirstResponder();
    // The table gives way to the indicator until disposeAdResults() shows it again.
    UIViewExtensions::setHidden(m_tableView, true, true);
    stopSearchingAnimating();
    startSearchingAnimating();
    // Has to be cleared before the data source is asked, or the reply could be taken for a further
    // page and joined to the old rows.
    m_isFetchingMore = false;
    if (m_dataSource)
        m_dataSource->searchBarPerformSearchWithText(this, keyword, QString());
    m_historyHelper->addHistory(keyword);
    m_tableView->reloadData();
}

std::optional<bool> ColumnSearchBar::searchBarShouldReturn(JurvanSearchBar *field)
{
    searchBarSearchButtonClicked(field);
    return true;
}

// Requests and replies.

std::shared_ptr<WelmRequestOperation> ColumnSearchBar::searchWithKeyword(const QString &keyword, const QString &clipId,
                                                                        const QString &offset,
                                                                        SearchCompletion completion)
{
    // The completion gets one of three answers: an error alone; nothing at all when the reply has
    // the wrong shape; or both lists, either of which may be empty.
    return JurvanSDLibraryContent::searchArticlesWithKeyword(
        keyword, clipId, QString::number(kPageSize), offset,
        [completion](const QJsonValue &reply, const std::optional<pf::Error> &error) {
            if (error) {
                qDebug().noquote() << "ColumnSearchBar: search failed:" << error->localizedDescription();
                completion(error, std::nullopt, std::nullopt);
                return;
            }
            const QJsonObject article = reply[QStringLiteral("article")].toObject();
            // One of the two lists is enough. A reply with only ads still counts as a result, and
            // its missing items become an empty list.
            const bool shaped = reply[QStringLiteral("article")].isObject()
                && (article.contains(QStringLiteral("ads")) || article.contains(QStringLiteral("items")));
            if (!shaped) {
                qDebug().noquote() << "ColumnSearchBar: a search reply without results";
                completion(std::nullopt, std::nullopt, std::nullopt);
                return;
            }
            AdItemList ads;
            for (const QJsonValue &entry : entries(article, QStringLiteral("ads"))) {
                // Entries that cannot be turned into an item are left out without failing the
                // whole reply.
                if (auto item = AdSearchResultItem::fromDictionary(entry))
                    ads.append(std::move(item));
            }
            ItemList items;
            for (const QJsonValue &entry : entries(article, QStringLiteral("items"))) {
                if (auto item = JurvanSearchResultItem::fromDictionary(entry))
                    items.append(std::move(item));
            }
            completion(std::nullopt, ads, items);
        });
}

// Sends the field's current text for the given offset, replacing a running search. The operation
// is kept only weakly, so the bar does not prolong its life.
void ColumnSearchBar::performSearch(const QString &offset)
{
    if (const auto running = m_searchOperation.lock())
        running->cancel();
    // Each search carries its own number. If one starts as 4 and Cancel raises the counter to 5,
    // the reply for 4 no longer matches and is dropped.
    const quint64 generation = ++m_searchGeneration;
    QPointer<ColumnSearchBar> self(this);
    m_searchOperation = searchWithKeyword(
        text(), clipId(), offset,
        [self, generation](const std::optional<pf::Error> &error, const std::optional<AdItemList> &ads,
                           const std::optional<ItemList> &items) {
            // A superseded search (cancelled, or answered after a newer one began) changes nothing.
            if (!self || generation != self->m_searchGeneration)
                return;
            // Catches a cancellation whose number still matches, for instance one reported at once
            // by cancel() above, before the counter moves, so that no failure toast appears for
            // it.
            if (error && WelmURLError::isCancellation(*error))
                return;
            self->disposeAdResults(ads, items, error);
        });
}

// Turns a reply into rows and ends the waiting state. A fresh search that fails empties the table,
// while a failed further page leaves the rows alone.
void ColumnSearchBar::disposeAdResults(const std::optional<AdItemList> &ads, const std::optional<ItemList> &items,
                                       const std::optional<pf::Error> &apiError)
{
    UIViewExtensions::setHidden(m_tableView, false, true);
    stopSearchingAnimating();
    // Read now because searchBarDelegateDidFinishLoadMore() clears the flag at the end.
    const bool loadMore = m_isFetchingMore;
    if (apiError) {
        JVSDUtilitiesToast::showToastInView(this, loadMore ? QStringLiteral("获取更多失败") : QStringLiteral("搜索失败"),
                                            kToastSeconds, JVSDUtilitiesToast::kGravityCenter);
    }
    // A failed or odd load-more keeps the rows already shown; only paging ends.
    if (!(loadMore && (apiError || !items))) {
        ItemList rows;
        if (!apiError && loadMore && m_resultData) {
            // Splits the shown rows so that new ads can go in behind the old ads and ahead of the
            // results. With A1, r1, r2 shown and A2, r3 arriving, rows is A1 and results is r1,
            // r2; the joined list is A1, A2, r1, r2, r3.
            ItemList results;
            for (const ItemPtr &row : *m_resultData)
                (isPromoted(row) ? rows : results).append(row);
            for (const AdItemPtr &ad : ads.value_or(AdItemList()))
                rows.append(ad);
            rows.append(results);
            rows.append(items.value_or(ItemList()));
        } else if (!apiError) {
            for (const AdItemPtr &ad : ads.value_or(AdItemList()))
                rows.append(ad);
            rows.append(items.value_or(ItemList()));
        }
        setResultData(rows);
    }
    // Only normal results count towards a full page, not ads. An error is passed on as no list,
    // which ends paging.
    setResultIsNoMore(isNoMoreOfSinglePassResultData(apiError ? std::nullopt : items));
    searchBarDelegateDidFinishLoadMore();
}

// Storing rows always leaves history mode, so what the table reloads is the result list. No value
// and an empty list both give zero rows.
void ColumnSearchBar::setResultData(const std::optional<ItemList> &rows)
{
    m_shouldShowHistory = false;
    m_resultData = rows;
    m_tableView->reloadData();
}

// A page that is not full is taken as the last. An exactly full one counts as having a successor,
// so a total that is a whole number of pages costs one more request, which brings no items.
bool ColumnSearchBar::isNoMoreOfSinglePassResultData(const std::optional<ItemList> &items)
{
    return !items || items->size() < kPageSize;
}

// Removes the footer at once when paging ends. It is not added here in the other case;
// tableViewWillDisplayCell() does that when the last row comes up.
void ColumnSearchBar::setResultIsNoMore(bool noMore)
{
    m_resultIsNoMore = noMore;
    if (noMore)
        m_tableView->setTableFooterView(nullptr);
}

void ColumnSearchBar::searchBarDelegateDidFinishLoadMore()
{
    // Cleared before the footer is told, since refreshFooterDataSourceIsLoading() would otherwise
    // still answer that a load is running.
    m_isFetchingMore = false;
    if (m_tableFooterView)
        m_tableFooterView->refreshScrollViewDataSourceDidFinishedLoading(m_tableView);
}

// Rounds the row count down to whole pages. With a page size of 20, 45 rows give 2.25, then 2,
// then 40. Ads are among the rows, so 20 results and 3 ads make 23 and still give 20.
int ColumnSearchBar::next() const
{
    const qsizetype rows = m_resultData ? m_resultData->size() : 0;
    return int(std::floor(float(rows) / float(kPageSize))) * kPageSize;
}

// Decides both the height and the view of the section footer, so the two callbacks agree on
// whether there is a prompt.
bool ColumnSearchBar::shouldShowPrompt() const
{
    return m_shouldShowHistory || !hasData();
}

QString ColumnSearchBar::promptText() const
{
    if (m_shouldShowHistory)
        return m_historyHelper->data().isEmpty() ? QStringLiteral("无搜索记录") : QStringLiteral("清除全部搜索记录");
    return hasData() ? QString() : QStringLiteral("无搜索结果");
}

// The prompt is a button only when there is history to clear; its other texts are plain notices.
bool ColumnSearchBar::shouldEnableCleanupTap() const
{
    return m_shouldShowHistory && !m_historyHelper->data().isEmpty();
}

// Table.

ColumnSearchBar::ItemPtr ColumnSearchBar::itemAt(int row) const
{
    // Gives null for a row outside the results, and the callers treat that as a plain row or
    // ignore the tap.
    if (!m_resultData || row < 0 || row >= m_resultData->size())
        return nullptr;
    return m_resultData->at(row);
}

int ColumnSearchBar::tableViewNumberOfRowsInSection(pf::TableView *, int)
{
    if (m_shouldShowHistory)
        return int(m_historyHelper->data().size());
    return m_resultData ? int(m_resultData->size()) : 0;
}

// History rows come first, then ads, then results. For an ad the data source may supply a cell,
// and a null answer falls back to the built-in one; results have no such fallback and rely on the
// data source's cell.
pf::TableViewCell *ColumnSearchBar::tableViewCellForRowAtIndexPath(pf::TableView *tableView,
                                                                   const pf::IndexPath &indexPath)
{
    // Cells draw their own line only when the table draws none, which is how the constructor sets
    // it up; this avoids double lines.
    const bool drawsSeparators = tableView->separatorStyle() != pf::TableView::SeparatorStyle::None;
    if (m_shouldShowHistory) {
        // The cast holds as long as this identifier is used for no other cell class.
        auto *cell = static_cast<HistoryTableViewCell *>(tableView->dequeueReusableCell(HistoryCellIdentifier));
        if (!cell) {
            cell = new HistoryTableViewCell(HistoryCellIdentifier);
            cell->setDelegate(this);
        }
        cell->textLabel()->setText(m_historyHelper->data().value(indexPath.row()));
        cell->separator()->setHidden(drawsSeparators);
        return cell;
    }
    const ItemPtr item = itemAt(indexPath.row());
    if (const auto ad = std::dynamic_pointer_cast<AdSearchResultItem>(item)) {
        if (m_dataSource) {
            if (pf::TableViewCell *cell = m_dataSource->searchBarAdCellForAdSearchResultItem(this, ad))
                return cell;
        }
        auto *cell = static_cast<AdSearchResultTableViewCell *>(tableView->dequeueReusableCell(AdCellIdentifier));
        if (!cell)
            cell = new AdSearchResultTableViewCell(AdCellIdentifier);
        cell->separator()->setHidden(drawsSeparators);
        cell->setItem(ad);
        return cell;
    }
    if (m_dataSource && item)
        return m_dataSource->searchBarCellForSearchResultItem(this, item);
    pf::TableViewCell *cell = tableView->dequeueReusableCell(PlainCellIdentifier);
    return cell ? cell : new pf::TableViewCell(PlainCellIdentifier);
}

qreal ColumnSearchBar::tableViewHeightForRowAtIndexPath(pf::TableView *, const pf::IndexPath &indexPath)
{
    if (m_shouldShowHistory)
        return kHistoryRowHeight;
    const ItemPtr item = itemAt(indexPath.row());
    if (const auto ad = std::dynamic_pointer_cast<AdSearchResultItem>(item)) {
        const auto answered = m_dataSource ? m_dataSource->searchBarAdHeightForAdSearchResultItem(this, ad) : std::nullopt;
        return answered.value_or(AdSearchResultTableViewCell::height());
    }
    // 44 goes with the plain cell that is returned when there is no data source or no item.
    return m_dataSource && item ? m_dataSource->searchBarHeightForSearchResultItem(this, item) : 44;
}

qreal ColumnSearchBar::tableViewHeightForHeaderInSection(pf::TableView *, int)
{
    return kMinimumSectionHeight;
}

qreal ColumnSearchBar::tableViewHeightForFooterInSection(pf::TableView *, int)
{
    return shouldShowPrompt() ? SearchBarHeaderFooterView::defaultSize().height() : kMinimumSectionHeight;
}

pf::View *ColumnSearchBar::tableViewViewForFooterInSection(pf::TableView *, int)
{
    if (!shouldShowPrompt())
        return nullptr;
    auto *footer = new SearchBarHeaderFooterView;
    footer->textLabel()->setText(promptText());
    const bool cleanup = shouldEnableCleanupTap();
    // One recognizer serves every prompt, so its enabled state is set again for each footer and it
    // moves to the newest label.
    m_cleanupTap->setEnabled(cleanup);
    if (cleanup) {
        footer->textLabel()->addGestureRecognizer(m_cleanupTap);
        footer->textLabel()->setUserInteractionEnabled(true);
    }
    return footer;
}

void ColumnSearchBar::tableViewWillDisplayCell(pf::TableView *tableView, pf::TableViewCell *,
                                               const pf::IndexPath &indexPath)
{
    if (m_shouldShowHistory) {
        tableView->setTableFooterView(nullptr);
        return;
    }
    // The load-more footer appears only once the last row is about to be shown, so a table without
    // rows gets none; after the last page it is taken out instead.
    if (indexPath.row() + 1 == tableViewNumberOfRowsInSection(tableView, 0))
        tableView->setTableFooterView(m_resultIsNoMore ? nullptr : m_tableFooterView.data());
}

void ColumnSearchBar::tableViewDidSelectRowAtIndexPath(pf::TableView *tableView, const pf::IndexPath &indexPath)
{
    if (m_shouldShowHistory) {
        // The text goes into the field first because the search below reads its keyword from
        // there.
        m_searchBar->setText(m_historyHelper->data().value(indexPath.row()));
        m_searchBar->resignFirstResponder();
        searchBarSearchButtonClicked(m_searchBar);
        return;
    }
    Q_UNUSED(tableView);
    if (m_delegate) {
        if (const ItemPtr item = itemAt(indexPath.row()))
            m_delegate->searchBarDidSelectSearchResultItem(this, item);
    }
}

void ColumnSearchBar::scrollViewDidScroll(pf::ScrollView *scrollView)
{
    // The footer follows the scrolling only while it is in the table; otherwise a pull could start
    // a load after paging has ended.
    if (m_tableView->tableFooterView() && m_tableFooterView)
        m_tableFooterView->refreshScrollViewDidScroll(scrollView);
}

void ColumnSearchBar::scrollViewWillBeginDragging(pf::ScrollView *)
{
    if (m_searchBar->isFirstResponder())
        m_searchBar->resignFirstResponder();
}

void ColumnSearchBar::scrollViewDidEndDragging(pf::ScrollView *scrollView, bool)
{
    if (m_tableView->tableFooterView() && m_tableFooterView)
        m_tableFooterView->refreshScrollViewDidEndDragging(scrollView);
}

// Touches.

bool ColumnSearchBar::gestureRecognizerShouldReceiveTouch(pf::GestureRecognizer *, const pf::Touch &touch)
{
    // Keeps the bar's own tap off the rows: a touch on a visible cell is refused so that the row
    // can be selected, while one elsewhere ends editing. Cell frames are in table coordinates,
    // hence the conversion from the window.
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

void ColumnSearchBar::cleanupViewTapped()
{
    m_historyHelper->asyncCleanupData();
}

void ColumnSearchBar::fakeStatusBarTapped()
{
    if (m_tableView->contentOffset().y() > 0)
        scrollToTop();
}

// History.

void ColumnSearchBar::cellDidClickClearButton(HistoryTableViewCell *cell)
{
    // The entry is found by its text, not its row, so the label must show the stored keyword
    // unchanged.
    m_historyHelper->removeHistory(cell->textLabel()->text());
}

// Like the two callbacks below, reloads only in history mode: the helper may answer after results
// have taken over the table, and those do not depend on the history.
void ColumnSearchBar::historyHelperDidLoadData(ColumnSearchBarHistoryHelper *)
{
    if (m_shouldShowHistory)
        m_tableView->reloadData();
}

void ColumnSearchBar::historyHelperDidCleanupAllData(ColumnSearchBarHistoryHelper *)
{
    if (m_shouldShowHistory)
        m_tableView->reloadData();
}

void ColumnSearchBar::historyHelperDidRemoveHistory(ColumnSearchBarHistoryHelper *, const QString &)
{
    if (m_shouldShowHistory)
        m_tableView->reloadData();
}

// Load-more footer.

void ColumnSearchBar::refreshFooterDidTriggerRefresh(JVDragFooterView *)
{
    // Without a data source the loading flag stays clear, because no reply would come to reset it.
    if (!m_dataSource)
        return;
    // Set before the request so that the reply is joined to the rows even if it arrives during the
    // call.
    m_isFetchingMore = true;
    m_dataSource->searchBarPerformSearchWithText(this, text(), resultOffset());
}

bool ColumnSearchBar::refreshFooterDataSourceIsLoading(JVDragFooterView *)
{
    // Also reports loading once the last page is in, so the footer sees no idle state in which to
    // ask for more.
    return m_isFetchingMore || m_resultIsNoMore;
}

// Scroll hiding.

void ColumnSearchBar::hideWithScrollView(pf::ScrollView *scrollView, bool animated)
{
    // Takes the bar to be the first kHeight points of the scrolled content; this offset puts it
    // just above the visible part.
    if (scrollView)
        scrollView->setContentOffset(QPointF(scrollView->contentOffset().x(), kHeight), animated);
}

// Settles a half-visible bar by the direction of the drag. For a bar 48 high the threshold is 8:
// dragging from 0 to 10 goes on to 48 and hides it, while 6 returns to 0. Coming back from 48, 38
// is below 40 and shows it, while 42 returns to 48. Offsets outside 0 to 48 are left alone, and an
// unchanged one stays put.
void ColumnSearchBar::showOrHideWithScrollView(pf::ScrollView *scrollView)
{
    if (!scrollView)
        return;
    const float h = float(sizeThatFits(QSizeF()).height());
    const float y = float(scrollView->contentOffset().y());
    const float previous = float(m_previousContentOffset.y());
    if (y < 0 || y > h)
        return;
    float snapped = y;
    if (y > previous)
        snapped = y > h * kSnapFraction ? h : 0;
    else if (y < previous)
        snapped = y < h - h * kSnapFraction ? 0 : h;
    scrollView->setContentOffset(QPointF(scrollView->contentOffset().x(), snapped), true);
}

// Records where the drag began; showOrHideWithScrollView() gets the direction from it, so this has
// to be forwarded before the end-of-drag calls.
void ColumnSearchBar::searchScrollViewWillBeginDragging(pf::ScrollView *scrollView)
{
    if (scrollView)
        m_previousContentOffset = scrollView->contentOffset();
}

void ColumnSearchBar::searchScrollViewDidEndDragging(pf::ScrollView *scrollView, bool willDecelerate)
{
    // A drag that runs on is settled when deceleration begins instead, so each drag is snapped by
    // one of the two callbacks.
    if (!willDecelerate)
        showOrHideWithScrollView(scrollView);
}

void ColumnSearchBar::searchScrollViewWillBeginDecelerating(pf::ScrollView *scrollView)
{
    showOrHideWithScrollView(scrollView);
}
