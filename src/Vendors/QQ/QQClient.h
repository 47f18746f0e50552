#pragma once

#include "Vendors/QQ/QQClientLibrary.h"

#include <memory>

// The process-wide QQ client library. Until the application installs an adapter of the real
// library, the stand-in answers. GUI thread, except isQQInstalled.
class QQClient
{
public:
    QQClient() = delete;

    static bool isQQInstalled();
    static std::shared_ptr<QQClientLibrary> library();
    // Null puts the stand-in back.
    static void install(std::shared_ptr<QQClientLibrary> library);
};
