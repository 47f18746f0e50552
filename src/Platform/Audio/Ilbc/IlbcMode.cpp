#include "Platform/Audio/Ilbc/IlbcMode.h"

namespace pf::ilbc {

namespace {

const ModeConfig Mode20{
    IlbcMode::Ms20,
    160,
    38,
    4,
    2,
    1,
    57,
    3,
    {3.0f / 4.0f, 2.0f / 4.0f, 1.0f / 4.0f, 0.0f, 0.0f, 0.0f},
    {
        {{{6, 0, 0}, {7, 0, 0}, {7, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}}},
        {2, 0, 0},
        {1, 0, 0},
        {6, 0, 0},
        {0, 1, 2},
        {{{6, 0, 1}, {0, 0, 7}, {0, 0, 7}}},
        {{{2, 0, 3}, {1, 1, 2}, {0, 0, 3}}},
        {{{{{7, 0, 1}, {0, 0, 7}, {0, 0, 7}}},
          {{{0, 0, 8}, {0, 0, 8}, {0, 0, 8}}},
          {},
          {}}},
        {{{{{1, 2, 2}, {1, 1, 2}, {0, 0, 3}}},
          {{{1, 1, 3}, {0, 2, 2}, {0, 0, 3}}},
          {},
          {}}},
    },
};

const ModeConfig Mode30{
    IlbcMode::Ms30,
    240,
    50,
    6,
    4,
    2,
    58,
    5,
    // The first sub-block lies halfway between the previous frame's second analysis and this
    // frame's first; the last two use the second analysis alone.
    {1.0f / 2.0f, 1.0f, 2.0f / 3.0f, 1.0f / 3.0f, 0.0f, 0.0f},
    {
        {{{6, 0, 0}, {7, 0, 0}, {7, 0, 0}, {6, 0, 0}, {7, 0, 0}, {7, 0, 0}}},
        {3, 0, 0},
        {1, 0, 0},
        {6, 0, 0},
        {0, 1, 2},
        {{{4, 2, 1}, {0, 0, 7}, {0, 0, 7}}},
        {{{1, 1, 3}, {1, 1, 2}, {0, 0, 3}}},
        {{{{{6, 1, 1}, {0, 0, 7}, {0, 0, 7}}},
          {{{0, 7, 1}, {0, 0, 8}, {0, 0, 8}}},
          {{{0, 7, 1}, {0, 0, 8}, {0, 0, 8}}},
          {{{0, 7, 1}, {0, 0, 8}, {0, 0, 8}}}}},
        {{{{{1, 2, 2}, {1, 2, 1}, {0, 0, 3}}},
          {{{0, 2, 3}, {0, 2, 2}, {0, 0, 3}}},
          {{{0, 1, 4}, {0, 1, 3}, {0, 0, 3}}},
          {{{0, 1, 4}, {0, 1, 3}, {0, 0, 3}}}}},
    },
};

} // namespace

const ModeConfig &ModeConfig::of(IlbcMode mode)
{
    return mode == IlbcMode::Ms20 ? Mode20 : Mode30;
}

const ModeConfig *ModeConfig::withFrameBytes(int bytes)
{
    if (bytes == Mode20.frameBytes)
        return &Mode20;
    if (bytes == Mode30.frameBytes)
        return &Mode30;
    return nullptr;
}

} // namespace pf::ilbc
