/*
 * Drives one PublicInputState through scripted tables of calls and checks after each call what it
 * returned and which mode and panel it then holds. A step's function returns the Moves the call
 * led to, and a call that changes nothing has to return a default Moves. Both tests carry one
 * state through a whole table, so a row's expectation holds only in its place: moving, adding or
 * dropping a row changes what the later ones start from.
 */
#include "ViewControllers/Public/PublicInputState.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using State = PublicInputState;
using Panel = State::Panel;
using Mode = State::Mode;
using Moves = State::Moves;

Moves moves(Panel in, bool emoticonsOut, bool iconsOut, std::optional<State::Post> post)
{
    return Moves{in, emoticonsOut, iconsOut, post};
}

constexpr State::Post EmoticonsUp{Panel::Emoticons, State::kDirectionIn};
constexpr State::Post IconsUp{Panel::Icons, State::kDirectionIn};
// Expected for either panel going down with a post: the dragged table lowers the icons and still
// gets Panel::Emoticons here.
constexpr State::Post PanelDown{Panel::Emoticons, State::kDirectionOut};

struct Step {
    const char *name;
    std::function<Moves(State &)> act;
    Moves expected;
    Mode mode;
    Panel panel;
};

// Each row runs on the state the rows before it left.
TEST(PublicInputStateTest, PanelsTakeTheKeyboardsPlaceOneAtATime)
{
    const Step steps[] = {
        {"emoticons up", [](State &s) { return s.showEmoticons(); }, moves(Panel::Emoticons, false, false, EmoticonsUp),
         Mode::Text, Panel::Emoticons},
        {"emoticons again: nothing", [](State &s) { return s.showEmoticons(); }, Moves{}, Mode::Text, Panel::Emoticons},
        {"tiles replace the emoticons", [](State &s) { return s.showIcons(true); },
         moves(Panel::Icons, true, false, IconsUp), Mode::Text, Panel::Icons},
        {"tiles again: nothing", [](State &s) { return s.showIcons(true); }, Moves{}, Mode::Text, Panel::Icons},
        {"the emoticon tile", [](State &s) { return s.showEmoticons(); }, moves(Panel::Emoticons, false, true, EmoticonsUp),
         Mode::Text, Panel::Emoticons},
        {"typing begins: down without a post", [](State &s) { return s.closePanels(false); },
         moves(Panel::None, true, false, std::nullopt), Mode::Text, Panel::None},
        {"nothing up: nothing to close", [](State &s) { return s.closePanels(true); }, Moves{}, Mode::Text, Panel::None},
        {"tiles refused by the login gate", [](State &s) { return s.showIcons(false); }, Moves{}, Mode::Text, Panel::None},
        {"tiles up", [](State &s) { return s.showIcons(true); }, moves(Panel::Icons, false, false, IconsUp), Mode::Text,
         Panel::Icons},
        {"a dragged table takes them down", [](State &s) { return s.closePanels(true); },
         moves(Panel::None, false, true, PanelDown), Mode::Text, Panel::None},
    };
    State state;
    for (const Step &step : steps) {
        // The call has to run before mode() and panel() are read. EXPECT lets the table go on
        // after a mismatch, so the first name reported is the one to look at; later rows may fail
        // just because of it.
        EXPECT_EQ(step.act(state), step.expected) << step.name;
        EXPECT_EQ(state.mode(), step.mode) << step.name;
        EXPECT_EQ(state.panel(), step.panel) << step.name;
    }
}

// The gate's answer counts on the way into voice alone: false is refused in text mode, yet the
// third row passes false and still gets back to text.
TEST(PublicInputStateTest, VoiceModeNeedsTheLoginGateAndLowersThePanels)
{
    const Step steps[] = {
        {"refused: nothing changes", [](State &s) { return s.toggleMode(false); }, Moves{}, Mode::Text, Panel::None},
        {"voice with nothing up", [](State &s) { return s.toggleMode(true); }, Moves{}, Mode::Voice, Panel::None},
        {"back to text", [](State &s) { return s.toggleMode(false); }, Moves{}, Mode::Text, Panel::None},
        {"emoticons up", [](State &s) { return s.showEmoticons(); }, moves(Panel::Emoticons, false, false, EmoticonsUp),
         Mode::Text, Panel::Emoticons},
        {"voice lowers the panel and the bar", [](State &s) { return s.toggleMode(true); },
         moves(Panel::None, true, false, PanelDown), Mode::Voice, Panel::None},
    };
    State state;
    for (const Step &step : steps) {
        EXPECT_EQ(step.act(state), step.expected) << step.name;
        EXPECT_EQ(state.mode(), step.mode) << step.name;
        EXPECT_EQ(state.panel(), step.panel) << step.name;
    }
}

} // namespace
