// The review editor against the sample portal: the stars are asked for before the text limit,
// a review is published once (the button off while it runs and after it succeeded) and the
// opener hears of it at once; only the editor's own task counts; pictures come from the album
// (at most 8) or the camera (the photo also saved to the album and found there).
#include "ViewControllers/OrderReview/OrderReviewTestSupport.h"

#include "Core/API/FacadeBase/UncertainSend.h"
#include "Core/API/Uploads/ProductReviewUploadTask.h"
#include "Core/Model/JurvanDraftImage.h"
#include "Core/Model/JurvanImage.h"
#include "Platform/Device/CameraDevice.h"
#include "Platform/Device/PhotoLibrary.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/Foundation/Timer.h"
#include "Platform/ImagePicker/ImagePickerController.h"
#include "Platform/UI/Touch.h"
#include "UICommon/Grids/JurvanGridingImagesView.h"
#include "UICommon/TextViews/JurvanPlaceholderTextView.h"
#include "ViewControllers/OrderReview/OrderReviewNotifications.h"
#include "ViewControllers/OrderReview/PlacedOrderReviewEditingViewController.h"
#include "ViewControllers/OrderReview/PlacedOrderReviewPictures.h"
#include "ViewControllers/Shared/ImagePicker/PostSelectedImageBrowserViewController.h"
#include "sample/ReplyHold.h"
#include "support/LostAnswer.h"

#include <QTemporaryDir>

namespace {

using Editor = PlacedOrderReviewEditingViewController;
using Fault = sample::Fault;

const QString addReviewPath = QStringLiteral("/api/product/addReview");

// A camera whose presence the test decides. Its capture drops the completion, so no photo ever
// comes from it; the tests hand photos to the picker's handler instead.
class FixedCamera : public pf::CameraDevice
{
public:
    explicit FixedCamera(bool available) : m_available(available) {}
    bool isAvailable() const override { return m_available; }
    void capture(pf::ContextGuard, Completion) override {}

private:
    bool m_available;
};

class PlacedOrderReviewEditingViewControllerTest : public orderreviewtest::OrderReviewTest
{
protected:
    PlacedOrderReviewEditingViewControllerTest()
    {
        pf::NotificationCenter::defaultCenter().addObserver(&observer, PlacedOrderReviewEditingViewControllerDidReviewNotification,
                                                            [this](const pf::Notification &) { ++reviewed; });
    }
    // The camera and the photo folder are static settings, not part of the fixture, so both are
    // put back here. Otherwise a test's fake camera or temporary folder would carry over into the
    // next one.
    ~PlacedOrderReviewEditingViewControllerTest() override
    {
        pf::NotificationCenter::defaultCenter().removeObserver(&observer);
        pf::CameraDevice::install(nullptr);
        pf::PhotoLibrary::setFolder(QString());
    }

    // The editor of 9402's only product, as the buyer's order list opens it.
    Editor *openEditor()
    {
        // Kept in the member so that a test can reach the order after opening. Fetching it also
        // clears the request log, so counts begin at zero with each editor opened.
        order = fetchOrder(QStringLiteral("9402"));
        return open<Editor>(QStringLiteral("PlacedOrderReviewEditingViewController"),
                            {{QStringLiteral("order"), QVariant::fromValue(order)},
                             {QStringLiteral("productInfo"), QVariant::fromValue(productOf(*order, QStringLiteral("8106")))}});
    }
    // Sends the event straight to the button, without a touch and without asking whether it is
    // enabled. The tests use this to try a second publishing while the button is off.
    static void publish(Editor *editor)
    {
        editor->publishButton()->sendActionsForControlEvents(pf::Control::TouchUpInside);
        uitest::settle();
    }
    // Counts the requests that reached the server since the log was last cleared, answered or not.
    qsizetype reviewsSent() { return server.requests().to(addReviewPath).size(); }

    QObject observer;
    int reviewed = 0;
    std::shared_ptr<JurvanOrder> order;
};

TEST_F(PlacedOrderReviewEditingViewControllerTest, StarsAreAskedForBeforeTheTextLimit)
{
    // One input and the toast expected for it. Zero stars means that the stars are never touched.
    struct Case
    {
        const char *name;
        int stars;
        QString text;
        QString toast;
    };
    // The first case breaks both rules, so its toast shows which is checked first. In the third,
    // the emoji takes two UTF-16 units in a QString: 99 + 2 = 101, as many as in the second,
    // although a reader sees 100 characters.
    const QList<Case> cases{
        {"no stars though a long text", 0, QString(101, u'好'), QStringLiteral("请给商品打分")},
        {"stars and 101 characters", 3, QString(101, u'好'), QStringLiteral("超过字数限制")},
        {"stars, 99 characters and an emoji", 3, QString(99, u'好') + QStringLiteral("\U0001F600"), QStringLiteral("超过字数限制")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Editor *editor = openEditor();
        EXPECT_EQ(editor->navigationBar()->title(), QStringLiteral("评价详情"));
        if (c.stars > 0)
            rate(editor, c.stars);
        type(editor, c.text);
        publish(editor);
        EXPECT_EQ(toastText(), c.toast);
        EXPECT_EQ(editor->textCellView()->textView()->text(), c.text) << "the input stays";
        // A refused input has to leave the button on, since the user is meant to correct it and
        // tap again.
        EXPECT_TRUE(editor->publishButton()->isEnabled());
        stack()->popToRootViewController(false);
        uitest::settle();
    }
    EXPECT_EQ(reviewsSent(), 0);
}

TEST_F(PlacedOrderReviewEditingViewControllerTest, AReviewIsPublishedOnceAndTheOpenerToldAtOnce)
{
    Editor *editor = openEditor();
    rate(editor, 4);
    EXPECT_EQ(editor->inputRate(), 4);
    type(editor, QStringLiteral("刹车皮很耐用，雨天也灵"));
    {
        // Holds the answer back for this block, so that the progress toast, the disabled button
        // and the second tap are all seen while the publishing runs.
        sample::ReplyHold holding(server, addReviewPath);
        publish(editor);
        ASSERT_TRUE(waitUntil([this] { return reviewsSent() == 1; }));
        EXPECT_EQ(toastText(), QStringLiteral("上传中…"));
        EXPECT_FALSE(editor->publishButton()->isEnabled());
        // Tapped again while the first request is still open; the count after the block shows that
        // this sent nothing.
        publish(editor);
    }
    ASSERT_TRUE(waitUntil([this] { return reviewed == 1; }));
    EXPECT_EQ(reviewsSent(), 1);
    const auto sent = server.requests().lastTo(addReviewPath);
    EXPECT_EQ(sent->param("productId"), QStringLiteral("8106"));
    EXPECT_EQ(sent->param("orderId"), QStringLiteral("9402"));
    EXPECT_EQ(sent->param("rate"), QStringLiteral("4"));
    EXPECT_EQ(sent->param("review"), QStringLiteral("刹车皮很耐用，雨天也灵"));
    // No picture was chosen, so the parameter for images carries nothing.
    EXPECT_EQ(sent->param("images"), QString());
    EXPECT_EQ(toastText(), QStringLiteral("评价成功"));
    EXPECT_FALSE(editor->publishButton()->isEnabled()) << "a stored review is never sent again";
    publish(editor);
    EXPECT_EQ(reviewsSent(), 1);
    // The editor may be destroyed when it closes. A QPointer turns null then, and the comparison
    // still holds, where a raw pointer would be left dangling.
    QPointer<Editor> watched(editor);
    EXPECT_TRUE(waitUntil([&] { return stack()->topViewController() != watched; })) << "the editor closes after the toast";
}

// The server stores the review but its answer is lost (dropped, 500, never): the editor looks
// among the order's reviews before anything else; the review found is the one published, so the
// editor is done and the server holds it once.
TEST_F(PlacedOrderReviewEditingViewControllerTest, AReviewWhoseAnswerIsLostIsLookedForAndNeverSentTwice)
{
    // Each case has a product of its own, because a publishing that succeeds leaves its product
    // reviewed and the next look would find that review instead of a new one.
    const struct {
        LostAnswer lost;
        const char *orderId;
        const char *productId; // not reviewed yet (8107's review was deleted)
    } cases[] = {
        {LostAnswerDropped, "9402", "8106"},
        {LostAnswerServerError, "9401", "8109"},
        {LostAnswerSilent, "9401", "8107"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.lost.moment);
        // Made anew for each case, before the order is fetched, and gone at the end of the round.
        const LostAnswerClock clock(c.lost, server, addReviewPath);
        order = fetchOrder(QString::fromLatin1(c.orderId));
        auto *editor = open<Editor>(
            QStringLiteral("PlacedOrderReviewEditingViewController"),
            {{QStringLiteral("order"), QVariant::fromValue(order)},
             {QStringLiteral("productInfo"), QVariant::fromValue(productOf(*order, QString::fromLatin1(c.productId)))}});
        rate(editor, 5);
        // Both counts are taken as a base, as reviewed runs on through all cases. This one is read
        // after fetchOrder, which clears the log.
        const qsizetype sent = reviewsSent();
        const int told = reviewed;
        // Not limited to one request, so a second sending would meet the same fault and be counted
        // below; the fault is cleared at the end of the round.
        server.faults().inject(addReviewPath, Fault::of(c.lost.fault));
        publish(editor);
        // A server that stays silent gives nothing to react to, so the editor can only move on
        // once the bound for an answer has passed.
        ASSERT_TRUE(clock.outwait(UncertainSend::kAnswerBound));
        // The notice arrives although no answer did: the editor found the review among those of
        // the order and takes it for its own.
        ASSERT_TRUE(waitUntil([&] { return reviewed == told + 1; })) << toastText().toStdString();
        EXPECT_FALSE(editor->publishButton()->isEnabled()) << "a stored review is never sent again";
        publish(editor);
        EXPECT_EQ(reviewsSent(), sent + 1);
        server.faults().clearAll();
        stack()->popToRootViewController(false);
        uitest::settle();
    }
}

// A publish lost before the server stored it is offered again once the order's reviews show
// none; one whose look failed too is looked for again by the next tap.
TEST_F(PlacedOrderReviewEditingViewControllerTest, AReviewFoundNotStoredIsOfferedAgainAndAFailedLookIsMadeAgain)
{
    Editor *editor = openEditor();
    rate(editor, 4);
    // The connection drops once, before anything is stored. The look that follows succeeds and
    // finds no review, so the publishing has surely failed and may be offered again.
    server.faults().inject(addReviewPath, Fault::of(Fault::Kind::DropConnection).limitedTo(1));
    publish(editor);
    ASSERT_TRUE(waitUntil([&] { return toastText() == QStringLiteral("上传失败"); }));
    EXPECT_TRUE(editor->publishButton()->isEnabled());

    // Now the server does store the review, but its answer is lost, and the fault below makes the
    // look fail too. The editor can't know the outcome.
    server.faults().inject(addReviewPath, Fault::of(Fault::Kind::StoredThenDropped).limitedTo(1));
    server.faults().inject(QStringLiteral("/api/product/reviews"), Fault::of(Fault::Kind::ServerError));
    publish(editor);
    // A text of its own, different from the failure above: the editor claims neither success nor
    // failure, and the opener isn't told.
    ASSERT_TRUE(waitUntil([&] { return toastText() == Editor::UncheckedText; }));
    EXPECT_TRUE(editor->publishButton()->isEnabled());
    EXPECT_EQ(reviewed, 0);
    server.faults().clearAll();
    // This tap has to look again before it sends. The look finds the stored review, so the
    // publishing ends without a third request.
    publish(editor);
    ASSERT_TRUE(waitUntil([this] { return reviewed == 1; }));
    EXPECT_EQ(reviewsSent(), 2) << "the first stored nothing, the second one review";
}

// Another editor's task ends too; only this editor's own task speaks for it.
TEST_F(PlacedOrderReviewEditingViewControllerTest, OnlyItsOwnTaskEndsThePublishing)
{
    Editor *editor = openEditor();
    rate(editor, 5);
    // The editor's own request is going to fail, but its answer is held back, so the publishing is
    // still running when the other task reports success.
    server.faults().inject(addReviewPath, Fault::of(Fault::Kind::ServerError).limitedTo(1));
    auto &center = pf::NotificationCenter::defaultCenter();
    {
        sample::ReplyHold holding(server, addReviewPath);
        publish(editor);
        ASSERT_TRUE(waitUntil([this] { return reviewsSent() == 1; }));
        const auto foreign = std::make_shared<ProductReviewUploadTask>();
        // QVariant keeps the static type of what it is given, so the task is cast to a pointer to
        // its base class. A receiver asking for that type would get nothing from a variant holding
        // the derived pointer.
        center.post(ProductReviewUploadTask::UploadSucceedNotification,
                    QVariant::fromValue(std::static_pointer_cast<JurvanUploadDataTask>(foreign)));
        EXPECT_EQ(reviewed, 0);
        EXPECT_EQ(editor->publishing(), PlacedOrderReviewEditorRules::Publishing::Running);
    }
    // The hold has ended and the editor's own failure arrives. Only this may end the publishing.
    ASSERT_TRUE(waitUntil([editor] { return editor->publishing() == PlacedOrderReviewEditorRules::Publishing::Idle; }));
    uitest::settle();
    EXPECT_EQ(toastText(), QStringLiteral("上传失败"));
    EXPECT_TRUE(editor->publishButton()->isEnabled()) << "a failure may be tried again";
    EXPECT_EQ(reviewed, 0);

    publish(editor);
    ASSERT_TRUE(waitUntil([this] { return reviewed == 1; }));
    // The text was never typed into, so the parameter is absent, not sent as an empty string.
    EXPECT_EQ(server.requests().lastTo(addReviewPath)->hasParam("review"), false) << "an untouched text sends none";
}

TEST_F(PlacedOrderReviewEditingViewControllerTest, PicturesComeFromTheAlbumUpToEightOrFromTheCamera)
{
    // Stands for the album. Being local to the test, the folder and the photo saved in it are
    // deleted when the test ends.
    QTemporaryDir photos;
    pf::PhotoLibrary::setFolder(photos.path());
    Editor *editor = openEditor();
    PlacedOrderReviewPictures *pictures = editor->pictures();

    QList<pf::CodingPtr> picked;
    // Nine pictures, one more than the editor takes. Only the first seven are picked at first,
    // which leaves room for exactly one photo.
    for (int i = 0; i < 9; ++i) {
        auto image = std::make_shared<JurvanImage>();
        image->imageId = QStringLiteral("review.640.480.0.%1").arg(i + 1);
        picked.append(image);
    }
    pictures->sources()->imagePickerViewControllerDidSelectWithImages(nullptr, picked.mid(0, 7));
    uitest::settle();
    EXPECT_EQ(editor->imagesCellView()->images().size(), 7);
    EXPECT_TRUE(editor->imagesCellView()->gridingImagesView()->showsAddCell());

    QImage photo(80, 60, QImage::Format_RGB32);
    photo.fill(QColor(220, 160, 40));
    // The handler that the camera picker calls with a finished photo, which becomes the eighth
    // picture.
    pictures->sources()->imagePickerControllerDidFinishPicking(nullptr, photo);
    uitest::settle();
    ASSERT_EQ(pictures->pictures().size(), 8);
    // A photo just taken is kept as a draft image, unlike the album's pictures, and is appended
    // after them.
    const auto taken = std::dynamic_pointer_cast<JurvanDraftImage>(pictures->pictures().last());
    ASSERT_TRUE(taken);
    // The photo is in the editor at once, but saving it takes time. The address turns into a local
    // file only when it has been saved, so this has to wait.
    ASSERT_TRUE(waitUntil([&] { return taken->assetURL().isLocalFile(); })) << "saved to the album and found there";
    EXPECT_TRUE(pf::PhotoLibrary::photos().contains(taken->assetURL().toLocalFile()));
    EXPECT_EQ(editor->imagesCellView()->images().size(), 8);
    EXPECT_FALSE(editor->imagesCellView()->gridingImagesView()->showsAddCell()) << "eight pictures leave no add cell";

    // With eight pictures held, neither the camera nor the album may add another, even when nine
    // are handed over together.
    pictures->sources()->imagePickerControllerDidFinishPicking(nullptr, photo);
    pictures->sources()->imagePickerViewControllerDidSelectWithImages(nullptr, picked);
    uitest::settle();
    EXPECT_EQ(pictures->pictures().size(), 8);

    // Without a camera the editor says so in a toast and presents nothing. Installing one that is
    // available then lets the same call succeed.
    pf::CameraDevice::install(std::make_shared<FixedCamera>(false));
    pictures->sources()->presentCameraView();
    EXPECT_EQ(toastText(), QStringLiteral("呜呜，设备不支持"));
    pf::CameraDevice::install(std::make_shared<FixedCamera>(true));
    pictures->sources()->presentCameraView();
    auto *camera = qobject_cast<pf::ImagePickerController *>(stack()->presentedViewController());
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(camera->sourceType(), pf::ImagePickerController::SourceType::Camera);
    // Cancels as the picker itself would, so that the camera screen is taken down before the test
    // ends.
    pictures->sources()->imagePickerControllerDidCancel(camera);
    uitest::settle();
}

TEST_F(PlacedOrderReviewEditingViewControllerTest, APictureDeletedInTheBrowserLeavesTheEditor)
{
    Editor *editor = openEditor();
    QList<pf::CodingPtr> picked;
    for (int i = 0; i < 3; ++i) {
        auto image = std::make_shared<JurvanImage>();
        image->imageId = QStringLiteral("review.640.480.0.%1").arg(i + 1);
        picked.append(image);
    }
    editor->pictures()->sources()->imagePickerViewControllerDidSelectWithImages(nullptr, picked);
    uitest::settle();
    // Picture 1 is the middle one of three, so a neighbour remains on each side and a deletion at
    // the wrong index would show.
    editor->cellViewDidSelectImage(editor->imagesCellView(), picked.at(1), 1);
    uitest::settle();
    auto *browser = qobject_cast<PostSelectedImageBrowserViewController *>(stack()->topViewController());
    ASSERT_NE(browser, nullptr);
    EXPECT_EQ(browser->currentImageIndex(), 1);
    // Removes the picture from the browser's list and posts the notice by hand, in place of the
    // browser's own delete button. The list has to be changed first, as the notice tells others to
    // read it.
    browser->imageAssets()->removeAt(1);
    pf::NotificationCenter::defaultCenter().post(SelectedImageDeletedNotification, QVariant::fromValue<QObject *>(browser));
    stack()->popViewController(false);
    uitest::settle();
    ASSERT_EQ(editor->pictures()->pictures().size(), 2);
    // Of three pictures, index 1 is gone and the former index 2 has moved up into its place. The
    // pointers are compared, so it has to be the same object.
    EXPECT_EQ(editor->pictures()->pictures().at(1), picked.at(2));
    EXPECT_EQ(editor->imagesCellView()->images().size(), 2);
}

// A swipe that starts on the stars rates; anywhere else it may take the editor back.
TEST_F(PlacedOrderReviewEditingViewControllerTest, TheStarsKeepTheSwipeBackAway)
{
    Editor *editor = openEditor();
    pf::View *stars = editor->starRatingCellView();
    // Makes a touch at a point given in the view's own coordinates. A touch carries its position
    // in the window, which is what converting to a null view yields.
    const auto touchAt = [](const pf::View *view, const QPointF &point) {
        pf::Touch touch;
        touch.windowPosition = view->convertPointTo(point, nullptr);
        return touch;
    };
    pf::GestureRecognizer *swipe = editor->panGestureRecognizerForPopViewController();
    ASSERT_NE(swipe, nullptr);
    // The same numbers are used for both views, but each converts them from its own origin, so the
    // second touch lands in the text row and not on the stars.
    const QPointF middle = stars->bounds().center();
    EXPECT_FALSE(editor->gestureRecognizerShouldReceiveTouch(swipe, touchAt(stars, middle)));
    EXPECT_TRUE(editor->gestureRecognizerShouldReceiveTouch(swipe, touchAt(editor->textCellView(), middle)));
    // Only the swipe is kept off the stars; the editor's tap recognizer still receives touches
    // there.
    EXPECT_TRUE(editor->gestureRecognizerShouldReceiveTouch(editor->tap(), touchAt(stars, middle)));
}

} // namespace
