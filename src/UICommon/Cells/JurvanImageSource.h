#pragma once

#include "Platform/Foundation/Coding.h"
#include "Platform/UI/Images/Image.h"

#include <QString>

#include <variant>

// What a row or a cell view may show as its picture: nothing, an image, a server image id, or
// a record (a server image or a picture picked on the device).
using JurvanImageSource = std::variant<std::monostate, pf::Image, QString, pf::CodingPtr>;
