#pragma once

#include <QString>
#include <QVariant>

// The reader's own choices and the first-use mark, kept per application id in the user
// defaults, so the apps one device runs keep them apart. Each getter reads its key anew; each
// setter writes and saves at once. A value never written reads as NO, 0 or 0.0 until the first
// use writes the defaults. GUI thread.
class PerAppSettings
{
public:
    static constexpr qint64 DefaultStreamMode = 1;
    static constexpr double DefaultScreenBrightness = 50;
    static constexpr qint64 DefaultArticleFontSize = 16;
    static constexpr qint64 SmallArticleFontSize = 14;
    static constexpr qint64 LargeArticleFontSize = 20;
    static constexpr qint64 DefaultReadLaterItem = 2;

    PerAppSettings() = delete;

    // Portal builds keep the mark in the portal configuration instead.
    static bool hasUsedApp();
    // Marks the first use, then resets every reading setting to its first-use value.
    static void setHasUsedApp();

    static qint64 streadMode();
    static void setStreamMode(qint64 mode);
    static bool wifiAutoDownload();
    static void setWifiAutoDownload(bool enabled);
    static double screenBrightness();
    static void setScreenBrightness(double brightness);
    // 14 and 20 as stored; 16 for every other value, a missing one included.
    static qint64 articleFontSize();
    static void setArticleFontSize(qint64 size);
    static qint64 readLaterItem();
    static void setReadLaterItem(qint64 item);
    static bool autoShare();
    static void setAutoShare(bool enabled);
    static bool receiveNotification();
    static void setReceiveNotification(bool enabled);

private:
    static void writeDefaults();
    static void store(const QVariant &value, const char *name);
    static QString key(const char *name);
};
