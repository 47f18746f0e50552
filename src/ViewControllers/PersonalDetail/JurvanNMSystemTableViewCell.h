#pragma once

#include "ViewControllers/PersonalDetail/JurvanNewMessagesTableViewCell.h"

// A system notice: the name in bold skin "e" without level badge, the text, and the coupon's or the article's
// title as the quoted line.
class JurvanNMSystemTableViewCell : public JurvanNewMessagesTableViewCell
{
    Q_OBJECT

public:
    explicit JurvanNMSystemTableViewCell(const QString &reuseIdentifier = {}, QWidget *parent = nullptr);

    static qreal heightForMessage(const std::shared_ptr<JurvanNewMessage> &message, qreal width,
                                  const QMarginsF &contentInset);
};
