#pragma once

#include "Platform/UI/IndexPath.h"

#include <QString>

namespace pf {
class View;
} // namespace pf

class JVSDDropDownSheet;

// What a drop-down sheet tells and asks its screen; every call is optional.
class JVSDDropDownSheetDelegate
{
public:
    virtual ~JVSDDropDownSheetDelegate() = default;

    virtual void dropDownSheetDidSelectTitle(JVSDDropDownSheet *sheet, const QString &title,
                                             const pf::IndexPath &indexPath)
    {
        (void)sheet;
        (void)title;
        (void)indexPath;
    }
    // Only when the user taps the dimmed background.
    virtual void dropDownSheetWillDismiss(JVSDDropDownSheet *sheet) { (void)sheet; }
    // The view the arrow points at and whose copy stays readable over the dimming (the bar's
    // title), or nullptr.
    virtual pf::View *anchorPointViewInDropDownSheet(JVSDDropDownSheet *sheet)
    {
        (void)sheet;
        return nullptr;
    }
};
