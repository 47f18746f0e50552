/*
 * Shows an article's comments in a table between a title bar, whose centre button opens a filter
 * sheet, and a reply bar. m_rows holds what the table draws, m_paged keeps the paging and its
 * footer, and m_uploads sends a reply while row 0 shows its progress. Loading the view builds the
 * widgets, then the upload session, and then asks for a first page if the known count calls for
 * one. Request answers return through callbacks that first check that the page still exists,
 * change m_rows and then bring the table into step.
 */
#include "ViewControllers/Article/CommentList/CommentListViewController.h"

#include "Core/API/Accounts/JurvanSDLibraryAccount.h"
#include "Core/API/Accounts/JurvanSDLibrarySession.h"
#include "Core/API/Commerce/JurvanSDLibraryEntityComments.h"
#include "Core/API/Community/JurvanSDLibrarySettings.h"
#include "Core/API/FacadeBase/ReplyVerdict.h"
#include "Core/API/Transport/WelmRequestOperation.h"
#include "Core/Model/Json/JurvanAPIUtil.h"
#include "Core/Model/JurvanAudioComment.h"
#include "Core/Model/JurvanPost.h"
#include "Core/Model/JurvanUser.h"
#include "Core/Model/SkinPalette.h"
#include "Core/Skins/JurvanSDSkinManager.h"
#include "Core/Skins/UIImageThemes.h"
#include "Core/Utilities/JurvanTrace.h"
#include "Platform/Foundation/Notification.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/UI/Controls/ActionSheet.h"
#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/Controls/Pasteboard.h"
#include "Platform/UI/NavigationController.h"
#include "Platform/UI/PanGestureRecognizer.h"
#include "Platform/UI/Screen.h"
#include "Platform/UI/TableView.h"
#include "Platform/UI/ViewAnimation.h"
#include "Platform/UI/Window.h"
#include "UICommon/Comments/JVSDCommentListCell.h"
#include "UICommon/Input/JurvanReplyTextView.h"
#include "UICommon/Sheets/JVSDDropDownSheet.h"
#include "UIUtils/JVSDUtilitiesSystem.h"
#include "UIUtils/UIViewControllerExtensions.h"
#include "UIUtils/JVSDUtilitiesToast.h"
#include "Platform/UI/Controls/Label.h"
#include "ViewControllers/BaseViewController/FrameMetrics.h"
#include "ViewControllers/BaseViewController/JVDragFooterView.h"
#include "ViewControllers/BaseViewController/JVNavigationBar.h"
#include "ViewControllers/BaseViewController/ScreenRegistration.h"
#include "ViewControllers/Shared/UserParts/UserHomeOpener.h"

#include <QJsonObject>

namespace {

constexpr qreal kNavigationBarHeight = 64;
constexpr qreal kSeparatorLeftInset = 55;
constexpr qreal kSectionGap = 0.1;
constexpr qreal kBackSide = 25;

JV_REGISTER_BARE_VIEW_CONTROLLER(CommentListViewController)

} // namespace

CommentListViewController::CommentListViewController(QObject *parent) : JVBaseViewController(QString(), parent)
{
    setHidesBottomBarWhenPushed(true);
}

CommentListViewController::~CommentListViewController()
{
    // The observers capture a bare this, so all of them, the upload ones included, must be gone
    // before the page is.
    pf::NotificationCenter::defaultCenter().removeObserver(this);
    resetAllOperations();
    // A sheet that sits in a view is deleted with that view; one that was dismissed or never shown
    // has no parent to do it.
    if (m_dropDownSheet && !m_dropDownSheet->superview())
        delete m_dropDownSheet;
}

QVariantList CommentListViewController::commentRecords() const
{
    QVariantList records;
    for (const auto &comment : m_rows.comments())
        records.append(QVariant::fromValue<pf::CodingPtr>(comment));
    return records;
}

void CommentListViewController::setCommentRecords(const QVariantList &records)
{
    Comments comments;
    for (const QVariant &record : records) {
        // The cast gives null for a record of another type, which is then left out. The table is
        // not told, so comments set after it has loaded need a reload. Set before that, they count
        // as loaded rows: with 20 of them viewDidLoad sends no request.
        if (auto comment = std::dynamic_pointer_cast<JurvanAudioComment>(record.value<pf::CodingPtr>()))
            comments.append(comment);
    }
    m_rows.setComments(comments);
}

pf::CodingPtr CommentListViewController::postRecord() const
{
    return m_post;
}

void CommentListViewController::setPostRecord(const pf::CodingPtr &record)
{
    // A record that is no post clears the post, and the code that uses m_post copes with null.
    m_post = std::dynamic_pointer_cast<JurvanPost>(record);
}

// The order matters: the table is laid out between the other two, from the navigation bar's bottom
// to the reply bar's top, so both must exist before buildTable runs.
void CommentListViewController::loadView()
{
    auto *root = new pf::View(pf::Screen::main().applicationFrame());
    root->setBackgroundColor(JurvanSDSkinManager::sharedInstance().getSkinColor(SkinPalette::l));
    setView(root);
    buildNavigationBar();
    buildReplyBar();
    buildTable();
}

void CommentListViewController::buildNavigationBar()
{
    auto &skins = JurvanSDSkinManager::sharedInstance();
    m_navigationBar = new JVNavigationBar(QRectF(0, 0, view()->bounds().width(), kNavigationBarHeight), view());
    m_navigationBar->setBackgroundColor(skins.getSkinColor(SkinPalette::m));
    if (pf::View *line = m_navigationBar->bottomLine())
        line->setBackgroundColor(skins.getSkinColor(SkinPalette::k));
    // Centred on the title's line, like every bar button.
    auto *back = new pf::Button(QRectF(10, (FrameMetrics::kBarContentHeight - kBackSide) / 2, kBackSide, kBackSide));
    back->setImage(UIImageThemes::imageWithCurrentThemeNamed(QStringLiteral("image_button_back_navi_article")));
    back->addTarget(this, pf::Control::TouchUpInside, [this](pf::Control *) { navigationLeftButtonTapped(); });
    m_navigationBar->setLeftButton(back);
}

void CommentListViewController::buildReplyBar()
{
    const QRectF bounds = view()->bounds();
    m_textView = new JurvanReplyTextView(QRectF(0, bounds.height() - kReplyBarHeight, bounds.width(), kReplyBarHeight),
                                         this, view());
    // The flexible top margin keeps the bar at the bottom edge when the view's height changes.
    m_textView->setAutoresizingMask(pf::View::FlexibleWidth | pf::View::FlexibleTopMargin);
    m_textView->placeHolderLable()->setText(JVSDTextView::DefaultPlaceholder);
}

void CommentListViewController::buildTable()
{
    const QColor background = view()->backgroundColor();
    const qreal top = m_navigationBar->frame().bottom();
    m_tableView = new pf::TableView(QRectF(0, top, view()->bounds().width(), m_textView->frame().top() - top),
                                    pf::TableView::Style::Grouped);
    m_tableView->setSeparatorInset(QMarginsF(kSeparatorLeftInset, 0, 0, 0));
    m_tableView->setBackgroundColor(background);
    m_tableView->setSeparatorColor(JurvanSDSkinManager::sharedInstance().getSkinColor(SkinPalette::k));
    // The second margin is the top one: -1 draws the content one point higher.
    m_tableView->setContentInset(QMarginsF(0, -1, 0, 0));
    m_tableView->setAutoresizingMask(pf::View::FlexibleHeight);
    m_tableView->setSectionHeaderHeight(kSectionGap);
    m_tableView->setSectionFooterHeight(kSectionGap);
    m_tableView->setDataSource(this);
    m_tableView->setDelegate(this);
    // Index 0 puts the table beneath the two bars, which were added to the view earlier.
    view()->insertSubview(m_tableView, 0);
    m_paged.attach(m_tableView, view());
    m_paged.loadFooter(kFooterHeight);

    m_emptyLabel = new EmptyListLabel(m_tableView, NoCommentsText);
}

void CommentListViewController::viewDidLoad()
{
    JVBaseViewController::viewDidLoad();
    reloadTitle();
    m_navigationBar->addCenterButtonWithTarget(this, [this](pf::Control *) { navigationCenterButtonTapped(); });
    // Scrolling waits until the swipe back has failed, so a sideways drag that starts on the table
    // can still pop the page.
    if (auto *swipeBack = panGestureRecognizerForPopViewController())
        m_tableView->panGestureRecognizer()->requireGestureRecognizerToFail(swipeBack);
    // The session comes before the first request, because drawing an upload row or sending a reply
    // reads m_uploads without a null check.
    buildUploadSession();
    checkCommentsCount();
}

// The session hears its own uploads for the page's whole life, so a result that lands while
// another page is on top is not lost; the upload row's buttons are heard as long.
void CommentListViewController::buildUploadSession()
{
    QPointer<CommentListViewController> page(this);
    // Both callbacks go through the guarded pointer, so a result that arrives after the page is
    // gone does nothing. The page is also the session's parent and takes it along when it is
    // deleted.
    m_uploads = new CommentUploadSession(
        m_articleId,
        {[page](const std::shared_ptr<JurvanAudioComment> &comment) {
             if (page)
                 page->uploadSucceeded(comment);
         },
         [page](const QString &message) {
             if (page)
                 page->uploadFailed(message);
         }},
        this);
    m_uploads->setPost(m_post);
    auto &center = pf::NotificationCenter::defaultCenter();
    // Cells of any comment list post this name, so ownUploadCell picks out the button of this
    // page's own row. The state is shown after resend, since showUploadState reads what the
    // session says at that moment.
    center.addObserver(this, JVSDCommentListCell::kJVSDCommentListUploaderReuploadNotification,
                       [this](const pf::Notification &notification) {
                           if (JVSDCommentListCell *cell = ownUploadCell(notification)) {
                               m_uploads->resend();
                               showUploadState(cell);
                           }
                       });
    center.addObserver(this, JVSDCommentListCell::kJVSDCommentListUploaderCancelNotification,
                       [this](const pf::Notification &notification) {
                           if (!ownUploadCell(notification))
                               return;
                           // The upload is stopped before its row goes, and the reply bar is
                           // emptied last, which also forgets the comment being answered.
                           m_uploads->cancel();
                           removeUploadRow();
                           resetTextView();
                       });
}

void CommentListViewController::reloadTitle()
{
    m_navigationBar->setTitle(QStringLiteral("评论 (%1)").arg(m_commentsCount));
    if (pf::Label *title = m_navigationBar->titleLabel())
        title->setTextColor(JurvanSDSkinManager::sharedInstance().getSkinColor(SkinPalette::a));
    m_navigationBar->adjustTriangleIcon();
}

void CommentListViewController::checkCommentsCount()
{
    // Runs when the view loads and again when the last shown row is deleted. No rows and a count
    // of 7 fetch the first page; no rows and a count of 0 fetch nothing.
    switch (CommentListRules::checkCommentsCount(m_rows.count(), m_commentsCount)) {
    case CommentListRules::CountCheck::FetchFirstPage:
        fetchComments();
        break;
    case CommentListRules::CountCheck::NoMore:
        setNoMore();
        break;
    case CommentListRules::CountCheck::Nothing:
        // No answer will follow in this case, so the label is told here that the list is settled;
        // otherwise fetchComments tells it.
        m_emptyLabel->listAnswered();
        break;
    }
}

// Replaces the whole list with the first page of the current filter. A failed request leaves the
// old rows on screen and shows a toast.
void CommentListViewController::fetchComments()
{
    showBusyToast(FetchingText);
    m_paged.beginRefresh();
    // An empty id asks for the first page; a further page passes the id of the last comment shown.
    requestComments(QString(), [this](std::optional<Comments> page) {
        JVSDUtilitiesToast::removeToastFromParentView();
        m_paged.resetTableRefreshSubview();
        // Set to false as well as true, so a new filter can reopen a list that had reached its
        // end. A page of 20 leaves more to ask for, one of 7 ends the list, and a failure leaves
        // it open.
        m_paged.setIsNoMore(page && CommentListRules::isLastPage(page->size()));
        m_paged.resetTableDragFooterView();
        m_paged.setFooterInstalled(false);
        if (!page) {
            showToastWithMessage(FailedToLoadText);
            return;
        }
        m_rows.setComments(*page);
        m_tableView->reloadData();
        m_emptyLabel->listAnswered();
        // An empty table has no row 0 to scroll to.
        if (m_rows.count() > 0)
            m_tableView->scrollToRowAtIndexPath(pf::IndexPath(0, 0), pf::TableView::ScrollPosition::Top, false);
    });
}

// As the footer asks: nothing while a page loads or after the last one.
void CommentListViewController::fetchMoreComments()
{
    m_paged.refreshFooterDidTriggerRefresh(m_paged.footer());
}

void CommentListViewController::requestMoreComments()
{
    const auto last = m_rows.last();
    // The last comment's id tells the server where to go on. With no rows the id is null and the
    // first page is asked for.
    requestComments(last ? last->commentId : QString(), [this](std::optional<Comments> page) {
        // Done before the answer is judged, so the footer leaves its loading state after a failure
        // too and can be pulled again.
        m_paged.resetTableDragFooterView();
        if (!page) {
            showToastWithMessage(FailedToLoadText);
            return;
        }
        // With 20 rows shown, an answer of 13 makes 33 rows and ends the paging; an empty answer
        // ends it as well.
        if (CommentListRules::isLastPage(page->size()))
            m_paged.followNoMore(true);
        m_rows.append(*page);
        m_tableView->reloadData();
    });
}

// The one way to ask for comments, for first and further pages alike. It keeps a single request
// current, and handle gets nothing when the request failed or the reply was no list.
void CommentListViewController::requestComments(const QString &maxId,
                                                const std::function<void(std::optional<Comments>)> &handle)
{
    if (auto running = m_fetchCommentsOperation.lock())
        running->cancel();
    // Numbers the requests so that a late answer can be told from the current one. If request 1 is
    // still out when a filter change starts request 2, answer 1 finds the counter at 2 and is
    // dropped, and rows of the old filter never replace the new ones.
    const quint64 generation = ++m_fetchGeneration;
    QPointer<CommentListViewController> page(this);
    // The filter is sent as its enum value, so FromWeibo goes out as "2"; renumbering the enum
    // would change the request.
    m_fetchCommentsOperation = JurvanSDLibraryEntityComments::getArticleCommentsWithArticleId(
        m_articleId, maxId, QString::number(static_cast<int>(m_filter)), QString(), QString(),
        [page, generation, handle](const QJsonValue &reply, const std::optional<pf::Error> &error) {
            if (!page || generation != page->m_fetchGeneration)
                return;
            // Cleared before handle runs, so that a new request started from there keeps its
            // operation.
            page->m_fetchCommentsOperation.reset();
            handle(CommentListRules::commentsOfReply(reply, error.has_value()));
        });
}

void CommentListViewController::setNoMore()
{
    m_paged.followNoMore(true);
}

void CommentListViewController::resetTextView()
{
    // Without this the next text would still be sent as an answer to the earlier comment. Code
    // that sends must therefore pass m_replyComment on before it calls this.
    m_replyComment.reset();
    m_textView->setText(QString());
    m_textView->placeHolderLable()->setText(JVSDTextView::DefaultPlaceholder);
    m_textView->resignFirstResponder();
}

// Stops the fetch and the report. A deletion is not kept as an operation and an upload belongs to
// the session, so both go on.
void CommentListViewController::resetAllOperations()
{
    if (auto fetch = m_fetchCommentsOperation.lock())
        fetch->cancel();
    if (auto inform = m_informCommentOperation.lock())
        inform->cancel();
    m_fetchCommentsOperation.reset();
    m_informCommentOperation.reset();
}

void CommentListViewController::navigationLeftButtonTapped()
{
    resetAllOperations();
    auto *navigation = navigationController();
    if (!navigation)
        return;
    // Copied into the callback, because the page may already be deleted when the pop has finished.
    // Observers get the count as a string.
    const QString count = QString::number(m_commentsCount);
    navigation->popViewController(true, [count] {
        pf::NotificationCenter::defaultCenter().post(CountChangedNotification, count);
    });
}

void CommentListViewController::navigationCenterButtonTapped()
{
    // Opening or closing the filter sheet also puts the keyboard away and drops a reply that was
    // begun.
    resetTextView();
    // The button's state tells which way the tap went: not selected means that the sheet is to
    // close.
    if (!m_navigationBar->centerButtonSelected()) {
        if (m_dropDownSheet)
            m_dropDownSheet->dismiss();
        return;
    }
    // Built at the first use and kept, so it remembers the chosen row between openings. Row 0 is
    // preselected because it stands for all comments.
    if (!m_dropDownSheet) {
        m_dropDownSheet = new JVSDDropDownSheet(QSizeF(280, FilterTitles.size() * kFilterItemHeight), FilterTitles);
        m_dropDownSheet->setBackgroundColor(Qt::white);
        m_dropDownSheet->setItemHeight(kFilterItemHeight);
        m_dropDownSheet->setDelegate(this);
        m_dropDownSheet->setScrollEnabled(false);
        m_dropDownSheet->selectTitleAtIndexPath(pf::IndexPath(0, 0), false);
    }
    m_dropDownSheet->showInView(view(), m_navigationBar);
}

void CommentListViewController::dropDownSheetDidSelectTitle(JVSDDropDownSheet *, const QString &,
                                                            const pf::IndexPath &indexPath)
{
    // Set before the fetch, which reads m_filter when it builds the request. Row 1 becomes
    // FromApp, for example.
    m_filter = CommentListRules::filterForRow(indexPath.row());
    fetchComments();
    m_navigationBar->resetCenterButtonStatus();
}

void CommentListViewController::dropDownSheetWillDismiss(JVSDDropDownSheet *)
{
    // The sheet can close without a tap on the button; a button left selected would take the next
    // tap for a close.
    m_navigationBar->resetCenterButtonStatus();
}

pf::View *CommentListViewController::anchorPointViewInDropDownSheet(JVSDDropDownSheet *)
{
    return m_navigationBar->titleLabel();
}

int CommentListViewController::tableViewNumberOfRowsInSection(pf::TableView *, int)
{
    return static_cast<int>(m_rows.count());
}

pf::TableViewCell *CommentListViewController::tableViewCellForRowAtIndexPath(pf::TableView *tableView,
                                                                             const pf::IndexPath &indexPath)
{
    // The two kinds of row use separate identifiers, so a cell built in the uploader style is not
    // handed out for a comment. The height method below makes the same choice and has to stay in
    // step with this one.
    if (m_rows.isUploadRow(indexPath.row())) {
        auto *uploader = qobject_cast<JVSDCommentListCell *>(tableView->dequeueReusableCell(UploaderCellIdentifier));
        if (!uploader)
            uploader = new JVSDCommentListCell(JVSDCommentListCell::UploaderStyle, UploaderCellIdentifier);
        // The state is set anew at each use, since a reused cell may still show the failure of an
        // earlier upload.
        showUploadState(uploader);
        return uploader;
    }
    auto *cell = qobject_cast<JVSDCommentListCell *>(tableView->dequeueReusableCell(CommentCellIdentifier));
    if (!cell)
        cell = new JVSDCommentListCell(0, CommentCellIdentifier);
    cell->setComment(m_rows.at(indexPath.row()));
    return cell;
}

qreal CommentListViewController::tableViewHeightForRowAtIndexPath(pf::TableView *, const pf::IndexPath &indexPath)
{
    if (m_rows.isUploadRow(indexPath.row()))
        return JVSDCommentListCell::heightForUploader();
    return JVSDCommentListCell::heightForCellWithComment(m_rows.at(indexPath.row()));
}

qreal CommentListViewController::tableViewHeightForHeaderInSection(pf::TableView *, int)
{
    return kSectionGap;
}

qreal CommentListViewController::tableViewHeightForFooterInSection(pf::TableView *, int)
{
    return kSectionGap;
}

void CommentListViewController::tableViewWillDisplayCell(pf::TableView *, pf::TableViewCell *cell,
                                                         const pf::IndexPath &indexPath)
{
    cell->setBackgroundColor(Qt::white);
    m_paged.tableViewWillDisplayCell(indexPath);
}

void CommentListViewController::tableViewDidSelectRowAtIndexPath(pf::TableView *tableView,
                                                                 const pf::IndexPath &indexPath)
{
    tableView->deselectRowAtIndexPath(indexPath, true);
    // One tap does one thing. An open sheet is closed first, then the keyboard, and with neither
    // in the way the tap reaches the comment.
    if (m_dropDownSheet && m_dropDownSheet->isVisible()) {
        m_navigationBar->resetCenterButtonStatus();
        m_dropDownSheet->dismiss();
        return;
    }
    if (m_textView->isFirstResponder()) {
        resetTextView();
        return;
    }
    // While an upload row is shown, failed or running, no row opens its actions, so no new reply
    // or deletion starts from here.
    if (m_rows.hasUploadRow())
        return;
    // A row that the list no longer has gives null and is ignored.
    if (const auto comment = m_rows.at(indexPath.row()))
        showCommentActions(comment);
}

void CommentListViewController::showCommentActions(const std::shared_ptr<JurvanAudioComment> &comment)
{
    const auto user = JurvanSDLibraryAccount::getCurrentUser();
    // A null title stands for a user who may neither delete nor report.
    const QString destructive = CommentListRules::destructiveTitle(user.get(), *comment);
    // Reply must come directly before copy: actionForButton takes the button after the reply one
    // for copy, so with reply at 2 copy is 3.
    auto *sheet = new pf::ActionSheet(QStringLiteral("回复“%1”的评论").arg(comment->commentUserName), nullptr,
                                      QStringLiteral("取消"), destructive,
                                      {QStringLiteral("回复"), QStringLiteral("复制")});
    const int destructiveIndex = sheet->destructiveButtonIndex();
    const int replyIndex = sheet->firstOtherButtonIndex();
    QPointer<CommentListViewController> page(this);
    // The indexes are captured by value, so the handler does not touch the sheet. Holding the
    // comment itself keeps the choice right even if a reload has moved or replaced the rows
    // meanwhile.
    sheet->setDismissHandler([page, comment, destructive, destructiveIndex, replyIndex](int index) {
        if (!page)
            return;
        using Action = CommentListRules::CommentAction;
        switch (CommentListRules::actionForButton(index, destructiveIndex, replyIndex, destructive)) {
        case Action::Delete:
            page->deleteComment(comment);
            break;
        case Action::Report:
            page->informComment(comment);
            break;
        case Action::Reply:
            page->replyComment(comment);
            break;
        case Action::Copy:
            page->copyComment(comment);
            break;
        case Action::None:
            break;
        }
    });
    sheet->showInView(view());
}

void CommentListViewController::copyComment(const std::shared_ptr<JurvanAudioComment> &comment)
{
    pf::Pasteboard::general().setString(comment->commentText);
    JVSDUtilitiesToast::showToastInView(view(), CopiedText, JVSDUtilitiesToast::kDefaultSeconds,
                                        JVSDUtilitiesToast::kGravityCenter);
}

void CommentListViewController::replyComment(const std::shared_ptr<JurvanAudioComment> &comment)
{
    // An absent value counts as 0, which is not blocked.
    if (comment->blockedByOther.value_or(0) != 0) {
        showCenterToast(BlockedText, JVSDUtilitiesToast::kDefaultSeconds);
        return;
    }
    m_textView->placeHolderLable()->setText(QStringLiteral("回复 @%1:").arg(comment->commentUserName));
    m_textView->becomeFirstResponder();
    // Kept until resetTextView, and handed to the session with the text or the voice recording.
    m_replyComment = comment;
}

void CommentListViewController::informComment(const std::shared_ptr<JurvanAudioComment> &comment)
{
    showBusyToast(ReportingText);
    QPointer<CommentListViewController> page(this);
    // Remembered so that leaving the page can cancel it. The busy toast has to be removed before
    // the result is shown.
    m_informCommentOperation = JurvanSDLibrarySession::informCommentId(
        comment->commentId, [page](bool succeeded, const std::optional<pf::Error> &error) {
            if (!page)
                return;
            page->m_informCommentOperation.reset();
            JVSDUtilitiesToast::removeToastFromParentView();
            JVSDUtilitiesToast::showToastInView(page->view(), succeeded && !error ? ReportedText : ReportFailedText,
                                                JVSDUtilitiesToast::kDefaultSeconds,
                                                JVSDUtilitiesToast::kGravityCenter);
        });
}

void CommentListViewController::deleteComment(const std::shared_ptr<JurvanAudioComment> &comment)
{
    QPointer<CommentListViewController> page(this);
    // The row stays until the server has accepted the deletion, so a refusal needs no undoing.
    JurvanSDLibrarySettings::removeCommentWithId(
        comment->commentId, ReplyVerdict::judging([page, comment](const ReplyVerdict &verdict) {
            if (!page)
                return;
            if (verdict.accepted()) {
                page->removeCommentRow(comment);
                return;
            }
            // A request that failed gets the fixed text; a refusal shows the verdict's own text,
            // with the fixed one passed as its fallback.
            page->showToastWithMessage(verdict.error() ? DeleteFailedText : verdict.failureText(DeleteFailedText));
        }));
}

void CommentListViewController::removeCommentRow(const std::shared_ptr<JurvanAudioComment> &comment)
{
    // Both counts are taken before the removal, to learn whether the table and the list agree.
    const qsizetype rows = m_tableView->numberOfRowsInSection(0);
    const qsizetype count = m_rows.count();
    const qsizetype index = m_rows.remove(comment);
    // Deleting a single row fits only when they did. If a queued reload is still due, say 21 rows
    // in the table and 20 in the list, or a refresh has replaced the comment object so that the
    // index is -1, the whole table is reloaded.
    if (count == rows && index >= 0 && index < count) {
        m_tableView->beginUpdates();
        m_tableView->deleteRows({pf::IndexPath(0, static_cast<int>(index))}, pf::TableView::RowAnimation::Automatic);
        m_tableView->endUpdates();
    } else {
        m_tableView->reloadData();
    }
    // Lowered even when the row was not found, because the comment is gone on the server either
    // way.
    setCommentsCount(m_commentsCount - 1);
    reloadTitle();
    QVariantMap userInfo{{ArticleIdUserInfoKey, m_articleId}};
    if (m_post)
        userInfo.insert(PostUserInfoKey, QVariant::fromValue<pf::CodingPtr>(m_post));
    pf::NotificationCenter::defaultCenter().post(DidRemoveCommentNotification,
                                                 QVariant::fromValue<pf::CodingPtr>(comment), userInfo);
    // The shown rows may run out before the comments do: deleting one row of a count of 8 leaves
    // no rows and 7 comments, and the first page is fetched. At 0 the empty label is told instead.
    if (m_rows.count() == 0)
        checkCommentsCount();
}

void CommentListViewController::commentListCellAvatarTapped(const pf::Notification &notification)
{
    auto *cell = qobject_cast<JVSDCommentListCell *>(notification.object().value<QObject *>());
    // Only the rows of this list; a row of a page below would open a home from here.
    if (!cell || !m_tableView->visibleCells().contains(cell))
        return;
    if (m_textView->isFirstResponder()) {
        resetTextView();
        return;
    }
    const auto &comment = cell->comment();
    const auto user = JurvanSDLibraryAccount::getCurrentUser();
    // An id that is no number converts to 0 and opens nothing, and neither does the user's own
    // avatar.
    if (!comment || comment->commentUserId.toLongLong() <= 0 || (user && user->userId == comment->commentUserId))
        return;
    auto home = UserHomeOpener::otherUserHome(comment->commentUserId);
    if (!home || !navigationController())
        return;
    // release hands the home over to the navigation controller, so its presence is checked first,
    // while the home still has an owner.
    navigationController()->pushViewController(home.release(), true);
}

void CommentListViewController::scrollViewDidScroll(pf::ScrollView *scrollView)
{
    m_paged.scrollViewDidScroll(scrollView);
}

void CommentListViewController::scrollViewDidEndDragging(pf::ScrollView *scrollView, bool)
{
    m_paged.scrollViewDidEndDragging(scrollView);
}

void CommentListViewController::viewWillAppear(bool animated)
{
    JVBaseViewController::viewWillAppear(animated);
    JurvanTrace::beginLogCommentsView();
    addObservers();
}

void CommentListViewController::viewDidAppear(bool animated)
{
    JVBaseViewController::viewDidAppear(animated);
    // Undoes the removal in viewWillDisappear. It comes before the keyboard may be called up
    // below.
    if (m_removedTextObserver) {
        m_removedTextObserver = false;
        m_textView->readdObserver();
    }
    if (m_showsKeyboardWhenDidAppear) {
        // A user blocked by the post's author gets the reason at once, in place of a keyboard that
        // could send nothing.
        const auto author = m_post ? m_post->postUser : nullptr;
        if (author && author->blockedByOther.value_or(0) != 0)
            showToastWithMessage(BlockedText);
        else
            m_textView->becomeFirstResponder();
    }
    if (pf::Window *window = pf::Window::keyWindow())
        window->setStatusBarStyle(pf::StatusBarView::Style::Default);
}

void CommentListViewController::viewWillDisappear(bool animated)
{
    JVBaseViewController::viewWillDisappear(animated);
    m_removedTextObserver = true;
    m_textView->removeObserver();
    JurvanTrace::endLogCommentsView();
    removeObservers();
    JVSDUtilitiesSystem::decideStatusBarStyleForIos7Later();
}

void CommentListViewController::viewDidEndPopover()
{
    JVBaseViewController::viewDidEndPopover();
    resetAllOperations();
}

void CommentListViewController::addObservers()
{
    // Appearing twice without a disappearance must not register twice, or one avatar tap would be
    // handled two times.
    if (m_addedObserver)
        return;
    m_addedObserver = true;
    pf::NotificationCenter::defaultCenter().addObserver(
        this, JVSDCommentListCell::kJVSDCommentListCellAvatarTapped,
        [this](const pf::Notification &notification) { commentListCellAvatarTapped(notification); });
}

void CommentListViewController::removeObservers()
{
    m_addedObserver = false;
    // Removed by name: the upload observers have to stay while another page is on top.
    pf::NotificationCenter::defaultCenter().removeObserver(this, JVSDCommentListCell::kJVSDCommentListCellAvatarTapped);
}

// Near the top while the keyboard is up, so that it stays readable.
void CommentListViewController::showToastWithMessage(const QString &message)
{
    const unsigned gravity =
        m_textView && m_textView->isFirstResponder() ? JVSDUtilitiesToast::kGravityTop : JVSDUtilitiesToast::kGravityCenter;
    JVSDUtilitiesToast::showToastInView(view(), message, JVSDUtilitiesToast::kDefaultSeconds, gravity);
}

void CommentListViewController::showCenterToast(const QString &message, float seconds)
{
    JVSDUtilitiesToast::showToastInView(view(), message, seconds, JVSDUtilitiesToast::kGravityCenter);
}

void CommentListViewController::showBusyToast(const QString &message)
{
    // No duration is passed; the callers take the toast down themselves when their answer arrives.
    JVSDUtilitiesToast::showToastInView(view(), message, JVSDUtilitiesToast::kGravityCenter);
}

// ---- Replying and the upload row ----

bool CommentListViewController::textViewShouldBeginEditing(JurvanReplyTextView *)
{
    // The filter sheet and the keyboard are not left open together.
    if (m_dropDownSheet && m_dropDownSheet->isVisible()) {
        m_navigationBar->resetCenterButtonStatus();
        m_dropDownSheet->dismiss();
    }
    const auto author = m_post ? m_post->postUser : nullptr;
    if (author && author->blockedByOther.value_or(0) != 0) {
        showCenterToast(BlockedText, JVSDUtilitiesToast::kDefaultSeconds);
        return false;
    }
    return UIViewControllerExtensions::isWeiboBinded(this);
}

void CommentListViewController::textViewDidReturn(JurvanReplyTextView *bar)
{
    // Asked before the account check, and true for a failed row as well as a running one: a second
    // reply has to wait until the first is sent or cancelled.
    if (m_uploads->rowState() != CommentUploadSession::RowState::None) {
        sent(CommentUploadSession::SendResult::Busy);
        return;
    }
    if (!UIViewControllerExtensions::isWeiboBinded(this))
        return;
    sent(m_uploads->sendText(bar->text(), m_replyComment));
}

bool CommentListViewController::textViewShouldStartAudioRecord(JurvanReplyTextView *)
{
    // Refused before recording starts, so nobody speaks a comment that could not be sent.
    if (m_uploads->rowState() == CommentUploadSession::RowState::None)
        return true;
    sent(CommentUploadSession::SendResult::Busy);
    return false;
}

void CommentListViewController::textViewDidStartAudioRecord(JurvanReplyTextView *)
{
    // A finger moving during a recording must not pop the page. Both ways out of a recording,
    // cancel and stop, turn the gesture on again.
    disablePopGestureRecognizer();
}

void CommentListViewController::textViewDidCancelAudioRecord(JurvanReplyTextView *)
{
    enablePopGestureRecognizer();
}

void CommentListViewController::textViewDidStopWithAudioFileURL(JurvanReplyTextView *, const QUrl &fileURL,
                                                                 const QString &audioName, float duration)
{
    enablePopGestureRecognizer();
    sent(m_uploads->sendVoice(fileURL, audioName, duration, m_replyComment));
}

void CommentListViewController::sent(CommentUploadSession::SendResult result)
{
    using Result = CommentUploadSession::SendResult;
    // Only a started upload empties the reply bar; after the other results the text and the
    // comment being answered stay for another try.
    switch (result) {
    case Result::Started:
        insertUploadRow();
        resetTextView();
        break;
    case Result::Busy:
    case Result::Rechecking: // a failed row is sent again by its own button only
        showCenterToast(CommentUploadSession::BusyText, JVSDUtilitiesToast::kDefaultSeconds);
        break;
    case Result::Empty:
        showCenterToast(CommentUploadSession::EmptyText, JVSDUtilitiesToast::kDefaultSeconds);
        break;
    case Result::TooShort:
        showCenterToast(CommentUploadSession::TooShortText, 1);
        break;
    case Result::NoTarget: // the page always has its article
        break;
    }
}

// The list keeps its place above the reply bar as the keyboard moves it.
void CommentListViewController::textViewWillMoveTo(JurvanReplyTextView *bar, const QRectF &frame, double duration)
{
    const QRectF current = bar->frame();
    if (frame == current)
        return;
    QMarginsF inset = m_tableView->contentInset();
    // The table keeps its size, so the bar's way up is added to the bottom inset. A bar moving
    // from y 500 to 284 turns an inset of 0 into 216, and the way back takes it off again.
    inset.setBottom(inset.bottom() + current.y() - frame.y());
    // Guarded, because the animation may run after the table is gone.
    QPointer<pf::TableView> table(m_tableView);
    pf::ViewAnimation::animate(duration, [table, inset] {
        if (table)
            table->setContentInset(inset);
    });
}

void CommentListViewController::insertUploadRow()
{
    // The list grows before the table is told, as the table asks for its row count again. With a
    // row already there, nothing is inserted and just its state is redrawn.
    if (m_rows.addUploadRow())
        m_tableView->insertRows({pf::IndexPath(0, 0)}, pf::TableView::RowAnimation::Top);
    // Null when the row is scrolled out of sight; it then gets its state when the table asks for
    // the cell.
    if (auto *cell = qobject_cast<JVSDCommentListCell *>(m_tableView->cellForRowAtIndexPath(pf::IndexPath(0, 0))))
        showUploadState(cell);
}

void CommentListViewController::replaceUploadRow(const std::shared_ptr<JurvanAudioComment> &comment)
{
    if (!m_rows.holdsUploadMarker()) {
        m_rows.endUploadRow();
        // Queued, so the reload runs after the current callback has returned.
        QMetaObject::invokeMethod(m_tableView, &pf::TableView::reloadData, Qt::QueuedConnection);
        return;
    }
    m_tableView->beginUpdates();
    m_rows.endUploadRow();
    m_tableView->deleteRows({pf::IndexPath(0, 0)}, pf::TableView::RowAnimation::Top);
    if (comment) {
        m_rows.prepend(comment);
        m_tableView->insertRows({pf::IndexPath(0, 0)}, pf::TableView::RowAnimation::Top);
    }
    m_tableView->endUpdates();
}

void CommentListViewController::removeUploadRow()
{
    if (!m_rows.endUploadRow()) {
        QMetaObject::invokeMethod(m_tableView, &pf::TableView::reloadData, Qt::QueuedConnection);
        return;
    }
    m_tableView->deleteRows({pf::IndexPath(0, 0)}, pf::TableView::RowAnimation::Bottom);
}

void CommentListViewController::uploadSucceeded(const std::shared_ptr<JurvanAudioComment> &comment)
{
    replaceUploadRow(comment);
    setCommentsCount(m_commentsCount + 1);
    reloadTitle();
}

void CommentListViewController::uploadFailed(const QString &message)
{
    showToastWithMessage(message);
    if (!m_rows.holdsUploadMarker())
        return;
    if (auto *cell = qobject_cast<JVSDCommentListCell *>(m_tableView->cellForRowAtIndexPath(pf::IndexPath(0, 0))))
        showUploadState(cell);
}

void CommentListViewController::showUploadState(JVSDCommentListCell *cell) const
{
    cell->setComment(m_rows.uploadMarker());
    // Both branches set the look, since a cell goes from failed to uploading and back. A failed
    // cell also gets the session's task.
    if (m_uploads->rowState() == CommentUploadSession::RowState::Failed) {
        cell->setTask(m_uploads->task());
        cell->setUploaderToFaile();
    } else {
        cell->setUploaderToUpload();
    }
}

JVSDCommentListCell *CommentListViewController::ownUploadCell(const pf::Notification &notification) const
{
    auto *cell = qobject_cast<JVSDCommentListCell *>(notification.object().value<QObject *>());
    if (!cell || !m_rows.hasUploadRow() || !m_tableView)
        return nullptr;
    // Accepts the cell only if it is this table's row 0 right now, so a button in another comment
    // page cannot resend or cancel this page's upload.
    return m_tableView->cellForRowAtIndexPath(pf::IndexPath(0, 0)) == cell ? cell : nullptr;
}
