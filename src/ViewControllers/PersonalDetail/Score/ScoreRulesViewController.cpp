#include "ViewControllers/PersonalDetail/Score/ScoreRulesViewController.h"

#include "Core/API/Community/JurvanSDLibraryUserPoints.h"
#include "Core/Skins/SkinColor.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/TableView.h"
#include "UICommon/Tables/JurvanRow.h"
#include "UICommon/Tables/JurvanSection.h"
#include "UIUtils/FailureDiagnostic.h"
#include "UIUtils/JVSDUtilitiesToast.h"

namespace {
constexpr float kRulesFailedToastSeconds = 2;
} // namespace

ScoreRulesViewController::ScoreRulesViewController(const QString &title, HeaderMetrics header, QObject *parent)
    : ScorePageViewController(title, parent), m_header(header)
{
    m_rows.setDelegate(this);
}

ScoreRulesViewController::~ScoreRulesViewController()
{
    if (m_tableView) {
        m_tableView->setDataSource(nullptr);
        m_tableView->setDelegate(nullptr);
    }
}

void ScoreRulesViewController::setTableView(pf::TableView *table)
{
    m_tableView = table;
    table->setDataSource(&m_rows);
    table->setDelegate(&m_rows);
}

void ScoreRulesViewController::viewDidLoad()
{
    ScorePageViewController::viewDidLoad();
    reloadDataSource();
    getScoreRules();
}

void ScoreRulesViewController::reloadDataSource()
{
    m_rows.reloadDataSource();
    if (m_tableView)
        m_tableView->reloadData();
}

void ScoreRulesViewController::getScoreRules()
{
    m_dataArray.clear();
    JVSDUtilitiesToast::showToastInView(view(), FetchingText, JVSDUtilitiesToast::kGravityCenter);
    QPointer<ScoreRulesViewController> self(this);
    setRequest(JurvanSDLibraryUserPoints::getScoreRulesWithCompletionBlock(
        [self](const QJsonValue &reply, const std::optional<pf::Error> &error) {
            if (self && self->isAnswerWanted())
                self->didGetScoreRules(reply, error);
        }));
}

void ScoreRulesViewController::didGetScoreRules(const QJsonValue &reply, const std::optional<pf::Error> &error)
{
    requestDidEnd();
    JVSDUtilitiesToast::removeToastFromParentView();
    auto rules = ScoreRuleRows::rulesFromReply(reply, error);
    if (!rules) {
        JVSDUtilitiesToast::showToastInView(view(), FailedText, kRulesFailedToastSeconds, JVSDUtilitiesToast::kGravityCenter);
        PRINT_FAILURE_DIAGNOSTIC(FailureDiagnostic::describe(reply, error));
        return;
    }
    m_dataArray = std::move(*rules);
    reloadDataSource();
    scrollOnlyWhenNeeded(m_tableView);
}

void ScoreRulesViewController::addSection(JurvanTableViewDataSource *dataSource, const QString &text,
                                          const QList<ScoreRuleRows::Row> &rows, const QString &cellClass) const
{
    auto section = std::make_shared<JurvanSection>();
    section->text = text;
    section->headerHeight = kSectionHeaderHeight;
    section->footerHeight = 1;
    section->setHeaderView(headerViewForSection(text));
    for (const ScoreRuleRows::Row &shown : rows) {
        auto row = std::make_shared<JurvanRow>();
        row->text = shown.text;
        row->score = shown.score;
        row->setCellClass(cellClass);
        row->setIdentifier(JurvanRow::DefaultIdentifier);
        section->rows.append(row);
    }
    dataSource->addSectionDataSource(section);
}

pf::View *ScoreRulesViewController::headerViewForSection(const QString &text) const
{
    auto *header = new pf::View(QRectF(0, 0, m_header.width, kSectionHeaderHeight));
    const QColor background = m_tableView ? m_tableView->backgroundColor() : QColor();
    header->setBackgroundColor(background);
    pf::Label *caption =
        fittedLabel(text, pf::Font::boldSystem(12), skinColor(SkinPalette::b), QPointF(m_header.captionLeft, 15));
    caption->setBackgroundColor(background);
    header->addSubview(caption);
    return header;
}
