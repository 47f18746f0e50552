#include "ViewControllers/Feed/SearchView/SearchArticlesViewController.h"

#include "Core/API/Accounts/JurvanSDLibraryUserServices.h"
#include "Core/API/Transport/WelmRequestOperation.h"
#include "Core/API/Transport/WelmURLError.h"
#include "Core/Model/AdSearchResultItem.h"
#include "Core/Model/JurvanArticle.h"
#include "Core/Model/JurvanAudioComment.h"
#include "Core/Model/JurvanClip.h"
#include "Core/Model/JurvanSource.h"
#include "Core/Model/JurvanTopic.h"
#include "Core/Routing/JurvanArticleUIViewController.h"
#include "Core/Skins/SkinColor.h"
#include "Core/Utilities/JurvanTrace.h"
#include "Platform/Foundation/Error.h"
#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/TextField.h"
#include "Platform/UI/NavigationController.h"
#include "Platform/UI/PanGestureRecognizer.h"
#include "Platform/UI/Screen.h"
#include "Platform/UI/TableView.h"
#include "Platform/UI/TapGestureRecognizer.h"
#include "Platform/UI/Touch.h"
#include "UICategories/JurvanSeparator.h"
#include "UICommon/Articles/JVSDArticleListCell.h"
#include "UIUtils/JVSDUtilitiesToast.h"
#include "UIUtils/UISearchBarExtension.h"
#include "ViewControllers/BaseViewController/FrameMetrics.h"
#include "ViewControllers/BaseViewController/FramePresenter.h"
#include "ViewControllers/BaseViewController/JVDragFooterView.h"
#include "ViewControllers/BaseViewController/JVNavigationBar.h"
#include "ViewControllers/BaseViewController/ScreenRegistration.h"
#include "ViewControllers/Shared/ColumnSearch/AdSearchResultTableViewCell.h"
#include "ViewControllers/Shared/FeedCommon/FeedScreenRouting.h"

#include <QJsonArray>
#include <QJsonObject>

#include <algorithm>
#include <utility>

JV_REGISTER_VIEW_CONTROLLER(SearchArticlesViewController)

namespace {

const QString kSearchingText = QStringLiteral("努力搜索中…");
const QString kFailedText = QStringLiteral("搜索失败");
const QString kFull = QStringLiteral("1");
constexpr qreal kSectionEdgeHeight = 0.1;
constexpr qreal kSearchBarHeight = 28;
// A search bar keeps a margin of its own around its rounded field: the field stands clear of the
// bar's buttons, whose frames the bar's frame overlaps.
constexpr qreal kSearchFieldMargin = 8;

pf::Button *barButton(const QString &title, const QRectF &frame)
{
    auto *button = new pf::Button(frame);
    button->setTitle(title, pf::Control::Normal);
    button->setTitleColor(skinColor(SkinPalette::i), pf::Control::Normal);
    return button;
}

pf::View *clearView()
{
    auto *view = new pf::View;
    view->setBackgroundColor(Qt::transparent);
    return view;
}

} // namespace

SearchArticlesViewController::SearchArticlesViewController(QObject *parent)
    : JVSDTabbedViewController(parent),
      m_paged({{}, [this] { startSearchMoreArticlesOperation(); }, {},
               [this](const pf::IndexPath &indexPath) { return indexPath.row() + 1 == m_searchResults.size(); }})
{
}

SearchArticlesViewController::~SearchArticlesViewController()
{
    cancelSearchArticlesOperation();
    JVSDUtilitiesToast::removeToastFromParentView();
    if (m_tableView) {
        m_tableView->setDataSource(nullptr);
        m_tableView->setDelegate(nullptr);
    }
    if (m_searchBar)
        m_searchBar->setDelegate(nullptr);
}

// Building.

void SearchArticlesViewController::loadView()
{
    auto *root = new pf::View(pf::Screen::main().applicationFrame());
    root->setBackgroundColor(skinColor(SkinPalette::l));
    setView(root);
    loadSubviews();
}

void SearchArticlesViewController::loadSubviews()
{
    loadNavigationBar();
    loadTableView();
    m_tap = new pf::TapGestureRecognizer(view());
    m_tap->addAction([this](pf::GestureRecognizer *) {
        if (m_searchBar)
            m_searchBar->resignFirstResponder();
    });
    m_tap->setEnabled(false);
    m_tap->setDelegate(this);
    m_tap->requireGestureRecognizerToFail(m_tableView->panGestureRecognizer());
    view()->addGestureRecognizer(m_tap);
}

void SearchArticlesViewController::loadNavigationBar()
{
    const qreal width = view()->bounds().width();
    m_navigationBar = new JVNavigationBar(QRectF(0, 0, width, FrameMetrics::kNavigationBarHeight));
    view()->addSubview(m_navigationBar);
    if (!showAsTabbedView()) {
        pf::Button *left = barButton(m_leftnavButtonType == kCancelLeftButton ? QStringLiteral("取消")
                                                                            : QStringLiteral("关闭"),
                                     QRectF(10, 6.5, 55, 31));
        left->addTarget(this, pf::Control::TouchUpInside, [this](pf::Control *) { navigationLeftButtonTapped(); });
        m_navigationBar->setLeftButton(left);
    }
    pf::Button *right = barButton(QStringLiteral("搜索"), QRectF(255, 6, 55, 31));
    right->addTarget(this, pf::Control::TouchUpInside, [this](pf::Control *) { navigationRightButtonTapped(); });
    m_navigationBar->setRightButton(right);

    const qreal x = showAsTabbedView() ? 5 : 45;
    const qreal fieldWidth = showAsTabbedView() ? 270 : 230;
    m_searchBar = new pf::TextField(QRectF(x + kSearchFieldMargin, m_navigationBar->frame().bottom() - 5 - kSearchBarHeight - 3,
                                           fieldWidth - 2 * kSearchFieldMargin, kSearchBarHeight));
    m_searchBar->setPlaceholder(QStringLiteral("搜索"));
    m_searchBar->setBorderStyle(pf::TextField::BorderStyle::RoundedRect);
    m_searchBar->setBackgroundColor(Qt::white);
    m_searchBar->setFont(pf::Font::system(14));
    m_searchBar->setReturnKeyType(pf::ReturnKeyType::Search);
    m_searchBar->setClearButtonMode(pf::TextField::ViewMode::WhileEditing);
    m_searchBar->setDelegate(this);
    m_searchBar->addTarget(this, pf::Control::EditingChanged, [this](pf::Control *) {
        UISearchBarExtension::trimSearchTextWithAlertIfNeeded(m_searchBar);
    });
    view()->addSubview(m_searchBar);
}

void SearchArticlesViewController::loadTableView()
{
    const QRectF bar = m_navigationBar->frame();
    m_tableView = new pf::TableView(QRectF(0, bar.bottom(), bar.width(), view()->bounds().height() - bar.height()),
                                    pf::TableView::Style::Plain);
    m_tableView->setBackgroundColor(view()->backgroundColor());
    m_tableView->setSeparatorColor(skinColor(SkinPalette::k));
    m_tableView->setSeparatorInset(QMarginsF());
    m_tableView->setAutoresizingMask(pf::View::FlexibleHeight);
    m_tableView->setDataSource(this);
    m_tableView->setDelegate(this);
    view()->insertSubviewBelow(m_tableView, m_navigationBar);
    m_paged.attach(m_tableView, view());
    m_paged.loadFooter(kFooterHeight);
}

// Appearance.

void SearchArticlesViewController::viewDidAppear(bool animated)
{
    JVSDTabbedViewController::viewDidAppear(animated);
    if (std::exchange(m_shouldBecomeFirstResponder, false))
        m_searchBar->becomeFirstResponder();
    JurvanTrace::beginLog(PageName);
}

void SearchArticlesViewController::viewWillDisappear(bool animated)
{
    JurvanTrace::endLog(PageName);
    if (m_searchBar)
        m_searchBar->resignFirstResponder();
    JVSDTabbedViewController::viewWillDisappear(animated);
}

// Buttons and field.

void SearchArticlesViewController::navigationLeftButtonTapped()
{
    m_searchBar->resignFirstResponder();
    if (m_leftnavButtonType == kCancelLeftButton)
        return;
    cancelSearchArticlesOperation();
    FramePresenter::leave(this);
}

void SearchArticlesViewController::navigationRightButtonTapped()
{
    const QString text = m_searchBar->text();
    const auto blank = [](QChar c) { return c == u'\t' || c.category() == QChar::Separator_Space; };
    if (std::all_of(text.cbegin(), text.cend(), blank))
        return;
    m_searchBar->resignFirstResponder();
    startSearchArticlesOperation();
}

void SearchArticlesViewController::textFieldDidBeginEditing(pf::TextField *)
{
    m_tap->setEnabled(true);
}

void SearchArticlesViewController::textFieldDidEndEditing(pf::TextField *)
{
    m_tap->setEnabled(false);
}

bool SearchArticlesViewController::textFieldShouldReturn(pf::TextField *)
{
    navigationRightButtonTapped();
    return true;
}

bool SearchArticlesViewController::gestureRecognizerShouldReceiveTouch(pf::GestureRecognizer *, const pf::Touch &touch)
{
    const QPointF inBar = m_navigationBar->convertPointFrom(touch.windowPosition, nullptr);
    for (const pf::Button *button : {m_navigationBar->leftButton(), m_navigationBar->rightButton()}) {
        if (button && button->frame().contains(inBar))
            return false;
    }
    return true;
}

// Requests.

void SearchArticlesViewController::startSearchArticlesOperation()
{
    startOperation(QStringLiteral("0"), &SearchArticlesViewController::didGetArticlesWithData);
    m_paged.setIsNoMore(false);
    if (!m_searchResults.isEmpty())
        m_tableView->scrollToRowAtIndexPath(pf::IndexPath(0, 0), pf::TableView::ScrollPosition::Top, true);
    showSearchingToast();
}

void SearchArticlesViewController::startSearchMoreArticlesOperation()
{
    startOperation(currentOffset(), &SearchArticlesViewController::didGetMoreArticlesWithData);
    showSearchingToast();
}

void SearchArticlesViewController::startOperation(
    const QString &offset, void (SearchArticlesViewController::*handler)(const QJsonValue &, const std::optional<pf::Error> &))
{
    cancelSearchArticlesOperation();
    const quint64 generation = ++m_searchGeneration;
    QPointer<SearchArticlesViewController> self(this);
    m_searchArticlesOperation = JurvanSDLibraryUserServices::searchArticlesWithKeywordFull(
        m_searchBar->text(), QString::number(kPageSize), offset, kFull,
        [self, generation, handler](const QJsonValue &reply, const std::optional<pf::Error> &error) {
            // A superseded or cancelled request changes nothing.
            if (!self || generation != self->m_searchGeneration || (error && WelmURLError::isCancellation(*error)))
                return;
            self->m_searchArticlesOperation.reset();
            JVSDUtilitiesToast::removeToastFromParentView();
            (self.data()->*handler)(reply, error);
        });
}

void SearchArticlesViewController::cancelSearchArticlesOperation()
{
    if (const auto running = m_searchArticlesOperation.lock())
        running->cancel();
    m_searchArticlesOperation.reset();
}

void SearchArticlesViewController::didGetArticlesWithData(const QJsonValue &reply, const std::optional<pf::Error> &error)
{
    if (error) {
        showToastWithMessage(kFailedText);
        return;
    }
    ResultList results;
    for (const auto &item : adItemsFromSearchResult(reply))
        results.append(item);
    for (const auto &article : articlesFromSearchResult(reply).value_or(QList<std::shared_ptr<JurvanArticle>>()))
        results.append(article);
    if (results.isEmpty())
        showToastWithMessage(QStringLiteral("真遗憾，没有搜索结果"));
    else if (results.size() < kPageSize)
        setAsNoMoreArticles();
    setSearchResults(results);
}

void SearchArticlesViewController::didGetMoreArticlesWithData(const QJsonValue &reply,
                                                              const std::optional<pf::Error> &error)
{
    tableFooterViewDidFinishLoading();
    const auto articles = error ? std::nullopt : articlesFromSearchResult(reply);
    if (!articles) {
        showToastWithMessage(kFailedText);
        return;
    }
    if (articles->isEmpty()) {
        setAsNoMoreArticles();
        showToastWithMessage(QStringLiteral("没有更多了"));
        return;
    }
    if (articles->size() < kPageSize)
        setAsNoMoreArticles();
    addSearchResults(ResultList(articles->cbegin(), articles->cend()));
}

std::optional<QList<std::shared_ptr<JurvanArticle>>>
SearchArticlesViewController::articlesFromSearchResult(const QJsonValue &reply)
{
    const QJsonValue items = reply[QStringLiteral("article")][QStringLiteral("items")];
    if (!reply[QStringLiteral("article")].isObject() || !items.isArray())
        return std::nullopt;
    QList<std::shared_ptr<JurvanArticle>> articles;
    for (const QJsonValue &entry : items.toArray()) {
        const QJsonValue dictionary = entry[QStringLiteral("article")];
        if (!dictionary.isObject())
            continue;
        auto article = JurvanArticle::fromDictionary(dictionary);
        if (!article)
            continue;
        const QJsonValue type = entry[QStringLiteral("type")];
        article->isInClip = type.isDouble() && type.toDouble() != 0;
        if (article->isInClip)
            article->clip = JurvanClip::fromDictionary(entry[QStringLiteral("clip")]);
        article->loadDetailInfoWithDictionary(dictionary.toObject());
        if (entry[QStringLiteral("audioComment")].isObject())
            article->audiocomment = JurvanAudioComment::fromDictionary(entry[QStringLiteral("audioComment")]);
        articles.append(article);
    }
    return articles;
}

QList<std::shared_ptr<AdSearchResultItem>> SearchArticlesViewController::adItemsFromSearchResult(const QJsonValue &reply)
{
    QList<std::shared_ptr<AdSearchResultItem>> items;
    for (const QJsonValue &entry : reply[QStringLiteral("article")][QStringLiteral("ads")].toArray()) {
        if (auto item = AdSearchResultItem::fromDictionary(entry))
            items.append(item);
    }
    return items;
}

QString SearchArticlesViewController::currentOffset() const
{
    return QString::number(m_searchResults.size() / kPageSize * kPageSize);
}

// List state.

void SearchArticlesViewController::setSearchResults(const ResultList &results)
{
    m_searchResults = results;
    if (m_tableView)
        m_tableView->reloadData();
}

void SearchArticlesViewController::addSearchResults(const ResultList &results)
{
    m_searchResults += results;
    if (m_tableView)
        m_tableView->reloadData();
}

void SearchArticlesViewController::setAsNoMoreArticles()
{
    m_paged.setIsNoMore(true);
    m_paged.setFooterInstalled(false);
}

void SearchArticlesViewController::tableFooterViewDidFinishLoading()
{
    m_paged.resetTableDragFooterView();
}

std::shared_ptr<JurvanArticle> SearchArticlesViewController::articleForIndexPath(const pf::IndexPath &indexPath) const
{
    if (indexPath.row() < 0 || indexPath.row() >= m_searchResults.size())
        return nullptr;
    const Result &result = m_searchResults.at(indexPath.row());
    if (const auto *item = std::get_if<std::shared_ptr<AdSearchResultItem>>(&result))
        return *item ? (*item)->article : nullptr;
    return std::get<std::shared_ptr<JurvanArticle>>(result);
}

void SearchArticlesViewController::showToastWithMessage(const QString &message)
{
    JVSDUtilitiesToast::showToastInView(view(), message, JVSDUtilitiesToast::kDefaultSeconds,
                                        JVSDUtilitiesToast::kGravityCenter);
}

void SearchArticlesViewController::showSearchingToast()
{
    JVSDUtilitiesToast::showToastInView(view(), kSearchingText, JVSDUtilitiesToast::kGravityCenter);
}

// Table.

int SearchArticlesViewController::tableViewNumberOfRowsInSection(pf::TableView *, int)
{
    return int(m_searchResults.size());
}

pf::TableViewCell *SearchArticlesViewController::tableViewCellForRowAtIndexPath(pf::TableView *tableView,
                                                                               const pf::IndexPath &indexPath)
{
    const Result &result = m_searchResults.at(indexPath.row());
    if (const auto *item = std::get_if<std::shared_ptr<AdSearchResultItem>>(&result)) {
        auto *cell = qobject_cast<AdSearchResultTableViewCell *>(tableView->dequeueReusableCell(AdCellIdentifier));
        if (!cell)
            cell = new AdSearchResultTableViewCell(AdCellIdentifier);
        cell->separator()->setHidden(tableView->separatorStyle() != pf::TableView::SeparatorStyle::None);
        cell->setItem(*item);
        return cell;
    }
    auto *cell = qobject_cast<JVSDArticleListCell *>(tableView->dequeueReusableCell(ArticleCellIdentifier));
    if (!cell) {
        cell = new JVSDArticleListCell(0, ArticleCellIdentifier);
        cell->setSelectionStyle(pf::TableViewCell::SelectionStyle::Default);
    }
    const auto &article = std::get<std::shared_ptr<JurvanArticle>>(result);
    cell->setTitle(article->title);
    cell->setSourceName(article->source ? article->source->name : QString());
    const QString topic = article->topic ? article->topic->name : QString();
    cell->setTopicName(!topic.isNull() ? topic : (article->clip ? article->clip->name : QString()));
    return cell;
}

qreal SearchArticlesViewController::tableViewHeightForRowAtIndexPath(pf::TableView *, const pf::IndexPath &indexPath)
{
    const bool promoted = std::holds_alternative<std::shared_ptr<AdSearchResultItem>>(m_searchResults.at(indexPath.row()));
    return promoted ? AdSearchResultTableViewCell::height() : JVSDArticleListCell::height();
}

qreal SearchArticlesViewController::tableViewHeightForHeaderInSection(pf::TableView *, int)
{
    return kSectionEdgeHeight;
}

qreal SearchArticlesViewController::tableViewHeightForFooterInSection(pf::TableView *, int)
{
    return kSectionEdgeHeight;
}

pf::View *SearchArticlesViewController::tableViewViewForHeaderInSection(pf::TableView *, int)
{
    return clearView();
}

pf::View *SearchArticlesViewController::tableViewViewForFooterInSection(pf::TableView *, int)
{
    return clearView();
}

void SearchArticlesViewController::tableViewWillDisplayCell(pf::TableView *, pf::TableViewCell *cell,
                                                            const pf::IndexPath &indexPath)
{
    cell->setBackgroundColor(Qt::white);
    m_paged.tableViewWillDisplayCell(indexPath);
}

void SearchArticlesViewController::tableViewDidSelectRowAtIndexPath(pf::TableView *tableView,
                                                                    const pf::IndexPath &indexPath)
{
    tableView->deselectRowAtIndexPath(indexPath, true);
    std::unique_ptr<QObject> made = JurvanArticleUIViewController::controller(articleForIndexPath(indexPath));
    auto *screen = qobject_cast<pf::ViewController *>(made.get());
    if (!screen || !navigationController())
        return;
    made.release();
    navigationController()->pushViewController(screen, true);
}

void SearchArticlesViewController::scrollViewDidScroll(pf::ScrollView *scrollView)
{
    m_paged.scrollViewDidScroll(scrollView);
}

void SearchArticlesViewController::scrollViewWillBeginDragging(pf::ScrollView *)
{
    m_searchBar->resignFirstResponder();
}

void SearchArticlesViewController::scrollViewDidEndDragging(pf::ScrollView *scrollView, bool)
{
    m_paged.scrollViewDidEndDragging(scrollView);
}

void SearchArticlesViewController::refreshFooterDidTriggerRefresh(JVDragFooterView *view)
{
    if (!m_paged.isNoMore())
        m_paged.refreshFooterDidTriggerRefresh(view);
}

bool SearchArticlesViewController::refreshFooterDataSourceIsLoading(JVDragFooterView *view)
{
    return m_paged.refreshFooterDataSourceIsLoading(view);
}

// Tab.

pf::Image SearchArticlesViewController::tabImage() const
{
    return styledTabImage(QStringLiteral("tab_search.png"));
}

pf::Image SearchArticlesViewController::highlightedTabImage() const
{
    return styledTabImage(QStringLiteral("tab_search_pressed.png"));
}

QString SearchArticlesViewController::tabTitle() const
{
    const auto clip = tabClip();
    return clip && !clip->htext.isEmpty() ? clip->htext : PageName;
}
