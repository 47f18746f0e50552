#pragma once

#include "Platform/Foundation/Coding.h"
#include "Platform/UI/Images/Image.h"

#include <QList>
#include <QString>

#include <variant>

namespace pf {
class ImageView;
} // namespace pf

// What a row or a cell view may show as its picture: nothing, an image, a server image id, or
// a record (a server image or a picture picked on the device).
using JurvanImageSource = std::variant<std::monostate, pf::Image, QString, pf::CodingPtr>;

// Shows the source in the view: nothing clears it, an image id or record loads at the given size
// (0 for the picture's stored size).
void showImageSource(pf::ImageView *view, const JurvanImageSource &image, qreal width = 0, qreal height = 0);

// Whether two sources show the same picture without loading it again: the same image, equal
// ids, the same record or equal server-image records.
bool sameImageSource(const JurvanImageSource &a, const JurvanImageSource &b);
bool sameImageSources(const QList<JurvanImageSource> &a, const QList<JurvanImageSource> &b);
