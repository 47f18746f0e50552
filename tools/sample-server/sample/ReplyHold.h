#pragma once

#include <QString>

namespace sample {

class SampleServer;

// Keeps the replies to one path of a server waiting until release() or the end of the hold, so
// that a test can act while a request is surely on its way, however loaded the machine. The
// requests are logged as they arrive; a server that stops drops the replies it still holds.
class ReplyHold {
public:
    ReplyHold(const SampleServer &server, const QString &path);
    ~ReplyHold();
    ReplyHold(const ReplyHold &) = delete;
    ReplyHold &operator=(const ReplyHold &) = delete;

    void release();

private:
    const SampleServer *server_;
    QString path_;
};

} // namespace sample
