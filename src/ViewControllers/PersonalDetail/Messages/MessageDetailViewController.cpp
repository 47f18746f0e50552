/*
 * Shows one message as a single table row and lets the user answer it or open what it is about.
 * Two bars share the bottom edge, the toolbar for reading and the text view for replying, and
 * slide() swaps them. Text or a clip goes to m_uploads; sent() reports the immediate answer, and
 * the session's callbacks later report success or offer to send again. The source is either a
 * post, pushed directly, or an article, fetched first and pushed when its body arrives. Until
 * loadView has run there are no bars and no table, though a message can already be set.
 */
#include "ViewControllers/PersonalDetail/Messages/MessageDetailViewController.h"

#include "Core/API/FacadeBase/ReplyVerdict.h"
#include "Core/API/Feeds/ArticleBodyReply.h"
#include "Core/API/Feeds/JurvanSDLibraryArticles.h"
#include "Core/API/Transport/WelmRequestOperation.h"
#include "Core/Model/JurvanArticle.h"
#include "Core/Model/JurvanPost.h"
#include "Core/Model/JurvanUser.h"
#include "Core/Model/SkinPalette.h"
#include "Core/Routing/JurvanArticleUIViewController.h"
#include "Core/Skins/SkinColor.h"
#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/NavigationController.h"
#include "Platform/UI/PanGestureRecognizer.h"
#include "Platform/UI/Screen.h"
#include "Platform/UI/TableView.h"
#include "Platform/UI/TapGestureRecognizer.h"
#include "Platform/UI/ViewAnimation.h"
#include "UICommon/Input/JurvanReplyTextView.h"
#include "UIUtils/BlockAlert.h"
#include "UIUtils/FailureDiagnostic.h"
#include "UIUtils/JVSDUtilitiesAlerts.h"
#include "UIUtils/JVSDUtilitiesToast.h"
#include "ViewControllers/Article/CommentList/CommentUploadSession.h"
#include "ViewControllers/BaseViewController/FrameMetrics.h"
#include "ViewControllers/BaseViewController/FramePresenter.h"
#include "ViewControllers/BaseViewController/JVNavigationBar.h"
#include "ViewControllers/BaseViewController/ScreenByName.h"
#include "ViewControllers/BaseViewController/ScreenRegistration.h"
#include "ViewControllers/PersonalDetail/CheckCommentVoiceCell.h"
#include "ViewControllers/PersonalDetail/Messages/messageAlbumViewController.h"
#include "ViewControllers/PersonalDetail/ReplyBarTableFollower.h"

JV_REGISTER_VIEW_CONTROLLER(MessageDetailViewController)

namespace {

// A hundredth of a point: headers and footers take practically no room, yet their height is not
// zero.
constexpr qreal kDetailSectionGap = 0.01;
constexpr float kResultSeconds = 2;
constexpr float kRefusalSeconds = 1;
const QString kDetailPostScreen = QStringLiteral("PostDetailViewController");

} // namespace

MessageDetailViewController::MessageDetailViewController(QObject *parent)
    : JVBaseViewController(QString(), parent),
      m_uploads(new CommentUploadSession(
          QString(),
          {[this](const std::shared_ptr<JurvanAudioComment> &) { uploadSucceeded(); },
           [this](const QString &message) { uploadFailed(message); }},
          this))
{
    setTitle(TitleText);
    setHidesBottomBarWhenPushed(true);
}

MessageDetailViewController::~MessageDetailViewController()
{
    // There is no table if the view was never loaded. Otherwise it is detached first, so that it
    // can't call back into a screen being destroyed.
    if (m_tableView) {
        m_tableView->setDataSource(nullptr);
        m_tableView->setDelegate(nullptr);
    }
}

void MessageDetailViewController::setMessage(const std::shared_ptr<JurvanNewMessage> &message)
{
    m_message = message;
    // A message set before the view is loaded needs no reload; the table reads m_message when it
    // first asks for its row.
    if (m_tableView)
        m_tableView->reloadData();
}

MessageDetailViewController::CellKind MessageDetailViewController::cellKind(const JurvanNewMessage &message)
{
    // The order matters for a message with both: one with a clip and two pictures is shown as a
    // voice row, and its pictures don't count.
    if (message.audioMsg)
        return CellKind::Voice;
    if (!message.imageIds.value_or(QStringList()).isEmpty())
        return CellKind::Image;
    return CellKind::Text;
}

qreal MessageDetailViewController::rowHeight(const JurvanNewMessage &message)
{
    // Height and cell are both chosen by cellKind, so a new kind has to be added here and in
    // tableViewCellForRowAtIndexPath together, or a row is measured for a different cell than it
    // shows.
    switch (cellKind(message)) {
    case CellKind::Voice:
        return CheckCommentVoiceCell::heightWithMessage(message);
    case CellKind::Image:
        return CheckCommentImageCell::heightWithMessage(message);
    case CellKind::Text:
        break;
    }
    return CheckCommentCell::heightWithMessage(message);
}

QString MessageDetailViewController::resendQuestion(const QString &message)
{
    // The failure text goes in quotes on the first line and the question on the second: "超时" gives
    // “超时”, a line break and 是否重传.
    return QStringLiteral("“%1”\n是否重传").arg(message);
}

// Building ---------------------------------------------------------------------------------------

void MessageDetailViewController::loadView()
{
    auto *root = new pf::View(pf::Screen::main().applicationFrame());
    root->setBackgroundColor(skinColor(SkinPalette::l));
    // The builders read view(), so it is set before they run. Their order counts too: buildTable
    // takes its top from the navigation bar and its height from the toolbar, which must both exist
    // by then.
    setView(root);
    buildNavigationBar();
    buildToolbar();
    buildTable();
    buildReplyBar();
    m_tap = new pf::TapGestureRecognizer;
    m_tap->addAction([this](pf::GestureRecognizer *) { viewTapped(); });
    // Off while reading, so that it doesn't compete with taps on the row and its pictures; it is
    // switched on when editing begins.
    m_tap->setEnabled(false);
    root->addGestureRecognizer(m_tap);
    // Scrolling waits until the tap has failed, so a plain touch during editing puts the bar away
    // rather than starting a scroll.
    if (auto *pan = m_tableView->panGestureRecognizer())
        pan->requireGestureRecognizerToFail(m_tap);
}

void MessageDetailViewController::buildNavigationBar()
{
    m_navigationBar = new JVNavigationBar(QRectF(0, 0, view()->bounds().width(), FrameMetrics::kNavigationBarHeight), view());
    pf::Button *back = JVNavigationBar::navigationLeftButtonWithType(JVNavigationBar::Back);
    back->addTarget(this, pf::Control::TouchUpInside, [this](pf::Control *) {
        if (auto *navigation = navigationController())
            navigation->popViewController(true);
    });
    m_navigationBar->setLeftButton(back);
}

void MessageDetailViewController::buildToolbar()
{
    m_toolbar = new MessageDetailViewToolbar(QRectF(), view());
    // Starts just below the bottom edge at its own size. The unanimated setToolbarHidden call then
    // lifts it into place, so the resting position is computed in slide() alone.
    m_toolbar->setFrame(QRectF(QPointF(0, view()->bounds().height()), m_toolbar->sizeThatFits(QSizeF())));
    m_toolbar->setAutoresizingMask(pf::View::FlexibleTopMargin);
    m_toolbar->setDelegate(this);
    setToolbarHidden(false, false);
}

void MessageDetailViewController::buildTable()
{
    const QRectF bounds = view()->bounds();
    const qreal top = m_navigationBar->frame().height();
    // Fills the space between the two bars: a view 600 high with a 64-point navigation bar and a
    // 44-point toolbar leaves 600 - 64 - 44 = 492 points.
    m_tableView = new pf::TableView(
        QRectF(0, top, bounds.width(), bounds.height() - top - m_toolbar->frame().height()), pf::TableView::Style::Grouped);
    m_tableView->setBackgroundColor(view()->backgroundColor());
    m_tableView->setAutoresizingMask(pf::View::FlexibleHeight);
    m_tableView->setDataSource(this);
    m_tableView->setDelegate(this);
    // Index 0 puts the table beneath the bars, although it is created after the navigation bar and
    // the toolbar.
    view()->insertSubview(m_tableView, 0);
}

void MessageDetailViewController::buildReplyBar()
{
    const QRectF bounds = view()->bounds();
    m_textView = new JurvanReplyTextView(QRectF(0, bounds.height() - kReplyBarHeight, bounds.width(), kReplyBarHeight),
                                         this, view());
    // The flexible top margin keeps the bar's distance to the bottom edge when the view changes
    // height.
    m_textView->setAutoresizingMask(pf::View::FlexibleWidth | pf::View::FlexibleTopMargin);
    setTextViewHidden(true, false);
}

void MessageDetailViewController::viewDidLoad()
{
    JVBaseViewController::viewDidLoad();
    // The title was set in the constructor, when there was no navigation bar yet, so it is copied
    // over once the bar has been built.
    m_navigationBar->setTitle(title());
}

// The two bars ------------------------------------------------------------------------------------

void MessageDetailViewController::setToolbarHidden(bool hidden, bool animated)
{
    slide(m_toolbar, hidden, animated);
}

void MessageDetailViewController::setTextViewHidden(bool hidden, bool animated)
{
    slide(m_textView, hidden, animated);
}

// Hidden just below the bottom edge, shown resting on it.
void MessageDetailViewController::slide(pf::View *bar, bool hidden, bool animated)
{
    if (!bar)
        return;
    const qreal bottom = view()->bounds().height();
    const qreal half = bar->frame().height() / 2;
    // With a view 600 high and a bar of 44, the hidden centre is 622, so the bar's top edge lies
    // at 600; the shown centre is 578, so its bottom edge does.
    const QPointF center(bar->center().x(), hidden ? bottom + half : bottom - half);
    if (!animated) {
        bar->setCenter(center);
        return;
    }
    // The animation block holds the bar weakly, since the bar may be deleted before the block
    // runs.
    QPointer<pf::View> sliding(bar);
    pf::ViewAnimation::animate(kSlideSeconds, [sliding, center] {
        if (sliding)
            sliding->setCenter(center);
    });
}

void MessageDetailViewController::backToReading()
{
    // Ends editing first, so that the keyboard doesn't stay up for a text view that is about to
    // slide out of sight.
    if (m_textView->isFirstResponder())
        m_textView->resignFirstResponder();
    setToolbarHidden(false, true);
    setTextViewHidden(true, true);
}

void MessageDetailViewController::toolbarDidClickReplyButton(MessageDetailViewToolbar *)
{
    setToolbarHidden(true, true);
    setTextViewHidden(false, true);
    m_textView->becomeFirstResponder();
    // Without a message or a user the name is empty and the placeholder reads "回复 @:".
    const QString userName = m_message && m_message->user ? m_message->user->userName : QString();
    m_textView->placeHolderLable()->setText(QStringLiteral("回复 @%1:").arg(userName));
}

void MessageDetailViewController::viewTapped()
{
    backToReading();
}

bool MessageDetailViewController::textViewShouldBeginEditing(JurvanReplyTextView *)
{
    // From now on a tap on the screen leads to backToReading; textViewDidEndEditing takes this
    // back.
    m_tap->setEnabled(true);
    return true;
}

void MessageDetailViewController::textViewDidEndEditing(JurvanReplyTextView *)
{
    m_tap->setEnabled(false);
}

void MessageDetailViewController::textViewWillMoveTo(JurvanReplyTextView *bar, const QRectF &frame, double)
{
    // The bar has not moved yet when this is called, so its current frame is the start of the move
    // and the argument is its end.
    ReplyBarTableFollower::follow(m_tableView, bar->frame(), frame);
}

// Replying ----------------------------------------------------------------------------------------

void MessageDetailViewController::textViewDidReturn(JurvanReplyTextView *bar)
{
    // Empty text is ignored without a toast. Text made of spaces passes this check and is left to
    // the session, whose Empty answer sent() turns into a toast.
    if (bar->text().isEmpty())
        return;
    m_tap->setEnabled(false);
    replyWithSourceMessage(m_message);
}

void MessageDetailViewController::replyWithSourceMessage(const std::shared_ptr<JurvanNewMessage> &message)
{
    if (!message) {
        showToast(NoMessageText, kResultSeconds);
        return;
    }
    // On a refusal the bar stays open with its text, so the user can correct it or try again.
    if (!sent(int(m_uploads->sendMessageReply(m_textView->text(), message))))
        return;
    backToReading();
    // Cleared only after the session has been given the text. A failed reply is not put back here:
    // it waits in the session, and uploadFailed offers to send it again.
    m_textView->setText(QString());
}

void MessageDetailViewController::textViewDidStartAudioRecord(JurvanReplyTextView *)
{
    // A back swipe would leave the screen in the middle of a recording. Both ways a recording
    // ends, cancelled or stopped, switch the gesture on again.
    disablePopGestureRecognizer();
}

void MessageDetailViewController::textViewDidCancelAudioRecord(JurvanReplyTextView *)
{
    enablePopGestureRecognizer();
}

void MessageDetailViewController::textViewDidStopWithAudioFileURL(JurvanReplyTextView *, const QUrl &fileURL,
                                                                   const QString &audioName, float duration)
{
    // Precedes the checks below, so that the gesture also returns when there is no message or the
    // clip is refused.
    enablePopGestureRecognizer();
    if (!m_message) {
        showToast(NoMessageText, kResultSeconds);
        return;
    }
    if (!sent(int(m_uploads->sendMessageVoiceReply(fileURL, audioName, duration, m_message))))
        return;
    // Swaps the bars directly rather than through backToReading, so this path doesn't ask the text
    // view to give up the keyboard.
    setToolbarHidden(false, true);
    setTextViewHidden(true, true);
    m_textView->setText(QString());
}

bool MessageDetailViewController::sent(int result)
{
    using Result = CommentUploadSession::SendResult;
    // True means the session has taken the reply and the caller may clear the bar. The refusals
    // each show their reason, then break out to the common false.
    switch (Result(result)) {
    case Result::Started:
    case Result::Rechecking: // the last reply is looked for: the bar waits as for a send
        showBusyToast(UploadingText);
        return true;
    case Result::Busy:
        showToast(CommentUploadSession::BusyText, kRefusalSeconds);
        break;
    case Result::Empty:
        showToast(CommentUploadSession::EmptyText, kRefusalSeconds);
        break;
    case Result::TooShort:
        showToast(CommentUploadSession::TooShortText, kRefusalSeconds);
        break;
    case Result::NoTarget:
        showToast(NoMessageText, kResultSeconds);
        break;
    }
    return false;
}

void MessageDetailViewController::uploadSucceeded()
{
    showToast(SucceededText, kResultSeconds);
}

// The failed task waits in the session until the user answers: "确定" sends it again as it was.
void MessageDetailViewController::uploadFailed(const QString &message)
{
    // The busy toast shown at the start of the send has to go before the question appears.
    JVSDUtilitiesToast::removeToastFromParentView();
    // The alert may still be open when the screen is gone, so both buttons check this pointer
    // before they touch the session.
    QPointer<MessageDetailViewController> screen(this);
    // An empty failure text would leave bare quotes in the question, so ReplyFailedText stands in
    // for it.
    BlockAlert::show(QString(), resendQuestion(message.isEmpty() ? ReplyFailedText : message),
                     {ResendCancelTitle,
                      [screen] {
                          if (screen)
                              screen->m_uploads->cancel();
                      }},
                     {{ResendConfirmTitle, [screen] {
                           if (!screen)
                               return;
                           // Shown again because the earlier busy toast was removed before the
                           // alert.
                           screen->showBusyToast(UploadingText);
                           screen->m_uploads->resend();
                       }}});
}

// The source --------------------------------------------------------------------------------------

void MessageDetailViewController::toolbarDidClickOpenSourceButton(MessageDetailViewToolbar *)
{
    if (!m_message) {
        JVSDUtilitiesAlerts::alertErrorMessage(NoMessageText);
        return;
    }
    // A message with a post opens the post, even if it also has an article.
    if (m_message->contrib)
        pushPost();
    else
        pushToArticleDetailWithMessage(m_message);
}

void MessageDetailViewController::pushPost()
{
    // Relies on the caller having checked m_message. The page is made by name and can come back
    // null, in which case nothing is pushed.
    auto page = ScreenByName::makeWithRecord(kDetailPostScreen, ScreenRequest::Initializer::WithArticle, m_message->contrib);
    if (!page)
        return;
    page->setTitle(PostTitle);
    push(std::move(page));
}

void MessageDetailViewController::pushToArticleDetailWithMessage(const std::shared_ptr<JurvanNewMessage> &message)
{
    // A missing message, a missing article and an empty id all end in the same alert, and no
    // request is made.
    const QString articleId = message && message->article ? message->article->articleId : QString();
    if (articleId.isEmpty()) {
        JVSDUtilitiesAlerts::alertErrorMessage(NoArticleText);
        return;
    }
    showBusyToast(FetchingText);
    // The answer may arrive after the user has left, so it is passed on only if the screen still
    // exists.
    QPointer<MessageDetailViewController> screen(this);
    setActiveOperation(JurvanSDLibraryArticles::getNoCachingArticleBodyOfId(
        articleId, ReplyVerdict::judging([screen](const ReplyVerdict &verdict) {
            if (screen)
                screen->articleFetched(verdict);
        })));
}

// An error envelope would otherwise read as an article without content.
void MessageDetailViewController::articleFetched(const ReplyVerdict &verdict)
{
    // Removed before the verdict is examined, so that the fetching toast goes on success as well
    // as on failure.
    JVSDUtilitiesToast::removeToastFromParentView();
    const std::shared_ptr<JurvanArticle> article = ArticleBodyReply::carriedArticleOf(verdict);
    if (!article) {
        PRINT_FAILURE_DIAGNOSTIC(FailureDiagnostic::describe(verdict.reply(), verdict.error()));
        showToast(FetchFailedText, kResultSeconds);
        return;
    }
    push(JurvanArticleUIViewController::controller(article));
}

void MessageDetailViewController::checkCommentImageCell(CheckCommentImageCell *, qint32 index)
{
    // The index comes from the cell and is checked against the message now held: with three
    // pictures 0 to 2 pass, while -1 and 3 are ignored.
    if (!m_message || index < 0 || index >= m_message->imageIds.value_or(QStringList()).size())
        return;
    auto album = std::make_unique<messageAlbumViewController>();
    album->setMessage(m_message);
    album->setCurrentPageIndex(index, false);
    push(std::move(album));
}

void MessageDetailViewController::push(std::unique_ptr<QObject> screen)
{
    // Ownership moves to the presenter only for a view controller, which is why the type is tested
    // before release(). Anything else, null included, stays in the unique_ptr and is disposed of
    // at the end of this method.
    if (qobject_cast<pf::ViewController *>(screen.get()))
        FramePresenter::push(std::unique_ptr<pf::ViewController>(static_cast<pf::ViewController *>(screen.release())), this);
}

void MessageDetailViewController::showToast(const QString &text, float seconds)
{
    JVSDUtilitiesToast::showToastInView(view(), text, seconds, JVSDUtilitiesToast::kGravityCenter);
}

void MessageDetailViewController::showBusyToast(const QString &text)
{
    JVSDUtilitiesToast::showToastInView(view(), text, JVSDUtilitiesToast::kGravityCenter);
}

// The table ---------------------------------------------------------------------------------------

int MessageDetailViewController::tableViewNumberOfRowsInSection(pf::TableView *, int)
{
    // One row even without a message; the cell and height methods then both fall back to an empty
    // one.
    return 1;
}

pf::TableViewCell *MessageDetailViewController::tableViewCellForRowAtIndexPath(pf::TableView *tableView,
                                                                              const pf::IndexPath &)
{
    const JurvanNewMessage empty{};
    const JurvanNewMessage &message = m_message ? *m_message : empty;
    CheckCommentCell *cell = nullptr;
    switch (cellKind(message)) {
    case CellKind::Voice:
        // Each kind has its own reuse identifier, so a voice row is never given a recycled text or
        // image cell. The cast to the base class is enough, as only setMessage is called on it.
        cell = qobject_cast<CheckCommentCell *>(tableView->dequeueReusableCell(AudioCellIdentifier));
        if (!cell)
            cell = new CheckCommentVoiceCell(AudioCellIdentifier);
        break;
    case CellKind::Image: {
        auto *imageCell = qobject_cast<CheckCommentImageCell *>(tableView->dequeueReusableCell(ImageCellIdentifier));
        if (!imageCell)
            imageCell = new CheckCommentImageCell(ImageCellIdentifier);
        // Set on recycled cells too, so that picture taps reach this screen whichever way the cell
        // was obtained.
        imageCell->setDelegate(this);
        cell = imageCell;
        break;
    }
    case CellKind::Text:
        cell = qobject_cast<CheckCommentCell *>(tableView->dequeueReusableCell(TextCellIdentifier));
        if (!cell)
            cell = new CheckCommentCell(TextCellIdentifier);
        break;
    }
    cell->setMessage(message);
    return cell;
}

qreal MessageDetailViewController::tableViewHeightForRowAtIndexPath(pf::TableView *, const pf::IndexPath &)
{
    // Uses the same fallback as the cell, so that height and content are taken from the same kind
    // of message.
    return m_message ? rowHeight(*m_message) : rowHeight(JurvanNewMessage());
}

qreal MessageDetailViewController::tableViewHeightForHeaderInSection(pf::TableView *, int)
{
    return kDetailSectionGap;
}

qreal MessageDetailViewController::tableViewHeightForFooterInSection(pf::TableView *, int)
{
    return kDetailSectionGap;
}
