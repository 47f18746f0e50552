#pragma once

#include "Platform/UI/PanGestureRecognizer.h"

#include <QPointer>

// The process-wide pan recogniser of the left drawer. The feeds screens switch it off while their
// search is edited and make their own pans wait for it; the feeds' navigation-bar container keeps
// its swipe-back recogniser here while its view lives. Cleared when its view goes. GUI thread.
extern QPointer<pf::PanGestureRecognizer> PANGESTURE_FEEDVIEW;
