#pragma once

#include "Platform/Foundation/DelegatePointer.h"
#include "Platform/UI/Images/ImageLoader.h"
#include "Platform/UI/View.h"
#include "UICommon/Ads/JurvanBannerAdViewDelegate.h"
#include "UICommon/Ads/JurvanBannerRotation.h"

#include <QJsonValue>
#include <QList>
#include <QPointer>

#include <functional>
#include <memory>

class JurvanAdItem;
class JurvanBannerAdInfo;
class QTimer;

namespace pf {
class ImageView;
} // namespace pf

// The application's own banner strip, fed by the server's "ad" reply: the images of the banner
// ads one after the other, changing every 3 s with a 1 s cross-fade, and the link of the ad on
// screen when tapped. The rotation runs only while the strip is shown in a window. GUI thread.
class JurvanBannerAdView : public pf::View
{
    Q_OBJECT

public:
    static constexpr int RotationIntervalMs = 3000;
    static constexpr double FadeDuration = 1.0;

    // Loads one banner image at full size; the completion runs on the GUI thread.
    using ImageLoading = std::function<pf::ImageLoadOperation(const QString &imageId, const QSizeF &displaySize,
                                                              pf::ImageLoader::Completion completion)>;

    explicit JurvanBannerAdView(const QRectF &frame = {}, QWidget *parent = nullptr);
    ~JurvanBannerAdView() override;

    std::shared_ptr<JurvanBannerAdInfo> adInfo() const { return m_adInfo; }
    void setAdInfo(std::shared_ptr<JurvanBannerAdInfo> adInfo) { m_adInfo = std::move(adInfo); }
    JurvanBannerAdViewDelegate *delegate() const { return m_delegate.get(); }
    void setDelegate(JurvanBannerAdViewDelegate *delegate) { m_delegate = delegate; }
    // The image views of the rotation, in the order their images arrived.
    QList<pf::ImageView *> imageViewsArray() const;
    int currentAdIndex() const { return m_rotation.currentPosition(); }
    bool isRotating() const;
    // The loader's download by default.
    void setImageLoading(ImageLoading loading) { m_imageLoading = std::move(loading); }

    // Loads the images of the banner information given or stored for the process; without
    // either, fetches it first.
    void prepareAdResource();
    void loadBannerView();
    void loadAdItemImage(int itemIndex);
    void adChangeTimer();
    void adImageTapped();

protected:
    bool event(QEvent *event) override;

private:
    static ImageLoading defaultImageLoading();
    static bool hasItems(const std::shared_ptr<JurvanBannerAdInfo> &info);
    std::shared_ptr<JurvanAdItem> itemAt(int itemIndex) const;
    void adInfoDidArrive(const QJsonValue &reply, const std::optional<pf::Error> &error);
    void imageDidLoad(pf::ImageView *imageView, int itemIndex, const pf::ImageLoadResult &result);
    void startRotation();
    void crossFade(pf::ImageView *from, pf::ImageView *to);

    std::shared_ptr<JurvanBannerAdInfo> m_adInfo;
    pf::DelegatePointer<JurvanBannerAdViewDelegate> m_delegate;
    QList<QPointer<pf::ImageView>> m_imageViews;
    JurvanBannerRotation m_rotation;
    QTimer *m_timer = nullptr;
    ImageLoading m_imageLoading;
    QList<pf::ImageLoadOperation> m_loads;
    bool m_fetching = false;
};
