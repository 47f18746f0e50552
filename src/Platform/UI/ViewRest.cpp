#include "Platform/UI/ViewRest.h"

#include "Platform/UI/Animation.h"
#include "Platform/UI/AnimationDriver.h"
#include "Platform/UI/Controls/ImageView.h"

#include <QVariant>

namespace pf {

namespace {

constexpr const char *LoadingProperty = "pfViewRestLoading";

} // namespace

void ViewRest::setLoading(QWidget *view, const QString &what)
{
    view->setProperty(LoadingProperty, what.isEmpty() ? QVariant() : QVariant(what));
}

QString ViewRest::loading(const QWidget *view)
{
    return view->property(LoadingProperty).toString();
}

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
    for (const QWidget *view : root->findChildren<QWidget *>()) {
        const QString what = loading(view);
        if (!what.isEmpty())
            busy.append(QStringLiteral("%1 loading in %2").arg(what, QString::fromLatin1(view->metaObject()->className())));
    }
    return busy;
}

} // namespace pf
