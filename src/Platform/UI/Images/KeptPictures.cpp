#include "Platform/UI/Images/KeptPictures.h"

#include "Platform/Foundation/MainQueue.h"

#include <QColorSpace>
#include <QMutex>

#include <chrono>
#include <cstring>
#include <vector>

#include <sys/mman.h>

namespace pf {

namespace {

using Clock = std::chrono::steady_clock;

// Below this a picture is left where it is: small allocations do not move a heap's top.
constexpr qsizetype kSmallestKept = 256 * 1024;
// Idle buffers kept for the next pictures: a full pick of nine photos and a little more.
constexpr size_t kMostIdle = 12;
// A buffer idle this long goes back to the system.
constexpr std::chrono::seconds kIdleLife{30};
// A buffer serves a picture up to this much smaller than the one it was made for.
constexpr double kMostSlack = 1.5;

struct Buffer
{
    uchar *data = nullptr;
    size_t bytes = 0;
    Clock::time_point idleSince;
};

struct Pool
{
    QMutex mutex;
    std::vector<Buffer> idle;
    bool releaseDue = false;
};

// Never destroyed: kept pictures may be freed on any thread while the process exits.
Pool &pool()
{
    static auto *const instance = new Pool;
    return *instance;
}

size_t pageRounded(size_t bytes)
{
    constexpr size_t page = 4096;
    return (bytes + page - 1) / page * page;
}

// The smallest idle buffer that holds the bytes without wasting much, else a new one, mapped
// apart from every heap so that no heap's trimming or growth concerns it.
Buffer take(size_t bytes)
{
    {
        Pool &shared = pool();
        QMutexLocker locker(&shared.mutex);
        auto best = shared.idle.end();
        for (auto it = shared.idle.begin(); it != shared.idle.end(); ++it) {
            if (it->bytes >= bytes && double(it->bytes) <= double(bytes) * kMostSlack
                && (best == shared.idle.end() || it->bytes < best->bytes))
                best = it;
        }
        if (best != shared.idle.end()) {
            const Buffer buffer = *best;
            shared.idle.erase(best);
            return buffer;
        }
    }
    const size_t mapped = pageRounded(bytes);
    void *data = ::mmap(nullptr, mapped, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (data == MAP_FAILED)
        return {};
    return {static_cast<uchar *>(data), mapped, {}};
}

void releaseIdle();

void scheduleRelease()
{
    MainQueue::postAfter(kIdleLife, releaseIdle);
}

// Unmaps the buffers idle for their whole life; looks again later while some are left.
void releaseIdle()
{
    std::vector<Buffer> expired;
    bool left = false;
    {
        Pool &shared = pool();
        QMutexLocker locker(&shared.mutex);
        const Clock::time_point now = Clock::now();
        for (auto it = shared.idle.begin(); it != shared.idle.end();) {
            if (now - it->idleSince >= kIdleLife) {
                expired.push_back(*it);
                it = shared.idle.erase(it);
            } else {
                ++it;
            }
        }
        left = !shared.idle.empty();
        shared.releaseDue = left;
    }
    for (const Buffer &buffer : expired)
        ::munmap(buffer.data, buffer.bytes);
    if (left)
        scheduleRelease();
}

void giveBack(void *info)
{
    auto *buffer = static_cast<Buffer *>(info);
    bool schedule = false;
    {
        Pool &shared = pool();
        QMutexLocker locker(&shared.mutex);
        if (shared.idle.size() < kMostIdle) {
            buffer->idleSince = Clock::now();
            shared.idle.push_back(*buffer);
            buffer->data = nullptr;
            schedule = !shared.releaseDue;
            shared.releaseDue = true;
        }
    }
    if (buffer->data)
        ::munmap(buffer->data, buffer->bytes);
    delete buffer;
    if (schedule)
        scheduleRelease();
}

} // namespace

QImage KeptPictures::keep(const QImage &picture)
{
    if (picture.isNull() || picture.sizeInBytes() < kSmallestKept)
        return picture;
    const size_t bytes = size_t(picture.sizeInBytes());
    const Buffer buffer = take(bytes);
    if (!buffer.data)
        return picture;
    std::memcpy(buffer.data, picture.constBits(), bytes);
    auto *owner = new Buffer(buffer);
    QImage kept(buffer.data, picture.width(), picture.height(), picture.bytesPerLine(), picture.format(), giveBack,
                owner);
    kept.setDotsPerMeterX(picture.dotsPerMeterX());
    kept.setDotsPerMeterY(picture.dotsPerMeterY());
    kept.setDevicePixelRatio(picture.devicePixelRatio());
    kept.setOffset(picture.offset());
    if (picture.colorSpace().isValid())
        kept.setColorSpace(picture.colorSpace());
    if (picture.colorCount() > 0)
        kept.setColorTable(picture.colorTable());
    for (const QString &key : picture.textKeys())
        kept.setText(key, picture.text(key));
    return kept;
}

int KeptPictures::idleBuffers()
{
    Pool &shared = pool();
    QMutexLocker locker(&shared.mutex);
    return int(shared.idle.size());
}

qint64 KeptPictures::idleBytes()
{
    Pool &shared = pool();
    QMutexLocker locker(&shared.mutex);
    qint64 total = 0;
    for (const Buffer &buffer : shared.idle)
        total += qint64(buffer.bytes);
    return total;
}

} // namespace pf
