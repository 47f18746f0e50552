#pragma once

#include <QByteArray>

namespace sample {

// The bodies that faults send. The outsized ones are JSON that parses, so that only their size
// can be what a client refuses.
class FaultBodies {
public:
    // {"code":0,"data":"xxx…"}, exactly size bytes (at least the frame's own 20); made once per
    // size.
    static QByteArray jsonOfSize(qint64 size);
    // jsonOfSize(inflatedSize) gzip-compressed at the highest level: 60 MB go into about 60 KB.
    // Made once per size, without ever holding the inflated text.
    static QByteArray gzipBomb(qint64 inflatedSize);
    // The bytes gzip-compressed.
    static QByteArray gzipped(const QByteArray &bytes);
};

} // namespace sample
