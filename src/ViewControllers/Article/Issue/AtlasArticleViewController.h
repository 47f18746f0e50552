/*
 * Shows a single issue as a scrolling page and acts as the callback target for its table, its
 * cards and its grid of related issues. A caller sets either an article or an id before the view
 * loads, since viewDidLoad is where they are read to start the fetch. The load methods then build
 * empty views, the get methods obtain m_issue, and the reload methods fill the views and size them
 * from it. The static row helpers hold the arithmetic that ties table rows to items, and the data
 * source methods have to keep using them together.
 */
#pragma once

#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/TableView.h"
#include "Platform/UI/TableViewDataSource.h"
#include "Platform/UI/TableViewDelegate.h"
#include "UICommon/Grids/JurvanInterestedGridView.h"
#include "UICommon/Grids/JurvanInterestedGridViewDelegate.h"
#include "UICommon/Labels/JurvanTaglineLabel.h"
#include "UICommon/RichText/RLBAttributedLabel.h"
#include "ViewControllers/Article/CommentList/CommentListNotifications.h"
#include "ViewControllers/Article/Issue/AtlasArticleViewControllerCellDelegate.h"
#include "ViewControllers/Article/Issue/NavigationBar.h"
#include "ViewControllers/Article/Issue/NavigationBarTitleView.h"
#include "ViewControllers/Article/Issue/TitleView.h"
#include "ViewControllers/BaseViewController/FetchTexts.h"
#include "ViewControllers/BaseViewController/JVBaseViewController.h"

#include <QPointer>
#include <QString>

#include <memory>
#include <optional>

class JurvanArticle;
class JurvanIssue;

// One issue: the head picture with its title controls, the abstract, the collected articles as
// cards with 15-point gaps, and the related issues in a grid below. The page's own bar is clear
// over the picture and turns solid as the list scrolls up. The issue kept on the device shows at
// once and is refreshed from the server; a failed refresh leaves it on screen.
class AtlasArticleViewController : public JVBaseViewController,
                                  public pf::TableViewDataSource,
                                  public pf::TableViewDelegate,
                                  public AtlasArticleViewControllerCellDelegate,
                                  public JurvanInterestedGridViewDelegate
{
    Q_OBJECT

public:
    static inline const QString CommentListNumChangeNotification = Notification_CommentListNumChange;
    static inline const QString FetchFailedText = FetchTexts::Failed;
    // Used for the picture's frame, for the height asked of the image loader and as the starting
    // point of the layout below it, so changing it moves the whole header. The shade and title
    // offsets in the source file are separate numbers.
    static constexpr qreal kHeaderPictureHeight = 180;
    static constexpr qreal kGapHeight = 15;
    // Scroll offsets of the table. The title's range starts at 70, after the bar's has ended at
    // 66, so the title begins to change only when the bar has finished.
    static constexpr qreal kBarFadeBegin = 26;
    static constexpr qreal kBarFadeEnd = 66;
    static constexpr qreal kBarTitleFadeBegin = 70;
    static constexpr qreal kBarTitleFadeEnd = 100;

    explicit AtlasArticleViewController(QObject *parent = nullptr);
    ~AtlasArticleViewController() override;

    // The issue's head article, as the feed gave it.
    void setArticle(const std::shared_ptr<JurvanArticle> &article) { m_article = article; }
    std::shared_ptr<JurvanArticle> article() const { return m_article; }
    // The id of a related issue's head article: the page fetches that article first.
    void setIssueId(const QString &issueId) { m_issueId = issueId; }
    QString issueId() const { return m_issueId; }
    std::shared_ptr<JurvanIssue> issue() const { return m_issue; }

    // The views are created in loadView, so these accessors return null before that, and again
    // once a view has been destroyed.
    pf::TableView *tableView() const { return m_tableView; }
    NavigationBar *navigationBar() const { return m_navigationBar; }
    TitleView *titleView() const { return m_titleView; }
    NavigationBarTitleView *navigationBarTitleView() const;
    pf::View *headerView() const { return m_headerView; }
    pf::View *footerView() const { return m_footerView; }
    JurvanTaglineLabel *headerTaglineLabel() const { return m_headerTaglineLabel; }
    RLBAttributedLabel *headerViewDetailLabel() const { return m_headerViewDetailLabel; }

    // Items alternate with gaps: n items make 2n - 1 rows; a row shows, or lies below, its item.
    static int numberOfRowsForItemCount(int itemCount);
    // Integer division pairs each item with the gap below it: rows 2 and 3 both give 1, so row 3
    // is the gap under the second item.
    static int itemIndexForRow(int row) { return row / 2; }
    // Meant for rows from 0 up; the remainder of a negative odd row is -1 in C++, which would not
    // count as a gap.
    static bool isGapRow(int row) { return row % 2 == 1; }

    void likeButtonClick();
    void commentButtonClick();
    // The count arrives as text; it is shown unchanged but stored as a number no lower than 0.
    void commentNumChange(const QString &count);

    int tableViewNumberOfRowsInSection(pf::TableView *tableView, int section) override;
    pf::TableViewCell *tableViewCellForRowAtIndexPath(pf::TableView *tableView, const pf::IndexPath &indexPath) override;
    qreal tableViewHeightForRowAtIndexPath(pf::TableView *tableView, const pf::IndexPath &indexPath) override;
    void tableViewDidSelectRowAtIndexPath(pf::TableView *tableView, const pf::IndexPath &indexPath) override;
    void scrollViewDidScroll(pf::ScrollView *scrollView) override;
    void createUserHeadImageViewClick(const std::shared_ptr<JurvanIssueItem> &issueItem) override;
    void gridViewDidSelectIssueId(JurvanInterestedGridView *gridView, const QString &issueId) override;

protected:
    void loadView() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    void viewDidDisappear(bool animated) override;

private:
    void loadTableView();
    void loadTableHeaderView();
    void loadTableFooterView();
    void loadNavigationBar();
    void addObservers();

    void getArticleWithId(const QString &articleId);
    void getIssuesWithArticle(const std::shared_ptr<JurvanArticle> &article);
    void getIssuesWithIssueId(const QString &issueId, bool showToast);
    void didGetIssue(const std::shared_ptr<JurvanIssue> &issue);
    void setLikeOpinion(const std::shared_ptr<JurvanArticle> &head, qint32 opinion);

    void reloadTableView();
    void reloadNavigationBarTitle();
    void reloadTableHeaderView();
    void reloadTableFooterView();
    void navigationBarChange(qreal offset);
    void push(pf::ViewController *screen);
    int itemCount() const;

    // Only the starting point of the fetch. What the page shows and what a like changes is the
    // issueInfo of m_issue, which may be a different object.
    std::shared_ptr<JurvanArticle> m_article;
    // Changes its meaning on the way: at first it may be the head article's id, and from
    // getIssuesWithArticle on it is the article's itemId, the key of the archive.
    QString m_issueId;
    // Null until a kept copy or a reply arrives, so handlers that a tap can trigger check it
    // first. A refresh replaces the whole object, and pointers into the old one no longer belong
    // to the page.
    std::shared_ptr<JurvanIssue> m_issue;
    // The QPointers do not own the views; they turn null when a view is destroyed, which the
    // destructor depends on.
    QPointer<pf::TableView> m_tableView;
    QPointer<NavigationBar> m_navigationBar;
    QPointer<TitleView> m_titleView;
    QPointer<pf::View> m_headerView;
    QPointer<pf::ImageView> m_headerBackgroundImageView;
    QPointer<pf::ImageView> m_shadeView;
    QPointer<RLBAttributedLabel> m_headerViewDetailLabel;
    QPointer<pf::View> m_lineBottomView;
    QPointer<JurvanTaglineLabel> m_headerTaglineLabel;
    QPointer<pf::View> m_footerView;
    QPointer<JurvanTaglineLabel> m_footerTaglineLabel;
    QPointer<JurvanInterestedGridView> m_interestedGridView;
};
