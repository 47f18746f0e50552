#pragma once

#include "ViewControllers/Forum/FloorComments/ForumShopImageTextCommentCell.h"

// A service provider's text or picture comment: the shops' comment cell, whose look (a quote
// titled "引用“name”的评论:" on skin "l") the provider's comment list shares.
using SpImageTextCommentCell = ForumShopImageTextCommentCell;
