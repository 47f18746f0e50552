/*
 * Turns a list of items into a row of tagged item views and routes their taps. A tap first passes
 * the check icon test, then tap() either toggles the first segment or moves the sort mark through
 * choose(), and finally the delegate is told. The check icon takes a separate path, through its
 * block to selectOrDeselectAll(). Layout, selection and highlighting all look up views by tag, so
 * setItems() has to run before them.
 */
#include "ViewControllers/Seller/ProductManagement/CustomizedSegementView.h"

#include "Core/Skins/SkinColor.h"
#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/TapGestureRecognizer.h"
#include "UICommon/Labels/JurvanTagLabel.h"
#include "UICommon/Segmented/JurvanSegmentedItem.h"
#include "ViewControllers/Seller/ProductManagement/SelectSegementItem.h"
#include "ViewControllers/Seller/ProductManagement/SelectionSegementItemView.h"
#include "ViewControllers/Seller/ProductManagement/SimpleSegementItemView.h"

namespace {

constexpr qreal kBackgroundAlpha = 0.95;
constexpr qreal kHairline = 0.5;

} // namespace

CustomizedSegementView::CustomizedSegementView(const QRectF &frame, QWidget *parent)
    : pf::View(frame, parent), m_separator(new pf::View(this))
{
    QColor background(Qt::white);
    background.setAlphaF(kBackgroundAlpha);
    setBackgroundColor(background);
    m_separator->setBackgroundColor(skinColor(QStringLiteral("k")));
}

void CustomizedSegementView::setItems(const QList<std::shared_ptr<JurvanSegmentedItem>> &items)
{
    // Stored before the loop, because makeItemView() reads the item for each index from this list.
    m_items = items;
    for (unsigned index = 0; index < unsigned(items.size()); ++index) {
        JurvanSegmentedItemView *view = itemViewAtIndex(index);
        // The tag makes the view findable by itemViewAtIndex() and gives the tap handler its index
        // back: segment 2 is tagged 102032, and 102032 - 102030 = 2.
        view->setTag(kFirstItemTag + int(index));
        auto *recogniser = new pf::TapGestureRecognizer(view);
        recogniser->addAction([this, view](pf::GestureRecognizer *recogniser) {
            if (!tapIsTheIcons(view, recogniser->locationInView(view)))
                tap(unsigned(view->tag() - kFirstItemTag));
        });
        view->addGestureRecognizer(recogniser);
        addSubview(view);
    }
    setNeedsLayout();
}

// Returns the view already tagged for this index, or makes one when the lookup finds none, which
// is how setItems() creates them.
JurvanSegmentedItemView *CustomizedSegementView::itemViewAtIndex(unsigned index)
{
    if (auto *view = qobject_cast<JurvanSegmentedItemView *>(viewWithTag(kFirstItemTag + int(index))))
        return view;
    return makeItemView(index);
}

JurvanSegmentedItemView *CustomizedSegementView::makeItemView(unsigned index)
{
    const std::shared_ptr<JurvanSegmentedItem> item = m_items.value(index);
    JurvanSegmentedItemView *view = nullptr;
    // The item's type decides the view: a SelectSegementItem gets the one with a check icon,
    // anything else the simple one.
    if (std::dynamic_pointer_cast<SelectSegementItem>(item)) {
        auto *selection = new SelectionSegementItemView(QRectF(), this);
        // The block belongs to the item view and could be called while the bar is going away, so
        // it holds a guarded pointer instead of this.
        QPointer<CustomizedSegementView> bar(this);
        selection->setCheckmarkBlock([bar](bool selectAll) {
            if (bar)
                bar->selectOrDeselectAll(selectAll);
        });
        view = selection;
    } else {
        view = new SimpleSegementItemView(QRectF(), this);
    }
    view->setItem(item);
    // Badge text takes the bar's own background colour, so the constructor has to set that colour
    // before any item view is made.
    view->badgeLabel()->setTextColor(backgroundColor());
    return view;
}

// While batch mode is on, a tap on the check icon is the icon's alone.
bool CustomizedSegementView::tapIsTheIcons(JurvanSegmentedItemView *view, const QPointF &location)
{
    // The cast gives null for simple segments, so their taps always go on to tap().
    auto *selection = qobject_cast<SelectionSegementItemView *>(view);
    return selection && selection->tap()->isEnabled() && selection->imageView()->frame().contains(location);
}

void CustomizedSegementView::setSelectedIndex(unsigned index)
{
    choose(index);
}

// Moving from 1 to 2 marks segment 2, clears segment 1 and only then stores 2, since the clearing
// still needs the old index. Choosing the current segment again marks it once more and clears
// nothing.
void CustomizedSegementView::choose(unsigned index)
{
    const bool changes = index != m_selectedIndex;
    itemViewAtIndex(index)->setSelected(true, changes);
    if (changes)
        itemViewAtIndex(m_selectedIndex)->setSelected(false, true);
    m_selectedIndex = index;
}

// The first segment keeps its own on/off state, so the chosen sort stays marked in batch mode.
void CustomizedSegementView::tap(unsigned index)
{
    if (index == 0) {
        // m_selectedIndex is left alone here, so the toggle does not move the sort mark.
        m_firstIndexSelected = !m_firstIndexSelected;
        itemViewAtIndex(0)->setSelected(m_firstIndexSelected, true);
    } else {
        choose(index);
    }
    // Told after the state has changed, so the delegate can already read the new
    // firstIndexSelected() or selectedIndex(). A tap on the segment already chosen is reported
    // too.
    if (CustomizedSegementViewDelegate *delegate = m_delegate.get())
        delegate->segementViewDidSelectItemAtIndex(this, index);
}

void CustomizedSegementView::selectOrDeselectAll(bool selectAll)
{
    if (CustomizedSegementViewDelegate *delegate = m_delegate.get())
        delegate->segementViewDidSelectAllItems(this, selectAll);
}

void CustomizedSegementView::setFirstIndexHightlighted(bool highlighted)
{
    // The flag is kept even when the first segment has no check icon; only a
    // SelectionSegementItemView passes it on to its display.
    m_firstIndexHightlighted = highlighted;
    if (auto *first = qobject_cast<SelectionSegementItemView *>(itemViewAtIndex(0)))
        first->setHighlighted(highlighted);
}

void CustomizedSegementView::layoutSubviews()
{
    qreal x = 0;
    for (unsigned index = 0; index < unsigned(m_items.size()); ++index) {
        JurvanSegmentedItemView *view = itemViewAtIndex(index);
        // Widths come from the items and are not stretched to fill the bar: widths of 100 and 80
        // put the segments at x = 0 and 100, and a third at 180.
        const qreal width = m_items.at(index)->width;
        view->setFrame(QRectF(x, 0, width, bounds().height()));
        x += width;
        view->setNeedsLayout();
    }
    const QRectF separator(0, bounds().height() - kHairline, bounds().width(), kHairline);
    // Sets the frame only when it differs, so a repeated layout pass does not touch the separator.
    if (m_separator->frame() != separator)
        m_separator->setFrame(separator);
}
