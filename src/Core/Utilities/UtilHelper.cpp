/*
 * Gathers static helpers that mostly prepare arguments and pass the work on to more specific
 * classes. The date functions share one formatter whose pattern changes from call to call, so each
 * sets its pattern right before using it. The text measuring functions screen out empty texts and
 * useless limits, then measure in a box left open on one side. The WeChat checks ask whether the
 * app is installed and otherwise raise the same alert, differing in who hears its buttons.
 */
#include "Core/Utilities/UtilHelper.h"

#include "Core/Model/Json/JsonNumber.h"
#include "Core/Utilities/WelmURLCache.h"
#include "Core/Config/MainBundle.h"
#include "Core/Config/WelmAppInfoManager.h"
#include "Core/Utilities/CacheFolders.h"
#include "Core/Utilities/NSStringMySizeWithFont.h"
#include "Core/Utilities/RelativeTimeText.h"
#include "Platform/Foundation/AppFolders.h"
#include "Platform/Foundation/Clock.h"
#include "Platform/Foundation/DateFormatter.h"
#include "Platform/Foundation/Digest.h"
#include "Platform/Foundation/NetworkReachability.h"
#include "Platform/Foundation/TimeZones.h"
#include "Platform/UI/Controls/AlertView.h"
#include "Vendors/WeChat/WXApi.h"

#include <QHash>
#include <QHostAddress>
#include <QHostInfo>
#include <QSysInfo>

#include <atomic>
#include <cmath>
#include <limits>

namespace {

// Stands for a side of the box that sets no limit.
constexpr qreal unlimited = std::numeric_limits<float>::max();

// "#,##0.#": grouped whole part, at most one fraction digit, ties to even.
QString groupedWithOneDecimal(double value)
{
    // Rounding happens on tenths, before the split, so that a carry reaches the whole part: 1.96
    // becomes 20 tenths and reads "2". Ties go to even under the default rounding mode: 1.25 gives
    // 12 tenths, "1.2".
    const double tenths = std::nearbyint(value * 10.0);
    const qint64 whole = qint64(tenths / 10.0);
    const qint64 fraction = qint64(tenths) % 10;
    QString text = QLocale(QLocale::English, QLocale::UnitedStates).toString(whole);
    if (fraction != 0)
        text += QLatin1Char('.') + QString::number(fraction);
    return text;
}

QString formattedDate(const QString &pattern, const QDateTime &date)
{
    // The pattern stays on the shared formatter after this call, so setting it and formatting must
    // stay together.
    pf::DateFormatter &formatter = UtilHelper::sharedDateFormatter();
    formatter.setPattern(pattern);
    return formatter.stringFromDate(date);
}

pf::AlertView *showWeChatDownloadAlert(pf::AlertViewDelegate *delegate)
{
    // The cancel button has index 0 and the one in the list index 1. The alert is returned so that
    // a caller without a delegate can attach a handler.
    auto *alert = new pf::AlertView(QStringLiteral("没有检测到微信应用"), QStringLiteral("您还没有安装微信，是否要下载安装？"),
                                    delegate, QStringLiteral("取消"), {QStringLiteral("好的")});
    alert->show();
    return alert;
}

} // namespace

QString UtilHelper::getArticleIntervalString(double epochSeconds)
{
    // Now in UTC: the text needs only its instant, and a local one costs a zone look-up per row.
    return RelativeTimeText::forEpochSeconds(epochSeconds,
                                             QDateTime::fromSecsSinceEpoch(pf::Clock::currentSecsSinceEpoch(), Qt::UTC));
}

QString UtilHelper::getArticleIntervalString(const QDateTime &date)
{
    return getArticleIntervalString(date.isValid() ? double(date.toMSecsSinceEpoch()) / 1000 : 0);
}

quint32 UtilHelper::dayOfYear(const QDateTime &date)
{
    // The conversion comes first because the same instant can fall on different days in two zones.
    return quint32(date.toTimeZone(pf::TimeZones::device()).date().dayOfYear());
}

const UtilHelper::Calendar &UtilHelper::sharedCalendar()
{
    // Built on the first call; later calls get a reference to the same object, which lives until
    // the program ends.
    static const Calendar calendar{QCalendar(QCalendar::System::Gregorian), QLocale(QStringLiteral("zh_Hans_CN")),
                                   pf::TimeZones::shanghai()};
    return calendar;
}

QString UtilHelper::distanceStringFromNumber(qint32 metres)
{
    // 100 still reads "100米", while 101 becomes 0.101 km and reads "0.1km". Negative values take
    // this branch too.
    if (metres <= 100)
        return QStringLiteral("%1米").arg(metres);
    const float kilometres = float(metres) / 1000.0f;
    return groupedWithOneDecimal(double(kilometres)) + QStringLiteral("km");
}

QString UtilHelper::ipFromDomain(const QString &host)
{
    const QHostInfo info = QHostInfo::fromName(QString::fromLatin1(host.toLatin1()));
    // The first IPv4 address in the resolver's order wins; IPv6 addresses are passed over.
    for (const QHostAddress &address : info.addresses()) {
        if (address.protocol() == QAbstractSocket::IPv4Protocol)
            return address.toString();
    }
    return {};
}

qint32 UtilHelper::getTextHeight(const QString &text, const QFont &font, qreal fixWidth)
{
    if (isNull(text) || fixWidth <= 0)
        return 0;
    // The height is cut to whole points, not rounded: 40.8 gives 40.
    return qint32(NSStringMySizeWithFont::mySizeWithFont(text, font, QSizeF(fixWidth, unlimited)).height());
}

qint32 UtilHelper::getTextWidth(const QString &text, const QFont &font, qreal fixHeight)
{
    if (isNull(text) || fixHeight <= 0)
        return 0;
    // With no limit on the width only line breaks in the text start new lines. The result is the
    // widest line among those that fit in fixHeight.
    return qint32(NSStringMySizeWithFont::mySizeWithFont(text, font, QSizeF(unlimited, fixHeight)).width());
}

qint32 UtilHelper::getTextLineNum(const QString &text, const QFont &font, qreal fixWidth, qreal oneLineHeight)
{
    // Unusable input counts as one line here, not zero, and the test also keeps the division below
    // away from a zero line height.
    if (isNull(text) || fixWidth <= 0 || oneLineHeight <= 0)
        return 1;
    const qreal height = NSStringMySizeWithFont::mySizeWithFont(text, font, QSizeF(fixWidth, unlimited)).height();
    // Only whole lines count: a height of 50 with lines of 20 gives 2.
    return height > oneLineHeight ? qint32(height / oneLineHeight) : 1;
}

bool UtilHelper::isNull(const QJsonValue &value)
{
    // An empty string from the server counts as null, but an empty array or object does not.
    return value.isUndefined() || value.isNull() || (value.isString() && value.toString().isEmpty());
}

bool UtilHelper::isNull(const QString &text)
{
    return text.isEmpty();
}

bool UtilHelper::removeFolder(const QString &name)
{
    return CacheFolders::removeFolder(name);
}

void UtilHelper::removeFolderContainsString(const QString &text)
{
    CacheFolders::removeFoldersContaining(text);
}

QStringList UtilHelper::excludableFolders()
{
    return CacheFolders::excludableFolders();
}

QString UtilHelper::getCacheSize()
{
    // Bytes to megabytes by 1024 twice: 1572864 bytes read "1.5 MB".
    return QString::asprintf("%0.1f MB", double(CacheFolders::cacheSize()) / 1024.0 / 1024.0);
}

quint64 UtilHelper::getFolderSize(const QString &folderPath)
{
    return CacheFolders::folderSize(folderPath, false);
}

quint64 UtilHelper::sizeForPath(const QString &path)
{
    return CacheFolders::folderSize(path, true);
}

QString UtilHelper::md5(const QString &text)
{
    // Only a nil text is turned away; an empty one that is not nil still gets a digest.
    return text.isNull() ? QString() : pf::Digest::md5Hex(text);
}

QString UtilHelper::hexString(const QString &text)
{
    QString hex;
    for (const QChar unit : text) {
        const char16_t value = unit.unicode();
        // "A" is 0x0041 and gives "4100", while U+4E00 gives "4E". Units therefore differ in
        // length, and the result cannot be split back into them reliably.
        hex += QString::number((value & 0xff) << 8 | value >> 8, 16).toUpper();
    }
    return hex;
}

bool UtilHelper::isFrameContainsPoint(const QRectF &frame, const QPointF &point)
{
    // A frame of negative width or height contains no point, as its left or top then lies beyond
    // its right or bottom.
    return frame.left() <= point.x() && point.x() <= frame.right() && frame.top() <= point.y()
        && point.y() <= frame.bottom();
}

QString UtilHelper::versionAndBuildString()
{
    return QStringLiteral("%1 (%2)").arg(currentAppSoftVersion(), MainBundle::infoValue(MainBundle::VersionKey));
}

double UtilHelper::currentDeviceIOSVersion()
{
    // Zero means not read yet. Threads that arrive together may each read the version, but they
    // store the same value.
    static std::atomic<float> cached{0.0f};
    if (cached.load() == 0.0f)
        cached.store(QSysInfo::productVersion().toFloat());
    return double(cached.load());
}

QString UtilHelper::currentAppSoftVersion()
{
    return MainBundle::infoValue(MainBundle::ShortVersionKey);
}

QString UtilHelper::currentAppSoftName()
{
    const QString switcherName = WelmAppInfoManager::defaultManager().switcherAppName();
    return switcherName.isEmpty() ? MainBundle::infoValue(MainBundle::DisplayNameKey) : switcherName;
}

QString UtilHelper::currentAppIdentifierName()
{
    return MainBundle::infoValue(MainBundle::IdentifierKey);
}

QString UtilHelper::currentAppBundleName()
{
    return MainBundle::infoValue(MainBundle::NameKey);
}

bool UtilHelper::isNetWorkReachabled()
{
    return pf::NetworkReachability::shared().isReachable();
}

pf::DateFormatter &UtilHelper::sharedDateFormatter()
{
    // One object for the whole program, with whatever pattern its last user left; set a pattern
    // before each use.
    static pf::DateFormatter formatter(pf::DateFormatter::DefaultPattern, pf::TimeZones::device());
    return formatter;
}

QString UtilHelper::getDateStrByType(qint32 type, double epochSeconds)
{
    static const QHash<qint32, QString> patterns = {
        {1, QStringLiteral("yyyy")},
        {2, QStringLiteral("MM-dd")},
        {3, QStringLiteral("yyyy-MM-dd")},
        {4, QStringLiteral("yyyy-MM-dd hh:mm")},
        {5, QStringLiteral("MMMM dd, yyyy H:mm zzz")},
    };
    const QString pattern = patterns.value(type, QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    // Multiplying before the conversion keeps fractions of a second: 1.5 becomes 1500 ms.
    const qint64 milliseconds = JsonNumber::toInt64(epochSeconds * 1000.0);
    return formattedDate(pattern, QDateTime::fromMSecsSinceEpoch(milliseconds, pf::TimeZones::device()));
}

QDateTime UtilHelper::getDateByStr(const QString &text)
{
    pf::DateFormatter &formatter = sharedDateFormatter();
    formatter.setPattern(QStringLiteral("yyyy-MM-dd"));
    return formatter.dateFromString(text);
}

QString UtilHelper::stringFromDate(const QDateTime &date)
{
    return formattedDate(QStringLiteral("yyyy-MM-dd"), date);
}

QString UtilHelper::getCurrentDateStr()
{
    return getDateStrByType(3, double(pf::Clock::now().toMSecsSinceEpoch()) / 1000.0);
}

bool UtilHelper::isWXInstalledWithAlertViewDelegate(pf::AlertViewDelegate *delegate)
{
    if (WXApi::isWXAppInstalled())
        return true;
    showWeChatDownloadAlert(delegate);
    return false;
}

bool UtilHelper::checkWXAppAvaliableWithInstallingBlock(std::function<void()> installing)
{
    if (WXApi::isWXAppInstalled())
        return true;
    pf::AlertView *alert = showWeChatDownloadAlert(nullptr);
    // The handler takes the place of a delegate. It owns the callback by move, so the callback
    // outlives this call, and it tolerates an empty one.
    alert->setDismissHandler([installing = std::move(installing)](int buttonIndex) {
        if (buttonIndex == 1 && installing)
            installing();
    });
    return false;
}

bool UtilHelper::checkWXVersionWithAlertViewDelegate(pf::AlertViewDelegate *)
{
    return true;
}

void UtilHelper::setNSURLCacheStorageAllowed(bool allowed)
{
    WelmURLCache::setStorageAllowed(allowed);
}
