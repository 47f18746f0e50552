#include "ViewControllers/BaseViewController/SharePanelByName.h"

#include "Core/Model/Context/ViewControllerRegistry.h"
#include "Platform/UI/View.h"
#include "ViewControllers/BaseViewController/ScreenByName.h"

bool SharePanelByName::show(const QString &className, pf::View *inView, QObject *delegate, const QVariantMap &settings)
{
    if (!inView)
        return false;
    ScreenRequest request;
    request.className = className;
    std::unique_ptr<QObject> made = ViewControllerRegistry::make({request});
    auto *panel = qobject_cast<pf::View *>(made.get());
    if (!panel) {
        qCInfo(lcFrame, "no share panel of class %s is registered; nothing shows", qUtf8Printable(className));
        return false;
    }
    made.release();
    ScreenByName::set(panel, "delegate", QVariant::fromValue(delegate));
    for (auto it = settings.cbegin(); it != settings.cend(); ++it)
        ScreenByName::set(panel, it.key().toLatin1().constData(), it.value());
    if (!QMetaObject::invokeMethod(panel, "showInView", Qt::DirectConnection, Q_ARG(pf::View *, inView))) {
        qCWarning(lcFrame, "the share panel %s cannot show itself", qUtf8Printable(className));
        delete panel;
        return false;
    }
    return true;
}
