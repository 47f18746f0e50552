#pragma once

#include <QList>
#include <QtGlobal>

#include <optional>

// The order in which a banner strip shows its ads: the items whose images have loaded, in the
// order the loads finished, and the position of the one on screen.
class JurvanBannerRotation
{
public:
    // The first image view of the rotation carries this tag, the next one more.
    static constexpr int FirstTag = 11;

    struct Step
    {
        int hide = -1; // rotation position to hide; -1 when nothing is hidden
        int show = 0;  // rotation position to show
        bool fades = false;
    };

    // Adds a loaded item; answers the tag its image view gets.
    int append(int itemIndex);
    bool isEmpty() const { return m_items.isEmpty(); }
    int count() const { return int(m_items.size()); }
    int currentPosition() const { return m_current; }
    int itemAt(int position) const { return m_items.value(position, -1); }

    // The timer's tick: nothing while empty; with one image it is shown again; otherwise the
    // next one fades in over the current one.
    std::optional<Step> advance();
    // The item a tap reports: the one on screen, the first item before any has loaded, -1 when
    // there is no item at all.
    int tappedItem(int itemCount) const;

private:
    QList<int> m_items;
    int m_current = 0;
};
