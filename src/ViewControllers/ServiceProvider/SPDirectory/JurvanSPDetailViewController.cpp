/*
 * Builds and runs the page as one vertical scroll: header, comments row, favourite bar and bottom
 * margin, each placed where the one before it ended. The provider and the m_liked flag are the
 * shared state; both belong in place before the view loads, because viewDidLoad draws from them
 * and decides whether to ask the server. A favourite request turns the button into a spinner, and
 * its answer redraws the button from m_liked. Taps in the header arrive through the delegate
 * methods, and the screens they open are made by class name. A call notification swaps in a copy
 * of the provider with an updated count.
 */
#include "ViewControllers/ServiceProvider/SPDirectory/JurvanSPDetailViewController.h"

#include "Core/API/Catalog/JurvanSDLibraryServiceProviders.h"
#include "Core/API/FacadeBase/ReplyVerdict.h"
#include "Core/API/Transport/WelmRequestOperation.h"
#include "Core/Model/JurvanServiceProvider.h"
#include "Core/Model/SkinPalette.h"
#include "Core/Skins/JurvanSDSkinManager.h"
#include "Platform/Foundation/Error.h"
#include "Platform/Foundation/Notification.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/UI/Controls/ActivityIndicator.h"
#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/NavigationController.h"
#include "Platform/UI/Screen.h"
#include "Platform/UI/ScrollView.h"
#include "Platform/UI/TapGestureRecognizer.h"
#include "UICommon/Cells/JurvanActionCellView.h"
#include "UICommon/RichText/RLBAttributedLabel.h"
#include "UIUtils/JVSDUtilitiesToast.h"
#include "UIUtils/Text/JVSDUtilitiesCountTexts.h"
#include "ViewControllers/BaseViewController/FrameMetrics.h"
#include "ViewControllers/BaseViewController/FramePresenter.h"
#include "ViewControllers/BaseViewController/JVNavigationBar.h"
#include "ViewControllers/BaseViewController/ScreenByName.h"
#include "ViewControllers/BaseViewController/ScreenRegistration.h"
#include "ViewControllers/ServiceProvider/SPDirectory/JurvanServiceProviderDetailView.h"
#include "ViewControllers/ServiceProvider/SPDirectory/SPPhoneCall.h"
#include "ViewControllers/ServiceProvider/SPDirectory/ServiceProviderListRules.h"

#include <QJsonObject>

JV_REGISTER_VIEW_CONTROLLER(JurvanSPDetailViewController)

namespace {

constexpr qreal kSideMargin = 10;
// Compared with the exact run-time class name of the screen below, so with a renamed or derived
// list class the address tap would do nothing.
const char *const kProviderListClass = "JurvanServiceProviderListViewController";
const char *const kLikedListClass = "JurvanLikedServiceProviderListViewController";

// "sp/status" answers a dictionary of provider ids to booleans.
bool likedEntry(const QJsonValue &entry)
{
    // Accepts the flag as a JSON boolean, number or text: true, 1 and " Yes " all count as liked.
    // A missing id arrives as an undefined value, whose text is empty, so it reads as not liked.
    if (entry.isBool())
        return entry.toBool();
    if (entry.isDouble())
        return entry.toDouble() != 0;
    const QString text = entry.toString().trimmed().toLower();
    return text == QStringLiteral("1") || text == QStringLiteral("true") || text == QStringLiteral("yes");
}

// Wraps the provider as pf::CodingPtr, the type this page's own "serviceProvider" property uses; a
// QVariant made from the derived pointer would hold a different type. A null provider gives a
// variant holding a null pointer.
QVariant recordOf(const std::shared_ptr<JurvanServiceProvider> &provider)
{
    return QVariant::fromValue(pf::CodingPtr(provider));
}

} // namespace

// The default title and back button stand until something replaces them: loadView reads the button
// type and viewDidLoad reads the title.
JurvanSPDetailViewController::JurvanSPDetailViewController(QObject *parent) : JVBaseViewController(QString(), parent)
{
    setTitle(DefaultTitle);
    setLeftNaviButtonType(JVNavigationBar::Back);
}

// Delegates first, so that the defaults are in place before the provider's name overwrites the
// title. A null provider keeps the default title.
JurvanSPDetailViewController::JurvanSPDetailViewController(std::shared_ptr<JurvanServiceProvider> provider,
                                                           QObject *parent)
    : JurvanSPDetailViewController(parent)
{
    setServiceProvider(std::move(provider));
}

// The flag has to be set before the view loads: loadLikeBar then draws the button as liked and
// viewDidLoad skips the status request.
std::unique_ptr<JurvanSPDetailViewController> JurvanSPDetailViewController::withLikedServiceProvider(
    std::shared_ptr<JurvanServiceProvider> provider)
{
    auto page = std::make_unique<JurvanSPDetailViewController>(std::move(provider));
    page->setLiked(true);
    return page;
}

// Stores the record and the title without touching m_detailView, which receives the provider in
// reloadScrollSubviews, so call it before the view loads. Passing null clears the provider but
// leaves the title as it was.
void JurvanSPDetailViewController::setServiceProvider(std::shared_ptr<JurvanServiceProvider> provider)
{
    m_serviceProvider = std::move(provider);
    if (m_serviceProvider)
        setTitle(m_serviceProvider->spName);
}

pf::CodingPtr JurvanSPDetailViewController::serviceProviderRecord() const
{
    return m_serviceProvider;
}

// A record of another class casts to null, so it clears the provider instead of storing something
// the page cannot read.
void JurvanSPDetailViewController::setServiceProviderRecord(const pf::CodingPtr &record)
{
    setServiceProvider(std::dynamic_pointer_cast<JurvanServiceProvider>(record));
}

// Building.

void JurvanSPDetailViewController::loadView()
{
    auto *root = new pf::View(pf::Screen::main().applicationFrame());
    root->setBackgroundColor(JurvanSDSkinManager::sharedInstance().getSkinColor(SkinPalette::l));
    setView(root);
    m_navigationBar = new JVNavigationBar(QRectF(0, 0, root->bounds().width(), FrameMetrics::kNavigationBarHeight));
    root->addSubview(m_navigationBar);
    if (pf::Button *left = JVNavigationBar::navigationLeftButtonWithType(leftNaviButtonType())) {
        left->addTarget(this, pf::Control::TouchUpInside, [this](pf::Control *) { navigationLeftButtonTapped(); });
        m_navigationBar->setLeftButton(left);
    }
    // The scroll view takes what the bar leaves: with a bar ending at 64 and a root 568 high, it
    // is 504 high. It stays empty until reloadScrollSubviews fills it.
    const qreal top = m_navigationBar->frame().bottom();
    m_scrollView = new pf::ScrollView(QRectF(0, top, root->bounds().width(), root->bounds().height() - top));
    m_scrollView->setBackgroundColor(root->backgroundColor());
    m_scrollView->setAutoresizingMask(pf::View::FlexibleHeight);
    root->addSubview(m_scrollView);
}

void JurvanSPDetailViewController::viewDidLoad()
{
    JVBaseViewController::viewDidLoad();
    m_navigationBar->setTitle(title());
    pf::NotificationCenter::defaultCenter().addObserver(
        this, JurvanSDLibraryServiceProviders::JurvanServiceProviderPhoneDidCallNotification,
        [this](const pf::Notification &notification) { serviceProviderPhoneDidCall(notification); });
    // Must come before fetchLikeStatus, since it creates the button and the spinner that
    // setButtonStatus works on.
    reloadScrollSubviews();
    // True means the creator already knows the state. False may just mean unknown, so the server
    // is asked.
    if (!m_liked)
        fetchLikeStatus();
}

// Stacks the page from the top down. Each load method takes the y where its part starts and
// returns where it ends, so a new part fits in by passing y through it. For a header 300 high and
// a 44-point row, y goes 300, 354, 409 and, with the margin, 454, which becomes the content
// height. It adds views without removing earlier ones, and viewDidLoad calls it once.
void JurvanSPDetailViewController::reloadScrollSubviews()
{
    m_detailView = new JurvanServiceProviderDetailView;
    m_detailView->setDelegate(this);
    // Setting the provider builds the rows and sizes the header, so the frame is moved and its
    // height read after this.
    m_detailView->setServiceProvider(m_serviceProvider);
    m_detailView->setFrame(QRectF(QPointF(0, 0), m_detailView->frame().size()));
    m_scrollView->addSubview(m_detailView);
    qreal y = m_detailView->frame().height();
    y = loadCommentsRow(y);
    y = loadLikeBar(y);
    auto *margin = new pf::View(QRectF(0, y, m_scrollView->bounds().width(), kBottomMargin), m_scrollView);
    margin->setBackgroundColor(m_scrollView->backgroundColor());
    y += kBottomMargin;
    m_scrollView->setContentSize(QSizeF(m_scrollView->bounds().width(), y));
}

// The hot-comments row, 10 points below the header: "热门评论（n）" with the disclosure arrow.
qreal JurvanSPDetailViewController::loadCommentsRow(qreal y)
{
    const qreal width = m_scrollView->bounds().width();
    auto *row = new JurvanActionCellView;
    row->textLabel()->setFont(pf::Font::system(pf::Font::size(row->textLabel()->font())));
    row->setSeparatorHidden(false);
    row->setSeparatorInset(QMarginsF());
    row->setAccessoryType(JurvanActionCellView::kAccessoryDisclosureIndicator);
    // The row chooses its own height for this width. It then sits kCommentsGap down inside a
    // container that is taller by the same amount, which leaves the gap above it.
    const QSizeF size = row->sizeThatFits(QSizeF(width, 0));
    row->setFrame(QRectF(QPointF(0, kCommentsGap), size));
    // The label below copies the text label's frame, so the layout has to be settled first.
    row->layoutIfNeeded();
    auto *text = new RLBAttributedLabel(row->textLabel()->frame(), row->contentView());
    text->setFont(row->textLabel()->font());
    text->setBackgroundColor(row->backgroundColor());
    // The clamp comes before the cast: a count of -1 would otherwise turn into
    // 18446744073709551615. No provider counts as 0.
    text->setText(JVSDUtilitiesCountTexts::attributedTextWithHotCommentsCount(
        m_serviceProvider ? quint64(qMax(0, m_serviceProvider->comments)) : 0));
    m_commentsRow = new pf::View(QRectF(0, y, width, size.height() + kCommentsGap), m_scrollView);
    m_commentsRow->setBackgroundColor(m_scrollView->backgroundColor());
    m_commentsRow->addSubview(row);
    auto *tap = new pf::TapGestureRecognizer;
    tap->addAction([this](pf::GestureRecognizer *) { handleCommentsCellTap(); });
    // The recogniser sits on the container, so a tap on the gap above the row opens the comments
    // too.
    m_commentsRow->addGestureRecognizer(tap);
    return y + m_commentsRow->frame().height();
}

qreal JurvanSPDetailViewController::loadLikeBar(qreal y)
{
    const qreal width = m_scrollView->bounds().width();
    auto *bar = new pf::View(QRectF(0, y, width, kLikeBarHeight), m_scrollView);
    bar->setBackgroundColor(m_scrollView->backgroundColor());
    // kSideMargin serves as left, right and top margin: on a page 320 wide the button is 300 wide
    // and spans 10 to 55, ending level with the bar. A radius of half its height, 22.5, rounds its
    // ends fully.
    m_likeStatusButton = new pf::Button(QRectF(kSideMargin, kSideMargin, width - 2 * kSideMargin, kLikeButtonHeight), bar);
    m_likeStatusButton->setCornerRadius(kLikeButtonHeight / 2);
    m_likeStatusButton->setClipsToBounds(true);
    m_likeStatusButton->setTitleColor(Qt::white);
    m_likeStatusButton->addTarget(this, pf::Control::TouchUpInside, [this](pf::Control *) { likeButtonTapped(); });
    m_activityIndicator = new pf::ActivityIndicator(pf::ActivityIndicator::Style::Gray, bar);
    m_activityIndicator->sizeToFit();
    // Spinner and button have the same parent, so the centre can be copied as it is. Sizing comes
    // first so that the final size is the one centred.
    m_activityIndicator->setCenter(m_likeStatusButton->center());
    setButtonStatus(m_liked ? ButtonStatus::Liked : ButtonStatus::Unliked);
    return y + kLikeBarHeight;
}

// Shows a state without recording it; m_liked is left to the callers. Hiding and disabling the
// button during Activity keeps a second tap from starting another request, and leaving Activity
// restores the title cleared here. The like bar must have been built.
void JurvanSPDetailViewController::setButtonStatus(ButtonStatus status)
{
    const bool busy = status == ButtonStatus::Activity;
    m_likeStatusButton->setHidden(busy);
    m_likeStatusButton->setEnabled(!busy);
    if (busy) {
        m_likeStatusButton->setTitle(QString());
        m_activityIndicator->startAnimating();
        return;
    }
    m_activityIndicator->stopAnimating();
    const bool liked = status == ButtonStatus::Liked;
    m_likeStatusButton->setBackgroundColor(liked ? LikedColor : LikeColor);
    m_likeStatusButton->setTitle(liked ? LikedTitle : LikeTitle);
}

void JurvanSPDetailViewController::navigationLeftButtonTapped()
{
    if (const auto operation = activeOperation())
        operation->cancel();
    FramePresenter::leave(this, true);
}

// Favourite.

void JurvanSPDetailViewController::fetchLikeStatus()
{
    // Checked before the spinner is shown: with no request there would be no answer to take it
    // away again.
    if (!m_serviceProvider || m_serviceProvider->spId.isEmpty())
        return;
    setButtonStatus(ButtonStatus::Activity);
    // The answer may come after the page is gone; the QPointer is then null and the answer is
    // dropped.
    QPointer<JurvanSPDetailViewController> self(this);
    setActiveOperation(JurvanSDLibraryServiceProviders::getServiceProviderLikedStatus(
        QStringList{m_serviceProvider->spId}, [self](const QJsonValue &reply, const std::optional<pf::Error> &error) {
            if (self)
                self->likeStatusAnswered(reply, error);
        }));
}

// A failed or malformed answer leaves the button usable in the state the page knew, rather than
// hidden behind a spinner for the rest of the visit.
void JurvanSPDetailViewController::likeStatusAnswered(const QJsonValue &reply, const std::optional<pf::Error> &error)
{
    // The reply is keyed by provider id: for id 42, {"42": 1} sets liked, while an object without
    // that key sets not liked.
    if (!error && reply.isObject())
        m_liked = likedEntry(reply.toObject().value(m_serviceProvider->spId));
    setButtonStatus(m_liked ? ButtonStatus::Liked : ButtonStatus::Unliked);
}

void JurvanSPDetailViewController::likeButtonTapped()
{
    if (!m_serviceProvider)
        return;
    setButtonStatus(ButtonStatus::Activity);
    // The direction is fixed at the tap and carried to the answer, so toggleAnswered applies what
    // was asked for. m_liked itself waits for the verdict.
    const bool liking = !m_liked;
    QPointer<JurvanSPDetailViewController> self(this);
    auto answered = ReplyVerdict::judging([self, liking](const ReplyVerdict &verdict) {
        if (self)
            self->toggleAnswered(liking, verdict.accepted());
    });
    const QString &spId = m_serviceProvider->spId;
    setActiveOperation(liking ? JurvanSDLibraryServiceProviders::likeServiceProvider(spId, answered)
                              : JurvanSDLibraryServiceProviders::unlikeServiceProvider(spId, answered));
}

void JurvanSPDetailViewController::toggleAnswered(bool liking, bool accepted)
{
    if (!accepted) {
        // Nothing was recorded yet, so redrawing from m_liked puts the button back as it was
        // before the tap. The toast then reads "收藏失败" or "取消收藏失败", by the direction that failed.
        setButtonStatus(m_liked ? ButtonStatus::Liked : ButtonStatus::Unliked);
        JVSDUtilitiesToast::showToastInView(view(), (liking ? LikeTitle : UnlikeActionName) + FailedSuffix,
                                            JVSDUtilitiesToast::kDefaultSeconds, JVSDUtilitiesToast::kGravityCenter);
        return;
    }
    m_liked = liking;
    setButtonStatus(liking ? ButtonStatus::Liked : ButtonStatus::Unliked);
    // Posted after m_liked and the button are updated, so an observer that reads the page back
    // sees the new state.
    pf::NotificationCenter::defaultCenter().post(
        liking ? JurvanSPDetailViewControllerDidLikeSP : JurvanSPDetailViewControllerDidUnlikeSP,
        recordOf(m_serviceProvider));
}

// The header's rows.

void JurvanSPDetailViewController::handleCommentsCellTap()
{
    auto comments = ScreenByName::make(CommentsClassName);
    if (!comments)
        return;
    ScreenByName::set(comments.get(), "serviceProvider", recordOf(m_serviceProvider));
    FramePresenter::push(std::move(comments), this);
}

void JurvanSPDetailViewController::serviceDetailViewPerformPhoneWithNumberString(JurvanServiceProviderDetailView *,
                                                                                 const QString &phone)
{
    SPPhoneCall::offer(this, phone, m_serviceProvider ? m_serviceProvider->spId : QString());
}

// The screen below decides: from a list the provider's map opens, from its map the page goes
// back to it, from anywhere else nothing happens.
void JurvanSPDetailViewController::serviceDetailViewPerformLocationWithLatitude(JurvanServiceProviderDetailView *,
                                                                                const QString &, const QString &)
{
    // The coordinates in the arguments are not used; a new map gets the whole provider record
    // instead.
    pf::ViewController *below = screenBelow();
    if (!below)
        return;
    const QByteArray className = below->metaObject()->className();
    if (className == DetailMapClassName.toLatin1()) {
        // Popping returns to the map already on the stack instead of laying a second one over it.
        // The navigation controller exists here, since screenBelow found the map through it.
        navigationController()->popToViewController(below, true);
        return;
    }
    if (className != kProviderListClass && className != kLikedListClass)
        return;
    auto map = ScreenByName::make(DetailMapClassName);
    if (!map)
        return;
    ScreenByName::set(map.get(), "serviceProvider", recordOf(m_serviceProvider));
    // A list of just this provider, where the provider list hands over all the rows it has loaded.
    ScreenByName::set(map.get(), "spArray", QVariantList{recordOf(m_serviceProvider)});
    map->setTitle(MapTitle);
    FramePresenter::push(std::move(map), this);
}

pf::ViewController *JurvanSPDetailViewController::screenBelow() const
{
    pf::NavigationController *stack = navigationController();
    if (!stack)
        return nullptr;
    const QList<pf::ViewController *> screens = stack->viewControllers();
    const qsizetype index = screens.indexOf(const_cast<JurvanSPDetailViewController *>(this));
    // The index is -1 when the page is not on the stack and 0 when it is the root; neither has a
    // screen below. For a list with this page above it, the index is 1 and the list is returned.
    return index > 0 ? screens.at(index - 1) : nullptr;
}

void JurvanSPDetailViewController::serviceProviderPhoneDidCall(const pf::Notification &notification)
{
    // An object that is not text gives an empty string, so the empty-id test keeps it from
    // matching a provider without an id.
    if (!m_serviceProvider || m_serviceProvider->spId.isEmpty()
        || notification.object().toString() != m_serviceProvider->spId)
        return;
    // The count goes into a copy because the detail view ignores the pointer it already shows: a
    // change in place would redraw nothing. Other holders of the shared record also keep theirs
    // unchanged.
    auto raised = m_serviceProvider->copy();
    raised->spTimes = ServiceProviderListRules::raisedCallCount(m_serviceProvider->spTimes);
    m_serviceProvider = std::move(raised);
    if (m_detailView)
        m_detailView->setServiceProvider(m_serviceProvider);
}
