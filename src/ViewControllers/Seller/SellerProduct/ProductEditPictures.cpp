/*
 * Fills the product form's picture grid and fits it into the box that holds it. The callback given
 * to the grid base runs reloadImageTextView, which lays out the grid once setBox has supplied a
 * box and then tells the form, which can read the new height from boxHeight.
 */
#include "ViewControllers/Seller/SellerProduct/ProductEditPictures.h"

#include "Core/Model/JurvanImage.h"
#include "Core/Skins/UIImageThemes.h"
#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/TapGestureRecognizer.h"
#include "UICommon/Input/JVSDTextView.h"
#include "ViewControllers/Seller/SellerProduct/ProductEditRules.h"
#include "ViewControllers/Shared/FormPictures/FormPictureRules.h"

// The callback reads m_box and m_formChanged, which are initialised after the base, so it must not
// run before construction ends.
ProductEditPictures::ProductEditPictures(pf::ViewController *form, std::function<void()> willPick,
                                         std::function<void()> changed)
    : FormPictureGrid(form, ProductEditRules::kMaxImageCount, Picking::SquareCrop, std::move(willPick),
                      [this] { reloadImageTextView(); }),
      m_formChanged(std::move(changed))
{
}

void ProductEditPictures::loadImageIds(const QStringList &imageIds)
{
    QList<pf::CodingPtr> pictures;
    for (const QString &imageId : imageIds) {
        auto image = std::make_shared<JurvanImage>();
        image->imageId = imageId;
        pictures.append(image);
    }
    setPictures(pictures);
}

void ProductEditPictures::setBox(JVSDTextView *box)
{
    m_box = box;
    auto *add = new pf::ImageView(QRectF(kInset, kTopInset, FormPictureRules::kItemSide, FormPictureRules::kItemSide));
    add->setTag(kAddImageTag);
    add->setImage(UIImageThemes::imageWithCurrentThemeNamed(AddImageName));
    add->setUserInteractionEnabled(true);
    auto *tap = new pf::TapGestureRecognizer(add);
    tap->addAction([this](pf::GestureRecognizer *) { showActionSheetForImagePicker(); });
    add->addGestureRecognizer(tap);
    box->addSubview(add);
}

qreal ProductEditPictures::boxHeight() const
{
    // A grid 100 high gives a box of 130.
    return gridView() ? gridSize().height() + kBoxMargin : kEmptyBoxHeight;
}

void ProductEditPictures::reloadImageTextView()
{
    // The box is null before setBox and after its destruction; the form is told either way.
    if (m_box) {
        layoutGrid(m_box, QPointF(kInset, kTopInset));
        gridView()->setTag(kGridTag);
    }
    m_formChanged();
}
