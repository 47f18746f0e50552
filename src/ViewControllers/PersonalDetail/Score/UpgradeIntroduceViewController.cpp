#include "ViewControllers/PersonalDetail/Score/UpgradeIntroduceViewController.h"

#include "Core/Skins/SkinColor.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/TableView.h"
#include "ViewControllers/BaseViewController/ScreenRegistration.h"
#include "ViewControllers/PersonalDetail/Score/ScorePalette.h"

#include <cmath>

JV_REGISTER_VIEW_CONTROLLER(UpgradeIntroduceViewController)

namespace {
constexpr qreal kUpgradeHeaderHeight = 44;
} // namespace

UpgradeIntroduceViewController::UpgradeIntroduceViewController(QObject *parent)
    : ScoreRulesViewController(TitleText, {320, 15}, parent)
{
}

void UpgradeIntroduceViewController::loadContent(pf::View *root)
{
    const qreal top = barBottom();
    pf::TableView *table = makeTable(QRectF(0, top, root->bounds().width(), root->bounds().height() - top));
    table->setTableHeaderView(tableHeader(table->frame().width()));
    setTableView(table);
    root->addSubview(table);
}

pf::View *UpgradeIntroduceViewController::tableHeader(qreal width)
{
    auto *header = new pf::View(QRectF(0, 0, width, kUpgradeHeaderHeight));
    header->setBackgroundColor(Qt::white);
    header->setBorderWidth(1);
    header->setBorderColor(ScorePalette::line);
    const QFont font = pf::Font::boldSystem(15);
    pf::Label *caption = fittedLabel(QStringLiteral("每日最高获取经验上限:"), font, skinColor(SkinPalette::b));
    caption->setFrame(caption->frame().translated(15, (kUpgradeHeaderHeight - caption->frame().height()) / 2));
    header->addSubview(caption);
    const qreal left = caption->frame().right() + 10;
    m_maxExperience = new pf::Label;
    m_maxExperience->setFont(font);
    m_maxExperience->setTextColor(ScorePalette::accent);
    m_maxExperience->setText(QStringLiteral("0"));
    m_maxExperience->setFrame(QRectF(left, caption->frame().y(), navigationBar()->frame().width() - caption->frame().right(),
                                     std::ceil(m_maxExperience->sizeThatFits(QSizeF()).height())));
    header->addSubview(m_maxExperience);
    return header;
}

void UpgradeIntroduceViewController::dataSourceDidBeginReload(JurvanTableViewDataSource *dataSource)
{
    const ScoreRuleRows::Experience experience = ScoreRuleRows::experience(dataArray());
    if (experience.dailyLimit && m_maxExperience)
        m_maxExperience->setText(QString::number(*experience.dailyLimit));
    addSection(dataSource, SectionText, experience.rows, QStringLiteral("UpgradeIntroduceCell"));
}
