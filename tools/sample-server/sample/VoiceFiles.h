#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>

#include <optional>

namespace sample {

// The recorded voice clips of the sample portal (folder "voice"), read whole at start, so that
// a request never names a file.
class VoiceFiles {
public:
    // Loads every .mp3 and .caf file of the folder; a missing folder holds no clips.
    bool load(const QString &folder, QString *error);

    std::optional<QByteArray> file(const QString &name) const;

private:
    QHash<QString, QByteArray> files_;
};

} // namespace sample
