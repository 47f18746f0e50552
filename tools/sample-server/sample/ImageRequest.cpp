#include "sample/ImageRequest.h"

#include <QRegularExpression>

#include <cmath>

namespace sample {

namespace {

constexpr int largestSide = 4096;

bool readSide(const QString &text, int *side)
{
    bool ok = false;
    *side = text.toInt(&ok);
    return ok && *side >= 0 && *side <= largestSide;
}

std::optional<ImageRequest> parseSized(const QString &id, const QString &rawQuery)
{
    ImageRequest request{id};
    if (rawQuery.isEmpty())
        return request;
    const QStringList parts = rawQuery.split('/');
    if (parts.size() < 2 || parts.first() != QLatin1String("imageView2") || parts.size() % 2 != 0)
        return std::nullopt;
    for (qsizetype i = 2; i + 1 < parts.size(); i += 2) {
        int *side = parts.at(i) == QLatin1String("w") ? &request.width
                  : parts.at(i) == QLatin1String("h") ? &request.height : nullptr;
        if (!side || !readSide(parts.at(i + 1), side))
            return std::nullopt;
    }
    return request;
}

std::optional<ImageRequest> parseLegacy(const QString &id, const QString &size)
{
    ImageRequest request{id};
    if (size == QLatin1String("0"))
        return request;
    const QStringList sides = size.split('x');
    if (sides.size() != 2 || !readSide(sides.at(0), &request.width) || !readSide(sides.at(1), &request.height))
        return std::nullopt;
    request.exact = request.width > 0 && request.height > 0;
    return request;
}

} // namespace

std::optional<ImageRequest> ImageRequest::parse(const QString &path, const QString &rawQuery)
{
    const QStringList segments = path.split('/', Qt::SkipEmptyParts);
    std::optional<ImageRequest> request;
    if (segments.size() == 1)
        request = parseSized(segments.first(), rawQuery);
    else if (segments.size() == 3 && segments.first() == QLatin1String("img"))
        request = parseLegacy(segments.at(1), segments.at(2));
    if (!request || !isValidId(request->id))
        return std::nullopt;
    return request;
}

bool ImageRequest::isValidId(const QString &id)
{
    static const QRegularExpression allowed(QStringLiteral("^[A-Za-z0-9_@-][A-Za-z0-9._@-]{0,199}$"));
    return allowed.match(id).hasMatch();
}

QSize ImageRequest::sizeFor(const QSize &stored) const
{
    if (exact)
        return {width, height};
    double scale = 1.0;
    if (width > 0)
        scale = qMin(scale, double(width) / stored.width());
    if (height > 0)
        scale = qMin(scale, double(height) / stored.height());
    return {qMax(1, int(std::lround(stored.width() * scale))), qMax(1, int(std::lround(stored.height() * scale)))};
}

} // namespace sample
