#pragma once

#include "Platform/UI/ScrollView.h"

// The paging grid's pages scroll view. All it adds to its base, passing the touches it handles on
// to the view that holds it, the platform's scroll view does already: it swallows no press.
using MyScrollView = pf::ScrollView;
