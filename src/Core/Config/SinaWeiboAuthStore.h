#pragma once

#include "Vendors/Weibo/SinaWeiboAuthData.h"

#include <QString>

// This application's stored microblog sign-in ("<application id>_SinaWeiboAuthData"), which
// holds the platform's tokens and therefore lives in the secret store, as a JSON object with the
// keys the platform's client has always used ("AccessTokenKey", "ExpirationDateKey" in seconds
// since 1970, "UserIDKey", "refresh_token"). Older versions kept the same dictionary in the user
// defaults under the same key; the first read moves it to the secret store and out of the
// defaults. GUI thread.
class SinaWeiboAuthStore
{
public:
    SinaWeiboAuthStore() = delete;

    static QString key();
    // Empty when nothing is stored.
    static SinaWeiboAuthData stored();
    static void store(const SinaWeiboAuthData &data);
    // Forgets it, also a copy an older version left in the defaults.
    static void remove();
};
