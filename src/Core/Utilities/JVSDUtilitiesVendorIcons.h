#pragma once

#include "Platform/UI/Images/Image.h"

#include <QtGlobal>

class JurvanVendor;

// The small icons of the social platforms the user shares to, in their selected (the
// platform's colour) and unselected (grey) forms: Sina Weibo 11, Tencent Weibo 12, Renren 14,
// QQ 15. Other platforms have none (a null image). GUI thread (named images).
class JVSDUtilitiesVendorIcons
{
public:
    JVSDUtilitiesVendorIcons() = delete;

    static pf::Image iconForVendorType(qint32 vendorType, bool isSelected);
    static pf::Image iconForVendorType(qint32 vendorType);
    // By the vendor's number (the integer value of its id).
    static pf::Image iconForVendor(const JurvanVendor &vendor, bool selected);
    static pf::Image iconForVendor(const JurvanVendor &vendor);
};
