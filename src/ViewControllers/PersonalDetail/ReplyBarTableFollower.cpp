#include "ViewControllers/PersonalDetail/ReplyBarTableFollower.h"

#include "Platform/UI/TableView.h"

#include <algorithm>

void ReplyBarTableFollower::follow(pf::TableView *table, const QRectF &from, const QRectF &to)
{
    if (!table || from == to)
        return;
    // What the bar covers of the list at its new place; a bar going down covers nothing.
    QMarginsF inset = table->contentInset();
    inset.setBottom(to.top() < from.top() ? std::max<qreal>(0, table->frame().bottom() - to.top()) : 0);
    table->setContentInset(inset);
    const pf::IndexPath selected = table->indexPathForSelectedRow();
    // Scrolling to a rect looks at the whole bounds: the covered part counts below the row.
    if (selected.isValid())
        table->scrollRectToVisible(table->rectForRowAtIndexPath(selected).adjusted(0, 0, 0, inset.bottom()), false);
}
