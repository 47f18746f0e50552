/*
 * Shows a vendor's sign-in page under a navigation bar and turns its outcome into a dismissal, a
 * toast or a notification. The vendor has to be set before the view loads, because the bar's title
 * and the sign-in view both take it at that moment. Loading builds the bar first and the sign-in
 * view second, then starts the sign-in, whose results come back through the delegate methods. A
 * success is only recorded there; the callback waits until the page has disappeared.
 */
#include "ViewControllers/Shared/OpenAuth/OpenAuthViewController.h"

#include "Core/Model/JurvanVendor.h"
#include "Core/Model/Json/JurvanAPIUtil.h"
#include "Core/Model/Support/VendorAppearance.h"
#include "Platform/Foundation/MainQueue.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/Screen.h"
#include "UIUtils/JVSDUtilitiesToast.h"
#include "ViewControllers/BaseViewController/FrameMetrics.h"
#include "ViewControllers/BaseViewController/JVNavigationBar.h"
#include "ViewControllers/BaseViewController/ScreenRegistration.h"
#include "ViewControllers/Shared/OpenAuth/JurvanOpenAuthView.h"

JV_REGISTER_VIEW_CONTROLLER(OpenAuthViewController)

OpenAuthViewController::OpenAuthViewController(Callback callback, QVariantMap userInfo, QObject *parent)
    : pf::ViewController(parent), m_callback(std::move(callback)), m_userInfo(std::move(userInfo))
{
}

pf::CodingPtr OpenAuthViewController::vendorRecord() const
{
    return m_vendor;
}

// A record of another type casts to null and so clears the vendor set before; the title is then
// built from an empty vendor id.
void OpenAuthViewController::setVendorRecord(const pf::CodingPtr &record)
{
    m_vendor = std::dynamic_pointer_cast<JurvanVendor>(record);
}

void OpenAuthViewController::loadView()
{
    setView(new pf::View(pf::Screen::main().bounds()));
    initNavigationBar();
    setNavigationBarToBundleStatus();
    initSubviews();
}

void OpenAuthViewController::initNavigationBar()
{
    // A second call keeps the existing bar and its buttons instead of stacking another one on top.
    if (m_navigationBar)
        return;
    m_navigationBar = new JVNavigationBar(QRectF(0, 0, view()->bounds().width(), FrameMetrics::kNavigationBarHeight));
    m_navigationBar->setTitle(QString());
    view()->addSubview(m_navigationBar);
}

void OpenAuthViewController::setNavigationBarToBundleStatus()
{
    if (!m_navigationBar)
        return;
    pf::Button *close = JVNavigationBar::navigationLeftButtonWithType(JVNavigationBar::Close);
    close->addTarget(this, pf::Control::TouchUpInside, [this](pf::Control *) { cancelButtonTapped(); });
    m_navigationBar->setLeftButton(close);
    m_navigationBar->setTitle(QStringLiteral("以下页面由%1提供")
                                  .arg(VendorAppearance::stringFromVendorId(m_vendor ? m_vendor->vendorId : QString())));
    if (m_navigationBar->rightButton())
        m_navigationBar->rightButton()->setHidden(true);
}

void OpenAuthViewController::initSubviews()
{
    const qreal top = FrameMetrics::kNavigationBarHeight;
    const QRectF area = view()->bounds();
    m_openAuthView = new JurvanOpenAuthView(QRectF(0, top, area.width(), area.height() - top), m_vendor);
    m_openAuthView->setDelegate(this);
    m_openAuthView->setAutoresizingMask(pf::View::FlexibleHeight);
    // Needs the bar to be in the view already, since the sign-in view is placed relative to it.
    view()->insertSubviewBelow(m_openAuthView, m_navigationBar);
    // Comes last, so that the delegate is set and the view is in place before any result can
    // arrive.
    m_openAuthView->startAuth();
}

void OpenAuthViewController::cancelButtonTapped()
{
    // The completion holds its own copy of the block, so it does not read this controller's member
    // after the dismissal.
    auto block = m_cancelAuthBlock;
    dismissViewController(true, [block] {
        if (block)
            block();
    });
}

void OpenAuthViewController::openAuthViewDidAuthenticate(bool authenticated, const QVariantMap &userInfo)
{
    // Set before the dismissal, because viewDidDisappear reads it to decide whether the callback
    // runs.
    m_authenticated = authenticated;
    if (authenticated) {
        dismissViewController(true);
        return;
    }
    const QString words = JurvanAPIUtil::stringOrNilOfData(QJsonValue::fromVariant(userInfo.value(QStringLiteral("error"))));
    JVSDUtilitiesToast::showToastInView(view(), words.isEmpty() ? RefusedText : words, 2,
                                        JVSDUtilitiesToast::kGravityCenter);
    // The delay equals the toast's 2 seconds, so the words stay readable until the page closes.
    pf::MainQueue::postAfter(std::chrono::seconds(2), this, [this] { dismissViewController(true); });
}

void OpenAuthViewController::openAuthViewRequestPhoneBinding(JurvanOpenAuthView *, const QVariantMap &userInfo)
{
    pf::NotificationCenter::defaultCenter().post(OpenAuthViewControllerRequestBindingTargetIdNotification,
                                                 QVariant::fromValue<QObject *>(this), userInfo);
}

void OpenAuthViewController::viewDidDisappear(bool animated)
{
    pf::ViewController::viewDidDisappear(animated);
    if (m_authenticated)
        performAction();
}

void OpenAuthViewController::performAction()
{
    if (!m_callback)
        return;
    // The callback is taken out of the member before it runs, so a further disappearance, or one
    // caused by the callback itself, finds it empty and it runs at most once.
    Callback callback = std::move(m_callback);
    m_callback = {};
    callback(m_userInfo);
}
