#include "ViewControllers/PersonalDetail/Score/UpgradeIntroduceCell.h"

#include "Core/Skins/SkinColor.h"
#include "Platform/UI/Controls/Font.h"
#include "UICommon/Tables/JurvanRow.h"
#include "UICommon/Tables/TableCellClassRegistry.h"
#include "ViewControllers/PersonalDetail/Score/ScorePalette.h"

JURVAN_REGISTER_CELL_CLASS(UpgradeIntroduceCell)

namespace {
constexpr qreal kUpgradeTitleWidth = 255;
constexpr qreal kUpgradeScoreWidth = 49;
} // namespace

UpgradeIntroduceCell::UpgradeIntroduceCell(qint64, const QString &reuseIdentifier)
    : UpgradeIntroduceCell(reuseIdentifier, kUpgradeTitleWidth)
{
}

UpgradeIntroduceCell::UpgradeIntroduceCell(const QString &reuseIdentifier, qreal titleWidth)
    : pf::TableViewCell(reuseIdentifier),
      m_titleLabel(new pf::Label(QRectF(15, 13, titleWidth, 18))),
      m_scoreLabel(new pf::Label(QRectF(titleWidth + 1, 13, kUpgradeScoreWidth, 18)))
{
    setSelectionStyle(SelectionStyle::None);
    m_titleLabel->setFont(pf::Font::system(15));
    m_titleLabel->setTextColor(skinColor(SkinPalette::a));
    m_scoreLabel->setFont(pf::Font::system(15));
    m_scoreLabel->setTextColor(ScorePalette::accent);
    m_scoreLabel->setTextAlignment(pf::TextAlignment::Right);
    contentView()->addSubview(m_titleLabel);
    contentView()->addSubview(m_scoreLabel);
}

void UpgradeIntroduceCell::setRow(const std::shared_ptr<JurvanRow> &row)
{
    m_titleLabel->setText(row ? row->text : QString());
    m_scoreLabel->setText(row ? row->score : QString());
}
