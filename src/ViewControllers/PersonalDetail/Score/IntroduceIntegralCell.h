#pragma once

#include "ViewControllers/PersonalDetail/Score/UpgradeIntroduceCell.h"

// A rule of the points rules page: as on the upgrade rules page, 15 points narrower, in a cell
// with a hairline border of its own.
class IntroduceIntegralCell : public UpgradeIntroduceCell
{
    Q_OBJECT

public:
    IntroduceIntegralCell(qint64 style, const QString &reuseIdentifier);
};
