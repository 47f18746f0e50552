#pragma once

#include "Core/Model/Context/ScreenRequest.h"

#include <QLoggingCategory>
#include <QString>
#include <QVariant>

#include <memory>

namespace pf {
class ViewController;
} // namespace pf

Q_DECLARE_LOGGING_CATEGORY(lcFrame)

// Screens of other areas, made by class name through ViewControllerRegistry so that the frame
// never includes them. A class nobody registered makes nothing visible and is logged.
//
// The frame hands a screen its settings through the Qt properties and invokable methods the
// screen declares (docs/FRAME.md lists them); a screen that does not declare one is left alone,
// as the phone skips a setter the screen does not answer.
class ScreenByName
{
public:
    ScreenByName() = delete;

    static std::unique_ptr<pf::ViewController> make(const ScreenRequest &request);
    static std::unique_ptr<pf::ViewController> make(const QString &className);
    static std::unique_ptr<pf::ViewController> makeWithRecord(const QString &className,
                                                              ScreenRequest::Initializer initializer,
                                                              pf::CodingPtr record);
    // The plain initialiser given its text argument (a page's article id, an address).
    static std::unique_ptr<pf::ViewController> makeWithArgument(const QString &className, const QString &argument);

    // Whether the screen declares the property (answers the setter).
    static bool answers(const QObject *screen, const char *property);
    // Sets the property when the screen declares it; answers whether it did. An undeclared one is
    // logged as a warning under "portal.frame".
    static bool set(QObject *screen, const char *property, const QVariant &value);
    // Calls the invokable method (no arguments) when the screen has one; answers whether it did.
    static bool invoke(QObject *screen, const char *method);
};
