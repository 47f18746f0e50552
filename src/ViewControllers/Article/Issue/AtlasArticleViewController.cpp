/*
 * Runs a page for one issue, from fetching it to liking it and opening its comments. The views are
 * built empty in loadView; viewDidLoad then starts from an article, or from an id that is first
 * turned into an article. The issue is shown from IssueArchive when a copy is kept there and is
 * then replaced by the server's reply, both by way of reloadTableView. The table and the click
 * handlers work on the shared m_issue, and changes to the like or the comment count are written
 * into it and saved again. Screens opened from here pass through push, which takes ownership.
 */
#include "ViewControllers/Article/Issue/AtlasArticleViewController.h"

#include "Core/API/Accounts/JurvanSDLibraryAccount.h"
#include "Core/API/FacadeBase/ReplyReading.h"
#include "Core/API/Feeds/JurvanSDLibraryArticles.h"
#include "Core/API/Feeds/JurvanSDLibraryContent.h"
#include "Core/Model/JurvanArticle.h"
#include "Core/Model/JurvanAudioComment.h"
#include "Core/Model/JurvanIssue.h"
#include "Core/Model/JurvanIssueItem.h"
#include "Core/Model/JurvanUser.h"
#include "Core/Routing/JurvanArticleUIViewController.h"
#include "Core/Skins/JurvanSDSkinManager.h"
#include "Core/Skins/SkinColor.h"
#include "Core/Skins/UIImageThemes.h"
#include "Platform/Foundation/Notification.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/NavigationController.h"
#include "Platform/UI/Screen.h"
#include "Platform/UI/TableView.h"
#include "Platform/UI/TableViewCell.h"
#include "Platform/UI/Window.h"
#include "UICategories/UIImageViewExtensions.h"
#include "UICommon/Grids/JurvanInterestedGridView.h"
#include "UICommon/Labels/JurvanTaglineLabel.h"
#include "UICommon/RichText/RLBAttributedLabel.h"
#include "UIUtils/JVSDUtilitiesSystem.h"
#include "UIUtils/JVSDUtilitiesToast.h"
#include "ViewControllers/Article/Issue/AtlasArticleViewControllerCell.h"
#include "ViewControllers/Article/Issue/IssueArchive.h"
#include "ViewControllers/Article/Issue/NavigationBar.h"
#include "ViewControllers/Article/Issue/NavigationBarTitleView.h"
#include "ViewControllers/Article/Issue/TitleView.h"
#include "ViewControllers/BaseViewController/ScreenByName.h"
#include "ViewControllers/BaseViewController/ScreenRegistration.h"
#include "ViewControllers/Shared/UserParts/UserHomeOpener.h"

namespace {

constexpr unsigned kAtlasToastCenter = JVSDUtilitiesToast::kGravityCenter;
// Items and gaps have separate reuse identifiers, so a recycled gap cell is not offered where an
// item cell is wanted.
const QString kItemCellIdentifier = QStringLiteral("Cell");
const QString kGapCellIdentifier = QStringLiteral("CellId");
const QColor kTaglineColor(197, 197, 197);
constexpr qreal kBarHeight = 64;
// A table footer of no height would fall back to the default one.
constexpr qreal kNoFooterHeight = 0.00001;

// Both 0 and -1 count as not liked, so either one toggles to 1, while 1 toggles to -1.
bool isLiked(qint32 opinion)
{
    return opinion != 0 && opinion != -1;
}

} // namespace

AtlasArticleViewController::AtlasArticleViewController(QObject *parent)
    : JVBaseViewController({}, parent)
{
    setHidesBottomBarWhenPushed(true);
}

// Base-class members are destroyed after this body, so the table and the grid are told to stop
// calling back first. The QPointers are null if loadView never ran or a view is already gone.
// Observers are dropped here too, for a page destroyed without a viewWillDisappear.
AtlasArticleViewController::~AtlasArticleViewController()
{
    if (m_tableView) {
        m_tableView->setDelegate(nullptr);
        m_tableView->setDataSource(nullptr);
    }
    if (m_interestedGridView)
        m_interestedGridView->setDelegate(nullptr);
    pf::NotificationCenter::defaultCenter().removeObserver(this);
}

// Gaps lie only between items, so there is one gap fewer than there are items: 3 items give 2 * 3
// - 1 = 5 rows, and 1 item gives 1. Zero is handled apart because the formula would give -1.
int AtlasArticleViewController::numberOfRowsForItemCount(int itemCount)
{
    return itemCount > 0 ? 2 * itemCount - 1 : 0;
}

// Looked up on each call because reloadNavigationBarTitle puts a new title view into the bar each
// time. The cast gives null while the bar holds no view of this type, so callers check the result.
NavigationBarTitleView *AtlasArticleViewController::navigationBarTitleView() const
{
    return m_navigationBar ? qobject_cast<NavigationBarTitleView *>(m_navigationBar->titleView()) : nullptr;
}

// Gives 0 both without an issue and for an issue without a list, so the row count and the index
// check need no null tests of their own.
int AtlasArticleViewController::itemCount() const
{
    return m_issue && m_issue->issueItems ? int(m_issue->issueItems->size()) : 0;
}

// The order matters: loadTableView reads the root's colour and adds the table to it, so setView
// comes first. The bar is added after the table so that it lies over the scrolling content.
void AtlasArticleViewController::loadView()
{
    auto *root = new pf::View(pf::Screen::main().applicationFrame());
    root->setBackgroundColor(skinColor(SkinPalette::l));
    setView(root);
    loadTableView();
    loadNavigationBar();
}

void AtlasArticleViewController::loadTableView()
{
    const QRectF frame = pf::Screen::main().applicationFrame();
    m_tableView = new pf::TableView(QRectF(0, 0, frame.width(), frame.height() + 20), pf::TableView::Style::Plain);
    m_tableView->setBackgroundColor(view()->backgroundColor());
    m_tableView->setShowsVerticalScrollIndicator(false);
    m_tableView->setShowsHorizontalScrollIndicator(false);
    m_tableView->setSeparatorStyle(pf::TableView::SeparatorStyle::None);
    m_tableView->setDataSource(this);
    m_tableView->setDelegate(this);
    view()->addSubview(m_tableView);
    // Both views take their width from the table, so it has to exist by now. They are only created
    // here; the reload methods attach them to the table once an issue gives them their sizes.
    loadTableHeaderView();
    loadTableFooterView();
}

void AtlasArticleViewController::loadTableHeaderView()
{
    const qreal width = m_tableView->bounds().width();
    m_headerView = new pf::View(QRectF(0, 0, width, kHeaderPictureHeight));
    m_headerView->setBackgroundColor(Qt::white);
    m_headerView->setUserInteractionEnabled(true);
    m_headerBackgroundImageView = new pf::ImageView(QRectF(0, 0, width, kHeaderPictureHeight));
    m_headerBackgroundImageView->setContentMode(pf::ImageView::ContentMode::ScaleAspectFill);
    m_headerBackgroundImageView->setClipsToBounds(true);
    m_headerView->addSubview(m_headerBackgroundImageView);
    m_shadeView = new pf::ImageView(UIImageThemes::imageWithCurrentThemeNamed(QStringLiteral("image-shade")));
    // The shade covers the lower part of the picture down to its edge: 70 + 110 = 180, the value
    // of kHeaderPictureHeight.
    m_shadeView->setFrame(QRectF(0, 70, width, 110));
    m_headerBackgroundImageView->addSubview(m_shadeView);
    m_titleView = new TitleView;
    m_headerView->addSubview(m_titleView);
    m_headerViewDetailLabel = new RLBAttributedLabel;
    m_headerViewDetailLabel->setTextColor(QColor(128, 128, 128));
    m_headerViewDetailLabel->setFont(pf::Font::system(14));
    m_headerViewDetailLabel->setNumberOfLines(3);
    m_headerViewDetailLabel->setLineBreakMode(pf::LineBreakMode::TruncateTail);
    m_headerView->addSubview(m_headerViewDetailLabel);
    m_lineBottomView = new pf::View;
    m_lineBottomView->setBackgroundColor(QColor(220, 220, 220));
    m_headerView->addSubview(m_lineBottomView);
    m_headerTaglineLabel = new JurvanTaglineLabel;
    m_headerTaglineLabel->setTaglineBackgroundColor(kTaglineColor);
    m_headerView->addSubview(m_headerTaglineLabel);
}

void AtlasArticleViewController::loadTableFooterView()
{
    // Starts with next to no height; reloadTableFooterView enlarges it when the issue has related
    // ones.
    m_footerView = new pf::View(QRectF(0, 0, m_tableView->bounds().width(), kNoFooterHeight));
    m_footerView->setBackgroundColor(view()->backgroundColor());
    m_footerTaglineLabel = new JurvanTaglineLabel;
    m_footerTaglineLabel->setTaglineBackgroundColor(kTaglineColor);
    m_footerView->addSubview(m_footerTaglineLabel);
    m_interestedGridView = new JurvanInterestedGridView;
    m_interestedGridView->setDelegate(this);
    m_footerView->addSubview(m_interestedGridView);
}

void AtlasArticleViewController::loadNavigationBar()
{
    m_navigationBar = new NavigationBar(QRectF(0, 0, pf::Screen::main().applicationFrame().width(), kBarHeight));
    m_navigationBar->setBackgroundColor(Qt::transparent);
    pf::Button *back = NavigationBar::navigationLeftButtonWithType(NavigationBar::WhiteBack);
    // Without a navigation controller there is nothing to pop, and the press does nothing.
    back->addTarget(this, pf::Control::TouchUpInside, [this](pf::Control *) {
        if (navigationController())
            navigationController()->popViewController(true);
    });
    m_navigationBar->setLeftButton(back);
    view()->addSubview(m_navigationBar);
}

// A given article wins over an id, because it already carries the item id that the issue request
// needs. With neither of them nothing is fetched and the views stay empty.
void AtlasArticleViewController::viewDidLoad()
{
    JVBaseViewController::viewDidLoad();
    if (m_article)
        getIssuesWithArticle(m_article);
    else if (!m_issueId.isEmpty())
        getArticleWithId(m_issueId);
}

void AtlasArticleViewController::viewWillAppear(bool animated)
{
    JVBaseViewController::viewWillAppear(animated);
    // Observing only between appearing and disappearing keeps a covered page from answering button
    // clicks made on the page above it. Pages of this class can be stacked through the related
    // issues, and they listen for the same notification names.
    addObservers();
}

void AtlasArticleViewController::viewDidAppear(bool animated)
{
    JVBaseViewController::viewDidAppear(animated);
    // Set on each appearing, because viewDidDisappear lets JVSDUtilitiesSystem decide the style
    // again. Without a key window the style is left alone.
    if (pf::Window *window = pf::Window::keyWindow())
        window->setStatusBarStyle(pf::StatusBarView::Style::LightContent);
}

void AtlasArticleViewController::viewWillDisappear(bool animated)
{
    JVBaseViewController::viewWillDisappear(animated);
    pf::NotificationCenter::defaultCenter().removeObserver(this);
}

void AtlasArticleViewController::viewDidDisappear(bool animated)
{
    JVBaseViewController::viewDidDisappear(animated);
    JVSDUtilitiesSystem::decideStatusBarStyleForIos7Later();
}

void AtlasArticleViewController::addObservers()
{
    pf::NotificationCenter &centre = pf::NotificationCenter::defaultCenter();
    // Clearing first keeps one registration per name even if this runs twice in a row. With two, a
    // single tap could like the issue and take the like back at once.
    centre.removeObserver(this);
    centre.addObserver(this, TitleView::CommentButtonClickNotification,
                       [this](const pf::Notification &) { commentButtonClick(); });
    centre.addObserver(this, TitleView::LikeButtonClickNotification, [this](const pf::Notification &) { likeButtonClick(); });
    centre.addObserver(this, CommentListNumChangeNotification,
                       [this](const pf::Notification &n) { commentNumChange(n.object().toString()); });
}

// At this point m_issueId still holds the id of the head article. Once the article has arrived,
// getIssuesWithArticle overwrites it with the article's itemId.
void AtlasArticleViewController::getArticleWithId(const QString &articleId)
{
    // The reply may arrive after the page is closed. The QPointer is null then, and the callback
    // returns without touching the page.
    QPointer<AtlasArticleViewController> self(this);
    setActiveOperation(JurvanSDLibraryArticles::getNoCachingArticleBodyOfId(
        articleId,
        ReplyReading::handing(&ReplyReading::acceptedRecord<JurvanArticle>, [self](const std::shared_ptr<JurvanArticle> &article) {
            if (!self)
                return;
            // The itemId is the key for both the archive and the issue request, so an article
            // without one is treated like a failed fetch.
            if (!article || article->itemId.isEmpty()) {
                JVSDUtilitiesToast::showToastInView(self->view(), FetchFailedText, 2.0f, kAtlasToastCenter);
                return;
            }
            self->m_article = article;
            self->getIssuesWithArticle(article);
        })));
}

// Draws the kept copy, if there is one, before asking the server, so one opening can set m_issue
// twice. Each save in this class comes after issueInfo was found set, and reloadTableView relies
// on that when it draws the kept copy.
void AtlasArticleViewController::getIssuesWithArticle(const std::shared_ptr<JurvanArticle> &article)
{
    m_issueId = article->itemId;
    if (std::shared_ptr<JurvanIssue> kept = IssueArchive::load(m_issueId)) {
        m_issue = kept;
        reloadTableView();
    }
    // m_issue is tested after the archive was read: with an issue already on screen the refresh
    // starts without a waiting toast, otherwise the toast shows.
    getIssuesWithIssueId(m_issueId, !m_issue);
}

void AtlasArticleViewController::getIssuesWithIssueId(const QString &issueId, bool showToast)
{
    if (showToast)
        JVSDUtilitiesToast::showToastInView(view(), QStringLiteral("正在获取数据"), kAtlasToastCenter);
    QPointer<AtlasArticleViewController> self(this);
    setActiveOperation(JurvanSDLibraryContent::getIssueWithItemId(
        issueId, ReplyReading::handing(&ReplyReading::acceptedRecord<JurvanIssue>,
                                       [self, showToast](const std::shared_ptr<JurvanIssue> &issue) {
                                           // The waiting toast was given no duration, so the reply
                                           // takes it down, even when the page itself is gone.
                                           // This comes before didGetIssue, whose failure toast
                                           // could otherwise be removed as soon as it shows.
                                           if (showToast)
                                               JVSDUtilitiesToast::removeToastFromParentView();
                                           if (self)
                                               self->didGetIssue(issue);
                                       })));
}

// A reply without the issue's head is no issue: the page needs it for its title and likes.
void AtlasArticleViewController::didGetIssue(const std::shared_ptr<JurvanIssue> &issue)
{
    if (!issue || !issue->issueInfo) {
        // Returning before the assignment keeps both m_issue and the archive as they were.
        JVSDUtilitiesToast::showToastInView(view(), FetchFailedText, 2.0f, kAtlasToastCenter);
        return;
    }
    m_issue = issue;
    // Saved under the id that getIssuesWithArticle loads by, so the next opening with the same
    // itemId finds this issue.
    IssueArchive::save(issue, m_issueId);
    reloadTableView();
}

// Needs m_issue with its issueInfo set, because the methods called here read both without a check.
// The bar's title view is replaced first and the fade applied last, so that the new view gets the
// alpha for the current offset; a refresh can arrive when the list is already scrolled.
void AtlasArticleViewController::reloadTableView()
{
    reloadNavigationBarTitle();
    reloadTableHeaderView();
    reloadTableFooterView();
    m_tableView->reloadData();
    navigationBarChange(m_tableView->contentOffset().y());
}

void AtlasArticleViewController::reloadNavigationBarTitle()
{
    auto *titleView = new NavigationBarTitleView(QRectF(0, 0, m_navigationBar->bounds().width() - 32, TitleView::kHeight));
    titleView->setHidden(true);
    titleView->setArticle(m_issue->issueInfo);
    m_navigationBar->setTitleView(titleView);
}

void AtlasArticleViewController::reloadTableHeaderView()
{
    const qreal width = m_tableView->bounds().width();
    const std::shared_ptr<JurvanArticle> &head = m_issue->issueInfo;
    UIImageViewExtensions::setImage(m_headerBackgroundImageView, head->imageId, m_navigationBar->bounds().width(),
                                    kHeaderPictureHeight);
    m_titleView->setFrame(QRectF(0, 145, width, TitleView::kHeight));
    m_titleView->setArticle(head);
    // Spacing and text are set before sizeThatFits, because the measured height depends on both.
    m_headerViewDetailLabel->setLineSpacing(8);
    m_headerViewDetailLabel->setText(m_issue->abs);
    const QSizeF detailBox(width - 20, 10000);
    // An empty abstract is given no height instead of being measured. The line then lies at 190 +
    // 9.5 = 199.5 and the tagline starts at 200.
    const QSizeF detail = m_issue->abs.isEmpty() ? QSizeF(width - 20, 0)
                                                 : m_headerViewDetailLabel->sizeThatFits(detailBox).boundedTo(detailBox);
    m_headerViewDetailLabel->setFrame(QRectF(QPointF(10, kHeaderPictureHeight + 10), detail));
    m_lineBottomView->setFrame(QRectF(0, m_headerViewDetailLabel->frame().bottom() + 9.5, width, 0.5));
    m_headerTaglineLabel->setText(QStringLiteral("共%1条精选内容").arg(itemCount()));
    const QSizeF tagline = m_headerTaglineLabel->sizeThatFits(QSizeF(pf::Screen::main().bounds().width(), 40));
    m_headerTaglineLabel->setFrame(QRectF(QPointF(0, m_lineBottomView->frame().bottom()), tagline));
    m_headerView->setFrame(QRectF(0, 0, width, m_headerTaglineLabel->frame().bottom()));
    // Handed to the table only now, when the height that follows from the measured text is final.
    m_tableView->setTableHeaderView(m_headerView);
}

void AtlasArticleViewController::reloadTableFooterView()
{
    const qreal width = m_navigationBar->bounds().width();
    // A missing list and an empty one are treated alike: neither shows the tagline or the grid.
    if (m_issue->relatedIssues && !m_issue->relatedIssues->isEmpty()) {
        m_footerTaglineLabel->setText(QStringLiteral("您可能感兴趣的内容"));
        m_footerTaglineLabel->setFrame(QRectF(QPointF(0, 0), m_footerTaglineLabel->sizeThatFits(QSizeF(width, 40))));
        m_interestedGridView->setData(*m_issue->relatedIssues);
        // Measured after setData, so that the size is that of the issues just given. The footer
        // then ends where the grid ends.
        const QSizeF grid = m_interestedGridView->sizeThatFits(QSizeF(width, 0));
        m_interestedGridView->setFrame(QRectF(QPointF(0, JurvanTaglineLabel::kHeight), grid));
        m_footerView->setHidden(false);
        m_footerView->setFrame(QRectF(0, 0, width, m_interestedGridView->frame().bottom()));
    } else {
        // The footer stays attached but shrinks to kNoFooterHeight, which also undoes the height
        // that an earlier copy of the issue may have given it.
        m_footerView->setHidden(true);
        m_footerView->setFrame(QRectF(0, 0, width, kNoFooterHeight));
    }
    m_tableView->setTableFooterView(m_footerView);
}

int AtlasArticleViewController::tableViewNumberOfRowsInSection(pf::TableView *, int)
{
    return numberOfRowsForItemCount(itemCount());
}

pf::TableViewCell *AtlasArticleViewController::tableViewCellForRowAtIndexPath(pf::TableView *tableView,
                                                                              const pf::IndexPath &indexPath)
{
    if (isGapRow(indexPath.row())) {
        pf::TableViewCell *gap = tableView->dequeueReusableCell(kGapCellIdentifier);
        if (!gap) {
            gap = new pf::TableViewCell(kGapCellIdentifier);
            gap->setSelectionStyle(pf::TableViewCell::SelectionStyle::None);
        }
        // The colours are set on recycled cells as well as new ones, so a gap matches the table's
        // present background.
        gap->setBackgroundColor(tableView->backgroundColor());
        gap->contentView()->setBackgroundColor(tableView->backgroundColor());
        return gap;
    }
    auto *cell = qobject_cast<AtlasArticleViewControllerCell *>(tableView->dequeueReusableCell(kItemCellIdentifier));
    if (!cell)
        cell = new AtlasArticleViewControllerCell(kItemCellIdentifier);
    cell->setDelegate(this);
    // The row count comes from itemCount(), so the index fits the list: with 3 items the last row
    // is 4, and 4 / 2 = 2 is the last item.
    cell->setIssueItem(m_issue->issueItems->at(itemIndexForRow(indexPath.row())));
    return cell;
}

qreal AtlasArticleViewController::tableViewHeightForRowAtIndexPath(pf::TableView *, const pf::IndexPath &indexPath)
{
    if (isGapRow(indexPath.row()))
        return kGapHeight;
    const std::shared_ptr<JurvanIssueItem> &item = m_issue->issueItems->at(itemIndexForRow(indexPath.row()));
    // The list may hold null items. The cell ignores such an item, so its row is given no height.
    return item ? AtlasArticleViewControllerCell::heightWithIssueItem(*item) : 0;
}

void AtlasArticleViewController::tableViewDidSelectRowAtIndexPath(pf::TableView *, const pf::IndexPath &indexPath)
{
    const int index = itemIndexForRow(indexPath.row());
    // This also covers a missing issue: itemCount() is 0 then, and the method returns before
    // m_issue is read.
    if (index >= itemCount())
        return;
    const std::shared_ptr<JurvanIssueItem> &item = m_issue->issueItems->at(index);
    if (!item || !item->article)
        return;
    // The factory hands back a plain QObject. Until the cast shows that it is a view controller,
    // made owns it and deletes it on return; release comes before push because push takes the
    // screen over.
    std::unique_ptr<QObject> made = JurvanArticleUIViewController::controller(item->article);
    if (auto *screen = qobject_cast<pf::ViewController *>(made.get())) {
        made.release();
        screen->setHidesBottomBarWhenPushed(true);
        push(screen);
    }
}

void AtlasArticleViewController::scrollViewDidScroll(pf::ScrollView *scrollView)
{
    navigationBarChange(scrollView->contentOffset().y());
}

// Called on each scroll and after each reload. The bar and its title use separate ranges: at
// offset 68 the bar is past its end of 66, while the title's range has yet to begin at 70.
void AtlasArticleViewController::navigationBarChange(qreal offset)
{
    m_navigationBar->setAlpha(m_navigationBar->changeAlpha(kBarFadeBegin, kBarFadeEnd, offset));
    if (NavigationBarTitleView *title = navigationBarTitleView())
        title->setAlpha(title->changeAlpha(kBarTitleFadeBegin, kBarTitleFadeEnd, offset));
}

// Shown at once and kept; a refused or failed request puts the like back, unless the reader
// changed it since.
void AtlasArticleViewController::likeButtonClick()
{
    if (!m_issue || !m_issue->issueInfo)
        return;
    // Held as a shared pointer of its own, not a reference into m_issue, because the callback
    // needs this very article even if a refresh has replaced the issue meanwhile.
    const std::shared_ptr<JurvanArticle> head = m_issue->issueInfo;
    // Kept so that a failure restores the exact former value: a like that started from 0 goes back
    // to 0, not to -1.
    const qint32 oldOpinion = head->userOpinion;
    const bool liking = !isLiked(oldOpinion);
    const qint32 newOpinion = liking ? 1 : -1;
    setLikeOpinion(head, newOpinion);
    JVSDUtilitiesToast::showToastInView(view(), liking ? QStringLiteral("已收藏") : QStringLiteral("已取消收藏"), 1.0f,
                                        kAtlasToastCenter);
    QPointer<AtlasArticleViewController> self(this);
    // Puts the like back only if the page still exists, the article still holds the value set by
    // this request, and the article is still the head of the issue on screen. After a refresh the
    // head is a different object with an opinion of its own, so a late failure leaves it alone.
    auto revert = [self, head, oldOpinion, newOpinion](bool succeeded, const std::optional<pf::Error> &) {
        if (succeeded || !self || head->userOpinion != newOpinion || !self->m_issue || self->m_issue->issueInfo != head)
            return;
        self->setLikeOpinion(head, oldOpinion);
        JVSDUtilitiesToast::showToastInView(self->view(), QStringLiteral("操作失败，请稍后重试"), 1.0f, kAtlasToastCenter);
    };
    if (liking)
        JurvanSDLibraryArticles::likeArticle(head->articleId, head->itemId, revert);
    else
        JurvanSDLibraryArticles::resetArticle(head->articleId, revert);
}

// The head must be the issueInfo of m_issue, as both callers ensure, because m_issue is what gets
// saved. The opinion is written before the save and before the title views are given the article
// again, so that they receive the new value.
void AtlasArticleViewController::setLikeOpinion(const std::shared_ptr<JurvanArticle> &head, qint32 opinion)
{
    head->userOpinion = opinion;
    IssueArchive::save(m_issue, m_issueId);
    m_titleView->setArticle(head);
    if (NavigationBarTitleView *title = navigationBarTitleView())
        title->setArticle(head);
}

void AtlasArticleViewController::commentButtonClick()
{
    if (!m_issue || !m_issue->issueInfo)
        return;
    // The comment list is made by name, and its values are set by name below, so the strings have
    // to match what that screen expects. If no screen comes back, the tap does nothing.
    std::unique_ptr<pf::ViewController> list = ScreenByName::make(QStringLiteral("CommentListViewController"));
    if (!list)
        return;
    const std::shared_ptr<JurvanArticle> &head = m_issue->issueInfo;
    QVariantList comments;
    // Each comment is wrapped in a QVariant so that the whole list can be passed on as one value.
    for (const std::shared_ptr<JurvanAudioComment> &comment : std::as_const(head->hotComments))
        comments.append(QVariant::fromValue(pf::CodingPtr(comment)));
    ScreenByName::set(list.get(), "articleId", head->articleId);
    ScreenByName::set(list.get(), "comments", comments);
    ScreenByName::set(list.get(), "commentsCount", head->commentsCount);
    push(list.release());
}

void AtlasArticleViewController::commentNumChange(const QString &count)
{
    if (!m_issue || !m_issue->issueInfo)
        return;
    m_titleView->commentCountLabel()->setText(count);
    if (NavigationBarTitleView *title = navigationBarTitleView())
        title->commentCountLabel()->setText(count);
    m_titleView->setNeedsLayout();
    // The labels show the text as received, but the stored count is parsed from it: "12" is kept
    // as 12, while "-3" and text that is not a number are kept as 0.
    m_issue->issueInfo->commentsCount = qMax(0LL, count.toLongLong());
    IssueArchive::save(m_issue, m_issueId);
}

void AtlasArticleViewController::createUserHeadImageViewClick(const std::shared_ptr<JurvanIssueItem> &issueItem)
{
    if (!issueItem || !issueItem->article || !issueItem->article->creator)
        return;
    const QString userId = issueItem->article->creator->userId;
    const std::shared_ptr<JurvanUser> me = JurvanSDLibraryAccount::getCurrentUser();
    // A tap on the reader's own picture opens nothing. When nobody is signed in, me is null and
    // the creator's page can still be opened.
    if (userId.isEmpty() || (me && me->userId == userId))
        return;
    std::unique_ptr<pf::ViewController> home = UserHomeOpener::otherUserHome(userId);
    if (!home)
        return;
    push(home.release());
}

// The related issue opens on a further page of this class, so going back returns to this one. Only
// its id is known here, so the new page begins with getArticleWithId.
void AtlasArticleViewController::gridViewDidSelectIssueId(JurvanInterestedGridView *, const QString &issueId)
{
    if (issueId.isEmpty())
        return;
    auto *related = new AtlasArticleViewController;
    related->setIssueId(issueId);
    push(related);
}

// Takes ownership of the screen in either case: it goes to the navigation controller, or is
// deleted when there is none. Callers must not use the pointer afterwards.
void AtlasArticleViewController::push(pf::ViewController *screen)
{
    if (!navigationController()) {
        delete screen;
        return;
    }
    navigationController()->pushViewController(screen, true);
}

namespace {

// A WithArticle request brings a record and a Plain one an id; another initializer yields no page.
// A record that is not a JurvanArticle becomes null in the cast, and the page then opens with
// nothing to fetch.
std::unique_ptr<AtlasArticleViewController> makeAtlasArticle(const ScreenRequest &request)
{
    auto page = std::make_unique<AtlasArticleViewController>();
    switch (request.initializer) {
    case ScreenRequest::Initializer::WithArticle:
        page->setArticle(std::dynamic_pointer_cast<JurvanArticle>(request.record));
        break;
    case ScreenRequest::Initializer::Plain:
        page->setIssueId(request.argument);
        break;
    default:
        return nullptr;
    }
    return page;
}

JV_REGISTER_SCREEN_MADE_BY(AtlasArticleViewController, makeAtlasArticle)

} // namespace
