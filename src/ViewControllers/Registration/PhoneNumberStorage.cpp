/*
 * Reads and writes one user-defaults string per hashed key; saving and fetching build that key
 * with the same function, so both must be given the same className.
 */
#include "ViewControllers/Registration/PhoneNumberStorage.h"

#include "Core/Config/BuildSettings.h"
#include "Core/Config/WelmAppInfoManager.h"
#include "Platform/Foundation/Digest.h"
#include "Platform/Foundation/UserDefaults.h"

QString PhoneNumberStorage::phoneNumberKey(const QString &className)
{
    const QString portal = BuildSettings::portalId();
    // Only a null portal becomes "(null)": class A, app 7 and no portal hash "A_7_(null)", while
    // an empty, non-null portal hashes "A_7_".
    return pf::Digest::md5Hex(QStringLiteral("%1_%2_%3")
                                  .arg(className, WelmAppInfoManager::defaultManager().appId(),
                                       portal.isNull() ? QStringLiteral("(null)") : portal));
}

void PhoneNumberStorage::syncPhoneNumberIfNeeded(const QString &className, const QString &phoneNumber)
{
    if (phoneNumber.isEmpty())
        return;
    auto &defaults = pf::UserDefaults::standardUserDefaults();
    defaults.setObject(phoneNumber, phoneNumberKey(className));
    defaults.synchronize();
}

QString PhoneNumberStorage::fetchPhoneNumber(const QString &className)
{
    return pf::UserDefaults::standardUserDefaults().stringForKey(phoneNumberKey(className));
}
