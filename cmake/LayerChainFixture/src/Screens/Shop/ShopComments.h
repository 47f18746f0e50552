#pragma once

#include "Screens/Forum/ForumList.h"
