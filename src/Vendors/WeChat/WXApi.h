#pragma once

#include "Vendors/WeChat/WXApiLibrary.h"

#include <memory>

// The process-wide WeChat client library, as the vendor's class operations reach it. Until the
// application installs an adapter of the real library, the stand-in answers. Any thread, except
// sendReq and handleOpenURL (GUI thread).
class WXApi
{
public:
    WXApi() = delete;

    static bool registerApp(const QString &appKey);
    static bool isWXAppInstalled();
    static bool isWXAppSupportApi();
    static bool sendReq(const WXBaseReq &request);
    static bool handleOpenURL(const QUrl &url, WXApiDelegate *delegate);

    static std::shared_ptr<WXApiLibrary> library();
    // Null puts the stand-in back.
    static void install(std::shared_ptr<WXApiLibrary> library);
};
