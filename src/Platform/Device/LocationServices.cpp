#include "Platform/Device/LocationServices.h"

#include "Platform/Device/NmeaFilePositionSource.h"
#include "Platform/Foundation/UserDefaults.h"

namespace pf {

namespace {

LocationServices::SourceFactory &sourceFactory()
{
    static LocationServices::SourceFactory factory;
    return factory;
}

LocationServices::AuthorizationStatus statusForKey(const QString &key, LocationServices::AuthorizationStatus fallback)
{
    const QVariant stored = UserDefaults::standardUserDefaults().objectForKey(key);
    const qint64 value = stored.isValid() ? UserDefaults::standardUserDefaults().integerForKey(key) : qint64(fallback);
    return value >= 0 && value <= 4 ? LocationServices::AuthorizationStatus(value) : fallback;
}

} // namespace

bool LocationServices::locationServicesEnabled()
{
    const QVariant stored = UserDefaults::standardUserDefaults().objectForKey(EnabledKey);
    return !stored.isValid() || UserDefaults::standardUserDefaults().boolForKey(EnabledKey);
}

void LocationServices::setLocationServicesEnabled(bool enabled)
{
    UserDefaults::standardUserDefaults().setObject(enabled, EnabledKey);
}

LocationServices::AuthorizationStatus LocationServices::authorizationStatus()
{
    return statusForKey(AuthorizationKey, AuthorizationStatus::NotDetermined);
}

void LocationServices::setAuthorizationStatus(AuthorizationStatus status)
{
    UserDefaults::standardUserDefaults().setObject(int(status), AuthorizationKey);
}

LocationServices::AuthorizationStatus LocationServices::answerToRequest()
{
    return statusForKey(AnswerKey, AuthorizationStatus::AuthorizedAlways);
}

void LocationServices::setAnswerToRequest(AuthorizationStatus answer)
{
    UserDefaults::standardUserDefaults().setObject(int(answer), AnswerKey);
}

std::unique_ptr<PositionSource> LocationServices::makeSource()
{
    if (sourceFactory())
        return sourceFactory()();
    return std::make_unique<NmeaFilePositionSource>(UserDefaults::standardUserDefaults().stringForKey(NmeaFileKey));
}

void LocationServices::setSourceFactory(SourceFactory factory)
{
    sourceFactory() = std::move(factory);
}

} // namespace pf
