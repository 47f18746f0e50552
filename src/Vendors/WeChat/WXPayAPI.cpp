#include "Vendors/WeChat/WXPayAPI.h"

#include "Vendors/WeChat/WXApi.h"

bool WXPayAPI::isWechatInstalled()
{
    return WXApi::isWXAppInstalled();
}
