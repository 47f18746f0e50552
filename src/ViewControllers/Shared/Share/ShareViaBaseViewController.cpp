/*
 * Builds the share page and runs one share at a time through the entity's upload task. loadView
 * stacks the text view, the count label, the picture chooser and a moving picture; viewDidLoad
 * fills them from the entity, so the entity and the requested image must be set before loading to
 * show up there. Sending puts vendors, words and picture id into the task, listens for its two
 * notifications and starts it; either one clears m_sending and ends in a toast. The chooser's
 * hidden flag counts as focus, so a tap on the page or on the share button closes an open chooser.
 */
#include "ViewControllers/Shared/Share/ShareViaBaseViewController.h"

#include "Core/API/Uploads/JurvanShareAppUploadTask.h"
#include "Core/API/Uploads/JurvanShareArticleUploadTask.h"
#include "Core/API/Uploads/JurvanShareCouponUploadTask.h"
#include "Core/API/Uploads/JurvanShareFormUploadTask.h"
#include "Core/API/Uploads/JurvanSharePluginUploadTask.h"
#include "Core/API/Uploads/JurvanUploadDataTask.h"
#include "Core/Model/JurvanScoreRule.h"
#include "Core/Model/JurvanSharableEntity.h"
#include "Core/Model/JurvanVendor.h"
#include "Core/Skins/JurvanSDSkinManager.h"
#include "Core/API/Accounts/SocialVendors.h"
#include "Core/Skins/SkinColor.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/TapGestureRecognizer.h"
#include "Platform/UI/ViewAnimation.h"
#include "UICategories/JurvanSeparator.h"
#include "UICategories/UIViewExtensions.h"
#include "UICommon/Toasts/JurvanToastScoreRules.h"
#include "UICommon/TextViews/JurvanPlaceholderTextView.h"
#include "UIUtils/JVSDUtilitiesToast.h"
#include "ViewControllers/BaseViewController/FrameMetrics.h"
#include "ViewControllers/BaseViewController/JVNavigationBar.h"
#include "ViewControllers/BaseViewController/ScreenRegistration.h"
#include "ViewControllers/Shared/Share/ImageSelectionView/JurvanClipperImageView.h"
#include "ViewControllers/Shared/Share/ImageSelectionView/JurvanImagableTextedView.h"
#include "ViewControllers/Shared/Share/ImageSelectionView/JurvanShareImageScrollView.h"
#include "ViewControllers/Shared/Share/JurvanCountedLabel.h"

namespace {

constexpr int kTextButtonType = 3;

// Despite the name this can return an empty string, when the message is missing, empty or not a
// string; both callers then show their own text.
QString nonEmptyMessage(const QVariantMap &userInfo)
{
    const QVariant message = userInfo.value(JurvanUploadDataTaskMessageUserInfoKey);
    return message.typeId() == QMetaType::QString ? message.toString() : QString();
}

// The score rule a successful share of this kind earns; null for the web page's items.
QString scoreRuleType(const std::shared_ptr<JurvanUploadDataTask> &task)
{
    if (std::dynamic_pointer_cast<JurvanShareArticleUploadTask>(task))
        return QStringLiteral("shareArticle");
    if (std::dynamic_pointer_cast<JurvanShareFormUploadTask>(task))
        return QStringLiteral("shareShop");
    if (std::dynamic_pointer_cast<JurvanShareCouponUploadTask>(task))
        return QStringLiteral("shareCoupon");
    if (std::dynamic_pointer_cast<JurvanShareAppUploadTask>(task))
        return QStringLiteral("shareApp");
    // A plugin share earns the article rule; there is no rule name of its own here.
    if (std::dynamic_pointer_cast<JurvanSharePluginUploadTask>(task))
        return QStringLiteral("shareArticle");
    // Null, not just empty: showToastWithUploadTask tests isNull() to skip the rule lookup.
    return QString();
}

} // namespace

ShareViaBaseViewController::ShareViaBaseViewController()
{
    setTitle(DefaultTitle);
    setLeftNaviButtonType(kTextButtonType);
}

// The notification handlers capture a bare this, so they have to be unregistered before the page
// is gone. The text view is held by a QPointer and may already be deleted; if it still lives, it
// must not call back into a dead delegate.
ShareViaBaseViewController::~ShareViaBaseViewController()
{
    pf::NotificationCenter::defaultCenter().removeObserver(this);
    if (m_textedView)
        m_textedView->setDelegate(nullptr);
}

// Building ------------------------------------------------------------------------------------------

void ShareViaBaseViewController::loadView()
{
    JVBaseViewController::loadView();
    pf::View *root = view();
    root->setBackgroundColor(skinColor(SkinPalette::l));
    const qreal width = root->bounds().width();

    m_navigationBar = new JVNavigationBar(QRectF(0, 0, width, FrameMetrics::kNavigationBarHeight));
    root->addSubview(m_navigationBar);
    // A type without a button gives null, and the bar then stays without a left button.
    if (pf::Button *left = JVNavigationBar::navigationLeftButtonWithType(leftNaviButtonType())) {
        left->addTarget(this, pf::Control::TouchUpInside, [this](pf::Control *) { navigationLeftButtonTapped(); });
        m_navigationBar->setLeftButton(left);
    }
    auto *share = new pf::Button(QRectF(255, 6, 55, 31));
    share->setTitle(DefaultTitle);
    share->setTitleColor(skinColor(SkinPalette::i));
    share->addTarget(this, pf::Control::TouchUpInside, [this](pf::Control *) { navigationRightButtonTapped(); });
    m_navigationBar->setRightButton(share);

    const qreal top = m_navigationBar->frame().bottom() + 30;
    m_textedView = new JurvanImagableTextedView(QRectF(0, top, width, kTextedHeight), root);
    m_textedView->setDelegate(this);

    m_countedLabel = new JurvanCountedLabel(QRectF(0, top + kTextedHeight, width, kCountHeight), root);
    // The half-point line sits on the label's bottom edge: 30.5 - 0.5 puts it at y = 30. The
    // flexible top margin keeps it at the bottom if the label's height changes.
    auto *line = new JurvanSeparator(QRectF(0, kCountHeight - 0.5, width, 0.5), m_countedLabel);
    line->setAutoresizingMask(pf::View::FlexibleWidth | pf::View::FlexibleTopMargin);

    // The chooser covers the text view and the count label exactly, 124.5 + 30.5 = 155 high from
    // the same top. It starts hidden, which isChoosingPicture() reads as "not choosing", and its
    // white is 204/255 = 80% opaque.
    m_imageScrollView = new JurvanShareImageScrollView(QRectF(0, top, width, kTextedHeight + kCountHeight), root);
    m_imageScrollView->setBackgroundColor(QColor(255, 255, 255, 204));
    m_imageScrollView->setHidden(true);
    m_imageScrollView->setDelegate(this);

    // This picture stands in for the chosen one while it moves between the text view and the
    // chooser. It clips because aspect fill would draw outside its frame whenever the proportions
    // differ.
    m_transitionImageView = new pf::ImageView(root);
    m_transitionImageView->setClipsToBounds(true);
    m_transitionImageView->setContentMode(pf::ImageView::ContentMode::ScaleAspectFill);
    m_transitionImageView->setHidden(true);

    auto *tap = new pf::TapGestureRecognizer;
    // Acts only while the words are being edited or the chooser is open; otherwise a tap on the
    // page does nothing.
    tap->addAction([this](pf::GestureRecognizer *) {
        if (isFirstResponder())
            resignFirstResponder();
    });
    root->addGestureRecognizer(tap);
}

void ShareViaBaseViewController::viewDidLoad()
{
    JVBaseViewController::viewDidLoad();
    m_navigationBar->setTitle(title());
    const std::optional<QStringList> imageIds = m_entity ? m_entity->sharableImageIds() : std::nullopt;
    if (imageIds && !imageIds->isEmpty()) {
        QList<JurvanShareImageScrollView::Picture> pictures;
        for (const QString &id : *imageIds)
            pictures << id;
        // Must come before selectedImage() is read below, since the chooser's selection decides
        // which picture the text view shows first.
        m_imageScrollView->setImages(pictures);
    }
    if (const auto selected = m_imageScrollView->selectedImage())
        m_textedView->setImage(*selected);
    else
        m_textedView->setImageViewHidden(true);
    m_countedLabel->setText(m_entity ? m_entity->sharableText() : QString());
    // Overrides the selection made above. Both views get the id, so the text view's picture and
    // the one the chooser moves to and from agree. Clearing it makes the request count for one
    // load only.
    if (!m_requestedImage.isEmpty()) {
        m_textedView->setImage(m_requestedImage);
        m_imageScrollView->setSelectedImage(m_requestedImage);
        m_requestedImage.clear();
    }
}

// Values put into the task ------------------------------------------------------------------------

QString ShareViaBaseViewController::stringForVendors(const std::optional<QList<QString>> &vendorIds)
{
    // Null and empty are kept apart: no list gives a null string, while an empty list gives an
    // empty one that is not null. The ids "11" and "14" give "11,14,", with the last comma kept.
    if (!vendorIds)
        return QString();
    QString text = QStringLiteral("");
    for (const QString &id : *vendorIds)
        text += id + QLatin1Char(',');
    return text;
}

QString ShareViaBaseViewController::vendorsString() const
{
    const auto selected = SocialVendors::selectedVendors();
    if (!selected)
        return QString();
    QList<QString> ids;
    // Null entries are skipped, so a list holding nothing else ends as an empty string, not a null
    // one.
    for (const auto &vendor : *selected)
        if (vendor)
            ids << vendor->vendorId;
    return stringForVendors(ids);
}

QString ShareViaBaseViewController::shareText() const
{
    const QString own = m_entity ? m_entity->sharableText() : QString();
    return m_textedView->text() + own;
}

QString ShareViaBaseViewController::imageId() const
{
    const auto image = m_textedView->image();
    if (image)
        if (const auto *id = std::get_if<QString>(&*image))
            return *id;
    return QStringLiteral("");
}

QString ShareViaBaseViewController::entityId() const
{
    // A missing entity, a null id and an empty id all come out as an empty string that is not
    // null; entityItemId() does the same.
    const QString id = m_entity ? m_entity->sharableEntityId() : QString();
    return id.isEmpty() ? QStringLiteral("") : id;
}

QString ShareViaBaseViewController::entityItemId() const
{
    const QString id = m_entity ? m_entity->sharableItemId() : QString();
    return id.isEmpty() ? QStringLiteral("") : id;
}

void ShareViaBaseViewController::reloadRemainderCount()
{
    // The entity's own text uses up part of the limit because shareText() appends it. With a limit
    // of 140, 20 typed characters and 30 of its own leave 90; a longer text makes the count
    // negative. Sizes are in UTF-16 units, so an emoji outside the basic plane counts as two.
    m_countedLabel->setRemainderCount(m_countedLabel->limited() - m_textedView->text().size()
                                      - m_countedLabel->text().size());
}

void ShareViaBaseViewController::textViewDidChange(pf::TextView *)
{
    reloadRemainderCount();
}

void ShareViaBaseViewController::textViewDidEndEditing(pf::TextView *)
{
    reloadRemainderCount();
}

// Sending -------------------------------------------------------------------------------------------

void ShareViaBaseViewController::navigationRightButtonTapped()
{
    // One share at a time: a second tap would post the same words to the user's microblog again.
    if (m_sending || !m_entity)
        return;
    // Ends editing and closes an open chooser before the words and the picture id are read.
    if (isFirstResponder())
        resignFirstResponder();
    JVSDUtilitiesToast::showToastInView(view(), SharingText, JVSDUtilitiesToast::kGravityCenter);
    const std::shared_ptr<JurvanShareUploadTask> task = m_entity->shareUploadTask();
    task->targets = vendorsString();
    task->shareText = shareText();
    task->imageId = imageId();
    // Set before start(), so a second tap is ignored from here until uploadFailed or uploadSucceed
    // clears it.
    m_sending = true;

    auto &center = pf::NotificationCenter::defaultCenter();
    // Wrapped as a pointer to the base task because the success handler reads the notification's
    // object back as exactly that type; a QVariant holding the derived pointer type would not
    // match it.
    const QVariant about = QVariant::fromValue(std::static_pointer_cast<JurvanUploadDataTask>(task));
    // Drops what an earlier share registered, then adds both observers before start(), so that a
    // result posted during start() is not missed. Whichever notification comes first removes both,
    // so one share reports once.
    center.removeObserver(this);
    center.addObserver(this, JurvanShareUploadTaskUploadFailedNotification, about, [this](const pf::Notification &note) {
        pf::NotificationCenter::defaultCenter().removeObserver(this);
        uploadFailed(note.userInfo());
    });
    center.addObserver(this, JurvanShareUploadTaskUploadSucceedNotification, about, [this](const pf::Notification &note) {
        pf::NotificationCenter::defaultCenter().removeObserver(this);
        uploadSucceed(note.object().value<std::shared_ptr<JurvanUploadDataTask>>(), note.userInfo());
    });
    task->start();
}

void ShareViaBaseViewController::uploadFailed(const QVariantMap &userInfo)
{
    m_sending = false;
    const QString message = nonEmptyMessage(userInfo);
    showResult(message.isEmpty() ? FailedText : message);
}

void ShareViaBaseViewController::uploadSucceed(const std::shared_ptr<JurvanUploadDataTask> &task, const QVariantMap &userInfo)
{
    m_sending = false;
    const QString message = nonEmptyMessage(userInfo);
    // The score toast may outlast the page, so the completion holds a guarded pointer and shows no
    // result once the page is gone.
    QPointer<ShareViaBaseViewController> guard(this);
    showToastWithUploadTask(task, [guard, message] {
        if (guard)
            guard->showResult(message.isEmpty() ? JurvanShareUploadTask::SucceedMessage : message);
    });
}

void ShareViaBaseViewController::showToastWithUploadTask(const std::shared_ptr<JurvanUploadDataTask> &task,
                                                         std::function<void()> completion)
{
    const QString type = scoreRuleType(task);
    const std::shared_ptr<JurvanScoreRule> rule = type.isNull() ? nullptr : JurvanScoreRule::scoreRuleWithType(type);
    // Without a rule, or with one that wants no toast, the completion runs at once, before this
    // method returns. Otherwise it is handed to the score toast, so the result text follows the
    // score.
    if (!rule || !rule->shouldShowToast()) {
        completion();
        return;
    }
    // Marked before the toast is shown, so another share ending meanwhile finds the rule already
    // used.
    rule->setHasShownToast();
    JurvanToastScoreRules::showAlertedToastWithTitle(rule->message, rule->score, kResultSeconds, std::move(completion));
}

void ShareViaBaseViewController::showResult(const QString &text)
{
    JVSDUtilitiesToast::showToastInView(view(), text, float(kResultSeconds), JVSDUtilitiesToast::kGravityCenter);
}

void ShareViaBaseViewController::navigationLeftButtonTapped()
{
    // Cancels the running operation, if there is one, before the page is dismissed. A page that
    // nobody presented stays where it is.
    if (const auto operation = activeOperation())
        operation->cancel();
    if (pf::ViewController *presenter = presentingViewController())
        presenter->dismissViewController(true);
}

// Focus and picture choice ------------------------------------------------------------------------

bool ShareViaBaseViewController::isChoosingPicture() const
{
    return m_imageScrollView && !m_imageScrollView->isHidden();
}

bool ShareViaBaseViewController::isFirstResponder() const
{
    // An open chooser counts as focus even when the text view has none, so callers can close
    // either through resignFirstResponder().
    return isChoosingPicture() || (m_textedView && m_textedView->isFirstResponder());
}

bool ShareViaBaseViewController::resignFirstResponder()
{
    m_textedView->resignFirstResponder();
    if (isChoosingPicture())
        transitionFromScrollToClipper();
    return true;
}

void ShareViaBaseViewController::imagableTextedViewDidTapImageView(JurvanImagableTextedView *)
{
    // Scrolls the chosen picture into place without animation first, because the transition then
    // asks the chooser where that picture lies.
    if (const auto selected = m_imageScrollView->selectedImage())
        m_imageScrollView->selectImage(*selected, false, JurvanShareImageScrollView::ScrollPosition::Top);
    if (m_textedView->isFirstResponder())
        m_textedView->resignFirstResponder();
    transitionFromClipperToScroll();
}

void ShareViaBaseViewController::shareImageScrollViewDidSelectImageAtIndex(JurvanShareImageScrollView *, qsizetype)
{
    // Starts the way back to the text view with the chooser's new selection, which the text view
    // then takes over as its own picture.
    transitionFromScrollToClipper();
    if (const auto selected = m_imageScrollView->selectedImage())
        m_textedView->setImage(*selected);
}

void ShareViaBaseViewController::animateTransition(const QRectF &from, const QRectF &to, std::function<void()> done)
{
    m_transitionImageView->setFrame(from);
    // The animation's finished flag is ignored, so done also runs after an interrupted move and
    // the views still reach their end state.
    pf::ViewAnimation::animate(kTransitionSeconds, [this, to] { m_transitionImageView->setFrame(to); },
                               [done = std::move(done)](bool) { done(); });
}

// Opens the chooser in three steps: the moving picture fades in over the text view's picture while
// that one fades out, it travels to the selected picture's place, then it fades out as the chooser
// fades in. Each step starts in the previous one's completion, and each checks the guard because
// the page may close in between.
void ShareViaBaseViewController::transitionFromClipperToScroll()
{
    JurvanClipperImageView *clipper = m_textedView->imageView();
    pf::View *root = view();
    m_transitionImageView->setImage(clipper->image());
    // All rectangles are converted to the root view's coordinates, since the moving picture is the
    // root's child while the clipper and the chooser's pictures lie in other views.
    m_transitionImageView->setFrame(clipper->convertRectTo(clipper->bounds(), root));
    m_transitionImageView->setHidden(true);
    root->bringSubviewToFront(m_transitionImageView);
    UIViewExtensions::setHidden(m_transitionImageView, false, true);
    QPointer<ShareViaBaseViewController> guard(this);
    UIViewExtensions::setHidden(clipper, true, true, [guard] {
        if (!guard)
            return;
        const QRectF target = guard->m_imageScrollView->convertRectTo(guard->m_imageScrollView->rectForSelectedImage(),
                                                                      guard->view());
        guard->animateTransition(guard->m_transitionImageView->frame(), target, [guard] {
            if (!guard)
                return;
            UIViewExtensions::setHidden(guard->m_transitionImageView, true, true);
            UIViewExtensions::setHidden(guard->m_imageScrollView, false, true);
        });
    });
}

// The reverse way: the moving picture covers the selected one at once, the chooser fades out, and
// the picture travels back to the clipper's place.
void ShareViaBaseViewController::transitionFromScrollToClipper()
{
    pf::View *root = view();
    m_transitionImageView->setImage(m_imageScrollView->selectedUIImage());
    m_transitionImageView->setFrame(m_imageScrollView->convertRectTo(m_imageScrollView->rectForSelectedImage(), root));
    m_transitionImageView->setHidden(false);
    root->bringSubviewToFront(m_transitionImageView);
    QPointer<ShareViaBaseViewController> guard(this);
    UIViewExtensions::setHidden(m_imageScrollView, true, true, [guard] {
        if (!guard)
            return;
        JurvanClipperImageView *clipper = guard->m_textedView->imageView();
        const QRectF target = clipper->convertRectTo(clipper->bounds(), guard->view());
        guard->animateTransition(guard->m_transitionImageView->frame(), target, [guard, clipper] {
            if (!guard)
                return;
            UIViewExtensions::setHidden(guard->m_transitionImageView, true, true);
            // The clipper was hidden when the chooser opened. It returns without a fade,
            // underneath the moving picture that is fading out on the same spot.
            clipper->setHidden(false);
        });
    });
}

JV_REGISTER_VIEW_CONTROLLER(ShareViaBaseViewController)
