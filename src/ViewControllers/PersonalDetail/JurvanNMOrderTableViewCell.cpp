/*
 * Fixes the shared message cell to the Order kind, so callers can build a cell or measure a row
 * without naming the kind themselves.
 */
#include "ViewControllers/PersonalDetail/JurvanNMOrderTableViewCell.h"

JurvanNMOrderTableViewCell::JurvanNMOrderTableViewCell(const QString &reuseIdentifier, QWidget *parent)
    : JurvanNewMessagesTableViewCell(JurvanNewMessageKind::Order, reuseIdentifier, parent)
{
}

qreal JurvanNMOrderTableViewCell::heightForMessage(const std::shared_ptr<JurvanNewMessage> &message, qreal width,
                                                   const QMarginsF &contentInset)
{
    // Hides the base function of the same name, which wants the kind as well.
    return JurvanNewMessagesTableViewCell::heightForMessage(JurvanNewMessageKind::Order, message, width, contentInset);
}
