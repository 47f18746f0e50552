#pragma once

#include <QtGlobal>

#include <memory>

class JurvanSimpleGridItem;
class JurvanSimpleGridView;

// Hears the tapped icon of a simple grid; optional.
class JurvanSimpleGridViewDelegate
{
public:
    virtual ~JurvanSimpleGridViewDelegate() = default;
    virtual void simpleGridViewDidSelectedItem(JurvanSimpleGridView *gridView,
                                               const std::shared_ptr<JurvanSimpleGridItem> &item)
    {
        Q_UNUSED(gridView);
        Q_UNUSED(item);
    }
};
