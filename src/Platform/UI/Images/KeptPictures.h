#pragma once

#include <QImage>

namespace pf {

// Pictures that outlive the work that decoded them by much (a draft's full-screen picture), kept
// in buffers of their own that are used again once a kept picture is gone.
//
// Decoding allocates from the decoding thread's heap, and a picture kept there after the others
// of its thread are freed holds that heap's top: the next decode on the thread takes fresh memory,
// and freeing the kept pictures together later (a pick of nine photos discarded or posted) hands
// the heap's top back to the system. Every page taken afresh costs a fault, some 20 µs on a
// virtual machine, up to 700 of them for one photo's decode. A kept copy leaves the decoding heap
// as it was after a plain read, and once the copy is gone its buffer serves the next kept picture
// of about its size without a fault. Up to 12 buffers wait so; one idle for 30 s goes back to the
// system. Any thread.
class KeptPictures
{
public:
    KeptPictures() = delete;

    // The same picture (pixels, format, density, colour space and texts) in a kept buffer; the
    // picture itself when it is null or too small to matter.
    static QImage keep(const QImage &picture);
    // Buffers waiting to be used again and their bytes (for tests).
    static int idleBuffers();
    static qint64 idleBytes();
};

} // namespace pf
