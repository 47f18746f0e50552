#include "Platform/ImagePicker/PhotoLibraryViewController.h"

#include "Platform/Device/PhotoLibrary.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/ImagePicker/ImagePickerController.h"
#include "Platform/UI/Screen.h"
#include "Platform/UI/ScrollView.h"
#include "Platform/UI/TapGestureRecognizer.h"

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
    m_photos = PhotoLibrary::photos();
    if (m_photos.isEmpty()) {
        auto *empty = new Label(QRectF(0, 120, root->bounds().width(), 30), m_grid);
        empty->setText(QStringLiteral("没有照片"));
        empty->setFont(Font::system(16));
        empty->setTextColor(QColor(150, 150, 150));
        empty->setTextAlignment(TextAlignment::Center);
        return;
    }
    const qreal side = (root->bounds().width() - kGap * (kColumns - 1)) / kColumns;
    for (int i = 0; i < m_photos.size(); ++i)
        addThumbnail(i, side);
    const int rows = int(std::ceil(double(m_photos.size()) / kColumns));
    m_grid->setContentSize(QSizeF(root->bounds().width(), rows * side + (rows - 1) * kGap));
}

void PhotoLibraryViewController::addThumbnail(int index, qreal side)
{
    const QRectF frame((index % kColumns) * (side + kGap), (index / kColumns) * (side + kGap), side, side);
    auto *thumbnail = new ImageView(frame, m_grid);
    thumbnail->setContentMode(ImageView::ContentMode::ScaleAspectFill);
    thumbnail->setClipsToBounds(true);
    thumbnail->setBackgroundColor(QColor(235, 235, 235));
    thumbnail->setUserInteractionEnabled(true);
    auto *tap = new TapGestureRecognizer;
    tap->addAction([this, index](GestureRecognizer *) { pickPhotoAtIndex(index); });
    thumbnail->addGestureRecognizer(tap);
    QPointer<ImageView> target(thumbnail);
    PhotoLibrary::loadPicture(m_photos.at(index), kThumbnailPixels, this, [target](const QImage &picture) {
        if (target)
            target->setImage(Image(picture, 2.0));
    });
}

void PhotoLibraryViewController::pickPhotoAtIndex(int index)
{
    if (m_picking || index < 0 || index >= m_photos.size())
        return;
    m_picking = true;
    PhotoLibrary::loadPicture(m_photos.at(index), ImagePickerController::kPickedMaxSide, this,
                              [this](const QImage &picture) {
                                  m_picking = false;
                                  if (auto *owner = picker(); owner && !picture.isNull())
                                      owner->finishPicking(picture);
                              });
}

} // namespace pf
