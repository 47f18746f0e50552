#pragma once

#include "Platform/Audio/Caf/CafDescription.h"

#include <QByteArray>
#include <QFile>
#include <QString>

namespace pf {

// Writes a CAF file of fixed-size packets as they come. The data chunk is written open (size
// -1) at the start and closed by finish(), so the file is a readable CAF file at every moment,
// even when the program ends before finish(). finish() then adds the packet table, which gives
// other readers the exact length without estimating it.
class CafWriter
{
public:
    CafWriter() = default;
    CafWriter(const CafWriter &) = delete;
    CafWriter &operator=(const CafWriter &) = delete;

    // Creates (or empties) the file; false when it cannot be written.
    bool open(const QString &path, const CafDescription &description);
    bool append(const QByteArray &packets);
    // Records the data size and the packet table with the stream's padding, and flushes the
    // file to disk; false when any write failed.
    bool finish(const CafPadding &padding = {});

    bool isOpen() const { return m_file.isOpen(); }
    qint64 packetBytes() const { return m_packetBytes; }

private:
    QByteArray packetTable(const CafPadding &padding) const;

    QFile m_file;
    CafDescription m_description;
    qint64 m_sizeFieldOffset = 0;
    qint64 m_packetBytes = 0;
    bool m_failed = false;
};

} // namespace pf
