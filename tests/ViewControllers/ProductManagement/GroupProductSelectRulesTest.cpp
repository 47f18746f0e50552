#include "ViewControllers/Seller/ProductManagement/GroupProductSelectRules.h"

#include <gtest/gtest.h>

#include <QList>
#include <QString>

namespace {

// Events: 'e' an empty first page, 'l' a first page with products, 'a' the screen appeared.
TEST(GroupProductSelectRulesTest, AnEmptyFirstPageAndTheAppearanceMoveOnOnceWhicheverComesLast)
{
    const struct
    {
        const char *events;
        int movesAt; // index of the event that moves on, -1 for none
    } cases[] = {{"ea", 1}, {"ae", 1}, {"la", -1}, {"al", -1}, {"a", -1}, {"eaa", 1}, {"aee", 1}, {"lea", 2}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.events);
        GroupProductSelectRules rules;
        QList<int> moves;
        const QString events = QString::fromLatin1(c.events);
        for (int i = 0; i < events.size(); ++i) {
            const QChar event = events.at(i);
            const bool movesOn = event == u'a' ? rules.appeared() : rules.firstPageListed(event == u'e');
            if (movesOn)
                moves << i;
        }
        EXPECT_EQ(moves, c.movesAt < 0 ? QList<int>() : QList<int>{c.movesAt});
    }
}

} // namespace
