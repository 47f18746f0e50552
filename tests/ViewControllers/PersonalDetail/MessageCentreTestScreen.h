#pragma once

#include "Core/Model/Context/ScreenRequest.h"
#include "ViewControllers/BaseViewController/JVBaseViewController.h"
#include "ViewControllers/ScreenHandOffs/UserHomeOpening.h"

#include <QString>
#include <QVariant>

// A screen the message centre opens by name, standing in for the later ones: it keeps the request
// it was made with and what was set on it or handed to it.
class MessageCentreTestScreen : public JVBaseViewController
{
    Q_OBJECT
    Q_PROPERTY(QVariant message MEMBER message)
    Q_PROPERTY(QVariant order MEMBER order)

public:
    explicit MessageCentreTestScreen(const ScreenRequest &made) : request(made) {}

    ScreenRequest request;
    QString userId;
    QVariant message;
    QVariant order;

    Q_INVOKABLE void takeHandOff(const UserHomeOpening &opening) { userId = opening.userId; }
};
