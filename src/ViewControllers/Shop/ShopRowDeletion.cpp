/*
 * Puts a delete button on table cells and reports the row it stands on when tapped. Edit mode and
 * a swipe are two ways to reveal the button, and both end in showButton, which creates it on first
 * need and later just shows or hides it. A cell about to appear has to go through decorate, so
 * that its button matches the current state. The table's data is not touched here: the row number
 * goes to the commit callback.
 */
#include "ViewControllers/Shop/ShopRowDeletion.h"

#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/SwipeGestureRecognizer.h"
#include "Platform/UI/TableView.h"
#include "Platform/UI/TableViewCell.h"

namespace {

const QColor kDeleteColor(0xFF, 0x3B, 0x30);

} // namespace

ShopRowDeletion::ShopRowDeletion(pf::TableView *table, Commit commit, QObject *parent)
    : QObject(parent), m_table(table), m_commit(std::move(commit))
{
    for (const bool leftward : {true, false}) {
        auto *swipe = new pf::SwipeGestureRecognizer(table);
        swipe->setDirection(leftward ? pf::SwipeGestureRecognizer::Left : pf::SwipeGestureRecognizer::Right);
        swipe->addAction([this, leftward](pf::GestureRecognizer *recognizer) {
            swiped(static_cast<pf::SwipeGestureRecognizer *>(recognizer), leftward);
        });
        table->addGestureRecognizer(swipe);
    }
}

void ShopRowDeletion::setEditing(bool editing)
{
    m_editing = editing;
    // Both turning edit mode on and off forget the swiped cell, so leaving edit mode hides its
    // button with the rest.
    m_swiped = nullptr;
    if (!m_table)
        return;
    for (pf::TableViewCell *cell : m_table->visibleCells())
        showButton(cell, editing);
}

void ShopRowDeletion::decorate(pf::TableViewCell *cell)
{
    showButton(cell, m_editing || cell == m_swiped);
}

pf::Button *ShopRowDeletion::deleteButtonOf(pf::TableViewCell *cell) const
{
    return cell ? qobject_cast<pf::Button *>(cell->viewWithTag(ButtonTag)) : nullptr;
}

void ShopRowDeletion::swiped(pf::SwipeGestureRecognizer *recognizer, bool leftward)
{
    if (m_editing || !m_table || recognizer->state() != pf::GestureRecognizer::Recognized)
        return;
    const pf::IndexPath row = m_table->indexPathForRowAtPoint(recognizer->locationInView(m_table));
    // An invalid path leaves the cell null, so such a swipe just takes back the button already
    // open.
    pf::TableViewCell *cell = row.isValid() ? m_table->cellForRowAtIndexPath(row) : nullptr;
    // Hidden before the new cell takes its place, which keeps at most one swiped button open.
    if (m_swiped)
        showButton(m_swiped, false);
    m_swiped = leftward ? cell : nullptr;
    if (m_swiped)
        showButton(m_swiped, true);
}

void ShopRowDeletion::showButton(pf::TableViewCell *cell, bool shown)
{
    pf::Button *button = deleteButtonOf(cell);
    // A cell without a button is not given one merely to hide it.
    if (!button && !shown)
        return;
    if (!button) {
        button = new pf::Button(cell);
        button->setTag(ButtonTag);
        button->setTitle(DeleteTitle);
        button->setTitleColor(QColor(Qt::white));
        button->setBackgroundColor(kDeleteColor);
        button->setAutoresizingMask(pf::View::FlexibleLeftMargin | pf::View::FlexibleHeight);
        QPointer<pf::TableViewCell> owner(cell);
        button->addTarget(this, pf::Control::TouchUpInside, [this, owner](pf::Control *) {
            if (owner)
                commitCell(owner);
        });
    }
    const QRectF bounds = cell->bounds();
    // Placed again on each call, since a cell's size may have changed: in a cell 320 wide the
    // button starts at 250.
    button->setFrame(QRectF(bounds.width() - kButtonWidth, 0, kButtonWidth, bounds.height()));
    button->setHidden(!shown);
    if (shown)
        cell->bringSubviewToFront(button);
}

void ShopRowDeletion::commitCell(pf::TableViewCell *cell)
{
    if (!m_table)
        return;
    const pf::IndexPath row = m_table->indexPathForCell(cell);
    // The button and m_swiped are settled before the callback runs, because the callback may
    // change the table. In edit mode the button stays visible.
    showButton(cell, m_editing);
    if (cell == m_swiped)
        m_swiped = nullptr;
    if (row.isValid() && m_commit)
        m_commit(row.row());
}
