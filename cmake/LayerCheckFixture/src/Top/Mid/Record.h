#pragma once

#include "Low/Base.h"
#include "Top/Screen.h"
