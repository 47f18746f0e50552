/*
 * Moves a button into a cell's accessory place inside a new holder, and back.
 */
#include "ViewControllers/Payment/AccessoryButtonHolder.h"

#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/TableViewCell.h"

void AccessoryButtonHolder::putInAccessory(pf::TableViewCell *cell, pf::Button *button)
{
    if (cell->accessoryView() && button->superview() == cell->accessoryView())
        return;
    const QSizeF size = button->frame().size();
    auto *holder = new pf::View(QRectF(QPointF(), size));
    holder->addSubview(button);
    button->setFrame(QRectF(QPointF(), size));
    cell->setAccessoryView(holder);
}

void AccessoryButtonHolder::takeOut(pf::TableViewCell *cell, pf::Button *button, pf::View *into)
{
    // The button has to leave the holder first, as clearing the accessory view deletes the holder
    // with its subviews.
    into->addSubview(button);
    cell->setAccessoryView(nullptr);
}
