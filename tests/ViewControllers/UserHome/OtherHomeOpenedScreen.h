#pragma once

#include "ViewControllers/BaseViewController/JVBaseViewController.h"

#include <QString>

// A screen another user's home opens by name, standing in for screens of other areas: it keeps
// what the home sets and how it was asked for.
class OtherHomeOpenedScreen : public JVBaseViewController
{
    Q_OBJECT
    Q_PROPERTY(QString userId MEMBER userId)
    Q_PROPERTY(QString formId MEMBER formId)
    Q_PROPERTY(QString taskId MEMBER taskId)
    Q_PROPERTY(int taskType MEMBER taskType)

public:
    QString className;
    QString argument;
    QString userId;
    QString formId;
    QString taskId;
    int taskType = -1;
};
