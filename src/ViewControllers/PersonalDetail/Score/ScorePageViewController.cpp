/*
 * Builds the root view and bar, then lets the subclass add its content, and keeps track of the
 * page's single request. Leaving the page cancels that request, and an answer is handled only
 * while the request is held and not cancelled. A usable score is stored first and then announced
 * through userScoreDidChange. Subclasses should start the fetch only after their content exists,
 * since the hook may touch it.
 */
#include "ViewControllers/PersonalDetail/Score/ScorePageViewController.h"

#include "Core/API/Community/JurvanSDLibraryUserPoints.h"
#include "Core/API/FacadeBase/ReplyReading.h"
#include "Core/API/Transport/WelmRequestOperation.h"
#include "Core/Model/JurvanScoreRule.h"
#include "Core/Model/JurvanUserScore.h"
#include "Core/Skins/SkinColor.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/NavigationController.h"
#include "Platform/UI/Screen.h"
#include "Platform/UI/TableView.h"
#include "UIUtils/FailureDiagnostic.h"
#include "ViewControllers/BaseViewController/FrameMetrics.h"
#include "ViewControllers/PersonalDetail/Score/ScorePalette.h"

#include <cmath>

ScorePageViewController::ScorePageViewController(const QString &title, QObject *parent)
    : JVBaseViewController(QString(), parent)
{
    // Title and button type are set here because loadView reads both when it builds the bar.
    setTitle(title);
    setLeftNaviButtonType(JVNavigationBar::Back);
}

ScorePageViewController::~ScorePageViewController()
{
    if (m_request)
        m_request->cancel();
}

pf::CodingPtr ScorePageViewController::userScoreRecord() const
{
    return m_userScore;
}

void ScorePageViewController::setUserScoreRecord(const pf::CodingPtr &record)
{
    // A record of another type becomes null and so reads as no score. The hook is not called, so
    // labels already built keep their text.
    m_userScore = std::dynamic_pointer_cast<JurvanUserScore>(record);
}

void ScorePageViewController::loadView()
{
    auto *root = new pf::View(pf::Screen::main().bounds());
    root->setBackgroundColor(skinColor(SkinPalette::l));
    // The root is installed before loadContent runs because makeTable takes its background from
    // view(). The bar also comes first, since subclasses measure from its frame.
    setView(root);
    m_navigationBar = new JVNavigationBar(QRectF(0, 0, root->bounds().width(), FrameMetrics::kNavigationBarHeight));
    pf::Button *back = JVNavigationBar::navigationLeftButtonWithType(leftNaviButtonType());
    back->addTarget(this, pf::Control::TouchUpInside, [this](pf::Control *) { navigationLeftButtonTapped(); });
    m_navigationBar->setLeftButton(back);
    m_navigationBar->setTitle(title());
    root->addSubview(m_navigationBar);
    loadContent(root);
    // Content was added after the bar and would otherwise cover it where they overlap.
    root->bringSubviewToFront(m_navigationBar);
}

qreal ScorePageViewController::barBottom() const
{
    return m_navigationBar ? m_navigationBar->frame().bottom() : FrameMetrics::kNavigationBarHeight;
}

pf::TableView *ScorePageViewController::makeTable(const QRectF &frame)
{
    auto *table = new pf::TableView(frame, pf::TableView::Style::Grouped);
    table->setAutoresizingMask(pf::View::FlexibleHeight);
    table->setBackgroundColor(view()->backgroundColor());
    table->setShowsVerticalScrollIndicator(false);
    table->setSeparatorStyle(pf::TableView::SeparatorStyle::SingleLine);
    table->setSeparatorColor(ScorePalette::line);
    return table;
}

pf::Label *ScorePageViewController::fittedLabel(const QString &text, const QFont &font, const QColor &colour,
                                               const QPointF &origin)
{
    auto *label = new pf::Label;
    label->setFont(font);
    label->setTextColor(colour);
    label->setText(text);
    const QSizeF size = label->sizeThatFits(QSizeF());
    // Rounding up keeps the text from being cut off: a measured 61.2 by 17.9 becomes 62 by 18.
    label->setFrame(QRectF(origin, QSizeF(std::ceil(size.width()), std::ceil(size.height()))));
    return label;
}

void ScorePageViewController::scrollOnlyWhenNeeded(pf::TableView *table)
{
    // Layout comes first so that contentSize reflects the current rows. Content exactly as tall as
    // the frame still scrolls.
    table->layoutIfNeeded();
    table->setScrollEnabled(table->contentSize().height() >= table->frame().height());
}

void ScorePageViewController::setRequest(const JurvanSDLibraryBase::OperationPtr &request)
{
    m_request = request;
    setActiveOperation(request);
}

// False after a cancel and also after requestDidEnd, so a second completion for the same request
// would be dropped.
bool ScorePageViewController::isAnswerWanted() const
{
    return m_request && !m_request->isCancelled();
}

void ScorePageViewController::requestDidEnd()
{
    m_request.reset();
}

void ScorePageViewController::navigationLeftButtonTapped()
{
    // Cancelling before the pop makes isAnswerWanted false, so a completion arriving during the
    // transition changes nothing.
    if (m_request)
        m_request->cancel();
    if (pf::NavigationController *stack = navigationController())
        stack->popViewController(true);
}

void ScorePageViewController::viewDidEndPopover()
{
    JVBaseViewController::viewDidEndPopover();
    if (m_request)
        m_request->cancel();
}

void ScorePageViewController::getUserScrore()
{
    // The completion can arrive after the page is gone, so it holds a guarded pointer and tests it
    // before calling any member.
    QPointer<ScorePageViewController> self(this);
    setRequest(JurvanSDLibraryUserPoints::getUserScoreWithCompletionBlock(
        ReplyReading::handing(&ReplyReading::record<JurvanUserScore>,
                              [self](const std::shared_ptr<JurvanUserScore> &score, const ReplyVerdict &verdict) {
                                  if (self && self->isAnswerWanted())
                                      self->didGetUserScore(score, verdict);
                              })));
}

void ScorePageViewController::didGetUserScore(const std::shared_ptr<JurvanUserScore> &score,
                                              const ReplyVerdict &verdict)
{
    // The request is released on success and failure alike, so later cancels have nothing to act
    // on.
    requestDidEnd();
    if (!score) {
        PRINT_FAILURE_DIAGNOSTIC(FailureDiagnostic::describe(verdict.reply(), verdict.error()));
        return;
    }
    // Stored before the hook runs, because overrides read the new values through userScore().
    m_userScore = score;
    userScoreDidChange();
}

std::shared_ptr<JurvanScoreRule> ScorePageViewController::dayMaxRule()
{
    return JurvanScoreRule::scoreRuleWithType(JurvanScoreRuleTypeDayMax);
}
