/*
 * Checks the multi-image picker from the photo folder to the answer its delegate receives. The
 * fixture fills a temporary folder with five dated photos and makes it the library, and openGrid
 * then shows a picker and waits until its first row can be tapped. Tests tap cells by row and
 * position, read the count in the done button, and confirm. The library folder is static state, so
 * it has to be set before a picker is opened and reset afterwards.
 */
#include "ViewControllers/AccountTestSupport.h"

#include "Core/Model/JurvanDraftImage.h"
#include "Platform/Device/PhotoLibrary.h"
#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/ScreenTexts.h"
#include "ViewControllers/Shared/ImagePicker/AssetsGroupListViewController.h"
#include "ViewControllers/Shared/ImagePicker/JVSDImagePickerCell.h"
#include "ViewControllers/Shared/ImagePicker/JVSDImagePickerViewController.h"
#include "ViewControllers/Shared/ImagePicker/JurvanMultiImagePickerViewController.h"

#include <QDateTime>
#include <QFile>
#include <QTemporaryDir>

namespace {

// Stands in for the screen that opened the picker. Answers are counted apart from the images, so
// one answer with an empty list differs from no answer at all.
class Editor : public JurvanMultiImagePickerViewControllerDelegate
{
public:
    void imagePickerViewControllerDidSelectWithImages(JurvanMultiImagePickerViewController *,
                                                      const QList<pf::CodingPtr> &images) override
    {
        picked = images;
        ++answers;
    }
    QList<pf::CodingPtr> picked;
    int answers = 0;
};

class MultiImagePickerTest : public accounttest::AccountTest
{
protected:
    MultiImagePickerTest()
    {
        pf::PhotoLibrary::setFolder(photos.path());
        // The file times make the order certain: IMG_0 is dated 500 seconds back and IMG_4 only
        // 100, so IMG_4 is the newest and comes first in the grid.
        for (int i = 0; i < 5; ++i) {
            QImage photo(400, 300, QImage::Format_RGB32);
            photo.fill(QColor::fromHsv(40 * i, 140, 220));
            const QString path = photos.filePath(QStringLiteral("IMG_%1.jpg").arg(i));
            photo.save(path);
            // The time is set after saving, since writing the photo would renew it, and QFile can
            // set it only while the file is open.
            QFile file(path);
            file.open(QIODevice::ReadWrite);
            file.setFileTime(QDateTime::currentDateTime().addSecs(-100 * (5 - i)), QFileDevice::FileModificationTime);
        }
    }
    // Runs before the members are destroyed, so the library lets go of the folder before
    // QTemporaryDir deletes it.
    ~MultiImagePickerTest() override { pf::PhotoLibrary::setFolder(QString()); }

    JVSDImagePickerViewController *openGrid(const QList<pf::CodingPtr> &handedIn = {}, quint64 limit = 9)
    {
        picker = new JurvanMultiImagePickerViewController(limit, handedIn);
        picker->setPickerDelegate(&editor);
        showRoot(picker);
        // The grid is not necessarily on top as soon as the picker is shown. If the wait times
        // out, the cast below gives null, which the checks that follow have to allow for.
        EXPECT_TRUE(waitUntil([this] { return qobject_cast<JVSDImagePickerViewController *>(picker->topViewController()); }));
        uitest::settle();
        auto *grid = qobject_cast<JVSDImagePickerViewController *>(picker->topViewController());
        // A photo can be tapped once its thumbnail shows.
        EXPECT_TRUE(waitUntil([this, grid] {
            // All four images of the first row must have loaded, because the tests tap different
            // positions in it.
            JVSDImagePickerCell *first = grid ? row(grid, 0) : nullptr;
            return first && !first->imageViewAtIndex(3)->image().isNull() && !first->imageViewAtIndex(0)->image().isNull()
                && !first->imageViewAtIndex(1)->image().isNull() && !first->imageViewAtIndex(2)->image().isNull();
        }));
        return grid;
    }
    JVSDImagePickerCell *row(JVSDImagePickerViewController *grid, int index)
    {
        return qobject_cast<JVSDImagePickerCell *>(grid->tableView()->cellForRowAtIndexPath(pf::IndexPath(0, index)));
    }
    QString doneTitle(JVSDImagePickerViewController *grid) { return grid->navigationBar()->rightButton()->currentTitle(); }

    QTemporaryDir photos;
    Editor editor;
    // A QPointer does not own the picker; it turns null if the picker is destroyed elsewhere.
    QPointer<JurvanMultiImagePickerViewController> picker;
};

TEST_F(MultiImagePickerTest, TheCameraRollOpensNewestFirstAndTapsSelectUpToTheLimit)
{
    auto *grid = openGrid({}, 2);
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->tableView()->numberOfRowsInSection(0), 2) << "five photos, four to a row";
    const auto first = grid->draftImagesForIndexPath(pf::IndexPath(0, 0));
    // The result is tested before its size is read, because a row may have no images to give.
    ASSERT_TRUE(first && first->size() == 4);
    // The entry is a variant, and a photo from the library is held in it as a PhotoAsset, not as a
    // draft image.
    EXPECT_TRUE(std::get<std::shared_ptr<const pf::PhotoAsset>>(first->first())->filePath().endsWith(QStringLiteral("IMG_4.jpg")));
    EXPECT_EQ(grid->draftImagesForIndexPath(pf::IndexPath(0, 1))->size(), 1);
    EXPECT_EQ(doneTitle(grid), QStringLiteral("确定"));

    row(grid, 0)->imageViewTapped(0);
    row(grid, 0)->imageViewTapped(1);
    EXPECT_EQ(doneTitle(grid), QStringLiteral("确定(2)"));
    // The third tap is over the limit of 2 and is ignored; it neither replaces an earlier photo
    // nor changes the count.
    row(grid, 0)->imageViewTapped(2);
    EXPECT_EQ(grid->selectedDraftImages().size(), 2) << "the limit holds";
    writeShot(QStringLiteral("picker_grid_two_selected"));

    // Position 0 is IMG_4, so taking it away leaves IMG_3, the photo checked at the end.
    row(grid, 0)->imageViewTapped(0);
    EXPECT_EQ(grid->selectedDraftImages().size(), 1) << "a selected photo is always taken away";

    grid->navigationRightButtonTapped();
    ASSERT_EQ(editor.answers, 1);
    ASSERT_EQ(editor.picked.size(), 1);
    // The delegate gets draft images, not library assets, yet each still knows the file it came
    // from.
    auto image = std::dynamic_pointer_cast<JurvanDraftImage>(editor.picked.first());
    ASSERT_TRUE(image);
    EXPECT_TRUE(image->assetURL().toLocalFile().endsWith(QStringLiteral("IMG_3.jpg")));
}

TEST_F(MultiImagePickerTest, ImagesHandedInCountAndShowTheirMark)
{
    // IMG_4 is the newest photo and so lands at position 0. The draft image is a different object
    // from the grid's asset, so the match has to be made by the photo itself.
    auto handed = JurvanDraftImage::withImageFile(photos.filePath(QStringLiteral("IMG_4.jpg")));
    ASSERT_TRUE(handed);
    auto *grid = openGrid({handed});
    EXPECT_EQ(doneTitle(grid), QStringLiteral("确定(1)"));
    row(grid, 0)->imageViewTapped(0);
    EXPECT_TRUE(grid->selectedDraftImages().isEmpty()) << "tapping the handed-in photo takes it out";
}

// A new phone's library: an empty camera roll opens its grid, and a library without any album
// stays on the album list; either says there are no photos, centred where they would be.
TEST_F(MultiImagePickerTest, AnEmptyLibrarySaysThereAreNoPhotos)
{
    QTemporaryDir empty;
    for (const bool hasFolder : {true, false}) {
        // The second path lies inside the temporary directory but is never created, which stands
        // for a library without any album.
        pf::PhotoLibrary::setFolder(hasFolder ? empty.path() : empty.filePath(QStringLiteral("missing")));
        picker = new JurvanMultiImagePickerViewController(9, {});
        picker->setPickerDelegate(&editor);
        showRoot(picker);
        pf::ViewController *shown = nullptr;
        pf::Label *emptyLabel = nullptr;
        if (hasFolder) {
            ASSERT_TRUE(waitUntil([this] { return qobject_cast<JVSDImagePickerViewController *>(picker->topViewController()); }));
            auto *grid = qobject_cast<JVSDImagePickerViewController *>(picker->topViewController());
            shown = grid;
            emptyLabel = grid->emptyLabel();
            EXPECT_EQ(emptyLabel->center(), grid->tableView()->center());
        } else {
            // With no album there is no grid to open, so the list should already be on top; only
            // its label needs waiting for.
            auto *list = qobject_cast<AssetsGroupListViewController *>(picker->topViewController());
            ASSERT_NE(list, nullptr);
            ASSERT_TRUE(waitUntil([list] { return list->emptyLabel() && !list->emptyLabel()->isHidden(); }));
            shown = list;
            emptyLabel = list->emptyLabel();
            EXPECT_EQ(emptyLabel->center(), list->tableView()->center());
        }
        uitest::settle();
        EXPECT_TRUE(uitest::showsTexts(shown->view(), {QStringLiteral("没有照片")})) << hasFolder;
        EXPECT_EQ(emptyLabel->textAlignment(), pf::TextAlignment::Center);
        writeShot(hasFolder ? QStringLiteral("picker_empty_album") : QStringLiteral("picker_no_album"));
    }
}

} // namespace
