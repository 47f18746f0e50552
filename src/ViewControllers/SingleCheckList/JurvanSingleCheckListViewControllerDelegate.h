#pragma once

#include "Platform/UI/TableViewDelegate.h"

#include <QString>

class JurvanSingleCheckListViewController;

// The list screen's table delegate, which also does the searching.
class JurvanSingleCheckListViewControllerDelegate : public pf::TableViewDelegate
{
public:
    // A text to search for; the empty text or nil (null) means: show the whole list again.
    virtual void singleCheckListViewControllerDidSearchWithText(JurvanSingleCheckListViewController *controller,
                                                                const QString &text) = 0;
};
