#pragma once

#include <QtGlobal>

// The screen terms of the feed layouts. The card pages are taller on the 640 x 1136-pixel screen
// (the "tall" one) than on any other, which the cards, their pages and the slide view all follow.
namespace FeedScreenMetrics {

// The main screen's current mode is exactly 640 x 1136 pixels.
bool isTallScreen();
// 488 on a tall screen, 400 elsewhere.
qreal pageHeight();
// The small text cards: 122 on a tall screen, 100 elsewhere (four fill a page).
qreal smallCardHeight();
// The shadow around a page of the slide view: 496 on a tall screen, 408 elsewhere.
qreal slideContainerHeight();
// The width of the main screen's application frame.
qreal screenWidth();
// The height of the main screen's application frame.
qreal screenHeight();

} // namespace FeedScreenMetrics
