#pragma once

#include "Platform/Foundation/Coding.h"

#include <QString>
#include <QStringList>

#include <functional>

namespace pf {

// Class name -> factory of a default-constructed object, so that an archive restores the
// object's real class (a subclass stays a subclass). Safe to use from any thread.
class CodingRegistry
{
public:
    using Factory = std::function<CodingPtr()>;

    static void registerClass(const QString &className, Factory factory);
    static CodingPtr make(const QString &className); // nullptr when unknown
    // Every registered class, sorted.
    static QStringList classNames();
};

} // namespace pf

// In the record's .cpp, at namespace scope: PF_REGISTER_CODING(JurvanArticle).
// The executables link the layers whole-archive, so these registrars are kept.
#define PF_REGISTER_CODING(ClassName)                                                          \
    namespace {                                                                                \
    [[maybe_unused]] const bool pfCodingRegistered_##ClassName = [] {                          \
        ::pf::CodingRegistry::registerClass(QStringLiteral(#ClassName), [] {                   \
            return std::static_pointer_cast<::pf::Coding>(std::make_shared<ClassName>());      \
        });                                                                                    \
        return true;                                                                           \
    }();                                                                                       \
    }
