#include "sample/VoiceFiles.h"

#include <QDir>
#include <QFile>

namespace sample {

bool VoiceFiles::load(const QString &folder, QString *error)
{
    files_.clear();
    const QDir dir(folder);
    for (const QString &name : dir.entryList({QStringLiteral("*.mp3"), QStringLiteral("*.caf")}, QDir::Files)) {
        QFile file(dir.filePath(name));
        if (!file.open(QIODevice::ReadOnly)) {
            *error = QStringLiteral("cannot read %1").arg(file.fileName());
            return false;
        }
        files_.insert(name, file.readAll());
    }
    return true;
}

std::optional<QByteArray> VoiceFiles::file(const QString &name) const
{
    const auto found = files_.constFind(name);
    if (found == files_.cend())
        return std::nullopt;
    return *found;
}

} // namespace sample
