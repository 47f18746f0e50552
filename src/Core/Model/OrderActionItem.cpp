/*
 * Calls the action on its target, or nothing if either is null.
 */
#include "Core/Model/OrderActionItem.h"

#include "Core/Model/OrderActor.h"

void OrderActionItem::trigger() const
{
    if (target && action)
        (target->*action)(*this);
}
