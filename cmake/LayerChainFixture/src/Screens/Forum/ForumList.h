#pragma once

#include "Screens/Shared/CommentCell.h"
