/*
 * Builds a table whose header shows the daily limit and fills it with two sections, gains before
 * losses. The header starts with the limit of the start-up rules. Each reload then sorts the rules
 * held by the base class into the two sections, and rewrites the header text only if those rules
 * name a limit.
 */
#include "ViewControllers/PersonalDetail/Score/IntroduceIntegralViewController.h"

#include "Core/Model/JurvanScoreRule.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/TableView.h"
#include "ViewControllers/BaseViewController/ScreenRegistration.h"
#include "ViewControllers/PersonalDetail/Score/ScorePalette.h"

JV_REGISTER_VIEW_CONTROLLER(IntroduceIntegralViewController)

IntroduceIntegralViewController::IntroduceIntegralViewController(QObject *parent)
    : ScoreRulesViewController(TitleText, {300, 5}, parent)
{
}

QString IntroduceIntegralViewController::dayMaxText(qint32 score)
{
    return QStringLiteral("每日获取积分上限:%1分").arg(score);
}

void IntroduceIntegralViewController::loadContent(pf::View *root)
{
    const qreal top = barBottom();
    pf::TableView *table = makeTable(QRectF(10, top, root->bounds().width() - 20, root->bounds().height() - top));
    table->setTableHeaderView(tableHeader(table->frame().width()));
    setTableView(table);
    root->addSubview(table);
}

pf::View *IntroduceIntegralViewController::tableHeader(qreal width)
{
    // With no start-up rule the header reads 0 until a reload finds a limit.
    const auto rule = dayMaxRule();
    pf::Label *label = fittedLabel(dayMaxText(rule ? rule->score : 0), pf::Font::boldSystem(15), ScorePalette::accent);
    // The fitted height is read before the frame is replaced: text 18 high gives a header of 28,
    // with the label starting at 10.
    const qreal textHeight = label->frame().height();
    auto *header = new pf::View(QRectF(0, 0, width, textHeight + 10));
    header->setBackgroundColor(view()->backgroundColor());
    label->setFrame(QRectF(5, 10, width - 10, textHeight));
    label->setBackgroundColor(header->backgroundColor());
    header->addSubview(label);
    m_dayMaxScoreLabel = label;
    return header;
}

void IntroduceIntegralViewController::dataSourceDidBeginReload(JurvanTableViewDataSource *dataSource)
{
    const ScoreRuleRows::Points points = ScoreRuleRows::points(dataArray());
    // Rules without a limit leave the earlier text standing.
    if (points.dailyLimit && m_dayMaxScoreLabel)
        m_dayMaxScoreLabel->setText(dayMaxText(*points.dailyLimit));
    addSection(dataSource, GainsText, points.gains, QStringLiteral("IntroduceIntegralCell"));
    addSection(dataSource, LossesText, points.losses, QStringLiteral("IntroduceIntegralCell"));
}
