#pragma once

#include "Low/Base.h"
#include "Top/Mid/Record.h"
#include <QString>
#include "../Other.h"
