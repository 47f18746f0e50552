#include "UICommon/FormsTestSupport.h"

#include "Platform/UI/TableView.h"
#include "Platform/UI/TableViewCell.h"
#include "Platform/UI/Window.h"
#include "UICommon/Tables/JurvanRowCell.h"
#include "UICommon/Tables/JurvanTableViewDataSource.h"
#include "UICommon/Tables/TableCellClassRegistry.h"
#include "support/WaitUntil.h"

#include <QTest>

namespace {

// A cell class of a screen: remembers what the model handed it.
class RecordingCell : public pf::TableViewCell, public JurvanRowCell
{
public:
    RecordingCell(qint64 cellStyle, const QString &identifier) : pf::TableViewCell(identifier), style(cellStyle) {}

    void setRow(const std::shared_ptr<JurvanRow> &row) override { shownRow = row; }
    void setDelegate(JurvanTableViewDataSourceDelegate *screen) override { delegate = screen; }

    qint64 style;
    std::shared_ptr<JurvanRow> shownRow;
    JurvanTableViewDataSourceDelegate *delegate = nullptr;
};

} // namespace

JURVAN_REGISTER_CELL_CLASS(RecordingCell)

namespace {

// A screen that declares its table.
class FormScreen : public JurvanTableViewDataSourceDelegate
{
public:
    void dataSourceDidBeginReload(JurvanTableViewDataSource *dataSource) override
    {
        ++reloads;
        auto section = std::make_shared<JurvanSection>();
        section->headerHeight = 20;
        for (int i = 0; i < rowCount; ++i) {
            auto row = std::make_shared<JurvanRow>();
            row->text = QStringLiteral("第%1行").arg(i);
            row->setCellClass(QStringLiteral("RecordingCell"));
            row->style = 3;
            if (i == 0)
                row->callback = [this](const pf::IndexPath &path) { tapped.append(path); };
            section->rows.append(row);
        }
        dataSource->addSectionDataSource(section);
        dataSource->addSectionDataSource(std::make_shared<JurvanSection>());
    }

    int rowCount = 3;
    int reloads = 0;
    QList<pf::IndexPath> tapped;
};

class JurvanTableViewDataSourceTest : public FormsTest
{
protected:
    JurvanTableViewDataSourceTest()
    {
        dataSource.setDelegate(&screen);
        table = new pf::TableView(window.bounds(), pf::TableView::Style::Grouped, &window);
        table->setDataSource(&dataSource);
        table->setDelegate(&dataSource);
        window.makeKeyAndVisible();
    }
    ~JurvanTableViewDataSourceTest() override { delete table; }

    void reload()
    {
        dataSource.reloadDataSource();
        table->reloadData();
        table->layoutIfNeeded();
    }

    pf::Window window;
    FormScreen screen;
    JurvanTableViewDataSource dataSource;
    pf::TableView *table = nullptr;
};

} // namespace

TEST(JurvanRowTest, IdentifierFollowsTheCellClassUntilSet)
{
    JurvanRow row;
    EXPECT_EQ(row.height, 44.0);
    EXPECT_EQ(row.cellClass(), JurvanRow::PlainCellClass);
    EXPECT_EQ(row.identifier(), QStringLiteral("CellIdentifier"));
    EXPECT_EQ(row.accessoryType, 0);
    EXPECT_FALSE(row.secureTextEntry);
    EXPECT_EQ(row.returnKeyType, pf::ReturnKeyType::Default);

    row.setCellClass(QStringLiteral("ShopProductCell"));
    EXPECT_EQ(row.identifier(), QStringLiteral("ShopProductCell"));
    row.setIdentifier(QStringLiteral("Product"));
    EXPECT_EQ(row.identifier(), QStringLiteral("Product"));
    EXPECT_EQ(row.cellClass(), QStringLiteral("ShopProductCell"));
}

TEST(JurvanTableModelTest, EmptyModelAndEmptySectionsAnswerNothing)
{
    JurvanTableViewDataSource model;
    EXPECT_EQ(model.numberOfSections(), 0);
    model.reloadDataSource(); // no delegate: stays empty
    EXPECT_EQ(model.numberOfSections(), 0);

    model.addSectionDataSource(std::make_shared<JurvanSection>());
    model.addSectionDataSource(nullptr);
    EXPECT_EQ(model.numberOfSections(), 2);
    for (qint64 section : {0, 1, 2, -1}) {
        EXPECT_EQ(model.numberOfRowsInSection(section), 0) << section;
        EXPECT_EQ(model.heightForHeaderInSection(section), 0) << section;
        EXPECT_EQ(model.heightForFooterInSection(section), 0) << section;
        EXPECT_EQ(model.viewForHeaderInSection(section), nullptr) << section;
    }
    EXPECT_EQ(model.rowDataSourceForIndexPath(pf::IndexPath(0, 0)), nullptr);
    EXPECT_EQ(model.heightForRowAtIndexPath(pf::IndexPath(5, 5)), 0);
}

TEST(JurvanTableModelTest, SectionOwnsItsHeaderViewUntilATableTakesIt)
{
    QPointer<pf::View> header = new pf::View;
    {
        JurvanSection section;
        section.setHeaderView(header);
    }
    EXPECT_TRUE(header.isNull());

    pf::View table;
    QPointer<pf::View> shown = new pf::View;
    {
        JurvanSection section;
        section.setFooterView(shown);
        table.addSubview(shown);
    }
    EXPECT_FALSE(shown.isNull());
}

TEST_F(JurvanTableViewDataSourceTest, ReloadRebuildsTheSectionsThroughTheScreen)
{
    reload();
    reload();
    EXPECT_EQ(screen.reloads, 2);
    EXPECT_EQ(table->numberOfSections(), 2);
    EXPECT_EQ(table->numberOfRowsInSection(0), 3);
    EXPECT_EQ(table->numberOfRowsInSection(1), 0);
    EXPECT_EQ(table->rectForRowAtIndexPath(pf::IndexPath(0, 1)).height(), 44);
    EXPECT_EQ(table->rectForHeaderInSection(0).height(), 20);
}

TEST_F(JurvanTableViewDataSourceTest, CellsAreMadeByClassNameAndHandedTheirRows)
{
    reload();
    auto *cell = dynamic_cast<RecordingCell *>(table->cellForRowAtIndexPath(pf::IndexPath(0, 2)));
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->reuseIdentifier(), QStringLiteral("RecordingCell"));
    EXPECT_EQ(cell->style, 3);
    EXPECT_EQ(cell->delegate, &screen);
    EXPECT_EQ(cell->shownRow, dataSource.rowDataSourceForIndexPath(pf::IndexPath(0, 2)));
}

TEST_F(JurvanTableViewDataSourceTest, AnUnknownCellClassStillShowsAPlainCell)
{
    pf::TableViewCell *cell = TableCellClassRegistry::make(QStringLiteral("NoSuchCell"), 0, QStringLiteral("Id"));
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->reuseIdentifier(), QStringLiteral("Id"));
    delete cell;
}

TEST_F(JurvanTableViewDataSourceTest, TappingARowRunsItsCallbackAndRowsWithoutOneDoNothing)
{
    reload();
    for (int row : {0, 1}) {
        pf::TableViewCell *cell = table->cellForRowAtIndexPath(pf::IndexPath(0, row));
        ASSERT_NE(cell, nullptr);
        QTest::mouseClick(cell, Qt::LeftButton, {}, QPoint(30, 20));
    }
    ASSERT_TRUE(waitUntil([this] { return !screen.tapped.isEmpty(); }));
    ASSERT_TRUE(waitForPostedTasks());
    ASSERT_EQ(screen.tapped.size(), 1);
    EXPECT_EQ(screen.tapped.first(), pf::IndexPath(0, 0));
    EXPECT_TRUE(table->indexPathsForSelectedRows().isEmpty());
}

TEST_F(JurvanTableViewDataSourceTest, ACallbackMayRebuildTheModel)
{
    reload();
    auto row = dataSource.rowDataSourceForIndexPath(pf::IndexPath(0, 0));
    row->callback = [this](const pf::IndexPath &) { dataSource.reloadDataSource(); };
    row.reset();
    dataSource.tableViewDidSelectRowAtIndexPath(table, pf::IndexPath(0, 0));
    EXPECT_EQ(screen.reloads, 2);
    dataSource.tableViewDidSelectRowAtIndexPath(table, pf::IndexPath(7, 0)); // outside: nothing
}
