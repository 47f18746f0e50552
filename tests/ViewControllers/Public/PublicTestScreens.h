#pragma once

#include "Platform/Foundation/Coding.h"
#include "ViewControllers/BaseViewController/JVBaseViewController.h"

#include <QString>

// A screen the conversation opens by name, keeping what the conversation set.
class ConversationOpenedScreen : public JVBaseViewController
{
    Q_OBJECT
    Q_PROPERTY(pf::CodingPtr task MEMBER task)
    Q_PROPERTY(QString groupId MEMBER groupId)
    Q_PROPERTY(QString orginURL MEMBER orginURL)

public:
    QString orginURL;
    pf::CodingPtr task;
    QString groupId;
};
