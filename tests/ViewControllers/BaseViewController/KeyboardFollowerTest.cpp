/*
 * Drives the keyboard follower with posted notifications and checks what it does to a scroll view
 * 400 points high. While the keyboard is up the bottom inset holds its height, the edited rect is
 * scrolled into the part still visible, and the handlers hear of the slide. The follower reacts
 * only between start() and stop(), and the insets are read straight after a post, so they must
 * have changed by the time it returns. The begin and end frames count as a pair, since they tell a
 * fresh show from a change of panel. The lift of an area above the keyboard is checked on its own
 * at the end.
 */
#include "ViewControllers/BaseViewController/KeyboardFollower.h"

#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/UI/Controls/SimulatedKeyboard.h"
#include "Platform/UI/ScrollView.h"
#include "support/WaitUntil.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// The keyboard at the bottom of a 568-high screen: shown when its top is 568 - height.
QRectF keyboardShownAt(qreal height)
{
    // A height of 216 puts the top at 352 and the bottom at 568.
    return QRectF(0, 568 - height, 320, height);
}

QRectF keyboardHiddenAt(qreal height)
{
    // Same size as when shown, but starting at the screen's bottom edge, so nothing of it is in
    // sight.
    return QRectF(0, 568, 320, height);
}

// Posts to the default centre with the begin and end frames, the duration and the curve, the four
// values the tests later find in the follower or in the move handed to handlers.
void postKeyboard(const QString &name, const QRectF &begin, const QRectF &end, double seconds = 0.25, int curve = 7)
{
    pf::NotificationCenter::defaultCenter().post(name, {},
                                                 {{pf::SimulatedKeyboard::FrameBeginUserInfoKey, begin},
                                                  {pf::SimulatedKeyboard::FrameEndUserInfoKey, end},
                                                  {pf::SimulatedKeyboard::AnimationDurationUserInfoKey, seconds},
                                                  {pf::SimulatedKeyboard::AnimationCurveUserInfoKey, curve}});
}

class KeyboardFollowerTest : public ::testing::Test
{
protected:
    KeyboardFollowerTest()
    {
        // Far higher than the form, so the positive offsets the landing test expects, up to 418,
        // are within the scroll range of 2000 - 400 = 1600.
        form->setContentSize(QSizeF(320, 2000));
        // The form starts with an inset of its own, which shows whether the follower adds to it
        // and gives back just its share, or overwrites it.
        form->setContentInset(QMarginsF(0, 0, 0, kOwnInset));
        follower.setInsetView([this] { return form.get(); });
    }

    qreal bottomInset() const { return form->contentInset().bottom(); }

    static constexpr qreal kOwnInset = 10;
    // Declared before the follower and so destroyed after it: the follower's lambda reads this
    // pointer and must not outlive the form.
    std::unique_ptr<pf::ScrollView> form = std::make_unique<pf::ScrollView>(QRectF(0, 0, 320, 400));
    KeyboardFollower follower;
};

TEST_F(KeyboardFollowerTest, TheInsetHoldsTheKeyboardOnceAndGivesItBack)
{
    int frameChanges = 0;
    follower.setWillChangeFrame([&](const KeyboardMove &) { ++frameChanges; });
    follower.start();
    // The steps run on one follower, each from the state the last one left, so their order
    // matters. The inset goes 10, 226, 226, 226, 262, 10, 10. The show at 252 adds just the
    // difference of 36 to the 216 already held; adding the full height again would give 478.
    const struct {
        QString notification;
        QRectF begin, end;
        qreal inset;
        qreal keyboardHeight;
    } steps[] = {
        {pf::SimulatedKeyboard::WillShowNotification, keyboardHiddenAt(216), keyboardShownAt(216), kOwnInset + 216, 216},
        {pf::SimulatedKeyboard::WillShowNotification, keyboardShownAt(216), keyboardShownAt(216), kOwnInset + 216, 216}, // "will show" again
        // Another panel: the frame changes, the inset waits for a show.
        {pf::SimulatedKeyboard::WillChangeFrameNotification, keyboardShownAt(216), keyboardShownAt(252), kOwnInset + 216, 216},
        {pf::SimulatedKeyboard::WillShowNotification, keyboardShownAt(252), keyboardShownAt(252), kOwnInset + 252, 252},
        {pf::SimulatedKeyboard::WillHideNotification, keyboardShownAt(252), keyboardHiddenAt(252), kOwnInset, 0},
        {pf::SimulatedKeyboard::WillHideNotification, keyboardHiddenAt(252), keyboardHiddenAt(252), kOwnInset, 0}, // a second hide takes nothing
    };
    for (const auto &step : steps) {
        postKeyboard(step.notification, step.begin, step.end);
        EXPECT_EQ(bottomInset(), step.inset) << qPrintable(step.notification) << " to " << step.end.top();
        EXPECT_EQ(follower.keyboardHeight(), step.keyboardHeight) << qPrintable(step.notification);
    }
    // The list holds a single frame change; shows and hides must not reach this handler.
    EXPECT_EQ(frameChanges, 1);
    // The rect is that of the last end frame, here the hidden one, while keyboardHeight() has gone
    // back to 0.
    EXPECT_EQ(follower.keyboardRect(), keyboardHiddenAt(252));
}

TEST_F(KeyboardFollowerTest, OnlyAStartedFollowerMovesAndAGateKeepsTheRoom)
{
    postKeyboard(pf::SimulatedKeyboard::WillShowNotification, keyboardHiddenAt(216), keyboardShownAt(216));
    EXPECT_EQ(bottomInset(), kOwnInset) << "not started: a covered screen keeps still";

    // Captured by reference below, so the test can open and close the gate without setting it
    // again.
    bool editing = true;
    int showsHeard = 0;
    follower.setFollowsHidesWhile([&] { return editing; });
    follower.setWillShow([&](const KeyboardMove &) { ++showsHeard; });
    follower.start();
    // If the second start added another observer, one post would be heard twice and showsHeard
    // would be 2.
    follower.start();
    postKeyboard(pf::SimulatedKeyboard::WillShowNotification, keyboardHiddenAt(216), keyboardShownAt(216));
    EXPECT_EQ(bottomInset(), kOwnInset + 216);
    EXPECT_EQ(showsHeard, 1) << "a second start observes once";

    editing = false;
    postKeyboard(pf::SimulatedKeyboard::WillHideNotification, keyboardShownAt(216), keyboardHiddenAt(216));
    EXPECT_EQ(bottomInset(), kOwnInset + 216) << "nothing edited: the hide is not followed";
    // The gate holds back the whole hide and not just the inset: the follower still takes the
    // keyboard as shown.
    EXPECT_EQ(follower.keyboardRect(), keyboardShownAt(216));

    // The gate is open again, so stop() alone can account for the inset staying as it is.
    editing = true;
    follower.stop();
    postKeyboard(pf::SimulatedKeyboard::WillHideNotification, keyboardShownAt(216), keyboardHiddenAt(216));
    EXPECT_EQ(bottomInset(), kOwnInset + 216) << "stopped";
}

TEST_F(KeyboardFollowerTest, HandlersHearTheSlideAfterTheInsetMoved)
{
    QList<KeyboardMove> shows;
    // Both handlers append here, so the list gives the order of the calls as well as the inset
    // each one found. A handler that lays out its screen can count on the new inset.
    QList<qreal> insetsSeen;
    follower.setWillShow([&](const KeyboardMove &move) {
        shows.append(move);
        insetsSeen.append(bottomInset());
    });
    follower.setWillHide([&](const KeyboardMove &) { insetsSeen.append(bottomInset()); });
    follower.start();
    // Values other than the helper's defaults, to show that the duration and the curve are taken
    // from the notification.
    postKeyboard(pf::SimulatedKeyboard::WillShowNotification, keyboardHiddenAt(216), keyboardShownAt(216), 0.4, 3);
    postKeyboard(pf::SimulatedKeyboard::WillHideNotification, keyboardShownAt(216), keyboardHiddenAt(216));
    ASSERT_EQ(shows.size(), 1);
    EXPECT_EQ(shows.first().begin, keyboardHiddenAt(216));
    EXPECT_EQ(shows.first().end, keyboardShownAt(216));
    EXPECT_EQ(shows.first().seconds, 0.4);
    EXPECT_EQ(shows.first().curve, 3);
    EXPECT_EQ(insetsSeen, (QList<qreal>{kOwnInset + 216, kOwnInset}));
}

// The form is 400 high; with a 216 keyboard 184 stay visible.
TEST_F(KeyboardFollowerTest, TheEditedRectLandsInWhatStaysVisible)
{
    // Half of the visible 184 is 92. Middle puts the rect's top there: 500 - 92 = 408. Centre puts
    // its middle there: 510 - 92 = 418. Bottom puts its bottom at 184: 520 - 184 = 336. For a rect
    // at 50, Middle gives -42, which MiddleOrTop raises to 0. A rect ending at 120 already lies
    // within the 184, so Bottom leaves it alone.
    const struct {
        KeyboardFollower::Landing landing;
        qreal offset;
        QRectF rect;
        qreal expected;
        const char *what;
    } cases[] = {
        {KeyboardFollower::Landing::Middle, 0, {0, 500, 320, 20}, 500 - 92, "top half the visible height down"},
        {KeyboardFollower::Landing::Middle, 600, {0, 50, 320, 20}, 50 - 92, "above the content's top"},
        {KeyboardFollower::Landing::MiddleOrTop, 600, {0, 50, 320, 20}, 0, "never above the content's top"},
        {KeyboardFollower::Landing::Centre, 0, {0, 500, 320, 20}, 500 - 82, "middle on the visible middle"},
        {KeyboardFollower::Landing::Bottom, 0, {0, 500, 320, 20}, 520 - 184, "bottom on the keyboard"},
        {KeyboardFollower::Landing::Bottom, 0, {0, 100, 320, 20}, 0, "in sight: stays"},
    };
    follower.start();
    for (const auto &c : cases) {
        form->setContentOffset(QPointF(0, c.offset));
        // The lambda refers to the case of this round, so the show and the hide are both posted
        // before the round ends, and the rect is replaced after the loop before anything else is
        // posted.
        follower.setEditedRect([&c] { return std::optional<QRectF>(c.rect); }, c.landing);
        postKeyboard(pf::SimulatedKeyboard::WillShowNotification, keyboardHiddenAt(216), keyboardShownAt(216));
        // The inset is there at once, but the scroll to the landing offset is given time to
        // finish.
        EXPECT_TRUE(waitUntil([&] { return form->contentOffset().y() == c.expected; }))
            << c.what << ": " << form->contentOffset().y();
        // Takes the keyboard down again, so that the next case starts with a fresh show and the
        // form's own inset.
        postKeyboard(pf::SimulatedKeyboard::WillHideNotification, keyboardShownAt(216), keyboardHiddenAt(216));
    }

    form->setContentOffset(QPointF(0, 0));
    follower.setEditedRect([] { return std::optional<QRectF>(QRectF(0, 500, 320, 20)); }, KeyboardFollower::Landing::Middle);
    // The begin frame is 216 high and the end frame 252. Such a pair counts as a change of panel,
    // so the offset stays at 0 where a plain show would scroll to 408.
    postKeyboard(pf::SimulatedKeyboard::WillShowNotification, keyboardHiddenAt(216), keyboardShownAt(252));
    EXPECT_EQ(form->contentOffset().y(), 0) << "a change of panel only moves the inset";
    follower.setEditedRect([] { return std::nullopt; }, KeyboardFollower::Landing::Middle);
    // Here both frames have the same height, so it is the missing rect that keeps the offset at 0.
    postKeyboard(pf::SimulatedKeyboard::WillShowNotification, keyboardHiddenAt(216), keyboardShownAt(216));
    EXPECT_EQ(form->contentOffset().y(), 0) << "nothing edited";
}

TEST(KeyboardMoveTest, TheLiftIsWhatTheKeyboardCoversOfTheArea)
{
    pf::View root(QRectF(0, 0, 320, 568));
    // A child of the root and deleted with it. It spans 64 to 568, so its bottom meets the bottom
    // of the screen.
    auto *area = new pf::View(QRectF(0, 64, 320, 504), &root);
    // The lift is the area's bottom less the keyboard's top: 568 - 352 = 216 and 568 - 316 = 252.
    // A top at 600 would give -32, which counts as 0.
    const struct {
        QRectF end;
        qreal lift;
    } cases[] = {
        {keyboardShownAt(216), 216},
        {keyboardShownAt(252), 252},
        {keyboardHiddenAt(216), 0},
        {QRectF(0, 600, 320, 216), 0}, // below the area: no lift
    };
    for (const auto &c : cases)
        EXPECT_EQ((KeyboardMove{{}, c.end}.liftIn(area)), c.lift) << c.end.top();
}

} // namespace
