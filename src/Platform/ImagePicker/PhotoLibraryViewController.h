#pragma once

#include "Platform/UI/StatusBarStyleHold.h"
#include "Platform/UI/ViewController.h"

#include <QList>
#include <QPointer>
#include <QStringList>

namespace pf {

class Error;
class ImagePickerController;
class ImageView;
class ScrollView;

// The photo library as a grid of thumbnails, newest first, four to a row; a tap picks the
// photo. Thumbnails are decoded on the thread pool at their display size. A file that cannot be
// read keeps its tile, which says so under the file's name; picking it names the file and why in
// an alert.
class PhotoLibraryViewController : public ViewController
{
    Q_OBJECT

public:
    static constexpr int kColumns = 4;
    static constexpr qreal kGap = 2;
    static constexpr int kThumbnailPixels = 160;
    static inline const QString UnreadableTileText = QStringLiteral("无法读取");
    static inline const QString UnreadableAlertTitle = QStringLiteral("无法读取照片");

    QStringList photos() const { return m_photos; }
    // Picks the photo at the index (as a tap on its thumbnail does).
    void pickPhotoAtIndex(int index);

protected:
    void loadView() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;

private:
    ImagePickerController *picker() const;
    void addThumbnail(int index, qreal side);
    void markUnreadable(ImageView *thumbnail, int index);
    void showUnreadable(const Error &error);

    QPointer<ScrollView> m_grid;
    QStringList m_photos;
    bool m_picking = false;
    // Dark status-bar text over the light bar of the picker.
    StatusBarStyleHold m_statusBarStyle{StatusBarView::Style::Default};
};

} // namespace pf
