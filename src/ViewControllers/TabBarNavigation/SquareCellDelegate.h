#pragma once

#include <memory>

class JurvanClip;
class SquareCell;

// Told which column of a Square row the user chose.
class SquareCellDelegate
{
public:
    virtual ~SquareCellDelegate() = default;
    virtual void squareCellDidSelectClip(SquareCell *cell, const std::shared_ptr<JurvanClip> &clip) = 0;
};
