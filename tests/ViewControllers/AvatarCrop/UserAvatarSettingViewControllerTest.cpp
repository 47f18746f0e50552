// The square crop screen on a stack, as the image picker holds it: the photo fitted under the
// square, zoom limits, centring, dragging, cancel, and the avatar it hands back at every square
// side; its main state drawn offscreen at 320 × 568 to build/tests/screenshots/.
#include "ViewControllers/AccountTestSupport.h"

#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/ScrollView.h"
#include "ViewControllers/BaseViewController/ScreenByName.h"
#include "ViewControllers/Shared/AvatarCrop/UserAvatarSettingViewController.h"
#include "ViewControllers/Shared/AvatarCrop/UserAvatarSettingViewControllerDelegate.h"

#include <QLinearGradient>
#include <QPainter>

namespace {

using accounttest::AccountTest;

class AvatarReceiver : public QObject, public UserAvatarSettingViewControllerDelegate
{
public:
    void userAvatarSettingViewControllerDidFinishCreatingAvatar(QObject *controller, const QImage &avatar) override
    {
        from = controller;
        avatars.append(avatar);
    }

    QObject *from = nullptr;
    QList<QImage> avatars;
};

// A landscape photo: a sky and a hill in the green middle, red and blue strips at the ends, so
// that the centre square shows neither strip.
QImage landscapePhoto()
{
    QImage photo(1200, 800, QImage::Format_RGB32);
    QPainter painter(&photo);
    QLinearGradient sky(0, 0, 0, 800);
    sky.setColorAt(0, QColor(40, 170, 60));
    sky.setColorAt(1, QColor(20, 120, 40));
    painter.fillRect(photo.rect(), sky);
    painter.setBrush(QColor(250, 220, 90));
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(QPointF(600, 400), 180, 180);
    painter.fillRect(0, 0, 200, 800, Qt::red);
    painter.fillRect(1000, 0, 200, 800, Qt::blue);
    return photo;
}

bool isGreen(const QColor &colour)
{
    return colour.green() > 100 && colour.red() < 90 && colour.blue() < 90;
}

class UserAvatarSettingViewControllerTest : public AccountTest
{
protected:
    UserAvatarSettingViewController *pushCrop(const QImage &photo)
    {
        auto screen = ScreenByName::make(QStringLiteral("UserAvatarSettingViewController"));
        auto *crop = qobject_cast<UserAvatarSettingViewController *>(screen.get());
        EXPECT_TRUE(crop) << "registered by class name";
        if (!crop)
            return nullptr;
        EXPECT_TRUE(ScreenByName::set(crop, "image", photo));
        EXPECT_TRUE(ScreenByName::set(crop, "delegate", QVariant::fromValue<QObject *>(&receiver)));
        push(screen.release());
        return crop;
    }
    static pf::Button *item(UserAvatarSettingViewController *crop, const QString &title)
    {
        for (pf::View *view : crop->toolbar()->subviews()) {
            auto *button = qobject_cast<pf::Button *>(view);
            if (button && button->title(pf::Control::Normal) == title)
                return button;
        }
        return nullptr;
    }
    static void tapItem(UserAvatarSettingViewController *crop, const QString &title)
    {
        pf::Button *button = item(crop, title);
        ASSERT_TRUE(button) << title.toStdString();
        button->sendActionsForControlEvents(pf::Control::TouchUpInside);
    }

    AvatarReceiver receiver;
};

TEST_F(UserAvatarSettingViewControllerTest, ShowsThePhotoUnderTheSquareAndHandsBackItsCentre)
{
    UserAvatarSettingViewController *crop = pushCrop(landscapePhoto());
    ASSERT_TRUE(crop);
    ASSERT_EQ(crop->view()->bounds(), QRectF(0, 0, 320, 568));
    EXPECT_EQ(crop->scrollView()->frame(), QRectF(0, 102, 320, 320));
    EXPECT_EQ(crop->rectOutline()->frame(), QRectF(0, 102, 320, 320));
    EXPECT_EQ(crop->rectOutline()->borderColor(), QColor(Qt::white));
    EXPECT_EQ(crop->topShadow()->frame(), QRectF(0, 0, 320, 102));
    EXPECT_EQ(crop->bottomShadow()->frame(), QRectF(0, 422, 320, 102));
    EXPECT_EQ(crop->topShadow()->backgroundColor(), QColor(0, 0, 0, 128));
    EXPECT_FALSE(crop->topShadow()->isUserInteractionEnabled());
    EXPECT_EQ(crop->toolbar()->frame(), QRectF(0, 524, 320, 44));
    for (const QString &title : {UserAvatarSettingViewController::CancelTitle, UserAvatarSettingViewController::CentreTitle,
                                 UserAvatarSettingViewController::DoneTitle})
        EXPECT_TRUE(item(crop, title)) << title.toStdString();
    EXPECT_LT(item(crop, UserAvatarSettingViewController::CancelTitle)->frame().right(),
              item(crop, UserAvatarSettingViewController::DoneTitle)->frame().left());
    EXPECT_EQ(crop->scrollView()->contentSize(), QSizeF(480, 320));
    EXPECT_EQ(crop->scrollView()->contentOffset(), QPointF(80, 0));
    writeShot(QStringLiteral("UserAvatarSetting_landscape"));

    tapItem(crop, UserAvatarSettingViewController::DoneTitle);
    ASSERT_EQ(receiver.avatars.size(), 1);
    EXPECT_EQ(receiver.from, crop);
    const QImage avatar = receiver.avatars.first();
    EXPECT_EQ(avatar.size(), QSize(640, 640));
    for (const QPoint corner : {QPoint(1, 1), QPoint(638, 1), QPoint(1, 638), QPoint(638, 638)})
        EXPECT_TRUE(isGreen(avatar.pixel(corner))) << corner.x() << "," << corner.y();
    EXPECT_EQ(top(), crop) << "the delegate closes the picker, not the crop screen";

    // A portrait photo overhangs the square above and below, dimmed by the bands.
    crop->setImage(landscapePhoto().transformed(QTransform().rotate(90)));
    EXPECT_EQ(crop->scrollView()->contentSize(), QSizeF(320, 480));
    EXPECT_EQ(crop->photoView()->frame(), QRectF(0, 22, 320, 480));
    writeShot(QStringLiteral("UserAvatarSetting_portrait"));
    const QImage shot = pf::ViewRenderer::render(&window(), 1);
    // The photo's red end lies under the top band, half dimmed.
    const QColor band(shot.pixel(160, 60));
    EXPECT_GT(band.red(), 90) << "the photo shows through the top band";
    EXPECT_LT(band.red(), 170) << "dimmed there";
    EXPECT_EQ(QColor(shot.pixel(160, 10)), QColor(Qt::black)) << "above the photo";
}

TEST_F(UserAvatarSettingViewControllerTest, ZoomStaysWithinItsLimitsAndCentringKeepsIt)
{
    UserAvatarSettingViewController *crop = pushCrop(landscapePhoto());
    ASSERT_TRUE(crop);
    pf::ScrollView *scroll = crop->scrollView();
    scroll->setZoomScale(10);
    EXPECT_EQ(scroll->zoomScale(), 6);
    scroll->setZoomScale(0.5);
    EXPECT_EQ(scroll->zoomScale(), 1);
    scroll->setZoomScale(2);
    EXPECT_EQ(scroll->contentSize(), QSizeF(960, 640));
    EXPECT_EQ(crop->imageView()->frame().size(), QSizeF(960, 640));
    scroll->setContentOffset(QPointF(0, 0));
    tapItem(crop, UserAvatarSettingViewController::CentreTitle);
    EXPECT_EQ(scroll->contentOffset(), QPointF(320, 160));
    EXPECT_EQ(scroll->zoomScale(), 2);
    EXPECT_EQ(crop->photoView()->frame(), QRectF(-320, 102 - 160, 960, 640)) << "the photo follows the zoom";

    tapItem(crop, UserAvatarSettingViewController::DoneTitle);
    ASSERT_EQ(receiver.avatars.size(), 1);
    EXPECT_EQ(QColor(receiver.avatars.first().pixel(320, 320)), QColor(250, 220, 90));
}

// A landscape photo moves across only; a portrait one is fitted by its width; a square one fits.
TEST_F(UserAvatarSettingViewControllerTest, ADragMovesThePhotoOnlyWhereItOverhangs)
{
    UserAvatarSettingViewController *crop = pushCrop(landscapePhoto());
    ASSERT_TRUE(crop);
    uitest::Finger finger(window());
    const QPointF centre = crop->scrollView()->convertPointTo(QPointF(200, 160), nullptr);
    finger.down(centre);
    finger.dragBy(QPointF(-50, -10), 6);
    finger.up(400);
    ASSERT_TRUE(uitest::waitForRest(&window()));
    EXPECT_GT(crop->scrollView()->contentOffset().x(), 80);
    EXPECT_LE(crop->scrollView()->contentOffset().x(), 160);
    EXPECT_EQ(crop->scrollView()->contentOffset().y(), 0);

    struct Case
    {
        QSize photo;
        QSizeF content;
        QPointF offset;
    };
    const Case cases[] = {{{300, 600}, {320, 640}, {0, 160}}, {{500, 500}, {320, 320}, {0, 0}}, {{400, 0}, {320, 320}, {0, 0}}};
    for (const Case &c : cases) {
        crop->setImage(c.photo.height() > 0 ? landscapePhoto().scaled(c.photo) : QImage());
        EXPECT_EQ(crop->scrollView()->contentSize(), c.content) << c.photo.width() << "x" << c.photo.height();
        EXPECT_EQ(crop->scrollView()->contentOffset(), c.offset) << c.photo.width() << "x" << c.photo.height();
    }
}

TEST_F(UserAvatarSettingViewControllerTest, CancelGoesBackToThePickerWithoutAnAvatar)
{
    UserAvatarSettingViewController *crop = pushCrop(landscapePhoto());
    ASSERT_TRUE(crop);
    tapItem(crop, UserAvatarSettingViewController::CancelTitle);
    uitest::settle();
    EXPECT_EQ(top(), start.data());
    EXPECT_TRUE(receiver.avatars.isEmpty());
}

// On any screen the avatar is the square the user sees, not a 320-point cut of it moved down.
TEST_F(UserAvatarSettingViewControllerTest, TheAvatarIsWhatTheSquareShowsOnEveryScreenWidth)
{
    UserAvatarSettingViewController *crop = pushCrop(landscapePhoto());
    ASSERT_TRUE(crop);
    for (const QSizeF size : {QSizeF(320, 548), QSizeF(375, 647), QSizeF(414, 716), QSizeF(768, 1004)}) {
        crop->view()->setFrame(QRectF(QPointF(), size));
        crop->view()->layoutIfNeeded();
        ASSERT_EQ(crop->scrollView()->frame().width(), size.width());
        crop->setImage(landscapePhoto());
        receiver.avatars.clear();
        tapItem(crop, UserAvatarSettingViewController::DoneTitle);
        ASSERT_EQ(receiver.avatars.size(), 1);
        const QImage avatar = receiver.avatars.first();
        EXPECT_EQ(avatar.size(), QSize(640, 640)) << size.width();
        for (const QPoint point : {QPoint(1, 1), QPoint(638, 1), QPoint(1, 638), QPoint(638, 638)})
            EXPECT_TRUE(isGreen(avatar.pixel(point))) << size.width() << " at " << point.x() << "," << point.y();
        EXPECT_EQ(QColor(avatar.pixel(320, 320)), QColor(250, 220, 90)) << size.width();
    }
}

} // namespace
