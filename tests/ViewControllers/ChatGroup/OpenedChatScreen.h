#pragma once

#include "ViewControllers/BaseViewController/JVBaseViewController.h"

#include <QString>

// A conversation or member list as the chat screens make it by name: it keeps what they set.
class OpenedChatScreen : public JVBaseViewController
{
    Q_OBJECT
    Q_PROPERTY(QString taskId MEMBER taskId)
    Q_PROPERTY(int taskType MEMBER taskType)
    Q_PROPERTY(QString groupId MEMBER groupId)

public:
    QString taskId;
    int taskType = -1;
    QString groupId;
};
