/*
 * Ties the shared message cell to the Activity kind: construction and height measuring both pass
 * that kind to the base class, which holds the actual behaviour.
 */
#include "ViewControllers/PersonalDetail/JurvanNMActivityTableViewCell.h"

JurvanNMActivityTableViewCell::JurvanNMActivityTableViewCell(const QString &reuseIdentifier, QWidget *parent)
    : JurvanNewMessagesTableViewCell(JurvanNewMessageKind::Activity, reuseIdentifier, parent)
{
}

qreal JurvanNMActivityTableViewCell::heightForMessage(const std::shared_ptr<JurvanNewMessage> &message, qreal width,
                                                      const QMarginsF &contentInset)
{
    // Must name the same kind as the constructor, so that the height belongs to the row shown.
    return JurvanNewMessagesTableViewCell::heightForMessage(JurvanNewMessageKind::Activity, message, width,
                                                            contentInset);
}
