#include "Vendors/QQ/QQClient.h"

#include "Vendors/QQ/QQClientStandIn.h"

#include <QMutex>
#include <QMutexLocker>

namespace {

QMutex &libraryMutex()
{
    static QMutex mutex;
    return mutex;
}

std::shared_ptr<QQClientLibrary> &installedLibrary()
{
    static std::shared_ptr<QQClientLibrary> library = std::make_shared<QQClientStandIn>();
    return library;
}

} // namespace

bool QQClient::isQQInstalled()
{
    return library()->isQQInstalled();
}

std::shared_ptr<QQClientLibrary> QQClient::library()
{
    QMutexLocker lock(&libraryMutex());
    return installedLibrary();
}

void QQClient::install(std::shared_ptr<QQClientLibrary> library)
{
    QMutexLocker lock(&libraryMutex());
    installedLibrary() = library ? std::move(library) : std::make_shared<QQClientStandIn>();
}
