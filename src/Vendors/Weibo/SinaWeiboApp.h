#pragma once

#include <QString>

// The application's registration with the microblog platform, as the server's vendor list
// carries it (vendor 11): the app key, its secret and the sign-in redirect address. The secret
// is never logged.
struct SinaWeiboApp
{
    QString appKey;
    QString appSecret;
    QString redirectURI;
};
