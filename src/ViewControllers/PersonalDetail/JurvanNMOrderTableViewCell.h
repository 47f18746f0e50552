#pragma once

#include "ViewControllers/PersonalDetail/JurvanNewMessagesTableViewCell.h"

// An order message: the name in bold with its level, the order text with its status (orders of the user's
// shop) or the plain text, and the order's title as a 15-point quoted line.
class JurvanNMOrderTableViewCell : public JurvanNewMessagesTableViewCell
{
    Q_OBJECT

public:
    explicit JurvanNMOrderTableViewCell(const QString &reuseIdentifier = {}, QWidget *parent = nullptr);

    static qreal heightForMessage(const std::shared_ptr<JurvanNewMessage> &message, qreal width,
                                  const QMarginsF &contentInset);
};
