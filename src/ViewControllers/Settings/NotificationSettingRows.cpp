/*
 * Holds the fixed table that ties each switch row to its title and stored keys, and works out
 * switch states from the stored settings. Lookups scan that table by section and row and give an
 * empty result where nothing matches, as for section 0. Apart from the constant table no state is
 * kept.
 */
#include "ViewControllers/Settings/NotificationSettingRows.h"

#include "Core/Model/Json/JurvanAPIUtil.h"
#include "Core/Model/TextBoolean.h"

namespace {

struct Row
{
    int section;
    int row;
    const char16_t *title;
    QStringList keys;
};

const QList<Row> &rows()
{
    static const QList<Row> all {
        {1, 0, u"系统通知", {QStringLiteral("pushT2")}},
        {1, 1, u"新消息", {QStringLiteral("pushT1")}},
        {1, 2, u"评论回复", {QStringLiteral("pushT3"), QStringLiteral("pushT4")}},
        {2, 0, u"声音", {QStringLiteral("sound")}},
        {2, 1, u"震动", {QStringLiteral("shake")}},
        {3, 0, u"桌面图标提示", {QStringLiteral("badge")}},
        {4, 0, u"夜间免打扰", {QStringLiteral("pushND")}},
    };
    return all;
}

// The pointer stays valid, as the list it points into is static and constant.
const Row *find(int section, int row)
{
    for (const Row &candidate : rows()) {
        if (candidate.section == section && candidate.row == row)
            return &candidate;
    }
    return nullptr;
}

bool missingReadsOff(const QString &key)
{
    return key == QLatin1String("pushND") || key == QLatin1String("sound") || key == QLatin1String("shake");
}

} // namespace

// The counts must agree with rows(): a row counted only here would show an empty title and have no
// keys. Section 0 is the exception, with one row and no entry.
int NotificationSettingRows::rowsInSection(int section)
{
    if (section == 1)
        return 3;
    if (section == 2)
        return 2;
    return section >= 0 && section < kSections ? 1 : 0;
}

QStringList NotificationSettingRows::keysForRow(int section, int row)
{
    const Row *found = find(section, row);
    return found ? found->keys : QStringList();
}

QString NotificationSettingRows::titleForRow(int section, int row)
{
    const Row *found = find(section, row);
    return found ? QString::fromUtf16(found->title) : QString();
}

// A row is on only if its keys agree: "1" for pushT3 and "0" for pushT4 give "0", so off. If
// pushT4 is missing it is passed over and the row stays on. With no keys, or none that decides,
// the result is on.
bool NotificationSettingRows::switchState(const QStringList &keys, const QJsonObject &stored)
{
    std::optional<QString> running;
    for (const QString &key : keys) {
        const QString value = JurvanAPIUtil::stringOrNilOfData(stored.value(key));
        if (!value.isNull()) {
            running = !running ? value
                               : (TextBoolean::boolValue(*running) && TextBoolean::boolValue(value) ? QStringLiteral("1")
                                                                                                    : QStringLiteral("0"));
        } else if (missingReadsOff(key)) {
            running = QStringLiteral("0");
        }
    }
    return running ? TextBoolean::boolValue(*running) : true;
}

// Changes win over stored values of the same key; a nested object is replaced whole, not merged.
QJsonObject NotificationSettingRows::merged(const QJsonObject &stored, const QJsonObject &changes)
{
    QJsonObject result = stored;
    for (auto it = changes.begin(); it != changes.end(); ++it)
        result.insert(it.key(), it.value());
    return result;
}
