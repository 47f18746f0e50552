/*
 * Lays out a card of two 44-point rows, total points above today's points, and below it a row that
 * pushes the rules page. The labels are first filled from whatever score the page already holds.
 * Once the view has loaded, one fetch is started, and its success comes back through
 * userScoreDidChange, which rewrites the two numbers in place. The views must therefore be built
 * before the fetch begins.
 */
#include "ViewControllers/PersonalDetail/Score/MyIntegralViewController.h"

#include "Core/Model/JurvanScoreRule.h"
#include "Core/Model/JurvanUserScore.h"
#include "Core/Skins/SkinColor.h"
#include "Core/Skins/UIImageThemes.h"
#include "Platform/UI/Controls/Control.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/NavigationController.h"
#include "ViewControllers/BaseViewController/ScreenRegistration.h"
#include "ViewControllers/PersonalDetail/Score/IntroduceIntegralViewController.h"
#include "ViewControllers/PersonalDetail/Score/ScorePalette.h"

#include <cmath>

JV_REGISTER_VIEW_CONTROLLER(MyIntegralViewController)

namespace {
constexpr qreal kIntegralInset = 15;
} // namespace

MyIntegralViewController::MyIntegralViewController(QObject *parent) : ScorePageViewController(TitleText, parent) {}

void MyIntegralViewController::loadContent(pf::View *root)
{
    loadContentView(root);
    loadClickView(root);
}

void MyIntegralViewController::viewDidLoad()
{
    ScorePageViewController::viewDidLoad();
    // The fetch waits until the view is loaded because its answer writes to the two number labels,
    // which loadContent creates and userScoreDidChange uses without a null check.
    getUserScrore();
}

// The label is returned without a frame. Callers measure its height and stretch its width over the
// gap between the caption and the unit, so right alignment keeps the digits next to the unit
// whatever their count.
pf::Label *MyIntegralViewController::numberLabel(qint32 value) const
{
    auto *label = new pf::Label;
    label->setFont(pf::Font::boldSystem(20));
    label->setTextColor(ScorePalette::accent);
    label->setTextAlignment(pf::TextAlignment::Right);
    label->setText(QString::number(value));
    return label;
}

void MyIntegralViewController::loadContentView(pf::View *root)
{
    const JurvanUserScore none;
    // The reference binds to the blank local record when there is no score, so that record has to
    // stay alive as long as the reference is used.
    const JurvanUserScore &score = userScore() ? *userScore() : none;
    const qreal width = navigationBar()->frame().width();
    auto *card = new pf::View(QRectF(0, barBottom(), width, kCardHeight));
    card->setBackgroundColor(Qt::white);
    card->setBorderWidth(1);
    card->setBorderColor(ScorePalette::line);
    root->addSubview(card);

    const QColor secondary = skinColor(SkinPalette::b);
    const QFont titleFont = pf::Font::boldSystem(15);
    const QFont unitFont = pf::Font::boldSystem(14);
    pf::Label *total = fittedLabel(QStringLiteral("当前总积分"), titleFont, secondary);
    // A fitted label starts at the origin, so the translation is also its final position: a title
    // 18 high moves down (44 - 18) / 2 = 13.
    total->setFrame(total->frame().translated(kIntegralInset, (kRowHeight - total->frame().height()) / 2));
    card->addSubview(total);
    pf::Label *unit = fittedLabel(QStringLiteral("分"), unitFont, secondary);
    const QSizeF unitSize = unit->frame().size();
    // The unit ends 15 points from the right edge and shares the title's bottom edge, not its
    // centre, because its font is smaller. With a title ending at 31 and a unit 17 high, the unit
    // starts at 14.
    unit->setFrame(QRectF(QPointF(width - kIntegralInset - unitSize.width(), total->frame().bottom() - unitSize.height()),
                          unitSize));
    card->addSubview(unit);
    m_scoreLabel = numberLabel(score.score);
    const qreal scoreHeight = std::ceil(m_scoreLabel->sizeThatFits(QSizeF()).height());
    m_scoreLabel->setFrame(QRectF(total->frame().right(), (kRowHeight - scoreHeight) / 2,
                                  unit->frame().left() - total->frame().right(), scoreHeight));
    card->addSubview(m_scoreLabel);

    // The line is indented on the left only and runs to the card's right edge, at the top of the
    // second row.
    auto *divider = new pf::View(QRectF(kIntegralInset, kRowHeight, width - kIntegralInset, 1));
    divider->setBackgroundColor(ScorePalette::line);
    card->addSubview(divider);

    pf::Label *today = fittedLabel(QStringLiteral("今日获得积分"), titleFont, secondary);
    today->setFrame(today->frame().translated(kIntegralInset, kRowHeight + (kRowHeight - today->frame().height()) / 2));
    card->addSubview(today);
    const auto rule = dayMaxRule();
    m_limitLabel = fittedLabel(QStringLiteral("(每日上限%1)").arg(rule ? rule->score : 0), unitFont, skinColor(SkinPalette::c));
    // The limit sits 10 points after the caption with their bottom edges level; its right edge
    // then bounds the space for today's number.
    m_limitLabel->setFrame(m_limitLabel->frame().translated(today->frame().right() + 10,
                                                            today->frame().bottom() - m_limitLabel->frame().height()));
    card->addSubview(m_limitLabel);
    pf::Label *todayUnit = fittedLabel(QStringLiteral("分"), unitFont, secondary);
    // Both units have the same text and font, so the first one's size is reused. For titles 18
    // high and a unit 17 high the top is 88 - 13 - 17 = 58, so the unit ends at 75, level with
    // today's caption at 44 + 13 + 18.
    todayUnit->setFrame(QRectF(QPointF(width - kIntegralInset - unitSize.width(),
                                       kCardHeight - (kRowHeight - total->frame().height()) / 2 - unitSize.height()),
                               unitSize));
    card->addSubview(todayUnit);
    m_todayScoreLabel = numberLabel(score.scoreToday);
    const qreal todayHeight = std::ceil(m_todayScoreLabel->sizeThatFits(QSizeF()).height());
    m_todayScoreLabel->setFrame(QRectF(m_limitLabel->frame().right(), kRowHeight + (kRowHeight - todayHeight) / 2,
                                       todayUnit->frame().left() - m_limitLabel->frame().right(), todayHeight));
    card->addSubview(m_todayScoreLabel);
}

void MyIntegralViewController::loadClickView(pf::View *root)
{
    const qreal width = navigationBar()->frame().width();
    auto *row = new pf::View(QRectF(0, barBottom() + kCardHeight + 15, width, kRowHeight));
    row->setBackgroundColor(Qt::white);
    row->setBorderWidth(1);
    row->setBorderColor(ScorePalette::line);
    root->addSubview(row);
    // The control covers the whole row and carries the caption and arrow, so the row's full area
    // is the target and not just the text.
    m_rulesControl = new pf::Control(QRectF(0, 0, width, kRowHeight));
    m_rulesControl->addTarget(this, pf::Control::TouchUpInside, [this](pf::Control *) { controClick(); });
    row->addSubview(m_rulesControl);
    pf::Label *caption = fittedLabel(RulesRowText, pf::Font::system(15), skinColor(SkinPalette::a));
    caption->setFrame(caption->frame().translated(kIntegralInset, (kRowHeight - caption->frame().height()) / 2));
    m_rulesControl->addSubview(caption);
    // The arrow is 11 wide and starts 26 from the right, which leaves the same 15-point margin as
    // the card's units.
    auto *arrow = new pf::ImageView(QRectF(width - 26, 13, 11, 17));
    arrow->setImage(UIImageThemes::imageWithCurrentThemeNamed(QStringLiteral("icon_accessory_disclosure_indicator")));
    m_rulesControl->addSubview(arrow);
}

// Only the texts change. The frames can stay because they already span the free width of their
// rows, so a longer number needs no new layout.
void MyIntegralViewController::userScoreDidChange()
{
    const JurvanUserScore none;
    const JurvanUserScore &score = userScore() ? *userScore() : none;
    m_scoreLabel->setText(QString::number(score.score));
    m_todayScoreLabel->setText(QString::number(score.scoreToday));
}

void MyIntegralViewController::controClick()
{
    // The rules page is created only when there is a navigation stack to push it on.
    if (pf::NavigationController *stack = navigationController())
        stack->pushViewController(new IntroduceIntegralViewController, true);
}
