#pragma once

#include <QCalendar>
#include <QDateTime>
#include <QFont>
#include <QImage>
#include <QJsonValue>
#include <QLocale>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <QTimeZone>

#include <functional>

#include "Core/Model/Support/ImageFitting.h"

namespace pf {
class AlertViewDelegate;
class DateFormatter;
} // namespace pf

// The second app-wide utility class: relative time and distance texts, the shared calendar and
// date formatter, text measuring, null tests on server values, cache folder sizes and removal,
// MD5 digests, and the application's version texts. GUI thread unless said otherwise.
class UtilHelper
{
public:
    // Gregorian, locale zh_Hans_CN, time zone Asia/Shanghai.
    struct Calendar
    {
        QCalendar calendar;
        QLocale locale;
        QTimeZone timeZone;
    };

    UtilHelper() = delete;

    static QString getArticleIntervalString(double epochSeconds);
    // An invalid date reads as the first second of 1970.
    static QString getArticleIntervalString(const QDateTime &date);
    // 1 for 1 January, in the device's time zone.
    static quint32 dayOfYear(const QDateTime &date);
    static const Calendar &sharedCalendar();
    static QString distanceStringFromNumber(qint32 metres);
    // Blocks for the name lookup: never call it on the GUI thread. Nil when the lookup fails
    // or gives no IPv4 address.
    static QString ipFromDomain(const QString &host);

    static qint32 getTextHeight(const QString &text, const QFont &font, qreal fixWidth);
    static qint32 getTextWidth(const QString &text, const QFont &font, qreal fixHeight);
    static qint32 getTextLineNum(const QString &text, const QFont &font, qreal fixWidth, qreal oneLineHeight);
    // Any thread.
    static QImage fitImageToMaxWidth(qreal maxWidth, const QImage &image)
    {
        return ImageFitting::fitToMaxWidth(maxWidth, image);
    }
    static QImage fitImageToSize(const QSizeF &size, const QImage &image) { return ImageFitting::fitToSize(size, image); }

    // Nil, null and the empty text are null; anything else (a blank, the text "null", 0) is not.
    static bool isNull(const QJsonValue &value);
    static bool isNull(const QString &text);
    static bool isNotNull(const QJsonValue &value) { return !isNull(value); }
    static bool isNotNull(const QString &text) { return !isNull(text); }

    // The cache folder operations may run on any thread; a large cache is better measured off
    // the GUI thread.
    static bool removeFolder(const QString &name);
    static void removeFolderContainsString(const QString &text);
    static QStringList excludableFolders();
    // "%0.1f MB"
    static QString getCacheSize();
    static quint64 getFolderSize(const QString &folderPath);
    static quint64 sizeForPath(const QString &path);

    // 32 lower-case hexadecimal digits of the UTF-8 bytes; nil for nil. Any thread.
    static QString md5(const QString &text);
    // Each UTF-16 unit with its bytes swapped, in upper-case hexadecimal without leading zeros.
    static QString hexString(const QString &text);
    // Edges included.
    static bool isFrameContainsPoint(const QRectF &frame, const QPointF &point);

    static QString versionAndBuildString();
    static double currentDeviceIOSVersion();
    static QString currentAppSoftVersion();
    // The app switcher's name for the chosen app when there is one, else the display name.
    static QString currentAppSoftName();
    static QString currentAppIdentifierName();
    static QString currentAppBundleName();
    // Whether the network monitor sees a network (reachable when the system cannot tell).
    static bool isNetWorkReachabled();

    // Sharing and paying through WeChat need the WeChat app. Without it an alert offers its
    // download: the delegate hears the buttons ("取消" 0, "好的" 1), or "好的" runs
    // `installing`; the answer is false.
    static bool isWXInstalledWithAlertViewDelegate(pf::AlertViewDelegate *delegate);
    static bool checkWXAppAvaliableWithInstallingBlock(std::function<void()> installing);
    // Any installed WeChat version will do.
    static bool checkWXVersionWithAlertViewDelegate(pf::AlertViewDelegate *delegate);
    // The shared response cache of the API clients (WelmURLCache).
    static void setNSURLCacheStorageAllowed(bool allowed);

    // Device time zone; each date operation sets its own pattern.
    static pf::DateFormatter &sharedDateFormatter();
    // 1 "yyyy", 2 "MM-dd", 3 "yyyy-MM-dd", 4 "yyyy-MM-dd hh:mm", 5 "MMMM dd, yyyy H:mm zzz",
    // any other "yyyy-MM-dd hh:mm:ss".
    static QString getDateStrByType(qint32 type, double epochSeconds);
    // "yyyy-MM-dd" in the device's time zone; invalid when the text does not parse.
    static QDateTime getDateByStr(const QString &text);
    static QString stringFromDate(const QDateTime &date);
    static QString getCurrentDateStr();
};
