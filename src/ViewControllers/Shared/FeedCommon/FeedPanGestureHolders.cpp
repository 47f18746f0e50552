/*
 * Keeps a history of the recognisers that held PANGESTURE_FEEDVIEW, so that a withdrawal can fall
 * back to the latest one left.
 */
#include "ViewControllers/Shared/FeedCommon/FeedPanGestureHolders.h"

#include "Platform/UI/PanGestureRecognizer.h"
#include "ViewControllers/Shared/FeedCommon/PanGestureFeedView.h"

#include <QList>
#include <QPointer>

namespace {

// Oldest first; the last live one is the current holder.
QList<QPointer<pf::PanGestureRecognizer>> &holders()
{
    static QList<QPointer<pf::PanGestureRecognizer>> list;
    return list;
}

} // namespace

void FeedPanGestureHolders::publish(pf::PanGestureRecognizer *recognizer)
{
    auto &list = holders();
    // Records a holder that was assigned to the global directly, without publish, so it can be
    // restored too.
    if (PANGESTURE_FEEDVIEW && !list.contains(PANGESTURE_FEEDVIEW))
        list.append(PANGESTURE_FEEDVIEW);
    // Publishing again moves the recogniser to the end instead of listing it twice.
    list.removeAll(recognizer);
    list.append(recognizer);
    PANGESTURE_FEEDVIEW = recognizer;
}

void FeedPanGestureHolders::withdraw(pf::PanGestureRecognizer *recognizer)
{
    auto &list = holders();
    list.removeAll(recognizer);
    // Destroyed recognisers read as null and must go before last() picks the successor.
    list.removeAll(nullptr);
    if (!PANGESTURE_FEEDVIEW || PANGESTURE_FEEDVIEW == recognizer)
        PANGESTURE_FEEDVIEW = list.isEmpty() ? nullptr : list.last();
}
