/*
 * Builds a fixed table of two sections from texts held in the code. viewDidLoad() has m_rows
 * reload, m_rows calls back dataSourceDidBeginReload() for the sections, and the table then reads
 * its rows from m_rows. loadContent() has to make the table before that, since the section headers
 * and the footer take their width from it.
 */
#include "ViewControllers/PersonalDetail/Score/GradeExplainViewController.h"

#include "Core/Skins/SkinColor.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/TableView.h"
#include "UICommon/Tables/JurvanRow.h"
#include "UICommon/Tables/JurvanSection.h"
#include "ViewControllers/BaseViewController/ScreenRegistration.h"
#include "ViewControllers/PersonalDetail/Score/ScorePalette.h"

#include <QStringList>

JV_REGISTER_VIEW_CONTROLLER(GradeExplainViewController)

GradeExplainViewController::GradeExplainViewController(QObject *parent) : ScorePageViewController(TitleText, parent)
{
    // Set before the first reload, because the sections come from this object's
    // dataSourceDidBeginReload().
    m_rows.setDelegate(this);
}

GradeExplainViewController::~GradeExplainViewController()
{
    // m_rows is a member and goes with this screen, while the table belongs to the view tree and
    // may live longer, so it must not keep pointers to m_rows. The check covers a table that went
    // first.
    if (m_tableView) {
        m_tableView->setDataSource(nullptr);
        m_tableView->setDelegate(nullptr);
    }
}

void GradeExplainViewController::loadContent(pf::View *root)
{
    const qreal top = barBottom() + 10;
    // Leaves 10 free below the bar and at both sides: a root 320 wide gives a table 300 wide.
    m_tableView = makeTable(QRectF(10, top, root->bounds().width() - 20, root->bounds().height() - top));
    m_tableView->setSeparatorColor(skinColor(SkinPalette::k));
    m_tableView->setSeparatorInset(QMarginsF());
    m_tableView->setShowsVerticalScrollIndicator(true);
    m_tableView->setDataSource(&m_rows);
    m_tableView->setDelegate(&m_rows);
    // Comes after the table is made and stored, because footerView() reads its width and
    // background colour.
    m_tableView->setTableFooterView(footerView());
    root->addSubview(m_tableView);
}

void GradeExplainViewController::viewDidLoad()
{
    ScorePageViewController::viewDidLoad();
    // The rows are filled in before scrollOnlyWhenNeeded(), so that it meets the table with its
    // content.
    reloadDataSource();
    scrollOnlyWhenNeeded(m_tableView);
}

void GradeExplainViewController::reloadDataSource()
{
    m_rows.reloadDataSource();
    if (m_tableView)
        m_tableView->reloadData();
}

void GradeExplainViewController::dataSourceDidBeginReload(JurvanTableViewDataSource *dataSource)
{
    addSection(dataSource, QStringLiteral("等级权限"), 10, {QStringLiteral("名称后专属等级标志，等级越高越牛！")});
    addSection(dataSource, QStringLiteral("待开放权限"), 65,
               {QStringLiteral("帖子标题加亮显示"), QStringLiteral("专属表情")});
}

void GradeExplainViewController::addSection(JurvanTableViewDataSource *dataSource, const QString &text,
                                            qreal footerHeight, const QStringList &rows) const
{
    auto section = std::make_shared<JurvanSection>();
    section->text = text;
    section->headerHeight = kSectionHeaderHeight;
    section->footerHeight = footerHeight;
    section->setHeaderView(headerViewForSection(text));
    for (const QString &rowText : rows) {
        auto row = std::make_shared<JurvanRow>();
        row->text = rowText;
        // The class is named by text, so this has to stay the same as the name registered in the
        // cell's own source.
        row->setCellClass(QStringLiteral("GradeExplainCell"));
        row->setIdentifier(JurvanRow::DefaultIdentifier);
        section->rows.append(row);
    }
    dataSource->addSectionDataSource(section);
}

pf::View *GradeExplainViewController::headerViewForSection(const QString &text) const
{
    auto *header = new pf::View(QRectF(0, 0, m_tableView->frame().width(), kSectionHeaderHeight));
    header->setBackgroundColor(ScorePalette::line);
    pf::Label *label = fittedLabel(text, pf::Font::boldSystem(15), skinColor(SkinPalette::a));
    // Centres the label from top to bottom: one 18 high moves down by (40 - 18) / 2 = 11.
    label->setFrame(label->frame().translated(10, (kSectionHeaderHeight - label->frame().height()) / 2));
    label->setBackgroundColor(ScorePalette::line);
    header->addSubview(label);
    return header;
}

pf::View *GradeExplainViewController::footerView() const
{
    pf::Label *label = fittedLabel(FooterText, pf::Font::boldSystem(12), skinColor(SkinPalette::b));
    // The footer is as high as its label, so the label is measured first.
    auto *footer = new pf::View(QRectF(0, 0, m_tableView->frame().width(), label->frame().height()));
    footer->setBackgroundColor(m_tableView->backgroundColor());
    label->setBackgroundColor(footer->backgroundColor());
    // Centres the label from side to side: one 120 wide in a footer 300 wide starts at 90.
    label->setFrame(QRectF(QPointF((footer->frame().width() - label->frame().width()) / 2, 0), label->frame().size()));
    footer->addSubview(label);
    return footer;
}
