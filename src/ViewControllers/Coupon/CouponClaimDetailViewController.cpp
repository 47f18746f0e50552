/*
 * Runs a coupon's detail page from loading to claiming. An appearance pulls the refresh header,
 * whose callback requests the coupon by m_couponId; couponInfoArrived then stores it, sets the
 * countdown for its sale phase and shows the views. A tap on the count view passes the gates and
 * ends in getCouponNumberWithLocationStr, which builds an UncertainSend whose state changes come
 * back through claimMoved. m_isPickingCoupon blocks a second claim, and m_shouldPickCoupon marks
 * one that waits for a location. Phase changes set m_isUpdataCouponList, which becomes one
 * notification when the page is left.
 */
#include "ViewControllers/Coupon/CouponClaimDetailViewController.h"

#include "Core/API/Accounts/JurvanSDLibraryAccount.h"
#include "Core/API/FacadeBase/ReplyReading.h"
#include "Core/API/Commerce/JurvanSDLibraryCoupons.h"
#include "Core/API/Transport/ServerTime.h"
#include "Core/API/Transport/WelmRequestOperation.h"
#include "Core/Config/JurvanAppStatus.h"
#include "Core/Config/WelmAppInfoManager.h"
#include "Core/Model/CouponSalePhase.h"
#include "Core/Model/JurvanCoupon.h"
#include "Core/Model/JurvanUser.h"
#include "Platform/Device/LocationManager.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/NavigationController.h"
#include "Platform/UI/ScrollView.h"
#include "UICommon/Countdown/JurvanTimerView.h"
#include "UIUtils/BlockAlert.h"
#include "UIUtils/JVSDUtilitiesPhoneBinding.h"
#include "UIUtils/JVSDUtilitiesToast.h"
#include "UIUtils/UIViewControllerExtensions.h"
#include "ViewControllers/BaseViewController/FramePresenter.h"
#include "ViewControllers/BaseViewController/JVDragRefreshTableHeaderView.h"
#include "ViewControllers/BaseViewController/ScreenByName.h"
#include "ViewControllers/Coupon/ClaimedNumberSearch.h"
#include "ViewControllers/Coupon/CouponClaimRules.h"
#include "Core/API/Commerce/CouponListReply.h"
#include "ViewControllers/Coupon/CouponLocationUpdater.h"
#include "ViewControllers/Coupon/JurvanCouponCountView.h"
#include "ViewControllers/Coupon/JurvanCouponDetailView.h"

namespace {

const QString kWillResignActive = QStringLiteral("Notification_WillResignActiveNotification");
const QString kDidBecomeActive = QStringLiteral("Notification_DidBecomeActiveNotification");
const QColor kEndedBarColor(188, 188, 188);

} // namespace

CouponClaimDetailViewController::CouponClaimDetailViewController(QObject *parent)
    : JurvanCouponBaseViewController(parent), m_locationUpdater(new CouponLocationUpdater(this))
{
    setTitle(QStringLiteral("优惠券详情"));
    connect(m_locationUpdater, &CouponLocationUpdater::located, this, &CouponClaimDetailViewController::locationArrived);
    connect(m_locationUpdater, &CouponLocationUpdater::failed, this, &CouponClaimDetailViewController::getLocationFailed);
}

CouponClaimDetailViewController::~CouponClaimDetailViewController()
{
    // The reload and phone-binding callbacks hold a bare this, so they must be gone before the
    // page is. This also covers a binding that was asked for and never finished.
    pf::NotificationCenter::defaultCenter().removeObserver(this);
}

void CouponClaimDetailViewController::loadView()
{
    JurvanCouponBaseViewController::loadView();
    // The header hangs on the scroll view, so the base loadView has to run first.
    m_refresh.attachScrollView(scrollView());
    m_refresh.loadHeader();
    loadCouponCountView();
}

void CouponClaimDetailViewController::loadScrollSubviews()
{
    loadLeadingScrollSubviews();
    loadFlashSaleSlot();
    loadCouponDetailView();
    loadHeaderViewWithHeight(kBottomSpacerHeight);
}

void CouponClaimDetailViewController::loadFlashSaleSlot()
{
    const JurvanCoupon *shown = coupon().get();
    const CouponSalePhase::Phase phase = shown ? CouponSalePhase::of(*shown) : CouponSalePhase::NotBegun;
    // Without a coupon the phase falls back to NotBegun, so an empty countdown holds the place:
    // time 0, type 1. A coupon with remainSeconds 120 before its start gives time 120, type 0; a
    // running one with remainEndSeconds 900 gives time 900, type 1.
    if (phase == CouponSalePhase::NotBegun || phase == CouponSalePhase::Running) {
        // Built before the first reply; the reply starts the countdown.
        const bool beforeStart = shown && phase == CouponSalePhase::NotBegun;
        const qint32 time = !shown ? 0 : beforeStart ? shown->remainSeconds : shown->remainEndSeconds;
        m_timerView = new JurvanTimerView(QRectF(0, 0, scrollView()->bounds().width(), kSlotHeight), time,
                                          beforeStart ? 0 : 1);
        m_timerView->setDelegate(this);
        m_flashSaleSlot = m_timerView;
    } else if (phase == CouponSalePhase::Ended) {
        m_flashSaleSlot = endActivityView();
    } else if (keepsSpacerWithoutSale()) {
        m_flashSaleSlot = headerViewWithOrigin(QPointF(), kNoSaleSpacerHeight);
    }
    addCustomScrollSubview(m_flashSaleSlot);
}

pf::View *CouponClaimDetailViewController::endActivityView() const
{
    // Bar and label share one frame; it starts at 0,0, so it also fits in the label's own parent.
    const QRectF frame(0, 0, scrollView()->bounds().width(), kSlotHeight);
    auto *bar = new pf::View(frame);
    auto *label = new pf::Label(frame);
    label->setText(EndedText);
    label->setFont(pf::Font::boldSystem(14));
    label->setTextColor(Qt::white);
    label->setTextAlignment(pf::TextAlignment::Center);
    label->setBackgroundColor(kEndedBarColor);
    bar->addSubview(label);
    return bar;
}

// The coupon has no flash sale (any more): the slot goes, or a spacer takes its place.
void CouponClaimDetailViewController::removeFlashSaleSlot()
{
    // The place is looked up before anything is removed, because afterwards the slot can't be
    // found in the list. It is -1 when there was no slot, and then no spacer is inserted.
    const int index = int(scrollSubviews().indexOf(m_flashSaleSlot.data()));
    if (m_timerView)
        removeCustomScrollSubview(m_timerView);
    // The slot is often the timer view itself, which is already removed above; the comparison
    // keeps it from being removed twice. What remains here is the ended bar or an earlier spacer.
    if (m_flashSaleSlot && m_flashSaleSlot != m_timerView)
        removeCustomScrollSubview(m_flashSaleSlot);
    m_flashSaleSlot = nullptr;
    if (keepsSpacerWithoutSale() && index >= 0) {
        m_flashSaleSlot = headerViewWithOrigin(QPointF(), kNoSaleSpacerHeight);
        insertScrollSubview(m_flashSaleSlot, index);
    }
    rearrangeScrollView();
}

void CouponClaimDetailViewController::startCountdown(qint64 seconds, qint32 type)
{
    // Does nothing when the slot was built as the ended bar or a spacer, since no timer view
    // exists then.
    if (m_timerView)
        m_timerView->loadTimerWithTime(seconds, type);
}

void CouponClaimDetailViewController::rearrangeScrollView()
{
    JurvanCouponBaseViewController::rearrangeScrollView();
    pf::ScrollView *scroll = scrollView();
    // Always a little taller than the view, so that the page can be pulled down to reload.
    if (scroll->contentSize().height() < scroll->bounds().height())
        scroll->setContentSize(QSizeF(scroll->contentSize().width(), scroll->bounds().height() + 1));
}

void CouponClaimDetailViewController::viewDidLoad()
{
    JurvanCouponBaseViewController::viewDidLoad();
    addObservers();
    // Opened by id alone: the views stay hidden until couponInfoArrived has a coupon to show. The
    // reload itself comes from viewWillAppear, for both ways of opening.
    if (!coupon()) {
        if (!m_couponId.isEmpty())
            setCouponViewsHidden(true);
        return;
    }
    if (coupon()->status == JurvanCoupon::expiredStatus)
        alertInvalid();
    maybeUpdateLocation();
    // Opened with a coupon: its id replaces the one set from outside, because the reload asks by
    // m_couponId. The count view is emptied, disabled and hidden so that nothing can be claimed
    // from the handed-over record; the reply's setCouponViewsHidden(false) brings it back.
    m_couponId = coupon()->couponId;
    couponCountView()->setCoupon(nullptr);
    couponCountView()->setUserInteractionEnabled(false);
    couponCountView()->setHidden(true);
}

void CouponClaimDetailViewController::setCouponViewsHidden(bool hidden)
{
    if (couponDetailView())
        couponDetailView()->setHidden(hidden);
    if (couponCountView()) {
        couponCountView()->setHidden(hidden);
        // Undoes the disabling done in viewDidLoad. Touches are enabled for either value of
        // hidden.
        couponCountView()->setUserInteractionEnabled(true);
    }
    if (m_timerView)
        m_timerView->setHidden(hidden);
}

void CouponClaimDetailViewController::viewWillAppear(bool animated)
{
    JurvanCouponBaseViewController::viewWillAppear(animated);
    pullTableViewToRefresh();
}

void CouponClaimDetailViewController::pullTableViewToRefresh()
{
    // The return-to-foreground observer can also call this, so the view is checked before the
    // header is used.
    if (!isViewLoaded())
        return;
    m_refresh.pullTableViewToRefresh();
}

void CouponClaimDetailViewController::resetTableRefreshSubview()
{
    m_refresh.resetTableRefreshSubview();
}

void CouponClaimDetailViewController::scrollViewDidScroll(pf::ScrollView *scroll)
{
    m_refresh.scrollViewDidScroll(scroll);
}

void CouponClaimDetailViewController::scrollViewDidEndDragging(pf::ScrollView *scroll, bool)
{
    m_refresh.scrollViewDidEndDragging(scroll);
}

void CouponClaimDetailViewController::showToast(const QString &text)
{
    JVSDUtilitiesToast::showToastInView(view(), text, JVSDUtilitiesToast::kDefaultSeconds,
                                        JVSDUtilitiesToast::kGravityCenter);
}

void CouponClaimDetailViewController::showBusyToast(const QString &text)
{
    // No duration is passed, unlike in showToast; the code that ends the wait takes the toast down
    // with removeToastFromParentView.
    JVSDUtilitiesToast::showToastInView(view(), text, JVSDUtilitiesToast::kGravityCenter);
}

// Requests the coupon and hands the reply to couponInfoArrived. With hidden true the reload is
// silent: neither the busy toast nor the load-failed toast appears, so claimEnded can reload
// without covering its own message.
void CouponClaimDetailViewController::getCouponInfoWithToastHidden(bool hidden)
{
    if (!hidden)
        showBusyToast(BusyText);
    // The reply may come after the page is gone; the guarded pointer then drops it.
    QPointer<CouponClaimDetailViewController> self(this);
    setActiveOperation(JurvanSDLibraryCoupons::getCouponInfoWithCouponId(
        m_couponId, ReplyVerdict::judging(
                        [self, hidden](const ReplyVerdict &answer) {
                            if (self)
                                self->couponInfoArrived(hidden, answer);
                        },
                        ReplyVerdict::CodeRule::Text)));
}

// The header is reset on every reply: a first load that fails must not leave later reloads
// waiting for a load that never ends.
void CouponClaimDetailViewController::couponInfoArrived(bool hidden, const ReplyVerdict &answer)
{
    resetTableRefreshSubview();
    if (!hidden)
        JVSDUtilitiesToast::removeToastFromParentView();
    const std::shared_ptr<JurvanCoupon> loaded = ReplyReading::carriedRecordOf<JurvanCoupon>(answer);
    if (!loaded) {
        if (!hidden)
            showToast(LoadFailedText);
        return;
    }
    // Comes before setCoupon, so a refused reply leaves the coupon on the page as it was.
    if (refusesExpiredReply() && loaded->status == JurvanCoupon::expiredStatus) {
        alertInvalid();
        return;
    }
    // The sale started between two replies, for example remainSeconds 40 before and 0 now, so the
    // list is out of date. The old coupon is needed for this, hence the test before setCoupon.
    if (coupon() && coupon()->remainSeconds != 0 && loaded->remainSeconds == 0)
        m_isUpdataCouponList = true;
    setCoupon(loaded);
    // Kept apart from the coupon because startTimerIsOver sets the coupon's own remainSeconds to
    // 0, while timerIsOver still needs the value from the reply.
    m_recordRemainSeconds = loaded->remainSeconds;
    couponDidLoad();
    switch (CouponSalePhase::of(*loaded)) {
    case CouponSalePhase::NotBegun:
        startCountdown(loaded->remainSeconds, 0);
        break;
    case CouponSalePhase::Running:
    case CouponSalePhase::Ended:
        startCountdown(loaded->remainEndSeconds, 1);
        break;
    case CouponSalePhase::NoSale:
        removeFlashSaleSlot();
        break;
    }
    reloadCouponWithPicked(hasPickedCouponNumber());
    setCouponViewsHidden(false);
    maybeUpdateLocation();
}

// The countdown to the start ran out. The coupon is changed in place and redrawn as started,
// without a request; the countdown to the end follows after kStartPromptDelay, if time is left.
void CouponClaimDetailViewController::startTimerIsOver()
{
    if (!coupon())
        return;
    m_isUpdataCouponList = true;
    coupon()->remainSeconds = 0;
    reloadCouponWithPicked(hasPickedCouponNumber());
    if (coupon()->remainEndSeconds > 0)
        m_timer.start(kStartPromptDelay, false, [this] { timerIsOver(); });
}

void CouponClaimDetailViewController::timerIsOver()
{
    if (!coupon())
        return;
    // remainEndSeconds dates from the reply, so the wait for the start and the 30 s prompt have to
    // come off. With 100 s to the start and 3700 s to the end at the reply, 3700 - 30 - 100 leaves
    // 3570 s.
    startCountdown(qint64(coupon()->remainEndSeconds) - kStartPromptDelay.count() - m_recordRemainSeconds, 1);
    m_timer.stop();
}

void CouponClaimDetailViewController::endtTimerIsOver()
{
    if (!coupon())
        return;
    m_isUpdataCouponList = true;
    coupon()->remainEndSeconds = 0;
    reloadCouponWithPicked(hasPickedCouponNumber());
}

// Decides what a tap means, and the order matters: a number already taken reopens its page, and an
// unresolved claim is checked again before a new one can be sent. The remaining gates return early
// with their own prompt, and claimCoupon is reached when none of them stops the tap.
void CouponClaimDetailViewController::couponCountViewTappedButton(JurvanCouponCountView *)
{
    if (m_isPickingCoupon || !coupon())
        return;
    if (m_pickedCouponNumber) {
        pushCouponNumberPage(m_pickedCouponNumber);
        return;
    }
    if (m_claim && m_claim->state() == UncertainSend::State::Unchecked) {
        m_isPickingCoupon = true;
        showBusyToast(CheckingText);
        // The same UncertainSend is tapped again, not replaced, since it holds the look-up for the
        // claim whose answer was lost.
        m_claim->tap();
        return;
    }
    if (!UIViewControllerExtensions::isWeiboBinded(this))
        return;
    if (coupon()->lbs) {
        const QString reason = CouponClaimRules::locationPermissionReason(pf::LocationManager::locationServicesEnabled(),
                                                                          pf::LocationManager::authorizationStatus());
        // A null reason means the location may be used. The alert ends this tap; the user taps
        // again after changing the settings.
        if (!reason.isNull()) {
            BlockAlert::show(QStringLiteral(""), CouponClaimRules::locationAlertMessage(reason),
                             {QStringLiteral("确定"), {}}, {});
            return;
        }
    }
    const std::shared_ptr<JurvanUser> user = JurvanSDLibraryAccount::getCurrentUser();
    if ((!user || user->phoneNumber.isEmpty()) && !WelmAppInfoManager::defaultManager().couponNotNeedBindPhone()) {
        bindPhone();
        return;
    }
    claimCoupon();
}

void CouponClaimDetailViewController::claimCoupon()
{
    // Set before any branch, so that taps are ignored while a location is awaited as well as while
    // the request runs.
    m_isPickingCoupon = true;
    if (!coupon()->lbs) {
        getCouponNumberWithLocationStr(QString());
        return;
    }
    showBusyToast(BusyText);
    const QString saved = JurvanAppStatus::sharedInstance().locationStr();
    if (!saved.isEmpty()) {
        getCouponNumberWithLocationStr(saved);
        return;
    }
    showBusyToast(LocatingText);
    // The flag goes up before the updater starts, so locationArrived sends the claim with the
    // location it gets. An update already running is used as it is and not started twice.
    m_shouldPickCoupon = true;
    m_locationUpdater->cancelRefreshTimer();
    if (!m_locationUpdater->isUpdating())
        m_locationUpdater->start();
}

void CouponClaimDetailViewController::bindPhone()
{
    const QString name = JVSDUtilitiesPhoneBinding::PhoneBindingViewControllerDidBindNotification;
    pf::NotificationCenter &center = pf::NotificationCenter::defaultCenter();
    // Drops the observer of an earlier, unfinished binding; otherwise one binding would call
    // didBind once for each attempt.
    center.removeObserver(this, name);
    center.addObserver(this, name, [this](const pf::Notification &) { didBind(); });
    FramePresenter::push(ScreenByName::make(QStringLiteral("PhoneBindingCouponViewController")), this, false);
}

// The claim that asked for the binding goes on from where the binding stopped it, so the user
// does not have to tap again for what was asked once.
void CouponClaimDetailViewController::didBind()
{
    pf::NotificationCenter::defaultCenter().removeObserver(
        this, JVSDUtilitiesPhoneBinding::PhoneBindingViewControllerDidBindNotification);
    if (pf::NavigationController *stack = navigationController())
        stack->popToViewController(this, true);
    // Goes straight to claimCoupon, past the gates the first tap already went through. The checks
    // keep a claim under way or a number already taken from leading to another claim.
    if (!m_isPickingCoupon && !m_pickedCouponNumber && coupon())
        claimCoupon();
}

void CouponClaimDetailViewController::getCouponNumberWithLocationStr(const QString &location)
{
    // Cleared first, so a further location doesn't send this claim again.
    m_shouldPickCoupon = false;
    showBusyToast(BusyText);
    const QString couponId = coupon()->couponId;
    // Taken before the request goes out, so the look-up can compare numbers with the moment of
    // this claim.
    const QDateTime claimedAt = ServerTime::sendingMoment();
    QPointer<CouponClaimDetailViewController> self(this);
    // Sends the claim. The number or the refusal words are stored before done runs, because done
    // moves the state and claimMoved then reads them.
    auto send = [self, couponId, location](std::function<void(UncertainSend::Outcome)> done) {
        auto judged = [self, done = std::move(done)](const ReplyVerdict &answer) {
            if (self) {
                self->m_foundNumber = ReplyReading::acceptedRecordOf<JurvanCoupon>(answer);
                // A failed request shows the screen's own words, whatever body came with it.
                self->m_refusalText = answer.error() ? QString() : answer.messageText();
            }
            done(UncertainSend::outcomeOf(answer));
        };
        const auto operation = JurvanSDLibraryCoupons::getCouponNumberWithCouponId(
            couponId, location, ReplyVerdict::judging(std::move(judged), ReplyVerdict::CodeRule::Text));
        return UncertainSend::Cancel([operation] {
            if (operation)
                operation->cancel();
        });
    };
    // Looks for a lost claim among the user's numbers. A page that couldn't be read counts as
    // Unknown and not as None: None would allow a new claim although the first may have gone
    // through.
    auto lookUp = [self, couponId, claimedAt](std::function<void(UncertainSend::Found)> done) {
        return JurvanSDLibraryCoupons::getMyValidCouponNumbersWithOffset(
            QString(), ReplyReading::handing(&CouponListReply::numberPageOf,
                                             [self, couponId, claimedAt, done = std::move(done)](
                                                 const std::optional<CouponListReply::NumberPage> &page) {
                                                 if (!page || !self)
                                                     return done(UncertainSend::Found::Unknown);
                                                 self->m_foundNumber = ClaimedNumberSearch::search(couponId, claimedAt, *page);
                                                 done(self->m_foundNumber ? UncertainSend::Found::Copy
                                                                          : UncertainSend::Found::None);
                                             }));
    };
    m_claim = std::make_unique<UncertainSend>(
        std::move(send), std::move(lookUp),
        [this](UncertainSend::State state) { claimMoved(state); });
    m_claim->tap();
}

// Turns each state of the claim into what the user sees. Ready and Sending need nothing, as the
// busy toast is already up.
void CouponClaimDetailViewController::claimMoved(UncertainSend::State state)
{
    switch (state) {
    case UncertainSend::State::Ready:
    case UncertainSend::State::Sending:
        return;
    case UncertainSend::State::Looking:
        showBusyToast(CheckingText);
        return;
    case UncertainSend::State::Sent:
        numberTaken(m_foundNumber);
        return;
    case UncertainSend::State::Refused:
        // The refusal text is null after a failed request, and the page's own words are used
        // instead.
        claimEnded(m_refusalText.isNull() ? ClaimFailedText : m_refusalText);
        return;
    case UncertainSend::State::NotThere:
        claimEnded(ClaimFailedText);
        return;
    case UncertainSend::State::Unchecked:
        // Lets the button work again but keeps m_claim in Unchecked, which is how the next tap
        // knows to look again and not to claim.
        m_isPickingCoupon = false;
        m_timer.stop();
        JVSDUtilitiesToast::removeToastFromParentView();
        showToast(UncheckedText);
        return;
    }
}

void CouponClaimDetailViewController::numberTaken(const std::shared_ptr<JurvanCoupon> &number)
{
    m_isPickingCoupon = false;
    m_timer.stop();
    JVSDUtilitiesToast::removeToastFromParentView();
    // Without a number record the claim is over, but the page keeps its coupon and no page is
    // pushed.
    if (!number)
        return;
    // From here on a tap opens this number, and the number also takes the coupon's place on the
    // page.
    m_pickedCouponNumber = number;
    setCoupon(number);
    couponCountView()->setCoupon(number, true);
    pushCouponNumberPage(number);
}

// The claim is known not to have taken a number: the coupon is shown as it now stands.
void CouponClaimDetailViewController::claimEnded(const QString &text)
{
    m_isPickingCoupon = false;
    m_timer.stop();
    JVSDUtilitiesToast::removeToastFromParentView();
    showToast(text);
    // A coupon without a sale has just its slot replaced; for the other phases a silent reload
    // fetches the current state and restarts the countdown.
    if (CouponSalePhase::of(*coupon()) == CouponSalePhase::NoSale)
        removeFlashSaleSlot();
    else
        getCouponInfoWithToastHidden(true);
}

void CouponClaimDetailViewController::maybeUpdateLocation()
{
    // Asks for a location when the coupon needs one and none is saved, so that a later claim can
    // go out without waiting.
    if (coupon() && coupon()->lbs && JurvanAppStatus::sharedInstance().locationStr().isEmpty())
        m_locationUpdater->requestAndStart();
}

void CouponClaimDetailViewController::locationArrived(const QString &location)
{
    // A waiting claim is sent at once. With no claim running, the refresh timer is reset; during a
    // claim that isn't waiting, the location is left alone.
    if (m_shouldPickCoupon)
        getCouponNumberWithLocationStr(location);
    else if (!m_isPickingCoupon)
        m_locationUpdater->resetRefreshTimer();
}

// The claim keeps waiting: the next location that arrives (the next reload asks for one) sends it.
void CouponClaimDetailViewController::getLocationFailed()
{
    if (m_shouldPickCoupon)
        showToast(LocationFailedText);
    m_isPickingCoupon = false;
    m_locationUpdater->stop();
}

void CouponClaimDetailViewController::addObservers()
{
    // Guards against registering twice, which would start two reloads for one return to the
    // foreground.
    if (m_addedObserver)
        return;
    m_addedObserver = true;
    pf::NotificationCenter &center = pf::NotificationCenter::defaultCenter();
    // Countdowns are cancelled on the way to the background; the reload on return brings fresh
    // seconds from the server.
    center.addObserver(this, kWillResignActive, [](const pf::Notification &) {
        pf::NotificationCenter::defaultCenter().post(JurvanTimerView::CancelTimerNotification);
    });
    center.addObserver(this, kDidBecomeActive, [this](const pf::Notification &) { pullTableViewToRefresh(); });
}

// Confirming the alert leaves the page the same way as the back button, including the list
// notification. The alert may outlast the page, hence the guarded pointer.
void CouponClaimDetailViewController::alertInvalid()
{
    QPointer<CouponClaimDetailViewController> self(this);
    BlockAlert::show(QString(), ExpiredText, {QStringLiteral("好的"), [self] {
                                                  if (self)
                                                      self->navigationLeftButtonTapped();
                                              }},
                     {});
}

void CouponClaimDetailViewController::postListUpdateOnce()
{
    if (!m_isUpdataCouponList)
        return;
    // Cleared before posting, so that leaving by the back button and then viewDidEndPopover gives
    // one notification, not two.
    m_isUpdataCouponList = false;
    pf::NotificationCenter::defaultCenter().post(UpdateCouponListNotification);
}

void CouponClaimDetailViewController::navigationLeftButtonTapped()
{
    postListUpdateOnce();
    leave();
}

void CouponClaimDetailViewController::viewDidEndPopover()
{
    JurvanCouponBaseViewController::viewDidEndPopover();
    postListUpdateOnce();
}
