/*
 * Lets the buyer rate and describe one product and publishes the result through an UncertainSend.
 * The star and text callbacks copy the input into m_inputRate and m_inputReview, from which both
 * the rows and the upload task are filled. A tap on the button checks that draft, startTask wires
 * the task's notifications to an outcome, and publishMoved turns each state of the send into a
 * button state, a toast or the closing of the screen. The text reaches the draft only when editing
 * ends, so the text view must give up focus before the draft is read.
 */
#include "ViewControllers/OrderReview/PlacedOrderReviewEditingViewController.h"

#include "Core/API/Transport/ServerTime.h"
#include "Core/API/Uploads/ProductReviewUploadTask.h"
#include "Core/API/Uploads/SentReviewLookUp.h"
#include "Core/Model/SkinPalette.h"
#include "Core/Skins/SkinColor.h"
#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/NavigationController.h"
#include "Platform/UI/Touch.h"
#include "UICategories/JurvanSeparator.h"
#include "UICommon/Cells/JurvanTextCellView.h"
#include "UICommon/Flow/JurvanFlowView.h"
#include "UICommon/Flow/UIViewFlowView.h"
#include "UICommon/RichText/RLBAttributedLabel.h"
#include "UICommon/TextViews/JurvanPlaceholderTextView.h"
#include "UIUtils/JVSDUtilitiesToast.h"
#include "ViewControllers/BaseViewController/ScreenRegistration.h"
#include "ViewControllers/OrderReview/JurvanImagesCellView.h"
#include "ViewControllers/OrderReview/OrderReviewNotifications.h"
#include "ViewControllers/OrderReview/PlacedOrderReviewPictures.h"
#include "ViewControllers/OrderReview/ProductStarRatingView.h"

JV_REGISTER_VIEW_CONTROLLER(PlacedOrderReviewEditingViewController)

namespace {

// In the coordinates of the navigation bar: the button spans 235 to 310 across and 6 to 37 down.
const QRectF kPublishButtonFrame(235, 6, 75, 31);

QList<JurvanImageSource> imageSourcesOf(const QList<pf::CodingPtr> &pictures)
{
    QList<JurvanImageSource> sources;
    for (const pf::CodingPtr &picture : pictures)
        sources.append(picture);
    return sources;
}

} // namespace

PlacedOrderReviewEditingViewController::PlacedOrderReviewEditingViewController(std::shared_ptr<ProductInfo> productInfo,
                                                                               std::shared_ptr<JurvanOrder> order,
                                                                               QObject *parent)
    : PlacedOrderReviewingBaseViewController(std::move(productInfo), std::move(order), parent)
{
}

void PlacedOrderReviewEditingViewController::loadNavigationRightButton()
{
    m_publishButton = new pf::Button(kPublishButtonFrame);
    m_publishButton->setTitle(PublishTitle);
    m_publishButton->setTitleColor(skinColor(SkinPalette::i));
    m_publishButton->addTarget(this, pf::Control::TouchUpInside, [this](pf::Control *) { navigationRightButtonTapped(); });
    navigationBar()->setRightButton(m_publishButton);
}

void PlacedOrderReviewEditingViewController::viewDidLoad()
{
    PlacedOrderReviewingBaseViewController::viewDidLoad();
    reloadView();
}

// Every row is filled from the draft members and not from the old views, so a rebuild loses
// neither the rating, nor the text last taken over, nor the pictures.
void PlacedOrderReviewEditingViewController::reloadCellViews()
{
    PlacedOrderReviewingBaseViewController::reloadCellViews();
    fillProductHeader();

    ProductStarRatingView *stars = starRatingCellView();
    stars->setRate(m_inputRate);
    UIViewFlowView::setOffsetFrame(stars, QRectF(QPointF(0, kStarsGap), stars->sizeThatFits(QSizeF())));

    JurvanTextCellView *text = textCellView();
    text->bottomSeparator()->setHidden(true);
    text->textLabel()->setText(TextTitle);
    text->textView()->setPlaceholder(TextPlaceholder);
    text->textView()->setText(m_inputReview);
    UIViewFlowView::setOffsetFrame(text, QRectF(QPointF(0, 0), text->sizeThatFits(QSizeF())));

    JurvanImagesCellView *images = imagesCellView();
    images->setImages(imageSourcesOf(pictures()->pictures()));
    UIViewFlowView::setOffsetFrame(images, QRectF(QPointF(0, 0), images->sizeThatFits(QSizeF())));
}

void PlacedOrderReviewEditingViewController::starRatingViewRatingDidChange(ProductStarRatingView *view)
{
    m_inputRate = view->rate();
}

bool PlacedOrderReviewEditingViewController::cellViewShouldEndEditing(JurvanTextCellView *cellView)
{
    // Taken over before the base decides, so the draft is up to date even if the base refuses to
    // end the editing.
    m_inputReview = cellView->textView()->text();
    return PlacedOrderReviewingBaseViewController::cellViewShouldEndEditing(cellView);
}

// A swipe that starts on the stars rates the product instead of leaving the editor.
bool PlacedOrderReviewEditingViewController::gestureRecognizerShouldReceiveTouch(pf::GestureRecognizer *recognizer,
                                                                                const pf::Touch &touch)
{
    // Only the pan that leaves the screen is treated specially, and only once the stars and the
    // flow view exist; other recognizers follow the base.
    if (recognizer != panGestureRecognizerForPopViewController() || !starRatingCellView() || !flowView())
        return PlacedOrderReviewingBaseViewController::gestureRecognizerShouldReceiveTouch(recognizer, touch);
    // The touch is given in window coordinates while the stars' frame is in those of the flow
    // view. Converting it also accounts for the flow view's own position.
    const QPointF inFlow = flowView()->convertPointFrom(touch.windowPosition, nullptr);
    return !starRatingCellView()->frame().contains(inFlow);
}

void PlacedOrderReviewEditingViewController::navigationRightButtonTapped()
{
    // Giving up focus runs cellViewShouldEndEditing, which stores the typed text; without it the
    // check below would see the text from before this edit.
    if (textCellView())
        textCellView()->resignFirstResponder();
    if (!PlacedOrderReviewEditorRules::canPublish(m_publishing))
        return;
    // An earlier publish may already have been stored, so the tap goes to the same UncertainSend
    // to look again. Building a new task here could publish the review twice. The draft is not
    // checked, as nothing new is sent.
    if (m_publish && m_publish->state() == UncertainSend::State::Unchecked) {
        JVSDUtilitiesToast::showToastInView(view(), CheckingText, JVSDUtilitiesToast::kGravityCenter);
        m_publish->tap();
        return;
    }
    const auto check = PlacedOrderReviewEditorRules::check(m_inputRate, m_inputReview);
    if (check != PlacedOrderReviewEditorRules::Check::Accepted) {
        // A rejected draft changes no state, so the button stays usable and the buyer can correct
        // the input and tap again.
        JVSDUtilitiesToast::showToastInView(view(), PlacedOrderReviewEditorRules::textOf(check),
                                            JVSDUtilitiesToast::kDefaultSeconds,
                                            JVSDUtilitiesToast::kGravityCenter);
        return;
    }
    JVSDUtilitiesToast::showToastInView(view(), UploadingText, JVSDUtilitiesToast::kGravityCenter);
    startTask();
}

// The task shares the picture records, so ids it obtains stay for a retry.
void PlacedOrderReviewEditingViewController::startTask()
{
    auto task = std::make_shared<ProductReviewUploadTask>();
    task->text = m_inputReview;
    task->images = pictures()->pictures();
    // The cast drops a fraction: 4.5 would be sent as 4.
    task->rate = qint32(m_inputRate);
    task->productId = productInfo() ? productInfo()->productId : QString();
    task->orderId = order() ? order()->orderId : QString();
    // The look-up gets the same ids as the task, and a moment taken before the task starts, so it
    // describes this publish and not a later one.
    const SentReviewLookUp::Sent sent{task->orderId, task->productId, ServerTime::sendingMoment()};
    // Wraps the task as a send with exactly three ends. In the failing branches m_failure is set
    // before ended is called, because that call can lead straight to publishMoved, which shows it.
    auto send = [this, task](std::function<void(UncertainSend::Outcome)> ended) {
        // A picture that did not go up stops the review before it is sent; a refusal comes with no error.
        m_taskWatch.watch(task, {{ProductReviewUploadTask::ImageUploadFailedNotification,
                                  [this, ended](const pf::Notification &) {
                                      m_failure = ImageUploadFailedText;
                                      ended(UncertainSend::Outcome::Refused);
                                  }},
                                 {ProductReviewUploadTask::UploadFailedNotification,
                                  [this, ended](const pf::Notification &n) {
                                      m_failure = n.userInfo().value(JurvanUploadDataTaskMessageUserInfoKey).toString();
                                      // An error entry means the request may have reached the
                                      // server without its answer coming back, so the outcome is
                                      // unknown and is looked up. Without that entry the server
                                      // has answered no, and the buyer may publish again.
                                      ended(n.userInfo().contains(JurvanUploadDataTaskErrorUserInfoKey)
                                                ? UncertainSend::Outcome::Unknown
                                                : UncertainSend::Outcome::Refused);
                                  }},
                                 {ProductReviewUploadTask::UploadSucceedNotification,
                                  [ended](const pf::Notification &) { ended(UncertainSend::Outcome::Accepted); }}});
        // Started only after the watch is in place, so an end posted during the start is heard
        // too.
        task->start();
        // The cancel function holds the task as well, so the task lives at least as long as
        // something can still cancel it.
        return UncertainSend::Cancel([task] { task->cancel(); });
    };
    // The ids and the moment are captured by value, since the look-up can run long after startTask
    // has returned.
    auto lookUp = [sent](std::function<void(UncertainSend::Found)> found) {
        return SentReviewLookUp::start(sent, std::move(found));
    };
    // The assignment destroys the UncertainSend of an earlier attempt. An unchecked one never gets
    // here, because the tap handler returns before it.
    m_publish = std::make_unique<UncertainSend>(std::move(send), std::move(lookUp),
                                                [this](UncertainSend::State state) { publishMoved(state); });
    m_publish->tap();
}

void PlacedOrderReviewEditingViewController::setPublishing(PlacedOrderReviewEditorRules::Publishing state)
{
    // The state is stored even when the button does not exist, so the tap handler can still rely
    // on it.
    m_publishing = state;
    if (m_publishButton)
        m_publishButton->setEnabled(PlacedOrderReviewEditorRules::canPublish(state));
}

void PlacedOrderReviewEditingViewController::publishMoved(UncertainSend::State state)
{
    switch (state) {
    case UncertainSend::State::Ready:
        return;
    case UncertainSend::State::Sending:
        // Running stays set while a lost answer is looked up, as the looking state below changes
        // only the toast. The button is thus off from the sending until an end is known.
        setPublishing(PlacedOrderReviewEditorRules::Publishing::Running);
        return;
    case UncertainSend::State::Looking:
        JVSDUtilitiesToast::showToastInView(view(), CheckingText, JVSDUtilitiesToast::kGravityCenter);
        return;
    case UncertainSend::State::Sent:
        // Reached both by an accepted upload and by a look-up that found the review.
        uploadSucceed();
        return;
    case UncertainSend::State::Refused:
        showFailure(m_failure);
        return;
    case UncertainSend::State::NotThere:
        // No refusal was received here, so m_failure has no words for this case and the default
        // message is shown.
        showFailure(ProductReviewUploadTask::DefaultFailureMessage);
        return;
    case UncertainSend::State::Unchecked:
        // Showing the failure also sets the state back to idle; only then does the next tap get
        // past canPublish to the branch that looks again.
        showFailure(UncheckedText);
        return;
    }
}

// The draft stays for the next tap.
void PlacedOrderReviewEditingViewController::showFailure(const QString &text)
{
    setPublishing(PlacedOrderReviewEditorRules::Publishing::Idle);
    JVSDUtilitiesToast::showToastInView(view(), text, JVSDUtilitiesToast::kDefaultSeconds,
                                        JVSDUtilitiesToast::kGravityCenter);
}

// The opener hears of the review at once; only the closing waits for the toast.
void PlacedOrderReviewEditingViewController::uploadSucceed()
{
    // Set before the notification and the toast, so no tap can publish again while the screen
    // waits to close.
    setPublishing(PlacedOrderReviewEditorRules::Publishing::Done);
    pf::NotificationCenter::defaultCenter().post(PlacedOrderReviewEditingViewControllerDidReviewNotification, QVariant());
    QPointer<PlacedOrderReviewEditingViewController> self(this);
    JVSDUtilitiesToast::showToastInView(view(), SucceedText, JVSDUtilitiesToast::kDefaultSeconds,
                                        JVSDUtilitiesToast::kGravityCenter, [self] {
        // The buyer may have left before the toast ends; both the editor and its navigation
        // controller are checked, so nothing is popped then.
        if (self && self->navigationController())
            self->navigationController()->popViewController(true);
    });
}

void PlacedOrderReviewEditingViewController::pushAlbumViewControllerWithSelectedImage(const JurvanImageSource &, qint32 index)
{
    pictures()->showImageBrowser(index);
}
