#pragma once

#include "Core/Model/Context/ScreenRequest.h"
#include "Platform/UI/ViewController.h"
#include "ViewControllers/BaseViewController/ScreenByName.h"

#include <QByteArray>
#include <QGenericArgument>
#include <QMetaMethod>
#include <QMetaObject>
#include <QMetaType>
#include <QString>

#include <memory>

// Opens a screen of another area with a typed record (an order draft, an order to show) in one
// call: the screen is made by class name through the registry and takes the record through the
// invokable `takeHandOff(const Record &)` it declares for that record's type. A screen that takes
// no such record makes nothing, and that is logged under "portal.frame": it must never open
// half told.
class ScreenHandOff
{
public:
    ScreenHandOff() = delete;

    template <class Record>
    static std::unique_ptr<pf::ViewController> open(const ScreenRequest &request, const Record &record)
    {
        return open(request, QMetaType::fromType<Record>(), &record);
    }

    template <class Record>
    static std::unique_ptr<pf::ViewController> open(const QString &className, const Record &record)
    {
        ScreenRequest request;
        request.className = className;
        return open(request, record);
    }

private:
    static std::unique_ptr<pf::ViewController> open(const ScreenRequest &request, QMetaType type, const void *record)
    {
        auto screen = ScreenByName::make(request);
        if (!screen)
            return nullptr;
        const QByteArray signature = QMetaObject::normalizedSignature("takeHandOff(" + QByteArray(type.name()) + ")");
        const QMetaObject *meta = screen->metaObject();
        const int index = meta->indexOfMethod(signature.constData());
        if (index < 0) {
            qCWarning(lcFrame, "%s takes no %s; nothing opens", meta->className(), type.name());
            return nullptr;
        }
        if (!meta->method(index).invoke(screen.get(), Qt::DirectConnection, QGenericArgument(type.name(), record)))
            return nullptr;
        return screen;
    }
};
