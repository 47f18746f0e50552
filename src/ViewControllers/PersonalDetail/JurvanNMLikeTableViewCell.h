#pragma once

#include "ViewControllers/PersonalDetail/JurvanNewMessagesTableViewCell.h"

// A like: the name in bold with its level and "喜欢了你的…" with the liked post's or article's title.
class JurvanNMLikeTableViewCell : public JurvanNewMessagesTableViewCell
{
    Q_OBJECT

public:
    explicit JurvanNMLikeTableViewCell(const QString &reuseIdentifier = {}, QWidget *parent = nullptr);

    static qreal heightForMessage(const std::shared_ptr<JurvanNewMessage> &message, qreal width,
                                  const QMarginsF &contentInset);
};
