#pragma once

#include "Core/Config/BuildParameters.h"

#include <functional>

#include <QList>
#include <QVariantMap>

class WelmAppInfoManager;

// The merge of the server's build parameters into the app configuration's copy. It only fills
// the dictionary; the live properties that the merge sets come back as changes in step order,
// so that they can be applied on the thread that owns the manager.
class AppInfoMerge
{
public:
    using LiveChange = std::function<void(WelmAppInfoManager &)>;

    AppInfoMerge() = delete;

    static QList<LiveChange> merge(QVariantMap &plist, const BuildParameters &parameters);

private:
    static void mergeRuntime(QVariantMap &plist, const BuildParameters &runtime, QList<LiveChange> &changes);
    static QString naviStyleText(const BuildParameters &runtime);
};
