#pragma once

#include "Top/Feed/List/Row.h"
#include "Top/Search/SearchBar.h"
