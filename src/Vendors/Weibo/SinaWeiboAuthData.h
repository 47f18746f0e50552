#pragma once

#include <QDateTime>
#include <QString>

// One microblog account's sign-in as the platform hands it out. The tokens are secrets: they
// are never logged, and never stored in the clear.
struct SinaWeiboAuthData
{
    QString accessToken;
    QDateTime expirationDate;
    QString userID;
    QString refreshToken;

    bool isEmpty() const
    {
        return accessToken.isNull() && !expirationDate.isValid() && userID.isNull() && refreshToken.isNull();
    }
};
