#include "ViewControllers/BaseViewController/ScreenByName.h"

#include "Core/Model/Context/ViewControllerRegistry.h"
#include "Platform/UI/View.h"
#include "Platform/UI/ViewController.h"

#include <QMetaMethod>
#include <QMetaObject>

Q_LOGGING_CATEGORY(lcFrame, "portal.frame")

std::unique_ptr<pf::ViewController> ScreenByName::make(const ScreenRequest &request)
{
    std::unique_ptr<QObject> made = ViewControllerRegistry::make({request});
    auto *screen = qobject_cast<pf::ViewController *>(made.get());
    if (!screen) {
        qCInfo(lcFrame, "no screen of class %s is registered; nothing opens", qUtf8Printable(request.className));
        return nullptr;
    }
    made.release();
    if (request.hidesBottomBarWhenPushed)
        screen->setHidesBottomBarWhenPushed(true);
    return std::unique_ptr<pf::ViewController>(screen);
}

std::unique_ptr<pf::ViewController> ScreenByName::make(const QString &className)
{
    ScreenRequest request;
    request.className = className;
    return make(request);
}

std::unique_ptr<pf::ViewController> ScreenByName::makeWithRecord(const QString &className,
                                                                 ScreenRequest::Initializer initializer,
                                                                 pf::CodingPtr record)
{
    ScreenRequest request;
    request.className = className;
    request.initializer = initializer;
    request.record = std::move(record);
    return make(request);
}

std::unique_ptr<pf::ViewController> ScreenByName::makeWithArgument(const QString &className, const QString &argument)
{
    ScreenRequest request;
    request.className = className;
    request.argument = argument;
    return make(request);
}

bool ScreenByName::answers(const QObject *screen, const char *property)
{
    return screen && screen->metaObject()->indexOfProperty(property) >= 0;
}

bool ScreenByName::set(QObject *screen, const char *property, const QVariant &value)
{
    if (!screen)
        return false;
    if (!answers(screen, property)) {
        // Said aloud: a mistyped or renamed name would otherwise drop the setting unseen.
        qCWarning(lcFrame, "%s declares no property %s; the setting is skipped", screen->metaObject()->className(),
                  property);
        return false;
    }
    return screen->setProperty(property, value);
}

bool ScreenByName::invoke(QObject *screen, const char *method)
{
    if (!screen)
        return false;
    const QByteArray signature = QByteArray(method) + "()";
    if (screen->metaObject()->indexOfMethod(signature.constData()) < 0)
        return false;
    return QMetaObject::invokeMethod(screen, method, Qt::DirectConnection);
}
