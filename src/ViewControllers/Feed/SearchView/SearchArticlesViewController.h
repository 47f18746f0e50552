#pragma once

#include "Core/API/FacadeBase/JurvanSDLibraryBase.h"
#include "Platform/UI/Controls/TextField.h"
#include "Platform/UI/Controls/TextFieldDelegate.h"
#include "Platform/UI/GestureRecognizerDelegate.h"
#include "Platform/UI/TapGestureRecognizer.h"
#include "Platform/UI/TableView.h"
#include "Platform/UI/TableViewDataSource.h"
#include "Platform/UI/TableViewDelegate.h"
#include "ViewControllers/BaseViewController/JVDragFooterView.h"
#include "ViewControllers/BaseViewController/JVDragFooterViewDelegate.h"
#include "ViewControllers/BaseViewController/PagedTableList.h"
#include "ViewControllers/BaseViewController/JVNavigationBar.h"
#include "ViewControllers/BaseViewController/JVSDTabbedViewController.h"

#include <QJsonValue>
#include <QList>
#include <QPointer>
#include <QString>

#include <memory>
#include <optional>
#include <variant>

class AdSearchResultItem;
class JurvanArticle;

namespace pf {
class Error;
} // namespace pf

// The application-wide article search: a bar with a search field between a close (or cancel)
// button and "搜索", and under it the results of one keyword, promoted items ("推广") first, then
// articles, 20 per page with a load-more footer. A row opens the screen its article names.
// Only the newest request counts: starting another cancels the one running, and a reply that
// is not the newest's, or a cancellation, changes nothing. GUI thread.
class SearchArticlesViewController : public JVSDTabbedViewController,
                                     public pf::TableViewDataSource,
                                     public pf::TableViewDelegate,
                                     public pf::TextFieldDelegate,
                                     public pf::GestureRecognizerDelegate,
                                     public JVDragFooterViewDelegate
{
    Q_OBJECT
    Q_PROPERTY(int leftnavButtonType READ leftnavButtonType WRITE setLeftnavButtonType)

public:
    using Result = std::variant<std::shared_ptr<JurvanArticle>, std::shared_ptr<AdSearchResultItem>>;
    using ResultList = QList<Result>;

    static constexpr int kPageSize = 20;
    static constexpr int kCancelLeftButton = 2;
    static constexpr qreal kFooterHeight = PagedTableList::kFooterHeight;
    static inline const QString PageName = QStringLiteral("搜索");
    static inline const QString ArticleCellIdentifier = QStringLiteral("SearchArticlesViewCellIdentifier");
    static inline const QString AdCellIdentifier = QStringLiteral("SearchArticlesViewCellIdentifier_AD");

    explicit SearchArticlesViewController(QObject *parent = nullptr);
    ~SearchArticlesViewController() override;

    // 2: the left button reads "取消" and only ends editing; otherwise "关闭" closes the screen.
    int leftnavButtonType() const { return m_leftnavButtonType; }
    void setLeftnavButtonType(int type) { m_leftnavButtonType = type; }

    // The articles of a reply (nil unless it has the article shape) and its promoted items.
    static std::optional<QList<std::shared_ptr<JurvanArticle>>> articlesFromSearchResult(const QJsonValue &reply);
    static QList<std::shared_ptr<AdSearchResultItem>> adItemsFromSearchResult(const QJsonValue &reply);
    // The results shown, rounded down to whole pages.
    QString currentOffset() const;

    const ResultList &searchResults() const { return m_searchResults; }
    bool isNoMoreArticles() const { return m_paged.isNoMore(); }
    bool isSearchingMoreArticles() const { return m_paged.isFetchingMore(); }

    JVNavigationBar *navigationBar() const { return m_navigationBar; }
    pf::TextField *searchBar() const { return m_searchBar; }
    pf::TableView *tableView() const { return m_tableView; }
    JVDragFooterView *tableFooterView() const { return m_paged.footer(); }
    pf::TapGestureRecognizer *tap() const { return m_tap; }

    void navigationLeftButtonTapped();
    // Also the keyboard's search key: a text of spaces and tabs only searches nothing.
    void navigationRightButtonTapped();

    pf::Image tabImage() const override;
    pf::Image highlightedTabImage() const override;
    QString tabTitle() const override;

    // Table.
    int tableViewNumberOfRowsInSection(pf::TableView *tableView, int section) override;
    pf::TableViewCell *tableViewCellForRowAtIndexPath(pf::TableView *tableView, const pf::IndexPath &indexPath) override;
    qreal tableViewHeightForRowAtIndexPath(pf::TableView *tableView, const pf::IndexPath &indexPath) override;
    qreal tableViewHeightForHeaderInSection(pf::TableView *tableView, int section) override;
    qreal tableViewHeightForFooterInSection(pf::TableView *tableView, int section) override;
    pf::View *tableViewViewForHeaderInSection(pf::TableView *tableView, int section) override;
    pf::View *tableViewViewForFooterInSection(pf::TableView *tableView, int section) override;
    void tableViewWillDisplayCell(pf::TableView *tableView, pf::TableViewCell *cell, const pf::IndexPath &indexPath) override;
    void tableViewDidSelectRowAtIndexPath(pf::TableView *tableView, const pf::IndexPath &indexPath) override;
    void scrollViewDidScroll(pf::ScrollView *scrollView) override;
    void scrollViewWillBeginDragging(pf::ScrollView *scrollView) override;
    void scrollViewDidEndDragging(pf::ScrollView *scrollView, bool willDecelerate) override;

    // Load-more footer.
    void refreshFooterDidTriggerRefresh(JVDragFooterView *view) override;
    bool refreshFooterDataSourceIsLoading(JVDragFooterView *view) override;

    // Touches on the bar's buttons go to the buttons while the keyboard is up.
    bool gestureRecognizerShouldReceiveTouch(pf::GestureRecognizer *recognizer, const pf::Touch &touch) override;

protected:
    void loadView() override;
    void viewDidAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;

private:
    using Completion = JurvanSDLibraryBase::CompletionBlock;

    void loadSubviews();
    void loadNavigationBar();
    void loadTableView();

    void textFieldDidBeginEditing(pf::TextField *field) override;
    void textFieldDidEndEditing(pf::TextField *field) override;
    bool textFieldShouldReturn(pf::TextField *field) override;

    void startSearchArticlesOperation();
    void startSearchMoreArticlesOperation();
    // Sends the request; only the reply of the newest request reaches the handler.
    void startOperation(const QString &offset, void (SearchArticlesViewController::*handler)(const QJsonValue &,
                                                                                           const std::optional<pf::Error> &));
    void didGetArticlesWithData(const QJsonValue &reply, const std::optional<pf::Error> &error);
    void didGetMoreArticlesWithData(const QJsonValue &reply, const std::optional<pf::Error> &error);
    void cancelSearchArticlesOperation();

    void setSearchResults(const ResultList &results);
    void addSearchResults(const ResultList &results);
    void setAsNoMoreArticles();
    void tableFooterViewDidFinishLoading();
    std::shared_ptr<JurvanArticle> articleForIndexPath(const pf::IndexPath &indexPath) const;
    void showToastWithMessage(const QString &message);
    void showSearchingToast();

    bool m_shouldBecomeFirstResponder = true;
    int m_leftnavButtonType = 0;
    ResultList m_searchResults;
    std::weak_ptr<WelmRequestOperation> m_searchArticlesOperation;
    quint64 m_searchGeneration = 0;
    QPointer<JVNavigationBar> m_navigationBar;
    QPointer<pf::TableView> m_tableView;
    QPointer<pf::TextField> m_searchBar;
    QPointer<pf::TapGestureRecognizer> m_tap;
    // Paged by size: a short page closes it.
    PagedTableList m_paged;
};
