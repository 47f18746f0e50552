/*
 * Defines the shared pointer; QPointer turns null once the recogniser is destroyed.
 */
#include "ViewControllers/Shared/FeedCommon/PanGestureFeedView.h"

QPointer<pf::PanGestureRecognizer> PANGESTURE_FEEDVIEW;
