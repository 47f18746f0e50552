/*
 * Narrows the shared message cell to the Like kind, leaving both the building of the cell and the
 * measuring of its row to the base class.
 */
#include "ViewControllers/PersonalDetail/JurvanNMLikeTableViewCell.h"

JurvanNMLikeTableViewCell::JurvanNMLikeTableViewCell(const QString &reuseIdentifier, QWidget *parent)
    : JurvanNewMessagesTableViewCell(JurvanNewMessageKind::Like, reuseIdentifier, parent)
{
}

qreal JurvanNMLikeTableViewCell::heightForMessage(const std::shared_ptr<JurvanNewMessage> &message, qreal width,
                                                  const QMarginsF &contentInset)
{
    // Change this kind only together with the one in the constructor.
    return JurvanNewMessagesTableViewCell::heightForMessage(JurvanNewMessageKind::Like, message, width, contentInset);
}
