/*
 * Sets up the two lists' paging and switches which one is shown.
 */
#include "ViewControllers/Settings/JurvanRegionsPages.h"

#include "ViewControllers/Settings/JurvanRegionsPage.h"

JurvanRegionsPages::JurvanRegionsPages(const std::function<PagedTableList::Hooks(List)> &hooksOf)
    : m_nearby(hooksOf(List::Nearby), &JurvanRegionsPage::endsAt),
      m_search(hooksOf(List::Search), &JurvanRegionsPage::endsAt)
{
}

void JurvanRegionsPages::setSearching(bool searching)
{
    // Must precede the assignment below: shown() still means the leaving list here.
    if (searching != m_searching)
        shown().setFooterInstalled(false);
    m_searching = searching;
}
