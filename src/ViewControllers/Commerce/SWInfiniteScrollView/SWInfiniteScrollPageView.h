#pragma once

#include "Platform/UI/View.h"

// The base of the looping pager's page views; a data source names a subclass to show its pages.
class SWInfiniteScrollPageView : public pf::View
{
    Q_OBJECT

public:
    Q_INVOKABLE explicit SWInfiniteScrollPageView(QWidget *parent = nullptr);
};
