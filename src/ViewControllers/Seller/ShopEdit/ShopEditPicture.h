#pragma once

#include "ViewControllers/Shared/FormPictures/FormPictureGrid.h"

#include <QImage>
#include <QPointer>
#include <QString>

#include <functional>
#include <initializer_list>

namespace pf {
class ImageView;
class View;
} // namespace pf

// The shop editor's one required picture, in its box: the add button, a picture picked and
// cropped square here (laid over the shop's own), or the shop's picture from the server. The add
// button offers the camera or the album, then the crop step; a tap on the picture opens the
// browser, where deleting it brings the add button back.
class ShopEditPicture : public FormPictureGrid
{
    Q_OBJECT

public:
    static constexpr int kAddButtonTag = 11011;
    static constexpr int kPickedTag = 11012;
    static constexpr int kServerTag = 11013;
    static constexpr qreal kSide = 60;
    static inline const QString NoDeviceToast = NoCameraToast;

    // `willPick` closes what the form is editing before a sheet opens.
    ShopEditPicture(pf::ViewController *form, pf::View *box, std::function<void()> willPick);

    void setInsertImageInImageTextView();
    void setContentImage(const QImage &image);
    void setContentImageURL(const QString &imageId);

    // The picture picked here; null while the box shows the add button or the shop's own.
    QImage pickedImage() const;
    bool showsAddButton() const;
    const QString &serverImageId() const { return m_serverImageId; }

    void tapAddedImage();
    void presentPicker(bool camera);

protected:
    void takeSquare(const QImage &square) override;

private:
    pf::ImageView *addImageView(int tag, std::function<void()> tapped);
    void removeImageViews(std::initializer_list<int> tags);

    QPointer<pf::View> m_box;
    QString m_serverImageId;
};
