#pragma once

#include "Core/Model/JurvanUser.h"

#include <QMetaType>
#include <QString>

#include <memory>

// What opens a user's home: the user shown as given (no fetch), else the id of the user to fetch;
// and for another user's home what its "发消息" does (1: back to the conversation the home was
// opened from, 0: a new conversation). The signed-in user's own home shows only the user.
struct UserHomeOpening
{
    std::shared_ptr<JurvanUser> user;
    QString userId;
    int sendMessageType = 0;
};

Q_DECLARE_METATYPE(UserHomeOpening)
