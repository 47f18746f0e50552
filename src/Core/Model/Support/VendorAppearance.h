#pragma once

#include "Platform/UI/Images/Image.h"

#include <QJsonValue>
#include <QString>

#include <memory>

class JurvanVendor;

// How a social vendor is named and drawn: its name, its share icon (selected or not) and its
// picture, from the vendor id ("11" Sina Weibo … "16" WeChat). Unknown ids have the empty name
// and no image. Images come from the application's resources.
class VendorAppearance
{
public:
    VendorAppearance() = delete;

    // The empty text for anything but a known id given as text.
    static QString stringFromVendorId(const QJsonValue &vendorId);
    static QString stringFromVendorId(const QString &vendorId);
    static pf::Image iconForVendorType(qint64 vendorType, bool isSelected);
    static pf::Image iconForVendorType(qint64 vendorType);
    // A null image without a vendor.
    static pf::Image iconForVendor(const std::shared_ptr<JurvanVendor> &vendor, bool selected);
    static pf::Image iconForVendor(const std::shared_ptr<JurvanVendor> &vendor);
    static pf::Image imageForVendorType(qint64 vendorType);
};
