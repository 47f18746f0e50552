#include "Platform/UI/Images/ImageCacheKey.h"

#include "Platform/UI/Images/Image.h"

#include <cstring>

namespace pf {

QString ImageCacheKey::of(const QString &prefix, const Image &image, std::initializer_list<double> numbers)
{
    const QMarginsF &caps = image.capInsets();
    const qint64 ids[] = {image.bitmap().cacheKey(), qint64(image.orientation()), qint64(image.isResizable())};
    const double insets[] = {caps.left(), caps.top(), caps.right(), caps.bottom()};
    constexpr qsizetype fixedBytes = sizeof ids + sizeof insets;
    const qsizetype bytes = fixedBytes + qsizetype(numbers.size() * sizeof(double));
    QString key(prefix.size() + bytes / qsizetype(sizeof(char16_t)), Qt::Uninitialized);
    std::memcpy(key.data(), prefix.constData(), size_t(prefix.size()) * sizeof(char16_t));
    char *raw = reinterpret_cast<char *>(key.data() + prefix.size());
    std::memcpy(raw, ids, sizeof ids);
    std::memcpy(raw + sizeof ids, insets, sizeof insets);
    std::memcpy(raw + fixedBytes, numbers.begin(), numbers.size() * sizeof(double));
    return key;
}

} // namespace pf
