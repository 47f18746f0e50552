#include "UICommon/Ads/JurvanBannerAdView.h"

#include "Core/API/Facade/JurvanSDLibrary.h"
#include "Core/Config/JurvanAppStatus.h"
#include "Core/Model/JurvanAdItem.h"
#include "Core/Model/JurvanBannerAdInfo.h"
#include "Core/Utilities/ImageURLs.h"
#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/Screen.h"
#include "Platform/UI/TapGestureRecognizer.h"
#include "Platform/UI/ViewAnimation.h"

#include <QEvent>
#include <QJsonObject>
#include <QTimer>

JurvanBannerAdView::JurvanBannerAdView(const QRectF &frame, QWidget *parent)
    : pf::View(frame, parent), m_timer(new QTimer(this)), m_imageLoading(defaultImageLoading())
{
    setUserInteractionEnabled(true);
    auto *tap = new pf::TapGestureRecognizer;
    tap->addAction([this](pf::GestureRecognizer *) { adImageTapped(); });
    addGestureRecognizer(tap);
    m_timer->setInterval(RotationIntervalMs);
    connect(m_timer, &QTimer::timeout, this, &JurvanBannerAdView::adChangeTimer);
}

JurvanBannerAdView::~JurvanBannerAdView()
{
    for (const pf::ImageLoadOperation &load : std::as_const(m_loads))
        load.cancel();
}

JurvanBannerAdView::ImageLoading JurvanBannerAdView::defaultImageLoading()
{
    return [](const QString &imageId, const QSizeF &displaySize, pf::ImageLoader::Completion completion) {
        const QUrl url = ImageURLs::imageURLWithImageId(imageId, 0, 0);
        return pf::ImageLoader::shared()->load(url, {displaySize, pf::Screen::main().scale()},
                                               pf::ImageLoader::Option::RetryFailed, std::move(completion));
    };
}

QList<pf::ImageView *> JurvanBannerAdView::imageViewsArray() const
{
    QList<pf::ImageView *> views;
    for (const QPointer<pf::ImageView> &view : m_imageViews)
        views.append(view.data());
    return views;
}

bool JurvanBannerAdView::isRotating() const
{
    return m_timer->isActive();
}

bool JurvanBannerAdView::hasItems(const std::shared_ptr<JurvanBannerAdInfo> &info)
{
    return info && info->bannerItems && !info->bannerItems->isEmpty();
}

std::shared_ptr<JurvanAdItem> JurvanBannerAdView::itemAt(int itemIndex) const
{
    if (!hasItems(m_adInfo) || itemIndex < 0 || itemIndex >= m_adInfo->bannerItems->size())
        return nullptr;
    return m_adInfo->bannerItems->at(itemIndex);
}

void JurvanBannerAdView::prepareAdResource()
{
    if (!m_adInfo)
        m_adInfo = JurvanAppStatus::sharedInstance().bannerAdInfo;
    if (m_adInfo) {
        loadBannerView();
        return;
    }
    if (m_fetching)
        return;
    m_fetching = true;
    QPointer<JurvanBannerAdView> self(this);
    JurvanSDLibrary::getBannerAdWithCompletionBlock(
        [self](const QJsonValue &reply, const std::optional<pf::Error> &error) {
            if (self)
                self->adInfoDidArrive(reply, error);
        });
}

void JurvanBannerAdView::adInfoDidArrive(const QJsonValue &reply, const std::optional<pf::Error> &error)
{
    m_fetching = false;
    if (!error && reply.isObject() && !reply.toObject().isEmpty()) {
        std::shared_ptr<JurvanBannerAdInfo> info = JurvanBannerAdInfo::fromDictionary(reply);
        if (hasItems(info)) {
            JurvanAppStatus::sharedInstance().setBannerAdInfo(info);
            m_adInfo = info;
        }
    }
    if (hasItems(m_adInfo))
        loadBannerView();
    else if (m_delegate)
        m_delegate->bannerAdViewDidFailToReceiveAdWithError(this, error);
}

void JurvanBannerAdView::loadBannerView()
{
    if (!hasItems(m_adInfo))
        return;
    for (int index = 0; index < m_adInfo->bannerItems->size(); ++index)
        loadAdItemImage(index);
}

void JurvanBannerAdView::loadAdItemImage(int itemIndex)
{
    const std::shared_ptr<JurvanAdItem> item = itemAt(itemIndex);
    if (!item)
        return;
    // The strip's own rectangle: an image view placed at the strip's frame would sit off it.
    auto *imageView = new pf::ImageView(bounds(), this);
    imageView->setAutoresizingMask(pf::View::FlexibleWidth | pf::View::FlexibleHeight);
    imageView->setUserInteractionEnabled(true);
    imageView->setHidden(true);
    QPointer<JurvanBannerAdView> self(this);
    QPointer<pf::ImageView> view(imageView);
    m_loads.append(m_imageLoading(item->imageId, bounds().size(),
                                  [self, view, itemIndex](const pf::ImageLoadResult &result) {
                                      if (self && view)
                                          self->imageDidLoad(view, itemIndex, result);
                                  }));
}

void JurvanBannerAdView::imageDidLoad(pf::ImageView *imageView, int itemIndex, const pf::ImageLoadResult &result)
{
    if (!result.succeeded()) {
        if (m_delegate)
            m_delegate->bannerAdViewDidFailToReceiveAdWithError(
                this, result.error.code() != 0 ? std::optional<pf::Error>(result.error) : std::nullopt);
        return;
    }
    imageView->setImage(result.image);
    imageView->setTag(m_rotation.append(itemIndex));
    m_imageViews.append(imageView);
    if (m_imageViews.size() == 1 && m_delegate)
        m_delegate->bannerAdViewDidReceiveAd(this);
    if (m_imageViews.size() == 1) {
        adChangeTimer();
        startRotation();
    }
}

void JurvanBannerAdView::startRotation()
{
    // A strip off screen keeps no timer: it would tick for nobody and keep the strip busy.
    if (!m_rotation.isEmpty() && isVisible() && !m_timer->isActive())
        m_timer->start();
}

void JurvanBannerAdView::adChangeTimer()
{
    const std::optional<JurvanBannerRotation::Step> step = m_rotation.advance();
    if (!step)
        return;
    pf::ImageView *next = m_imageViews.value(step->show);
    pf::ImageView *current = step->hide >= 0 ? m_imageViews.value(step->hide).data() : nullptr;
    if (!step->fades || !current) {
        if (next)
            next->setHidden(false);
        return;
    }
    crossFade(current, next);
}

void JurvanBannerAdView::crossFade(pf::ImageView *from, pf::ImageView *to)
{
    if (!to)
        return;
    bringSubviewToFront(to);
    to->setAlpha(0);
    to->setHidden(false);
    QPointer<pf::ImageView> previous(from);
    QPointer<JurvanBannerAdView> self(this);
    pf::ViewAnimation::animate(
        FadeDuration, [to] { to->setAlpha(1); },
        [self, previous](bool) {
            if (self && previous && self->m_imageViews.value(self->currentAdIndex()) != previous)
                previous->setHidden(true);
        });
}

void JurvanBannerAdView::adImageTapped()
{
    const int itemIndex = m_rotation.tappedItem(hasItems(m_adInfo) ? int(m_adInfo->bannerItems->size()) : 0);
    const std::shared_ptr<JurvanAdItem> item = itemAt(itemIndex);
    if (m_delegate)
        m_delegate->bannerAdViewClickedWithURL(this, item ? item->url : QString());
}

bool JurvanBannerAdView::event(QEvent *event)
{
    if (event->type() == QEvent::Show)
        startRotation();
    else if (event->type() == QEvent::Hide)
        m_timer->stop();
    return pf::View::event(event);
}
