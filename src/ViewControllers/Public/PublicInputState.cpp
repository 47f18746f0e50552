#include "ViewControllers/Public/PublicInputState.h"

PublicInputState::Moves PublicInputState::toggleMode(bool gatePasses)
{
    if (m_mode == Mode::Voice) {
        m_mode = Mode::Text;
        return {};
    }
    if (!gatePasses)
        return {};
    m_mode = Mode::Voice;
    return takeDown(true);
}

PublicInputState::Moves PublicInputState::showEmoticons()
{
    if (m_panel == Panel::Emoticons)
        return {};
    Moves moves;
    moves.iconsOut = m_panel == Panel::Icons;
    moves.moveIn = Panel::Emoticons;
    moves.post = Post{Panel::Emoticons, kDirectionIn};
    m_panel = Panel::Emoticons;
    return moves;
}

PublicInputState::Moves PublicInputState::showIcons(bool gatePasses)
{
    if (!gatePasses || m_panel == Panel::Icons)
        return {};
    Moves moves;
    moves.emoticonsOut = m_panel == Panel::Emoticons;
    moves.moveIn = Panel::Icons;
    moves.post = Post{Panel::Icons, kDirectionIn};
    m_panel = Panel::Icons;
    return moves;
}

PublicInputState::Moves PublicInputState::closePanels(bool post)
{
    return takeDown(post);
}

PublicInputState::Moves PublicInputState::takeDown(bool post)
{
    Moves moves;
    if (m_panel == Panel::None)
        return moves;
    moves.emoticonsOut = m_panel == Panel::Emoticons;
    moves.iconsOut = m_panel == Panel::Icons;
    if (post)
        moves.post = Post{Panel::Emoticons, kDirectionOut};
    m_panel = Panel::None;
    return moves;
}
