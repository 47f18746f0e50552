/*
 * Hands the base cell a fixed title width and gives itself a thin border; the style argument is
 * accepted but has no effect here.
 */
#include "ViewControllers/PersonalDetail/Score/IntroduceIntegralCell.h"

#include "UICommon/Tables/TableCellClassRegistry.h"
#include "ViewControllers/PersonalDetail/Score/ScorePalette.h"

JURVAN_REGISTER_CELL_CLASS(IntroduceIntegralCell)

namespace {
constexpr qreal kIntegralTitleWidth = 240;
} // namespace

IntroduceIntegralCell::IntroduceIntegralCell(qint64, const QString &reuseIdentifier)
    : UpgradeIntroduceCell(reuseIdentifier, kIntegralTitleWidth)
{
    setBorderWidth(0.5);
    setBorderColor(ScorePalette::line);
}
