#pragma once

#include "Platform/Foundation/Coding.h"
#include "ViewControllers/BaseViewController/JVBaseViewController.h"
#include "ViewControllers/ScreenHandOffs/UserHomeOpening.h"

#include <QString>

// A screen of another area as the article screens make it by name: it keeps what they set or
// hand over.
class OpenedScreen : public JVBaseViewController
{
    Q_OBJECT
    Q_PROPERTY(QString orginURL MEMBER orginURL)
    Q_PROPERTY(pf::CodingPtr user MEMBER user)
    Q_PROPERTY(pf::CodingPtr userScore MEMBER userScore)
    Q_PROPERTY(QString userId MEMBER userId)
    Q_PROPERTY(QString formId MEMBER formId)
    Q_PROPERTY(int requestType MEMBER requestType)

public:
    QString orginURL;
    pf::CodingPtr user;
    pf::CodingPtr userScore;
    QString userId;
    QString formId;
    int requestType = -1;

    Q_INVOKABLE void takeHandOff(const UserHomeOpening &opening)
    {
        user = opening.user;
        userId = opening.userId;
    }
};
