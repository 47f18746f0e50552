/*
 * Gives a table row a message button and turns its taps into conversations. showFor adds or drops
 * the button as a cell is filled, and a tap calls the cell's customInteractionDidTrigger. The
 * observer that observe registers then maps the posting cell to its current row, and that row to a
 * user. The button itself holds no user, so a cell reused for another person needs no rewiring.
 */
#include "ViewControllers/Shared/Chat/SendMessageAccessory.h"

#include "Core/Model/JurvanUser.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/Screen.h"
#include "Platform/UI/TableView.h"
#include "Platform/UI/ViewController.h"
#include "ViewControllers/Shared/Chat/ChatUserOpener.h"
#include "ViewControllers/Shared/SettingsRows/JVSDSettingsViewCell.h"

#include <QPointer>

void SendMessageAccessory::showFor(JVSDSettingsViewCell *cell, const JurvanUser *user, const QColor &separatorColor)
{
    // An accessory already in place is kept, so a reused cell does not get a second button; a
    // changed separatorColor does not reach it either.
    if (!user || !ChatUserOpener::isSomeoneElse(*user))
        cell->setAccessoryView(nullptr);
    else if (!cell->accessoryView())
        install(cell, separatorColor);
}

pf::Button *SendMessageAccessory::install(JVSDSettingsViewCell *cell, const QColor &separatorColor)
{
    // The row's 65 points less 2 at top and bottom give a button 61 high; the line inside it is
    // then 61 - 6 = 55.
    const QRectF frame = QRectF(0, 0, kWidth, kRowHeight).adjusted(0, kInset, 0, -kInset);
    auto *button = new pf::Button(frame);
    button->setTitle(Title);
    button->setTitleColor(TitleColor);
    button->titleLabel()->setFont(pf::Font::system(kFontSize));
    // One device pixel in points: 0.5 at scale 2.
    const qreal hairline = 1.0 / pf::Screen::main().scale();
    auto *line = new pf::View(QRectF(0, kLineInset, hairline, frame.height() - 2 * kLineInset), button);
    line->setBackgroundColor(separatorColor);
    line->setAutoresizingMask(pf::View::FlexibleHeight);
    QPointer<JVSDSettingsViewCell> owner(cell);
    button->addTarget(button, pf::Control::TouchUpInside, [owner](pf::Control *) {
        if (owner)
            owner->customInteractionDidTrigger();
    });
    cell->setAccessoryView(button);
    return button;
}

void SendMessageAccessory::observe(pf::ViewController *screen, pf::TableView *table, UserAtRow userAt)
{
    // Without this a second call would leave two observers, and one tap would open the
    // conversation twice.
    stopObserving(screen);
    QPointer<pf::TableView> rows(table);
    pf::NotificationCenter::defaultCenter().addObserver(
        screen, JVSDSettingsViewCellCustomInteractionDidTrigger,
        [screen, rows, userAt = std::move(userAt)](const pf::Notification &notification) {
            const auto *cell = qobject_cast<const pf::TableViewCell *>(notification.object().value<QObject *>());
            const pf::IndexPath path = rows && cell ? rows->indexPathForCell(cell) : pf::IndexPath();
            if (const std::shared_ptr<JurvanUser> user = path.isValid() ? userAt(path.row()) : nullptr)
                ChatUserOpener::openConversation(*user, screen);
        });
}

void SendMessageAccessory::stopObserving(pf::ViewController *screen)
{
    pf::NotificationCenter::defaultCenter().removeObserver(screen, JVSDSettingsViewCellCustomInteractionDidTrigger);
}
