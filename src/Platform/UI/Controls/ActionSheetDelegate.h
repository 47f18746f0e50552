#pragma once

#include <QtGlobal>

namespace pf {

class ActionSheet;

// What an action sheet tells its delegate; all optional.
class ActionSheetDelegate
{
public:
    virtual ~ActionSheetDelegate() = default;

    virtual void clickedButtonAtIndex(ActionSheet *sheet, int index) { Q_UNUSED(sheet); Q_UNUSED(index); }
    virtual void willPresentActionSheet(ActionSheet *sheet) { Q_UNUSED(sheet); }
    virtual void didPresentActionSheet(ActionSheet *sheet) { Q_UNUSED(sheet); }
    virtual void willDismissWithButtonIndex(ActionSheet *sheet, int index) { Q_UNUSED(sheet); Q_UNUSED(index); }
    virtual void didDismissWithButtonIndex(ActionSheet *sheet, int index) { Q_UNUSED(sheet); Q_UNUSED(index); }
};

} // namespace pf
