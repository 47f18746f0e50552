#pragma once

#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <optional>

// The rows of the notification settings and the per-user setting keys behind them, and how a row's
// switch reads the stored settings. Any thread.
class NotificationSettingRows
{
public:
    static constexpr int kSections = 5;

    NotificationSettingRows() = delete;

    static int rowsInSection(int section);
    // Empty for the first section and any position outside the table.
    static QStringList keysForRow(int section, int row);
    static QString titleForRow(int section, int row);
    // The state a row's switch shows for the stored settings. A missing "pushND", "sound" or
    // "shake" reads off, as the push receiver takes it; other missing keys read on. A row of
    // several keys is on only when none of its present keys is off.
    static bool switchState(const QStringList &keys, const QJsonObject &stored);
    // What is sent: the stored settings with the user's changes written over them.
    static QJsonObject merged(const QJsonObject &stored, const QJsonObject &changes);
};
