// libFuzzer target for the readers of untrusted files: keyed archives and property lists.
#include "Platform/Foundation/CodingRegistry.h"
#include "Platform/Foundation/KeyedArchiver.h"
#include "Platform/Foundation/KeyedUnarchiver.h"
#include "Platform/Foundation/PropertyList.h"

#include <QByteArray>

#include <cstddef>
#include <cstdint>

namespace {

// A record that reads every kind of field, so that hostile key tables reach every decoder.
class FuzzRecord : public pf::Coding
{
public:
    QString codingClassName() const override { return QStringLiteral("FuzzRecord"); }
    void encodeWithCoder(pf::KeyedArchiver &coder) const override
    {
        coder.encodeString("s", text);
        coder.encodeObject("o", child);
        coder.encodeObjects("l", children);
        coder.encodeValue("v", value);
        coder.encodeSize("z", size);
        coder.encodeDate("d", date);
        coder.encodeData("b", data);
        coder.encodeInteger("i", integer);
    }
    void initWithCoder(const pf::KeyedUnarchiver &coder) override
    {
        text = coder.decodeString("s");
        child = coder.decodeObject<FuzzRecord>("o");
        children = coder.decodeObjects<FuzzRecord>("l");
        value = coder.decodeValue("v");
        size = coder.decodeSize("z");
        date = coder.decodeDate("d");
        data = coder.decodeData("b");
        integer = coder.decodeInteger("i");
        // The other scalar readers of the same key, kept from being optimised away.
        volatile double sink = coder.decodeInt32("i") + coder.decodeDouble("i") + coder.decodeFloat("i")
            + coder.decodeBool("i") + coder.containsValueForKey("s");
        (void)sink;
    }

    QString text;
    std::shared_ptr<FuzzRecord> child;
    QList<std::shared_ptr<FuzzRecord>> children;
    QVariant value;
    QSizeF size;
    QDateTime date;
    QByteArray data;
    qint64 integer = 0;
};

// The frame of a version-1 archive up to its root value, so that the fuzzer's bytes are also
// tried as a root without having to find the header first.
const QByteArray RootPrefix = QByteArray::fromHex("d9d9f7a366666f726d61746f70662e4b65796564417263686976656776657273696f6e0164726f6f74");

void readArchive(const QByteArray &bytes)
{
    const QVariant root = pf::KeyedUnarchiver::unarchivedValue(bytes);
    // Whatever was read must archive again.
    if (root.isValid() && pf::KeyedArchiver::archivedData(root).isEmpty())
        __builtin_trap();
}

} // namespace

PF_REGISTER_CODING(FuzzRecord)

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    readArchive(bytes);
    readArchive(RootPrefix + bytes);
    // Binary property lists are left out: libplist 2.2 aborts on some malformed ones (an
    // assertion on keys holding NUL). They are read only from the application's own resources.
    if (!bytes.startsWith("bplist"))
        pf::PropertyList::read(bytes);
    return 0;
}
