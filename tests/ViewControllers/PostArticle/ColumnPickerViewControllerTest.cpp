/*
 * Exercises the column picker and the tag picker, which both show their choices through a
 * ColumnPickerList. A test fills a picker, shows it as the root screen, selects rows by calling
 * the list's table handler directly, and then compares the row marks with what the delegate was
 * told. One recording delegate serves both pickers.
 */
#include "ViewControllers/FrameTestSupport.h"

#include "Core/Model/Context/ViewControllerRegistry.h"
#include "Core/Model/JurvanClip.h"
#include "Core/Model/JurvanClipTag.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/ViewRenderer.h"
#include "ViewControllers/Shared/Pickers/ColumnPickerViewCell.h"
#include "ViewControllers/Shared/Pickers/ColumnPickerViewController.h"
#include "ViewControllers/Shared/Pickers/JurvanColumnTagPickerViewController.h"

#include <QCoreApplication>
#include <QDir>

namespace {

using frametest::FrameTest;

// Records the calls of both pickers in one place. Columns are noted by id and tags by name, so the
// expected strings differ between the tests.
class Opener : public ColumnPickerViewControllerDelegate, public JurvanColumnTagPickerViewControllerDelegate
{
public:
    void columnPickerViewControllerDidSelectedClip(ColumnPickerViewController *, const std::shared_ptr<JurvanClip> &clip) override
    {
        chosen.append(clip->clipId);
    }
    void columnPickerViewControllerShouldDismiss(ColumnPickerViewController *) override { ++dismissals; }
    void columnTagPickerViewControllerDidSelectedTag(JurvanColumnTagPickerViewController *, const std::shared_ptr<JurvanClipTag> &tag) override
    {
        chosen.append(tag->name);
    }
    void columnTagPickerViewControllerShouldDismiss(JurvanColumnTagPickerViewController *) override { ++dismissals; }

    QStringList chosen;
    int dismissals = 0;
};

std::shared_ptr<JurvanClip> column(const QString &id, const QString &name)
{
    auto clip = std::make_shared<JurvanClip>();
    clip->clipId = id;
    clip->name = name;
    return clip;
}

std::shared_ptr<JurvanClipTag> tag(const QString &id, const QString &name)
{
    auto made = std::make_shared<JurvanClipTag>();
    made->tagId = id;
    made->name = name;
    return made;
}

class ColumnPickerTest : public FrameTest
{
protected:
    ColumnPickerViewCell *row(ColumnPickerList &list, int index)
    {
        // Null when the table has no cell for the row or the cell is of another type; callers that
        // read it directly rely on the row being on screen.
        return qobject_cast<ColumnPickerViewCell *>(list.tableView()->cellForRowAtIndexPath(pf::IndexPath(0, index)));
    }
    QList<bool> marks(ColumnPickerList &list, int count)
    {
        QList<bool> marked;
        // A row without a cell counts as unmarked, so a false here doesn't prove that the row
        // exists.
        for (int i = 0; i < count; ++i)
            marked.append(row(list, i) && row(list, i)->highlight());
        return marked;
    }

    // A fixture member, so the pointer handed to setDelegate stays valid for the whole test body.
    Opener opener;
};

TEST_F(ColumnPickerTest, TheCurrentColumnIsMarkedAndATapMovesOnlyTheTapMark)
{
    auto *picker = new ColumnPickerViewController;
    picker->setColumns({column("101", "本地新闻"), column("103", "美食探店"), column("104", "云溪论坛")});
    // Columns, selection and delegate are all in place before the picker is shown, so the first
    // marks already reflect column 103.
    picker->setSelectedClipId(QStringLiteral("103"));
    picker->setDelegate(&opener);
    showRoot(picker);

    ColumnPickerList &list = picker->list();
    EXPECT_EQ(list.navigationBar()->title(), QStringLiteral("选择栏目"));
    EXPECT_EQ(row(list, 0)->textLabel()->text(), QStringLiteral("本地新闻"));
    EXPECT_EQ(list.tableView()->rectForRowAtIndexPath(pf::IndexPath(0, 0)).height(), 45);
    EXPECT_EQ(marks(list, 3), (QList<bool>{false, true, false}));
    EXPECT_EQ(row(list, 1)->accessoryType(), pf::TableViewCell::AccessoryType::Checkmark);

    list.tableViewDidSelectRowAtIndexPath(list.tableView(), pf::IndexPath(0, 0));
    list.tableViewDidSelectRowAtIndexPath(list.tableView(), pf::IndexPath(0, 2));
    // Row 1 keeps its mark as the current column, while the tap mark has moved from row 0 to row
    // 2. Two marks can therefore show at once.
    EXPECT_EQ(marks(list, 3), (QList<bool>{false, true, true}));
    const QString folder = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("screenshots"));
    // The folder has to exist before the image is written into it.
    QDir().mkpath(folder);
    EXPECT_TRUE(pf::ViewRenderer::writePng(&window(), QDir(folder).filePath(QStringLiteral("column_picker.png"))));
    // Both taps are reported, in order, although only the last one keeps its mark.
    EXPECT_EQ(opener.chosen, (QStringList{"101", "104"}));
    EXPECT_EQ(picker->selectedClipId(), QStringLiteral("103")) << "the picker never changes the choice";

    list.cancel();
    EXPECT_EQ(opener.dismissals, 1);
}

TEST_F(ColumnPickerTest, MissingIdsNeverMarkAColumnButMarkEveryTagWithoutAnId)
{
    auto *columns = new ColumnPickerViewController;
    columns->setColumns({column(QString(), "无编号"), column("101", "本地新闻")});
    showRoot(columns);
    // No selection was set, so the selected id is missing too, yet the column without an id isn't
    // treated as a match.
    EXPECT_EQ(marks(columns->list(), 2), (QList<bool>{false, false}));

    auto *tags = new JurvanColumnTagPickerViewController({tag(QString(), "全部"), tag("11", "县城动态"), tag(QString(), "其他")});
    tags->setDelegate(&opener);
    showRoot(tags);
    // Here a missing id does match the unset selection, so both tags without one are marked and
    // tag 11 isn't.
    EXPECT_EQ(marks(tags->list(), 3), (QList<bool>{true, false, true}));
    tags->list().tableViewDidSelectRowAtIndexPath(tags->list().tableView(), pf::IndexPath(0, 1));
    EXPECT_EQ(opener.chosen, QStringList{"县城动态"});
}

TEST_F(ColumnPickerTest, BothAreMadeByClassName)
{
    // The names are plain strings, so the compiler won't catch a renamed class; the registry
    // lookup has to.
    for (const char *name : {"ColumnPickerViewController", "JurvanColumnTagPickerViewController"}) {
        ScreenRequest request;
        request.className = QString::fromLatin1(name);
        EXPECT_TRUE(ViewControllerRegistry::make({request})) << name;
    }
}

} // namespace
