#include "Core/API/Transport/WelmClientContext.h"

#include <QMutex>
#include <QMutexLocker>

namespace {

class UnknownClientContext : public WelmClientContext
{
public:
    QString appId() const override { return {}; }
    QString userToken() const override { return {}; }
    QString portalId() const override { return {}; }
    QString buildDate() const override { return {}; }
    int loginType() const override { return 0; }
    QString loggedInUserId() const override { return {}; }
    bool isVipNow() const override { return false; }
    void switchVipOff() override {}
};

QMutex &contextMutex()
{
    static QMutex mutex;
    return mutex;
}

std::shared_ptr<WelmClientContext> &installedContext()
{
    static std::shared_ptr<WelmClientContext> context = std::make_shared<UnknownClientContext>();
    return context;
}

} // namespace

void WelmClientContext::install(std::shared_ptr<WelmClientContext> context)
{
    QMutexLocker lock(&contextMutex());
    installedContext() = context ? std::move(context) : std::make_shared<UnknownClientContext>();
}

std::shared_ptr<WelmClientContext> WelmClientContext::current()
{
    QMutexLocker lock(&contextMutex());
    return installedContext();
}
