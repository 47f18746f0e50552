#pragma once

#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/ScrollView.h"
#include "Platform/UI/ScrollViewDelegate.h"
#include "Platform/UI/ViewController.h"

#include <QImage>
#include <QPointer>
#include <QString>

namespace pf {
class Button;
} // namespace pf

// The square crop step pushed on the image picker's stack: the user zooms (1x to 6x) and moves
// the photo under a square and confirms; the delegate (a QObject implementing
// UserAvatarSettingViewControllerDelegate) gets the square as a 320 x 320 point image at scale 2
// and dismisses the picker. "取消" goes back to the picker. Registered by class name; the opener
// sets the properties "image" and "delegate". The photo is cut only at confirmation.
//
// Qt clips a view to its parent, so the scroll view (exactly the square) only takes the touches
// and zooms an empty stand-in; the photo is drawn behind it by photoView, which follows the
// stand-in's place and shows through the bands beyond the square.
class UserAvatarSettingViewController : public pf::ViewController, public pf::ScrollViewDelegate
{
    Q_OBJECT
    Q_PROPERTY(QImage image READ image WRITE setImage)
    Q_PROPERTY(QObject *delegate READ delegateObject WRITE setDelegateObject)

public:
    static inline const QString CancelTitle = QStringLiteral("取消");
    static inline const QString CentreTitle = QStringLiteral("缩放和移动");
    static inline const QString DoneTitle = QStringLiteral("完成");
    static constexpr qreal kMaximumZoomScale = 6;

    explicit UserAvatarSettingViewController(QObject *parent = nullptr);
    ~UserAvatarSettingViewController() override;

    QImage image() const { return m_image; }
    // May come before the view exists; the view's set-up lays it out then.
    void setImage(const QImage &image);
    QObject *delegateObject() const { return m_delegate; }
    void setDelegateObject(QObject *delegate) { m_delegate = delegate; }

    pf::ScrollView *scrollView() const { return m_scrollView; }
    pf::ImageView *imageView() const { return m_imageView; }
    pf::ImageView *photoView() const { return m_photoView; }
    pf::View *toolbar() const { return m_toolbar; }
    pf::View *topShadow() const { return m_topShadow; }
    pf::View *rectOutline() const { return m_rectOutline; }
    pf::View *bottomShadow() const { return m_bottomShadow; }

    // The photo at the minimum zoom, its shorter side filling the square.
    void adjustContentSize();
    // Centres the content in the square, keeping the zoom.
    void moveToCenter();
    void imageCancelled();
    void imageConfirmmed();

    pf::View *viewForZoomingInScrollView(pf::ScrollView *scrollView) override;
    void scrollViewDidScroll(pf::ScrollView *scrollView) override;
    void scrollViewDidZoom(pf::ScrollView *scrollView) override;

protected:
    void loadView() override;
    void viewDidLoad() override;

private:
    void layoutBands();
    void followImageView();
    pf::Button *makeToolbarButton(const QString &title, void (UserAvatarSettingViewController::*action)());

    QImage m_image;
    QPointer<QObject> m_delegate;
    QPointer<pf::ScrollView> m_scrollView;
    QPointer<pf::ImageView> m_imageView;
    QPointer<pf::ImageView> m_photoView;
    QPointer<pf::View> m_toolbar;
    QPointer<pf::View> m_topShadow;
    QPointer<pf::View> m_rectOutline;
    QPointer<pf::View> m_bottomShadow;
};
