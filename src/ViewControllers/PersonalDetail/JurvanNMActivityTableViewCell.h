#pragma once

#include "ViewControllers/PersonalDetail/JurvanNewMessagesTableViewCell.h"

// A comment on the user's post or a reply to the user's comment: as a comment, with the post's text or the
// replied comment as the quoted line.
class JurvanNMActivityTableViewCell : public JurvanNewMessagesTableViewCell
{
    Q_OBJECT

public:
    explicit JurvanNMActivityTableViewCell(const QString &reuseIdentifier = {}, QWidget *parent = nullptr);

    static qreal heightForMessage(const std::shared_ptr<JurvanNewMessage> &message, qreal width,
                                  const QMarginsF &contentInset);
};
