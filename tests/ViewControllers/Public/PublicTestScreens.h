#pragma once

#include "ViewControllers/BaseViewController/JVBaseViewController.h"

#include <QString>

// A screen the conversation opens by name, keeping what the conversation set.
class ConversationOpenedScreen : public JVBaseViewController
{
    Q_OBJECT
    Q_PROPERTY(QString groupId MEMBER groupId)
    Q_PROPERTY(QString orginURL MEMBER orginURL)

public:
    QString orginURL;
    QString groupId;
};
