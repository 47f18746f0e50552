/*
 * Starts as an empty view that only takes its parent.
 */
#include "ViewControllers/Commerce/SWInfiniteScrollView/SWInfiniteScrollPageView.h"

SWInfiniteScrollPageView::SWInfiniteScrollPageView(QWidget *parent) : pf::View(parent) {}
