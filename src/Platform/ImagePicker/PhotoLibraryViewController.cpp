/*
 * Lists the library's photos once, lays them out as a scrolling grid and hands the tapped one to
 * the picker. Each tile asks for a small picture of its photo as it is built, and the answer fills
 * the tile or marks it unreadable. A tap loads the same file again at the larger picked size, and
 * only that result reaches finishPicking. Tiles, taps and loads all refer to a photo by its index
 * in m_photos.
 */
#include "Platform/ImagePicker/PhotoLibraryViewController.h"

#include "Platform/Device/PhotoLibrary.h"
#include "Platform/UI/Controls/AlertView.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/ImagePicker/ImagePickerController.h"
#include "Platform/UI/Screen.h"
#include "Platform/UI/ScrollView.h"
#include "Platform/UI/TapGestureRecognizer.h"

#include <QFileInfo>

#include <cmath>

namespace pf {

ImagePickerController *PhotoLibraryViewController::picker() const
{
    return qobject_cast<ImagePickerController *>(navigationController());
}

void PhotoLibraryViewController::loadView()
{
    auto *root = new View(Screen::main().bounds());
    root->setBackgroundColor(Qt::white);
    setView(root);
    ImagePickerController::makeBar(QStringLiteral("相册"), picker(), root);
    const qreal top = ImagePickerController::kBarHeight;
    m_grid = new ScrollView(QRectF(0, top, root->bounds().width(), root->bounds().height() - top), root);
    m_grid->setAutoresizingMask(View::FlexibleHeight);
    // Filled before any tile exists: the tap and load callbacks keep only an index into this list,
    // so changing it later would make the tiles point at other photos.
    m_photos = PhotoLibrary::photos();
    if (m_photos.isEmpty()) {
        auto *empty = new Label(QRectF(0, 120, root->bounds().width(), 30), m_grid);
        empty->setText(QStringLiteral("没有照片"));
        empty->setFont(Font::system(16));
        empty->setTextColor(QColor(150, 150, 150));
        empty->setTextAlignment(TextAlignment::Center);
        // With no photos there are no rows to measure, so the content size is left alone.
        return;
    }
    // Gaps lie between columns only, not at the edges: a width of 320 gives (320 - 2 * 3) / 4 =
    // 78.5.
    const qreal side = (root->bounds().width() - kGap * (kColumns - 1)) / kColumns;
    for (int i = 0; i < m_photos.size(); ++i)
        addThumbnail(i, side);
    // A partly filled last row counts as a whole one: 10 photos make 3 rows, and with a side of
    // 78.5 the content is 3 * 78.5 + 2 * 2 = 239.5 high.
    const int rows = int(std::ceil(double(m_photos.size()) / kColumns));
    m_grid->setContentSize(QSizeF(root->bounds().width(), rows * side + (rows - 1) * kGap));
}

void PhotoLibraryViewController::addThumbnail(int index, qreal side)
{
    // The remainder gives the column and the quotient the row: index 5 is column 1, row 1, so with
    // a side of 78.5 its tile starts at (80.5, 80.5).
    const QRectF frame((index % kColumns) * (side + kGap), (index / kColumns) * (side + kGap), side, side);
    auto *thumbnail = new ImageView(frame, m_grid);
    thumbnail->setContentMode(ImageView::ContentMode::ScaleAspectFill);
    // Aspect fill lets a picture that is not square reach beyond its frame; clipping keeps it off
    // the neighbouring tiles.
    thumbnail->setClipsToBounds(true);
    thumbnail->setBackgroundColor(QColor(235, 235, 235));
    thumbnail->setUserInteractionEnabled(true);
    auto *tap = new TapGestureRecognizer;
    tap->addAction([this, index](GestureRecognizer *) { pickPhotoAtIndex(index); });
    thumbnail->addGestureRecognizer(tap);
    // The load may answer after the tile is gone, so the callback holds it weakly and checks it
    // first.
    QPointer<ImageView> target(thumbnail);
    PhotoLibrary::loadPicture(m_photos.at(index), kThumbnailPixels, this,
                              [this, target, index](const PhotoLibrary::Picture &picture) {
                                  if (!target)
                                      return;
                                  if (picture.error)
                                      markUnreadable(target, index);
                                  else
                                      target->setImage(Image(picture.image, 2.0));
                              });
}

void PhotoLibraryViewController::markUnreadable(ImageView *thumbnail, int index)
{
    auto *note = new Label(thumbnail->bounds().adjusted(4, 4, -4, -4), thumbnail);
    note->setText(UnreadableTileText + QLatin1Char('\n') + QFileInfo(m_photos.at(index)).fileName());
    note->setFont(Font::system(10));
    note->setTextColor(QColor(120, 120, 120));
    note->setTextAlignment(TextAlignment::Center);
    // The fixed text takes the first line, which leaves two for the file name.
    note->setNumberOfLines(3);
    note->setLineBreakMode(LineBreakMode::CharWrap); // file names have no spaces to wrap at
}

void PhotoLibraryViewController::pickPhotoAtIndex(int index)
{
    // Taps are ignored while a picked photo is still loading, so one pick gives one outcome. The
    // range check is for outside callers, as the tiles pass valid indexes.
    if (m_picking || index < 0 || index >= m_photos.size())
        return;
    m_picking = true;
    PhotoLibrary::loadPicture(m_photos.at(index), ImagePickerController::kPickedMaxSide, this,
                              [this](const PhotoLibrary::Picture &picture) {
                                  // Cleared on failure too, so another photo can be picked after
                                  // the alert.
                                  m_picking = false;
                                  if (picture.error)
                                      showUnreadable(*picture.error);
                                  else if (auto *owner = picker())
                                      owner->finishPicking(picture.image);
                              });
}

void PhotoLibraryViewController::showUnreadable(const Error &error)
{
    (new AlertView(UnreadableAlertTitle, error.localizedDescription(), nullptr, QStringLiteral("好")))->show();
}

void PhotoLibraryViewController::viewWillAppear(bool animated)
{
    ViewController::viewWillAppear(animated);
    m_statusBarStyle.begin();
}

void PhotoLibraryViewController::viewWillDisappear(bool animated)
{
    ViewController::viewWillDisappear(animated);
    m_statusBarStyle.end();
}

} // namespace pf
