/*
 * Binds the shared message-centre row to the System kind, so that a cell's filling and its height
 * computed ahead both go through the base class with one kind.
 */
#include "ViewControllers/PersonalDetail/JurvanNMSystemTableViewCell.h"

JurvanNMSystemTableViewCell::JurvanNMSystemTableViewCell(const QString &reuseIdentifier, QWidget *parent)
    : JurvanNewMessagesTableViewCell(JurvanNewMessageKind::System, reuseIdentifier, parent)
{
}

qreal JurvanNMSystemTableViewCell::heightForMessage(const std::shared_ptr<JurvanNewMessage> &message, qreal width,
                                                    const QMarginsF &contentInset)
{
    return JurvanNewMessagesTableViewCell::heightForMessage(JurvanNewMessageKind::System, message, width, contentInset);
}
