#pragma once

#include "ViewControllers/PersonalDetail/JurvanNewMessagesTableViewCell.h"

// A comment: the name with its level, the voice bubble or the emoticon text, the pictures, and "来自: " with
// the article's title.
class JurvanNMCommentTableViewCell : public JurvanNewMessagesTableViewCell
{
    Q_OBJECT

public:
    explicit JurvanNMCommentTableViewCell(const QString &reuseIdentifier = {}, QWidget *parent = nullptr);

    static qreal heightForMessage(const std::shared_ptr<JurvanNewMessage> &message, qreal width,
                                  const QMarginsF &contentInset);
};
