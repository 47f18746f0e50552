#pragma once

#include "Platform/UI/View.h"

#include <QString>

// The base of every item of a paging grid. The grid sets `selected` when the item is tapped;
// the flag draws nothing by itself.
class PagingGridViewItem : public pf::View
{
    Q_OBJECT

public:
    explicit PagingGridViewItem(const QString &reuseIdentifier, QWidget *parent = nullptr);

    QString reuseIdentifier() const { return m_reuseIdentifier; }
    bool isSelected() const { return m_selected; }
    void setSelected(bool selected) { m_selected = selected; }
    // Items with a badge redraw it here; the grid never calls it.
    virtual void reloadBadgeView() {}

private:
    QString m_reuseIdentifier;
    bool m_selected = false;
};
