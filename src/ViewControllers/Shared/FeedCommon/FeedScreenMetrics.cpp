/*
 * Derives the feed's fixed sizes from the main screen, asking it anew at each call.
 */
#include "ViewControllers/Shared/FeedCommon/FeedScreenMetrics.h"

#include "Platform/UI/Screen.h"

#include <QSize>

namespace FeedScreenMetrics {

bool isTallScreen()
{
    return pf::Screen::main().pixelSize() == QSize(640, 1136);
}

qreal pageHeight()
{
    return isTallScreen() ? 488 : 400;
}

qreal smallCardHeight()
{
    // Tied to pageHeight: 4 x 122 = 488 and 4 x 100 = 400.
    return isTallScreen() ? 122 : 100;
}

qreal slideContainerHeight()
{
    // Each value is its page height plus 8.
    return isTallScreen() ? 496 : 408;
}

qreal screenWidth()
{
    return pf::Screen::main().applicationFrame().width();
}

qreal screenHeight()
{
    return pf::Screen::main().applicationFrame().height();
}

} // namespace FeedScreenMetrics
