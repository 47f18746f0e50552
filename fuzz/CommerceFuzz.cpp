// Commerce records under arbitrary JSON and archive bytes.

#include <cstddef>
#include <cstdint>

#include "CommerceRecordsFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzzCommerceRecords(QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size)));
    return 0;
}
