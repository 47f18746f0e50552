/*
 * Checks the state behind the forum comment bar without any view or server. A table runs short
 * sequences of events, each on a fresh state, and compares the mode, panel, reply target, picture
 * count and lift they end in. A second test takes one state through the placeholder, send, badge
 * and removal rules, where later steps build on the earlier ones. Both feed the state bare model
 * objects from two small builders.
 */
#include "ViewControllers/Forum/ForumDetail/ForumCommentBarState.h"

#include "Core/Model/JurvanAudioComment.h"
#include "Core/Model/JurvanDraftImage.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using State = ForumCommentBarState;
using Mode = State::Mode;
using Panel = State::Panel;

constexpr qreal kKeyboard = 260; // apart from the panels' 216, so a lift tells them apart

// The default floor can be answered; only one made with blocked set is refused. All share one id,
// as no check here tells two floors apart by it.
std::shared_ptr<JurvanAudioComment> floorBy(const QString &userName, bool blocked = false)
{
    auto comment = std::make_shared<JurvanAudioComment>();
    comment->commentId = QStringLiteral("7003");
    comment->commentUserName = userName;
    if (blocked)
        comment->blockedByOther = 1;
    return comment;
}

// Each call gives a distinct object, so a fresh one can stand for a picture that was never picked.
pf::CodingPtr picture()
{
    return std::make_shared<JurvanDraftImage>();
}

// One row: the events to run on a new state, then what must hold once all have run. States in
// between are not compared.
struct Transition
{
    const char *name;
    std::function<void(State &)> events;
    Mode mode;
    Panel panel;
    bool answersFloor;
    int pictures;
    // How far the bar is raised: 216 over the picture or emoticon panel, 260 over the keyboard, 0
    // when neither is up.
    qreal lift;
};

// googletest finds this overload by argument-dependent lookup and prints the row's name in a
// failure instead of the struct's raw bytes.
void PrintTo(const Transition &transition, std::ostream *out)
{
    *out << transition.name;
}

// The names become parts of test names, so they must be unique and hold only letters, digits and
// underscores.
const Transition transitions[] = {
    {"AtStart", [](State &) {}, Mode::Text, Panel::None, false, 0, 0},
    {"AlbumButtonOverTheKeyboard", [](State &s) { s.beginEditing(), s.openPictures(); }, Mode::Text, Panel::Pictures, false, 0, 216},
    {"AlbumButtonWhileThePanelIsUp", [](State &s) { s.openPictures(), s.openPictures(); }, Mode::Text, Panel::Pictures, false, 0, 216},
    {"EmoticonTileReplacesThePanel", [](State &s) { s.openPictures(), s.openEmoticons(); }, Mode::Text, Panel::Emoticons, false, 0, 216},
    {"VoiceLowersTheEmoticons", [](State &s) { s.openPictures(), s.openEmoticons(), s.toggleMode(); }, Mode::Voice, Panel::None, false, 0, 0},
    {"NoAlbumInVoiceMode", [](State &s) { s.toggleMode(), s.openPictures(); }, Mode::Voice, Panel::None, false, 0, 0},
    {"BackToTextRaisesTheKeyboard", [](State &s) { s.toggleMode(), s.toggleMode(); }, Mode::Text, Panel::Keyboard, false, 0, kKeyboard},
    {"KeyboardGoes", [](State &s) { s.beginEditing(), s.keyboardHidden(); }, Mode::Text, Panel::None, false, 0, 0},
    {"KeyboardGoesForThePanel", [](State &s) { s.beginEditing(), s.openPictures(), s.keyboardHidden(); }, Mode::Text, Panel::Pictures, false, 0, 216},
    {"TapOutsideForgetsAnEmptyReply", [](State &s) { s.replyTo(floorBy("阿明")), s.dismiss(false); }, Mode::Text, Panel::None, false, 0, 0},
    {"TapOutsideKeepsAReplyWithText", [](State &s) { s.replyTo(floorBy("阿明")), s.dismiss(true); }, Mode::Text, Panel::None, true, 0, 0},
    {"TapOutsideKeepsAReplyWithAPicture", [](State &s) { s.replyTo(floorBy("阿明")), s.addPicture(picture()), s.dismiss(false); }, Mode::Text, Panel::None, true, 1, 0},
    {"ABlockedFloorChangesNothing", [](State &s) { s.replyTo(floorBy("阿明", true)); }, Mode::Text, Panel::None, false, 0, 0},
    {"ReplyFromVoiceMode", [](State &s) { s.toggleMode(), s.replyTo(floorBy("阿明")); }, Mode::Text, Panel::Keyboard, true, 0, kKeyboard},
    {"CommentOnThePostForgetsTheFloor", [](State &s) { s.replyTo(floorBy("阿明")), s.commentOnPost(); }, Mode::Text, Panel::Keyboard, false, 0, kKeyboard},
    {"ASentCommentClearsTheDraft", [](State &s) { s.replyTo(floorBy("阿明")), s.addPicture(picture()), s.openPictures(), s.commentSent(); }, Mode::Text, Panel::None, false, 0, 0},
    {"ASentVoiceKeepsTheRest", [](State &s) { s.replyTo(floorBy("阿明")), s.addPicture(picture()), s.voiceSent(); }, Mode::Text, Panel::Keyboard, false, 1, kKeyboard},
};

class ForumCommentBarTransitionTest : public ::testing::TestWithParam<Transition>
{
};

TEST_P(ForumCommentBarTransitionTest, EndsInItsState)
{
    const Transition &expected = GetParam();
    State state;
    expected.events(state);
    EXPECT_EQ(state.mode(), expected.mode);
    EXPECT_EQ(state.panel(), expected.panel);
    EXPECT_EQ(state.replyTarget() != nullptr, expected.answersFloor);
    EXPECT_EQ(state.pictures().size(), expected.pictures);
    EXPECT_EQ(state.barLift(kKeyboard), expected.lift);
}

// The lambda names the instances, so a failing row ends in /KeyboardGoes, for example, rather than
// in an index.
INSTANTIATE_TEST_SUITE_P(Bar, ForumCommentBarTransitionTest, ::testing::ValuesIn(transitions),
                         [](const auto &testInfo) { return std::string(testInfo.param.name); });

TEST(ForumCommentBarStateTest, PlaceholderBadgeAndWhatMaySend)
{
    State state;
    EXPECT_EQ(state.placeholder(), QStringLiteral("输入评论…"));
    EXPECT_EQ(state.replyTo(floorBy(QStringLiteral("溪畔阿明"), true)), State::ReplyResult::Blocked);
    EXPECT_EQ(state.replyTo(floorBy(QStringLiteral("溪畔阿明"))), State::ReplyResult::Started);
    EXPECT_EQ(state.placeholder(), QStringLiteral("回复 @溪畔阿明:"));

    // Blank text alone may not go out. The same kind of text passes further down, once pictures
    // are held.
    EXPECT_FALSE(state.canSend(QStringLiteral(" \n ")));
    EXPECT_TRUE(state.canSend(QStringLiteral("好")));
    EXPECT_TRUE(state.badgeText().isEmpty());

    // Nine from the album, then two from the camera: the camera is not held to the album's limit.
    QList<pf::CodingPtr> album;
    for (int i = 0; i < State::kAlbumLimit; ++i)
        album.append(picture());
    state.setPictures(album);
    state.addPicture(picture());
    const pf::CodingPtr last = picture();
    state.addPicture(last);
    EXPECT_EQ(state.badgeText(), QStringLiteral("11"));
    EXPECT_TRUE(state.canSend(QStringLiteral(" ")));

    // A new object with the same content as the others: a match by content instead of identity
    // would wrongly take one out.
    state.removePicture(picture());
    EXPECT_EQ(state.pictures().size(), 11) << "a picture not picked removes nothing";
    state.removePicture(last);
    EXPECT_EQ(state.pictures().size(), 10);
    EXPECT_FALSE(state.pictures().contains(last));
}

} // namespace
