/*
 * Shows a shop draft as it will look and publishes it when the button is tapped. setFormDraft must
 * come before the view loads, because loadContent hands the draft to the views once and does not
 * refresh them. The content views are created without final positions and stacked later by
 * rearrangeContentView. A tap goes through confirmForm to the publisher, whose two handlers come
 * back as uploadSucceed or alertFailed. The button follows the publisher's state, so
 * updateConfirmButton has to run after each change of it.
 */
#include "ViewControllers/Seller/ShopEdit/ShopPreviewViewController.h"

#include "Core/Model/JurvanShop.h"
#include "Platform/Foundation/MainQueue.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/NavigationController.h"
#include "Platform/UI/ScrollView.h"
#include "Core/Model/SkinPalette.h"
#include "Core/Skins/SkinColor.h"
#include "UIUtils/BlockAlert.h"
#include "UIUtils/Drawing/JVSDUtilitiesDrawing.h"
#include "UIUtils/JVSDUtilitiesToast.h"
#include "ViewControllers/BaseViewController/FrameMetrics.h"
#include "ViewControllers/BaseViewController/ScreenRegistration.h"
#include "ViewControllers/Seller/ShopEdit/ShopPreviewPublisher.h"
#include "ViewControllers/Shared/ShopCells/JurvanFormTimeBriefView.h"
#include "ViewControllers/Shared/ShopCells/JurvanShopDetailView.h"

// ShopEditViewController opens this screen by the text in its PreviewClassName, which has to stay
// equal to the name registered here.
JV_REGISTER_VIEW_CONTROLLER(ShopPreviewViewController)

namespace {

constexpr unsigned kCentre = JVSDUtilitiesToast::kGravityCenter;
constexpr float kResultToastSeconds = 2;
constexpr qreal kButtonFontSize = 17;
const QColor kButtonFill(0x34, 0x98, 0xDB);

} // namespace

ShopPreviewViewController::ShopPreviewViewController(QObject *parent) : JVBaseViewController(QString(), parent)
{
    // Has to be set before the view loads, since loadNavigationBar picks the left button from this
    // type.
    setLeftNaviButtonType(JVNavigationBar::Back);
}

ShopPreviewViewController::~ShopPreviewViewController() = default;

void ShopPreviewViewController::setFormDraft(const std::shared_ptr<JurvanFormDraft> &draft)
{
    m_formDraft = draft;
    // Deleting the old publisher cancels its picture upload, so two drafts are not sent side by
    // side. The new one is a child of this controller, so the handlers may capture this without a
    // guard.
    delete m_publisher.data();
    m_publisher = new ShopPreviewPublisher(draft, this);
    m_publisher->setHandlers([this](const QVariantMap &userInfo) { uploadSucceed(userInfo); },
                             [this](const QString &message) { alertFailed(message); });
}

void ShopPreviewViewController::loadView()
{
    JVBaseViewController::loadView();
    view()->setBackgroundColor(skinColor(SkinPalette::l));
    loadNavigationBar();
    loadContent();
}

void ShopPreviewViewController::loadNavigationBar()
{
    m_navigationBar = new JVNavigationBar(QRectF(0, 0, view()->bounds().width(), FrameMetrics::kNavigationBarHeight));
    m_navigationBar->setTitle(title().isEmpty() ? DefaultTitle : title());
    // The bar type may yield no button, in which case the bar is left without one.
    if (pf::Button *left = JVNavigationBar::navigationLeftButtonWithType(leftNaviButtonType())) {
        left->addTarget(this, pf::Control::TouchUpInside, [this](pf::Control *) { navigationLeftButtonTapped(); });
        m_navigationBar->setLeftButton(left);
    }
    view()->addSubview(m_navigationBar);
}

void ShopPreviewViewController::loadContent()
{
    // Reads the bar's frame, so loadNavigationBar must run first. The scroll view fills the rest:
    // with a bar of 64 in a view of 568 it starts at 64 and is 504 high.
    const qreal top = m_navigationBar->frame().height();
    const QRectF area = view()->bounds();
    m_contentView = new pf::ScrollView(QRectF(0, top, area.width(), area.height() - top));
    m_contentView->setBackgroundColor(view()->backgroundColor());
    m_contentView->setShowsHorizontalScrollIndicator(false);
    m_contentView->setShowsVerticalScrollIndicator(false);
    m_contentView->setAutoresizingMask(pf::View::FlexibleHeight);
    view()->insertSubviewBelow(m_contentView, m_navigationBar);

    const std::shared_ptr<JurvanShop> shop = m_formDraft ? m_formDraft->virtualForm : nullptr;
    m_timeView = new JurvanFormTimeBriefView(shop);
    m_timeView->setBackgroundColor(Qt::white);
    // The width is given and the view answers with the size it needs. The origin stays at 0, 0
    // until rearrangeContentView moves it.
    m_timeView->setFrame(QRectF(QPointF(), m_timeView->sizeThatFits(QSizeF(area.width(), 0))));
    m_contentView->addSubview(m_timeView);

    m_shopDetailView = new JurvanShopDetailView;
    m_shopDetailView->setFormDraft(m_formDraft);
    m_contentView->addSubview(m_shopDetailView);

    // Gaps are real views, because the stacking adds up subview heights and knows no margins. The
    // order of the addSubview calls is the order on screen.
    addSpacer(kButtonGap);
    loadConfirmButton();
    addSpacer(kBottomGap);
}

pf::View *ShopPreviewViewController::addSpacer(qreal height)
{
    auto *spacer = new pf::View(QRectF(0, 0, m_contentView->bounds().width(), height));
    spacer->setBackgroundColor(m_contentView->backgroundColor());
    m_contentView->addSubview(spacer);
    return spacer;
}

void ShopPreviewViewController::loadConfirmButton()
{
    const QRectF frame(QPointF(kButtonX, 0), kButtonSize);
    m_confirmButton = new pf::Button(frame);
    m_confirmButton->setTitle(ConfirmTitle);
    m_confirmButton->setTitleColor(Qt::white);
    m_confirmButton->titleLabel()->setFont(pf::Font::boldSystem(kButtonFontSize));
    m_confirmButton->titleLabel()->setShadowOffset(QSizeF(0, -1));
    // A corner radius of half the height makes the two ends of the button full half circles.
    m_confirmButton->setBackgroundImage(JVSDUtilitiesDrawing::selectedRoundedRectImageWithRect(
        QRectF(QPointF(), kButtonSize), Qt::transparent, kButtonFill, kButtonSize.height() / 2,
        ImageCornerStyle::Default));
    m_confirmButton->addTarget(this, pf::Control::TouchUpInside, [this](pf::Control *) { confirmButtonTapped(); });
    m_contentView->addSubview(m_confirmButton);
}

void ShopPreviewViewController::viewDidLoad()
{
    JVBaseViewController::viewDidLoad();
    // The detail view lays its rows out first.
    pf::MainQueue::post(this, [this] { rearrangeContentView(); });
}

void ShopPreviewViewController::rearrangeContentView()
{
    if (!m_contentView)
        return;
    // Places the subviews one under another, keeping x and size. With heights 40, 300 and 16 they
    // land at 0, 40 and 340, and the content height becomes 356. Run it again if a subview changes
    // height, since nothing here watches for that.
    qreal y = 0;
    for (pf::View *subview : m_contentView->subviews()) {
        // Image views among the subviews, such as any the scroll view adds for itself, keep their
        // frame and add nothing to the height.
        if (qobject_cast<pf::ImageView *>(subview))
            continue;
        const QRectF frame = subview->frame();
        subview->setFrame(QRectF(QPointF(frame.x(), y), frame.size()));
        y += frame.height();
    }
    m_contentView->setContentSize(QSizeF(m_contentView->bounds().width(), y));
}

void ShopPreviewViewController::navigationLeftButtonTapped()
{
    if (pf::NavigationController *stack = navigationController())
        stack->popViewController(true);
}

void ShopPreviewViewController::confirmButtonTapped()
{
    // Ignores a tap that arrives while an attempt runs or after success, so it does not even show
    // the toast.
    if (m_publisher && m_publisher->canPublish())
        confirmForm();
}

void ShopPreviewViewController::confirmForm()
{
    // The toast goes up before publish, so that a failure reported from inside that call can take
    // it down again. Shown afterwards, it would cover the alert and stay.
    JVSDUtilitiesToast::showToastInView(view(), UploadingToast, kCentre);
    if (!m_publisher || !m_publisher->publish()) {
        JVSDUtilitiesToast::removeToastFromParentView();
        return;
    }
    // Null when no picture had to be sent, since the form task is not a request operation that can
    // be handed over here.
    setActiveOperation(m_publisher->pictureUpload());
    updateConfirmButton();
}

void ShopPreviewViewController::uploadSucceed(const QVariantMap &taskUserInfo)
{
    updateConfirmButton();
    JVSDUtilitiesToast::showToastInView(view(), SucceededToast, kResultToastSeconds, kCentre);
    const QVariantMap userInfo{{ViewControllerKey, QVariant::fromValue<QObject *>(this)},
                               {UserInfoKey, taskUserInfo}};
    // The flow type picks the announcement: 3, 12 and 32 say created, any other value, such as 20,
    // says updated. The object is the "form" entry of the task's result, while the whole result
    // travels nested under UserInfoKey beside this controller.
    pf::NotificationCenter::defaultCenter().post(ShopPreviewPublisher::successNotificationForFlowType(m_flowType),
                                                 taskUserInfo.value(QStringLiteral("form")), userInfo);
}

void ShopPreviewViewController::alertFailed(const QString &message)
{
    updateConfirmButton();
    JVSDUtilitiesToast::removeToastFromParentView();
    // The alert can outlive this screen, so the retry goes through a QPointer. It also asks
    // canPublish again, because the state may have changed while the alert was open.
    QPointer<ShopPreviewViewController> self(this);
    // A failed picture upload reports a null string, which is turned into an empty one before it
    // reaches the alert.
    BlockAlert::show(FailedAlertTitle, message.isNull() ? QStringLiteral("") : message, {CancelTitle, {}},
                     {{RetryTitle, [self] {
                           if (self && self->m_publisher && self->m_publisher->canPublish())
                               self->confirmForm();
                       }}});
}

// Off while an attempt runs and for good once the shop is published.
void ShopPreviewViewController::updateConfirmButton()
{
    if (m_confirmButton && m_publisher)
        m_confirmButton->setEnabled(m_publisher->canPublish());
}

void ShopPreviewViewController::viewWillDisappear(bool animated)
{
    JVBaseViewController::viewWillDisappear(animated);
    // Leaving the screen stops a picture upload but lets a running form task go on, as that may
    // already have reached the server.
    if (m_publisher && m_publisher->state() == ShopPreviewPublisher::State::UploadingPicture) {
        // Cancelling calls neither handler, so the toast and the button are put right here. The
        // cancel has to come first: it sets the state to Idle, which is what lets
        // updateConfirmButton enable the button for another try.
        m_publisher->cancelPictureUpload();
        JVSDUtilitiesToast::removeToastFromParentView();
        updateConfirmButton();
    }
}
