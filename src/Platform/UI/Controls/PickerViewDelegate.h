#pragma once

#include <QString>
#include <QtGlobal>

namespace pf {

class PickerView;

// What a picker shows and whom it tells about the rows chosen; all optional.
class PickerViewDelegate
{
public:
    virtual ~PickerViewDelegate() = default;

    virtual QString titleForRow(PickerView *picker, int row, int component)
    {
        Q_UNUSED(picker);
        Q_UNUSED(row);
        Q_UNUSED(component);
        return {};
    }
    // 0: the wheels share the width.
    virtual qreal widthForComponent(PickerView *picker, int component)
    {
        Q_UNUSED(picker);
        Q_UNUSED(component);
        return 0;
    }
    // A wheel came to rest on a row the user turned it to.
    virtual void didSelectRow(PickerView *picker, int row, int component)
    {
        Q_UNUSED(picker);
        Q_UNUSED(row);
        Q_UNUSED(component);
    }
};

} // namespace pf
