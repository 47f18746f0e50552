#pragma once

#include "Vendors/Alipay/AlipayLibrary.h"

#include <memory>

// The process-wide payment-platform library, and whether the platform's app is on the device.
// Until the application installs an adapter of the real library, the stand-in answers. GUI
// thread.
class AlipayAPI
{
public:
    AlipayAPI() = delete;

    // The system can open "alipay://".
    static bool isAlipayInstalled();

    static std::shared_ptr<AlipayLibrary> library();
    // Null puts the stand-in back.
    static void install(std::shared_ptr<AlipayLibrary> library);
};
