#include "ViewControllers/LeftNavigationView/PanGestureFeedView.h"

QPointer<pf::PanGestureRecognizer> PANGESTURE_FEEDVIEW;
