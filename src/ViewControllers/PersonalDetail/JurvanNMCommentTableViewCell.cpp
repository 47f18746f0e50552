/*
 * Supplies the Comment kind to the shared message cell, once when a cell is built and once when a
 * row is measured, and adds no behaviour of its own.
 */
#include "ViewControllers/PersonalDetail/JurvanNMCommentTableViewCell.h"

JurvanNMCommentTableViewCell::JurvanNMCommentTableViewCell(const QString &reuseIdentifier, QWidget *parent)
    : JurvanNewMessagesTableViewCell(JurvanNewMessageKind::Comment, reuseIdentifier, parent)
{
}

qreal JurvanNMCommentTableViewCell::heightForMessage(const std::shared_ptr<JurvanNewMessage> &message, qreal width,
                                                     const QMarginsF &contentInset)
{
    // The base function takes the kind as an argument because it is static and has no cell to ask.
    return JurvanNewMessagesTableViewCell::heightForMessage(JurvanNewMessageKind::Comment, message, width,
                                                            contentInset);
}
