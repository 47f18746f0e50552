#pragma once

#include "UICommon/Search/JurvanSearchBarDelegate.h"

#include <QtGlobal>

class SearchBarView;

// The events of the inner search bar, and the two buttons of the search bar view; the buttons'
// calls are optional.
class SearchBarViewDelegate : public JurvanSearchBarDelegate
{
public:
    virtual void searchBarViewLeftButtonTapped(SearchBarView *searchBarView) { Q_UNUSED(searchBarView); }
    virtual void searchBarViewRightButtonTapped(SearchBarView *searchBarView) { Q_UNUSED(searchBarView); }
};
