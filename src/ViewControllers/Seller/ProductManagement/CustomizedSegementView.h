#pragma once

#include "Platform/Foundation/DelegatePointer.h"
#include "Platform/UI/View.h"
#include "ViewControllers/Seller/ProductManagement/CustomizedSegementViewDelegate.h"

#include <QList>

#include <memory>

class JurvanSegmentedItem;
class JurvanSegmentedItemView;

// The product list's bar: the first segment switches batch mode on and off and keeps its own
// state; the others choose the sort, and the chosen one stays marked meanwhile. Item views are
// found by their tags (102030 + index).
class CustomizedSegementView : public pf::View
{
    Q_OBJECT

public:
    static constexpr int kFirstItemTag = 102030;

    explicit CustomizedSegementView(const QRectF &frame, QWidget *parent = nullptr);

    CustomizedSegementViewDelegate *delegate() const { return m_delegate.get(); }
    void setDelegate(CustomizedSegementViewDelegate *delegate) { m_delegate = delegate; }

    const QList<std::shared_ptr<JurvanSegmentedItem>> &items() const { return m_items; }
    // Called once: makes an item view for each item.
    void setItems(const QList<std::shared_ptr<JurvanSegmentedItem>> &items);
    JurvanSegmentedItemView *itemViewAtIndex(unsigned index);

    unsigned selectedIndex() const { return m_selectedIndex; }
    // Chooses a sort segment from code; the delegate is not told.
    void setSelectedIndex(unsigned index);
    // As a finger does on the segment.
    void tap(unsigned index);
    void selectOrDeselectAll(bool selectAll);

    bool firstIndexSelected() const { return m_firstIndexSelected; }
    bool firstIndexHightlighted() const { return m_firstIndexHightlighted; }
    void setFirstIndexHightlighted(bool highlighted);

protected:
    void layoutSubviews() override;

private:
    JurvanSegmentedItemView *makeItemView(unsigned index);
    static bool tapIsTheIcons(JurvanSegmentedItemView *view, const QPointF &location);
    void choose(unsigned index);

    bool m_firstIndexSelected = false;
    bool m_firstIndexHightlighted = false;
    QList<std::shared_ptr<JurvanSegmentedItem>> m_items;
    unsigned m_selectedIndex = 0;
    pf::View *m_separator;
    pf::DelegatePointer<CustomizedSegementViewDelegate> m_delegate;
};
