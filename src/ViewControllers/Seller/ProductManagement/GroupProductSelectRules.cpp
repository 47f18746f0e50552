/*
 * Answers true once an empty first page and an appearance have both been reported, in either
 * order, then sets m_movedOn so that later reports answer false.
 */
#include "ViewControllers/Seller/ProductManagement/GroupProductSelectRules.h"

bool GroupProductSelectRules::firstPageListed(bool empty)
{
    m_emptyTable = empty;
    return moveOnOnce();
}

bool GroupProductSelectRules::appeared()
{
    m_viewDidAppear = true;
    return moveOnOnce();
}

bool GroupProductSelectRules::moveOnOnce()
{
    if (m_movedOn || !m_emptyTable || !m_viewDidAppear)
        return false;
    m_movedOn = true;
    return true;
}
