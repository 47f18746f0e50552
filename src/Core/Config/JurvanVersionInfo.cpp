#include "Core/Config/JurvanVersionInfo.h"

#include "Core/Model/Json/JurvanAPIUtil.h"

#include <QJsonObject>

std::shared_ptr<JurvanVersionInfo> JurvanVersionInfo::fromDictionary(const QJsonValue &value)
{
    if (!value.isObject())
        return nullptr;
    const QJsonObject dictionary = value.toObject();
    const auto text = [&dictionary](const char *key) {
        return JurvanAPIUtil::stringOrNilOfData(dictionary.value(QLatin1String(key)));
    };
    auto info = std::make_shared<JurvanVersionInfo>();
    info->versionChanges = text("changes");
    info->versionURL = text("url");
    info->versionNum = text("version");
    info->minVer = text("minVer");
    return info;
}
