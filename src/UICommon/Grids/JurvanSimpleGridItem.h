#pragma once

#include "Platform/Foundation/Coding.h"
#include "Platform/UI/Images/Image.h"

#include <QString>

#include <variant>

// One icon of a simple grid: a caption and its picture, which is an image, a server image id,
// or a record that names one (a server image, a picked image kept on the device).
class JurvanSimpleGridItem
{
public:
    using Picture = std::variant<std::monostate, pf::Image, QString, pf::CodingPtr>;

    virtual ~JurvanSimpleGridItem() = default;

    QString title;
    Picture image;
};
