#include "Core/Skins/UIImageThemes.h"

#include "Core/Skins/JurvanSDSkinManager.h"
#include "Platform/Foundation/CheckedFileName.h"
#include "Platform/UI/Images/ImageCatalog.h"

#include <QFile>

namespace {

pf::Image themedImage(const QString &name)
{
    const QString bundle = JurvanSDSkinManager::sharedInstance().resourceBundle();
    if (bundle.isNull())
        return {};
    QString fileName = name;
    if (fileName.endsWith(QStringLiteral(".png")))
        fileName.chop(4);
    const QString path = pf::CheckedFileName::pathIn(bundle, fileName + QStringLiteral("@2x.png"));
    QFile file(path);
    if (path.isNull() || !file.open(QIODevice::ReadOnly))
        return {};
    return pf::Image(QImage::fromData(file.readAll()), 2.0);
}

} // namespace

pf::Image UIImageThemes::imageWithCurrentThemeNamed(const QString &name)
{
    const pf::Image themed = themedImage(name);
    return themed.isNull() ? pf::ImageCatalog::shared().named(name) : themed;
}
