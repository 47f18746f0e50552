#pragma once

#include "ViewControllers/PersonalDetail/JurvanNewMessageKind.h"
#include "ViewControllers/PersonalDetail/NewMessagesRules.h"

#include <QMarginsF>
#include <QString>

#include <memory>
#include <optional>

class JurvanNewMessage;
class JurvanNewMessagesTableViewCellDelegate;

namespace pf {
class TableView;
class TableViewCell;
} // namespace pf

// The message centre's row of each kind: the kind's cell, reused by its identifier, and its height
// from the kind's class operation. A follow is a plain empty row; a message of an unknown type
// takes a system row with no height. GUI thread.
class NewMessagesRowCells
{
public:
    NewMessagesRowCells() = delete;

    static pf::TableViewCell *cell(pf::TableView *table, const std::shared_ptr<JurvanNewMessage> &message,
                                   JurvanNewMessagesTableViewCellDelegate *delegate);
    static qreal height(const std::shared_ptr<JurvanNewMessage> &message, qreal width);
    // The cell kind of a message's row; none for a follow, which is a plain row.
    static std::optional<JurvanNewMessageKind> kindOf(const JurvanNewMessage &message);
};
