/*
 * Builds the table cell of a message and works out its row height. Both start from
 * NewMessagesRules::rowKind() and pass through cellKind(), so a row's cell and height rest on the
 * same mapping and have to change together.
 */
#include "ViewControllers/PersonalDetail/NewMessagesRowCells.h"

#include "Core/Model/JurvanNewMessage.h"
#include "Platform/UI/TableView.h"
#include "ViewControllers/PersonalDetail/JurvanNewMessagesTableViewCell.h"

namespace {

using NewRowKind = NewMessagesRules::RowKind;

// Hidden shares the system cell because the table still needs a cell for that row; height() is
// what collapses it. Follow has no message cell, which callers see as an empty result.
std::optional<JurvanNewMessageKind> cellKind(NewRowKind kind)
{
    switch (kind) {
    case NewRowKind::System:
    case NewRowKind::Hidden:
        return JurvanNewMessageKind::System;
    case NewRowKind::Like:
        return JurvanNewMessageKind::Like;
    case NewRowKind::Comment:
        return JurvanNewMessageKind::Comment;
    case NewRowKind::Activity:
        return JurvanNewMessageKind::Activity;
    case NewRowKind::Order:
        return JurvanNewMessageKind::Order;
    case NewRowKind::Follow:
        break;
    }
    return std::nullopt;
}

} // namespace

pf::TableViewCell *NewMessagesRowCells::cell(pf::TableView *table, const std::shared_ptr<JurvanNewMessage> &message,
                                             JurvanNewMessagesTableViewCellDelegate *delegate)
{
    const NewRowKind row = NewMessagesRules::rowKind(*message);
    const QString identifier = NewMessagesRules::cellIdentifier(row);
    pf::TableViewCell *reused = table->dequeueReusableCell(identifier);
    const auto kind = cellKind(row);
    if (!kind)
        return reused ? reused : new pf::TableViewCell(identifier);
    // The cast gives null both when nothing was dequeued and when the cell is of another class, so
    // either case builds a new one. The delegate is set only then; a reused cell keeps the one it
    // was made with.
    auto *cell = qobject_cast<JurvanNewMessagesTableViewCell *>(reused);
    if (!cell) {
        cell = JurvanNewMessagesTableViewCell::makeCell(*kind, identifier);
        cell->setDelegate(delegate);
    }
    // Set on reused cells too, since they still hold the message of their former row.
    cell->setMessage(message);
    return cell;
}

qreal NewMessagesRowCells::height(const std::shared_ptr<JurvanNewMessage> &message, qreal width)
{
    const NewRowKind row = NewMessagesRules::rowKind(*message);
    // Checked before cellKind(), which would map Hidden to the system kind and give the row a
    // system message's height.
    if (row == NewRowKind::Hidden)
        return 0;
    const auto kind = cellKind(row);
    if (!kind)
        return NewMessagesRules::kFollowRowHeight;
    return JurvanNewMessagesTableViewCell::heightForMessage(*kind, message, width,
                                                           JurvanNewMessagesTableViewCell::defaultContentInset());
}

std::optional<JurvanNewMessageKind> NewMessagesRowCells::kindOf(const JurvanNewMessage &message)
{
    return cellKind(NewMessagesRules::rowKind(message));
}
