#pragma once

#include <QtGlobal>

class JurvanGridActionView;

// Hears the index of a tapped tile; optional.
class JurvanGridActionViewDelegate
{
public:
    virtual ~JurvanGridActionViewDelegate() = default;
    virtual void gridActionViewClickedItemAtIndex(JurvanGridActionView *view, quint64 index)
    {
        Q_UNUSED(view);
        Q_UNUSED(index);
    }
};
