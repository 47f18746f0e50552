#pragma once

#include <QRectF>

#include <optional>

// Where the parts of the single-choice list go. Normal: the search bar view under the navigation
// bar, its buttons hidden, the table below it. Searching: the buttons shown and the search bar
// view moved up over the navigation bar, leaving the bar's lowest half point in sight, the table
// from its bottom down, with the search-results header.
class SingleCheckListArrangement
{
public:
    enum State { Normal = 0, Searching = 1 };

    static constexpr qreal kSearchBarViewHeight = 50;
    static constexpr qreal kButtonWidth = 51;
    // The search field runs this far under each shown button.
    static constexpr qreal kFieldUnderButton = 10;

    struct Screen
    {
        bool showsButtons = false;
        bool showsHeader = false;
        QRectF searchBarView;
        QRectF table;
    };

    struct SearchBar
    {
        QRectF leftButton;
        QRectF rightButton;
        QRectF searchBar;
    };

    SingleCheckListArrangement() = delete;

    // Nullopt for a state other than the two.
    static std::optional<Screen> screen(int state, qreal width, qreal height, qreal navigationBarBottom);
    // A hidden button has the zero rectangle.
    static SearchBar searchBar(qreal width, qreal height, bool showsLeftButton, bool showsRightButton);
};
