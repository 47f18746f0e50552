#pragma once

#include "Top/Feed/Geometry.h"
#include "Low/Base.h"
