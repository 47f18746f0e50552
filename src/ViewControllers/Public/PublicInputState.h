#pragma once

#include <optional>

// The input bar's mode (typing or holding to talk) and which panel stands in the keyboard's
// place: the emoticons or the picture tiles, never both. Each step answers the moves the bar
// makes, so the bar only animates and posts. A panel's move is posted as the keyboard's, so the
// bar rides on it; taking panels down posts the emoticon panel's move down.
class PublicInputState
{
public:
    enum class Mode { Text, Voice };
    enum class Panel { None, Emoticons, Icons };

    static constexpr int kDirectionIn = 4;
    static constexpr int kDirectionOut = 8;

    struct Post {
        Panel panel;
        int direction;
        bool operator==(const Post &) const = default;
    };
    struct Moves {
        Panel moveIn = Panel::None;
        bool emoticonsOut = false;
        bool iconsOut = false;
        std::optional<Post> post;
        bool operator==(const Moves &) const = default;
    };

    Mode mode() const { return m_mode; }
    Panel panel() const { return m_panel; }

    // Text to voice needs the login gate (refused: nothing changes); back to text always.
    Moves toggleMode(bool gatePasses);
    Moves showEmoticons();
    // Needs the login gate.
    Moves showIcons(bool gatePasses);
    // Both panels down; `post` false when the keyboard comes up in their place anyway.
    Moves closePanels(bool post);

private:
    Moves takeDown(bool post);

    Mode m_mode = Mode::Text;
    Panel m_panel = Panel::None;
};
