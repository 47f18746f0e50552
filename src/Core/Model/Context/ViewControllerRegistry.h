#pragma once

#include <functional>
#include <memory>

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include "Core/Model/Context/ScreenRequest.h"

// Screen class name -> factory. The screen layer registers its screens at start-up, so records
// and routing rules name screens without including them. GUI thread only.
class ViewControllerRegistry
{
public:
    // Builds the screen for a request, or answers nullptr when its initialiser refuses.
    using Factory = std::function<std::unique_ptr<QObject>(const ScreenRequest &request)>;

    ViewControllerRegistry() = delete;

    static void registerClass(const QString &className, Factory factory);
    static void unregisterClass(const QString &className);
    static bool containsClass(const QString &className);
    // The factory registered under the name; an empty one when none is.
    static Factory factory(const QString &className);
    // The registered class names, sorted.
    static QStringList classNames();
    // The screen of the first request that builds one, trying them in order; nullptr when none.
    static std::unique_ptr<QObject> make(const QList<ScreenRequest> &candidates);
};
