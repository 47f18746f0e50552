#include "UICommon/Ads/JurvanBannerRotation.h"

int JurvanBannerRotation::append(int itemIndex)
{
    const int tag = FirstTag + int(m_items.size());
    m_items.append(itemIndex);
    return tag;
}

std::optional<JurvanBannerRotation::Step> JurvanBannerRotation::advance()
{
    if (m_items.isEmpty())
        return std::nullopt;
    const int next = (m_current + 1) % int(m_items.size());
    if (next == m_current)
        return Step{-1, m_current, false};
    const Step step{m_current, next, true};
    m_current = next;
    return step;
}

int JurvanBannerRotation::tappedItem(int itemCount) const
{
    if (!m_items.isEmpty())
        return m_items.at(m_current);
    return itemCount > 0 ? 0 : -1;
}
