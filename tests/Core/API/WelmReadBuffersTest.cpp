#include "Core/API/Transport/WelmReadBuffers.h"

#include "support/WaitUntil.h"

#include <gtest/gtest.h>

namespace {

// Every size is given exactly and can be written whole, warm or not; a large read leaves warm
// buffers ready for the next ones.
TEST(WelmReadBuffersTest, EveryTakeHasItsSizeAndALargeReadLeavesWarmBuffersReady)
{
    WelmReadBuffers &buffers = WelmReadBuffers::shared();
    for (const qsizetype size : {qsizetype(1), WelmReadBuffers::WarmFrom - 1, WelmReadBuffers::WarmFrom,
                                 WelmReadBuffers::BufferSize, WelmReadBuffers::BufferSize + 1}) {
        QByteArray buffer = buffers.take(size);
        ASSERT_EQ(buffer.size(), size);
        buffer.fill('x');
        EXPECT_EQ(buffer.count('x'), size);
    }
    ASSERT_TRUE(waitUntil([&] { return buffers.readyCount() == WelmReadBuffers::KeptReady; }));
    const QByteArray warm = buffers.take(WelmReadBuffers::BufferSize - 1);
    EXPECT_EQ(warm.size(), WelmReadBuffers::BufferSize - 1);
    EXPECT_GE(warm.capacity(), WelmReadBuffers::BufferSize) << "a warm buffer, shrunk in place";
}

} // namespace
