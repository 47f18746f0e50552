#include "Platform/UI/ViewRest.h"

#include "Platform/UI/Animation.h"
#include "Platform/UI/AnimationDriver.h"
#include "Platform/UI/Controls/ImageView.h"

namespace pf {

QStringList ViewRest::busy(const QWidget *root)
{
    QStringList busy;
    for (const Animation *animation : AnimationDriver::instance().ending())
        busy.append(animation->description());
    for (const ImageView *image : root->findChildren<ImageView *>()) {
        if (!image->remoteImage().isLoading())
            continue;
        const QWidget *holder = image->parentWidget();
        busy.append(QStringLiteral("picture %1 loading in %2")
                        .arg(image->remoteImage().url().toString(),
                             QString::fromLatin1(holder ? holder->metaObject()->className() : "no view")));
    }
    return busy;
}

} // namespace pf
