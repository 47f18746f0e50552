#pragma once

#include "Top/Screen.h"
