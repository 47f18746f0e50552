#pragma once

#include "ViewControllers/Forum/FloorComments/ForumShopAudioCommentCell.h"

// A service provider's voice comment: the shops' voice comment cell, whose look (a quote titled
// "引用“name”的评论:" on skin "l") the provider's comment list shares.
using SpAudioCommentCell = ForumShopAudioCommentCell;
