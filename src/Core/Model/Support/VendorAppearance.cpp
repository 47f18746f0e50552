#include "Core/Model/Support/VendorAppearance.h"

#include "Core/Model/JurvanVendor.h"
#include "Core/Model/RecordReader.h"
#include "Platform/UI/Images/ImageCatalog.h"

#include <array>

namespace {

struct VendorLook
{
    qint64 vendorType;
    const char *name;
    const char *selectedIcon;
    const char *unselectedIcon;
    const char *image;
};

const std::array<VendorLook, 6> &looks()
{
    static const std::array<VendorLook, 6> table{{
        {11, "新浪微博", "icon_shareweibo_sina.png", "icon_shareweibo_unsina.png", "image_sina.png"},
        {12, "腾讯微博", "icon_shareweibo_tencent.png", "icon_shareweibo_untencent.png", "image_tencent_weibo.png"},
        {13, "豆瓣", nullptr, nullptr, "image_douban.png"},
        {14, "人人网", "icon_shareweibo_RenRen.png", "icon_shareweibo_unRenRen.png", "image_renren.png"},
        {15, "QQ", "icon_shareweibo_QQ.png", "icon_shareweibo_unQQ.png", "image_tencent_qq.png"},
        {16, "微信", nullptr, nullptr, nullptr},
    }};
    return table;
}

const VendorLook *lookOf(qint64 vendorType)
{
    for (const VendorLook &look : looks()) {
        if (look.vendorType == vendorType)
            return &look;
    }
    return nullptr;
}

pf::Image named(const char *name)
{
    return name ? pf::ImageCatalog::shared().named(QString::fromUtf8(name)) : pf::Image();
}

} // namespace

QString VendorAppearance::stringFromVendorId(const QJsonValue &vendorId)
{
    return vendorId.isString() ? stringFromVendorId(vendorId.toString()) : QStringLiteral("");
}

QString VendorAppearance::stringFromVendorId(const QString &vendorId)
{
    for (const VendorLook &look : looks()) {
        if (vendorId == QString::number(look.vendorType))
            return QString::fromUtf8(look.name);
    }
    return QStringLiteral("");
}

pf::Image VendorAppearance::iconForVendorType(qint64 vendorType, bool isSelected)
{
    const VendorLook *look = lookOf(vendorType);
    if (!look)
        return {};
    return named(isSelected ? look->selectedIcon : look->unselectedIcon);
}

pf::Image VendorAppearance::iconForVendorType(qint64 vendorType)
{
    return iconForVendorType(vendorType, true);
}

pf::Image VendorAppearance::iconForVendor(const std::shared_ptr<JurvanVendor> &vendor, bool selected)
{
    // The id's leading number, as the vendor record reads numbers from text.
    return vendor ? iconForVendorType(RecordReader::intValue(vendor->vendorId), selected) : pf::Image();
}

pf::Image VendorAppearance::iconForVendor(const std::shared_ptr<JurvanVendor> &vendor)
{
    return iconForVendor(vendor, true);
}

pf::Image VendorAppearance::imageForVendorType(qint64 vendorType)
{
    const VendorLook *look = lookOf(vendorType);
    return look ? named(look->image) : pf::Image();
}
