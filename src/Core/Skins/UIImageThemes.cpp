#include "Core/Skins/UIImageThemes.h"

#include "Core/Skins/JurvanSDSkinManager.h"
#include "Platform/Foundation/CheckedFileName.h"
#include "Platform/Foundation/BackgroundQueue.h"
#include "Platform/UI/Images/ImageCatalog.h"

#include <QFileInfo>

namespace {

QString themedPath(const QString &name)
{
    const QString bundle = JurvanSDSkinManager::sharedInstance().resourceBundle();
    if (bundle.isNull())
        return {};
    QString fileName = name;
    if (fileName.endsWith(QStringLiteral(".png")))
        fileName.chop(4);
    const QString path = pf::CheckedFileName::pathIn(bundle, fileName + QStringLiteral("@2x.png"));
    return path.isNull() || !QFileInfo(path).isFile() ? QString() : path;
}

pf::Image themedImage(const QString &name)
{
    const QString path = themedPath(name);
    return path.isNull() ? pf::Image() : pf::Image::fromFile(path, 2.0);
}

} // namespace

pf::Image UIImageThemes::imageWithCurrentThemeNamed(const QString &name)
{
    const pf::Image themed = themedImage(name);
    return themed.isNull() ? pf::ImageCatalog::shared().named(name) : themed;
}

void UIImageThemes::prefetchImageNamed(const QString &name)
{
    if (themedPath(name).isNull())
        pf::ImageCatalog::shared().prefetch(name);
}

void UIImageThemes::showImageNamed(const QString &name, QObject *context, std::function<void(const pf::Image &)> shown)
{
    // The theme is asked here: only the catalog may be read from a worker.
    const pf::Image themed = themedImage(name);
    const pf::Image ready = themed.isNull() ? pf::ImageCatalog::shared().kept(name) : themed;
    if (!ready.isNull()) {
        shown(ready);
        return;
    }
    pf::BackgroundQueue::run([name] { return pf::ImageCatalog::shared().named(name); }, context, std::move(shown));
}
