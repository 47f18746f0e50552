#pragma once

#include "Platform/Device/Location.h"
#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/Controls/Label.h"
#include "ViewControllers/BaseViewController/JVNavigationBar.h"
#include "ViewControllers/Shared/Map/JVMapBaseViewController.h"

#include <QPointer>
#include <QString>
#include <QVariant>

#include <optional>

// Where a shop stands: the merchant moves the map under a pin fixed over its centre and taps
// "确认". The screen pops itself, then posts the map's centre (latitude and longitude only) as
// JVMapSelectionViewControllerDidSelectCenterLocationNotification; back and swipe-back post
// nothing. Without a starting position the first location fix centres the map once. GUI thread.
class JVMapSelectionViewController : public JVMapBaseViewController
{
    Q_OBJECT
    Q_PROPERTY(QVariant centerLocation READ centerLocationValue WRITE setCenterLocationValue)

public:
    static inline const QString TitleText = QStringLiteral("地图选位置");
    static inline const QString ConfirmTitle = QStringLiteral("确认");
    static inline const QString PromptText = QStringLiteral("拖动地图，更换位置");
    static inline const QString PinImageName = QStringLiteral("sp_annotation_blue");
    static constexpr QRectF kConfirmFrame{255, 6, 55, 31};
    static constexpr QSizeF kPinSize{29, 46};
    // The pin's tip lies this far below the image's top, centred across it.
    static constexpr qreal kPinTipY = 36;
    static constexpr qreal kPromptPadding = 3;
    static constexpr qreal kPromptGap = 5;
    static constexpr qreal kPromptFontSize = 12;
    static constexpr double kLocationDistanceFilter = 100;

    explicit JVMapSelectionViewController(QObject *parent = nullptr);

    // Where the map starts; the screen never fills it itself.
    const std::optional<pf::Location> &centerLocation() const { return m_centerLocation; }
    void setCenterLocation(const std::optional<pf::Location> &location) { m_centerLocation = location; }
    // A pf::Location, or an invalid QVariant for none.
    QVariant centerLocationValue() const;
    void setCenterLocationValue(const QVariant &value);

    JVNavigationBar *navigationBar() const { return m_navigationBar; }
    pf::Label *promptLabel() const { return m_promptLabel; }
    pf::ImageView *pinView() const { return m_pinView; }
    bool mapViewDidSetup() const { return m_mapViewDidSetup; }

    void navigationLeftButtonTapped();
    void navigationRightButtonTapped();
    void popSelf();

    void locationManagerDidUpdateLocations(pf::LocationManager *manager, const QList<pf::Location> &locations) override;
    bool gestureRecognizerShouldReceiveTouch(pf::GestureRecognizer *recognizer, const pf::Touch &touch) override;
    void viewDidEndPopover() override;

protected:
    void loadView() override;
    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;

private:
    void loadNavigationBar();
    void placePin();
    void placePrompt();

    std::optional<pf::Location> m_centerLocation;
    QPointer<JVNavigationBar> m_navigationBar;
    QPointer<pf::Label> m_promptLabel;
    QPointer<pf::ImageView> m_pinView;
    bool m_mapViewDidSetup = false;
};
