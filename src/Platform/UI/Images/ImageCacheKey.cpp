#include "Platform/UI/Images/ImageCacheKey.h"

#include "Platform/UI/Images/Image.h"

#include <cstring>
#include <utility>

namespace pf {

namespace {

using Bytes = std::pair<const void *, size_t>;

QString compose(const QString &prefix, std::initializer_list<Bytes> parts)
{
    size_t bytes = 0;
    for (const Bytes &part : parts)
        bytes += part.second;
    QString key(prefix.size() + qsizetype(bytes / sizeof(char16_t)), Qt::Uninitialized);
    std::memcpy(key.data(), prefix.constData(), size_t(prefix.size()) * sizeof(char16_t));
    char *raw = reinterpret_cast<char *>(key.data() + prefix.size());
    for (const Bytes &part : parts) {
        std::memcpy(raw, part.first, part.second);
        raw += part.second;
    }
    return key;
}

} // namespace

QString ImageCacheKey::of(const QString &prefix, const Image &image, std::initializer_list<double> numbers)
{
    const QMarginsF &caps = image.capInsets();
    const qint64 ids[] = {image.bitmap().cacheKey(), qint64(image.orientation()), qint64(image.isResizable())};
    const double insets[] = {caps.left(), caps.top(), caps.right(), caps.bottom()};
    return compose(prefix, {{ids, sizeof ids}, {insets, sizeof insets}, {numbers.begin(), numbers.size() * sizeof(double)}});
}

QString ImageCacheKey::of(const QString &prefix, std::initializer_list<double> numbers)
{
    return compose(prefix, {{numbers.begin(), numbers.size() * sizeof(double)}});
}

} // namespace pf
