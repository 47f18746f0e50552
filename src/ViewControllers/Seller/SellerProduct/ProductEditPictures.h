#pragma once

#include "UICommon/Input/JVSDTextView.h"
#include "ViewControllers/Shared/FormPictures/FormPictureGrid.h"

#include <QImage>
#include <QPointer>
#include <QStringList>

#include <functional>

// The product form's pictures, at most eight: JurvanDraftImage for a square cropped here,
// JurvanImage for one the product already has on the server. The box shows the add picture alone
// until the first one arrives, then the grid. The camera or the album leads to the square crop.
class ProductEditPictures : public FormPictureGrid
{
    Q_OBJECT

public:
    static constexpr int kAddImageTag = 11011;
    static constexpr int kGridTag = 12012;
    static constexpr qreal kInset = 18;
    static constexpr qreal kTopInset = 15;
    static constexpr qreal kEmptyBoxHeight = 88;
    static constexpr qreal kBoxMargin = 30;

    // `willPick` ends the form's editing before a sheet opens; `changed` follows every change.
    ProductEditPictures(pf::ViewController *form, std::function<void()> willPick, std::function<void()> changed);

    // The pictures of a product on the server, by id, replacing the chosen ones.
    void loadImageIds(const QStringList &imageIds);
    void appendCroppedImage(const QImage &image) { takeSquare(image); }

    // The box the pictures live in; shows the add picture until the grid is made.
    void setBox(JVSDTextView *box);
    qreal boxHeight() const;
    // Makes or resizes the grid and asks it again; the form then moves what lies below.
    void reloadImageTextView();

private:
    std::function<void()> m_formChanged;
    QPointer<JVSDTextView> m_box;
};
