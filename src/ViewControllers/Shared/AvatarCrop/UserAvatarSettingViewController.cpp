/*
 * Lets the user move and zoom a photo behind a fixed square and reports what the square shows. The
 * visible photo lies directly on the root view, beneath a scroll view that covers only the square
 * and holds an image view without an image. Gestures move that empty view, and followImageView
 * copies its place to the photo, which can therefore also show under the shadows. The image may
 * arrive before the view exists: setImage keeps it and viewDidLoad applies it. On Done the crop is
 * computed from the scroll view's content size and offset.
 */
#include "ViewControllers/Shared/AvatarCrop/UserAvatarSettingViewController.h"

#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/NavigationController.h"
#include "Platform/UI/Screen.h"
#include "Platform/UI/ScrollView.h"
#include "UICategories/UIViewFrameIfChanged.h"
#include "ViewControllers/BaseViewController/ScreenRegistration.h"
#include "ViewControllers/Shared/AvatarCrop/AvatarCropGeometry.h"
#include "ViewControllers/Shared/AvatarCrop/UserAvatarSettingViewControllerDelegate.h"

#include <functional>
#include <utility>

JV_REGISTER_VIEW_CONTROLLER(UserAvatarSettingViewController)

namespace {

// The screen places its bands again whenever its view is laid out (a resized window).
class AvatarCropRootView : public pf::View
{
public:
    AvatarCropRootView(const QRectF &frame, std::function<void()> layout) : pf::View(frame), m_layout(std::move(layout)) {}

protected:
    // Runs the function given by loadView, which leads back to the controller's layoutBands.
    void layoutSubviews() override { m_layout(); }

private:
    std::function<void()> m_layout;
};

pf::View *makeShadow(pf::View *parent)
{
    auto *shadow = new pf::View;
    // Half transparent, so the part of the photo outside the square stays visible but dimmed.
    shadow->setBackgroundColor(QColor(0, 0, 0, 128));
    shadow->setUserInteractionEnabled(false);
    parent->addSubview(shadow);
    return shadow;
}

} // namespace

UserAvatarSettingViewController::UserAvatarSettingViewController(QObject *parent) : pf::ViewController(parent)
{
}

UserAvatarSettingViewController::~UserAvatarSettingViewController() = default;

// The order of adding is the stacking order: photo, scroll view, toolbar, then shadows and
// outline. The closing layoutBands call places the shadows and the outline, which are created
// without a frame.
void UserAvatarSettingViewController::loadView()
{
    auto *root = new AvatarCropRootView(pf::Screen::main().applicationFrame(), [this] { layoutBands(); });
    root->setBackgroundColor(Qt::black);
    setView(root);
    const AvatarCropGeometry::Bands bands = AvatarCropGeometry::bands(root->bounds().size());

    m_photoView = new pf::ImageView(bands.square);
    m_photoView->setUserInteractionEnabled(false);
    root->addSubview(m_photoView);
    m_scrollView = new pf::ScrollView(bands.square);
    m_scrollView->setDelegate(this);
    // Zoom 1 stands for the fitted size, at which the shorter side just fills the square, so this
    // minimum keeps the photo from becoming smaller than the square.
    m_scrollView->setMinimumZoomScale(1);
    m_scrollView->setMaximumZoomScale(kMaximumZoomScale);
    m_scrollView->setShowsHorizontalScrollIndicator(false);
    m_scrollView->setShowsVerticalScrollIndicator(false);
    m_scrollView->setAutoresizingMask(pf::View::FlexibleTopMargin | pf::View::FlexibleBottomMargin);
    root->addSubview(m_scrollView);
    // This view never gets an image; it only gives the scroll view something to scroll and zoom.
    m_imageView = new pf::ImageView(QRectF(QPointF(), bands.square.size()));
    m_scrollView->addSubview(m_imageView);

    m_toolbar = new pf::View(bands.toolbar);
    m_toolbar->setBackgroundColor(QColor(0, 0, 0, 220));
    m_toolbar->setAutoresizingMask(pf::View::FlexibleTopMargin | pf::View::FlexibleWidth);
    root->addSubview(m_toolbar);
    // The three buttons must be added in this order, since layoutBands finds them by their index
    // in the toolbar.
    makeToolbarButton(CancelTitle, &UserAvatarSettingViewController::imageCancelled);
    makeToolbarButton(CentreTitle, &UserAvatarSettingViewController::moveToCenter);
    makeToolbarButton(DoneTitle, &UserAvatarSettingViewController::imageConfirmmed);

    // Above the photo and out of the way of its touches.
    m_topShadow = makeShadow(root);
    m_rectOutline = new pf::View;
    m_rectOutline->setBorderColor(Qt::white);
    m_rectOutline->setBorderWidth(1);
    m_rectOutline->setUserInteractionEnabled(false);
    root->addSubview(m_rectOutline);
    m_bottomShadow = makeShadow(root);
    layoutBands();
}

pf::Button *UserAvatarSettingViewController::makeToolbarButton(const QString &title,
                                                               void (UserAvatarSettingViewController::*action)())
{
    auto *button = new pf::Button(pf::Button::Type::System);
    button->setTitle(title);
    button->setTitleColor(Qt::white);
    button->titleLabel()->setFont(pf::Font::system(title == DoneTitle ? 17 : 16));
    // The member pointer is copied into the handler and called on this controller, so an action
    // needs only a method without arguments.
    button->addTarget(this, pf::Control::TouchUpInside, [this, action](pf::Control *) { (this->*action)(); });
    m_toolbar->addSubview(button);
    return button;
}

void UserAvatarSettingViewController::layoutBands()
{
    // The root view's layout callback exists before the toolbar does, so a layout pass may come
    // too early; there is nothing to place then.
    if (!m_toolbar)
        return;
    const AvatarCropGeometry::Bands bands = AvatarCropGeometry::bands(view()->bounds().size());
    UIViewFrameIfChanged::set(m_topShadow, bands.topShadow);
    UIViewFrameIfChanged::set(m_rectOutline, bands.square);
    UIViewFrameIfChanged::set(m_scrollView, bands.square);
    UIViewFrameIfChanged::set(m_bottomShadow, bands.bottomShadow);
    UIViewFrameIfChanged::set(m_toolbar, bands.toolbar);
    // Comes after the scroll view's new frame, because the photo's place is worked out through it.
    followImageView();
    // Cancel at the left, the centring item in the middle, Done at the right.
    const QList<pf::View *> items = m_toolbar->subviews();
    const qreal width = m_toolbar->bounds().width();
    const qreal height = m_toolbar->bounds().height();
    const qreal edgeWidth = 64;
    // With a toolbar 320 wide the buttons take 64, 192 and 64. While they are still being added
    // the count is lower and this step is skipped.
    if (items.size() == 3) {
        UIViewFrameIfChanged::set(items.at(0), QRectF(0, 0, edgeWidth, height));
        UIViewFrameIfChanged::set(items.at(1), QRectF(edgeWidth, 0, width - 2 * edgeWidth, height));
        UIViewFrameIfChanged::set(items.at(2), QRectF(width - edgeWidth, 0, edgeWidth, height));
    }
}

void UserAvatarSettingViewController::viewDidLoad()
{
    // Applies an image set before the view was loaded. With none set, the fitted size is simply a
    // square.
    setImage(m_image);
}

void UserAvatarSettingViewController::setImage(const QImage &image)
{
    m_image = image;
    // Before loadView the image is only stored. Afterwards the size must be adjusted before
    // centring, which reads the new content size.
    if (!m_imageView)
        return;
    m_photoView->setImage(pf::Image(image));
    adjustContentSize();
    moveToCenter();
}

void UserAvatarSettingViewController::adjustContentSize()
{
    if (!m_scrollView)
        return;
    // The zoom goes back to the minimum first, because the fitted size is meant for an unzoomed
    // view and a zoom left from the previous photo would distort it.
    m_scrollView->setZoomScale(m_scrollView->minimumZoomScale(), false);
    const QSizeF fitted = AvatarCropGeometry::fittedSize(m_image.size(), m_scrollView->bounds().width());
    // The empty view and the content size must get the same size, since the photo follows the one
    // and the crop is computed from the other.
    m_imageView->setFrame(QRectF(QPointF(), fitted));
    m_scrollView->setContentSize(fitted);
    followImageView();
}

void UserAvatarSettingViewController::followImageView()
{
    // Converting the bounds to the root view takes in both scroll and zoom. With the square at (0,
    // 58) and a content offset of (53.33, 0), the photo is placed at (-53.33, 58).
    if (m_photoView && m_imageView)
        UIViewFrameIfChanged::set(m_photoView, m_imageView->convertRectTo(m_imageView->bounds(), view()));
}

// Scrolling and zooming both move the empty view without a layout pass of the root, so each
// callback has to move the photo itself.
void UserAvatarSettingViewController::scrollViewDidScroll(pf::ScrollView *)
{
    followImageView();
}

void UserAvatarSettingViewController::scrollViewDidZoom(pf::ScrollView *)
{
    followImageView();
}

void UserAvatarSettingViewController::moveToCenter()
{
    // Centres the content at its current size and leaves the zoom as it is.
    if (m_scrollView)
        m_scrollView->setContentOffset(
            AvatarCropGeometry::centredOffset(m_scrollView->contentSize(), m_scrollView->bounds().size()));
}

void UserAvatarSettingViewController::imageCancelled()
{
    // The delegate is not told about a cancel; the screen only leaves the stack it was pushed on,
    // if it is on one.
    if (pf::NavigationController *navigation = navigationController())
        navigation->popViewController(true);
}

void UserAvatarSettingViewController::imageConfirmmed()
{
    if (!m_scrollView)
        return;
    // The same side is used here as for fitting the photo. Zoom enters through the content size:
    // the larger it is, the fewer photo pixels fall under the square.
    const QImage avatar = AvatarCropGeometry::avatar(m_image, m_scrollView->contentSize(),
                                                     m_scrollView->contentOffset(), m_scrollView->bounds().width());
    // The delegate is stored as a QObject, so the cast finds its interface. When it is gone or of
    // another type, the avatar is dropped. The screen stays open after reporting.
    if (auto *delegate = dynamic_cast<UserAvatarSettingViewControllerDelegate *>(m_delegate.data()))
        delegate->userAvatarSettingViewControllerDidFinishCreatingAvatar(this, avatar);
}

pf::View *UserAvatarSettingViewController::viewForZoomingInScrollView(pf::ScrollView *)
{
    // Zooming acts on the empty view, and scrollViewDidZoom then brings the visible photo to the
    // same place.
    return m_imageView;
}
