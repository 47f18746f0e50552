#include "Platform/Audio/Ilbc/IlbcQuantizers.h"

#include "Platform/Audio/Ilbc/IlbcTables.h"

#include <algorithm>
#include <cmath>

namespace pf::ilbc {

namespace {

std::span<const float> gainLevels(int stage)
{
    switch (stage) {
    case 0:
        return GainLevels5;
    case 1:
        return GainLevels4;
    default:
        return GainLevels3;
    }
}

float gainScale(float previousGain, int stage)
{
    return stage == 0 ? 1.0f : std::max(std::fabs(previousGain), 0.1f);
}

} // namespace

int nearestLevel(float x, std::span<const float> levels)
{
    const auto above = std::lower_bound(levels.begin(), levels.end(), x);
    if (above == levels.begin())
        return 0;
    if (above == levels.end())
        return int(levels.size()) - 1;
    const auto below = above - 1;
    return int((x - *below > *above - x ? above : below) - levels.begin());
}

float quantizeGain(float gain, float previousGain, int stage, int &index)
{
    const float scale = gainScale(previousGain, stage);
    const std::span<const float> levels = gainLevels(stage);
    index = nearestLevel(gain / scale, levels);
    return scale * levels[index];
}

float dequantizeGain(int index, float previousGain, int stage)
{
    const std::span<const float> levels = gainLevels(stage);
    return gainScale(previousGain, stage) * levels[std::clamp(index, 0, int(levels.size()) - 1)];
}

} // namespace pf::ilbc
