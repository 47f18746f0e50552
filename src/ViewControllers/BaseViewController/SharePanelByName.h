#pragma once

#include <QString>
#include <QVariantMap>

class QObject;

namespace pf {
class View;
} // namespace pf

// The share panels are the sharing screens' views; pages reach them by class name through
// ViewControllerRegistry, as they reach other areas' screens. A panel class declares the Qt
// properties "delegate" (QObject *, a ShareActionViewDelegate), "title" (QString) and, for the
// script's panel, "shareParameters" (QStringList, the parameters of the page's "share" call),
// and the invokable showInView(pf::View *). A class nobody registered shows nothing and is
// logged.
class SharePanelByName
{
public:
    static inline const QString ShareActionView = QStringLiteral("ShareActionView");
    static inline const QString ShareTextActionView = QStringLiteral("ShareTextActionView");

    SharePanelByName() = delete;

    // Settings are property names and values; answers whether a panel was shown.
    static bool show(const QString &className, pf::View *inView, QObject *delegate, const QVariantMap &settings = {});
};
