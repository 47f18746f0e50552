#pragma once

#include <QString>

class JurvanFocusImageView;

// The screen that shows a headline carousel; both calls are optional.
class JurvanFocusImageViewDelegate
{
public:
    virtual ~JurvanFocusImageViewDelegate() = default;

    // A page was tapped (an ad page too): the item id of its headline.
    virtual void focusImageViewDidSelectImageWithItemId(JurvanFocusImageView *view, const QString &itemId)
    {
        (void)view;
        (void)itemId;
    }
    // Just before the carousel reloads because an ad page has become ready.
    virtual void focusImageViewWillReloadData(JurvanFocusImageView *view) { (void)view; }
};
