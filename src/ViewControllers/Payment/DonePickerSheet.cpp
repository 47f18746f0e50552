/*
 * Builds a sheet from a bar with a done button and a picker wheel, and parks it under the parent's
 * bottom edge. The slide helper is given the sheet itself to move. The done button only calls
 * hide(): the choice stays in the wheel and is not reported from here.
 */
#include "ViewControllers/Payment/DonePickerSheet.h"

#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/Label.h"
#include "UICategories/JurvanSeparator.h"
#include "ViewControllers/Payment/OrderColors.h"

#include <QColor>

namespace {

constexpr qreal kDoneSheetButtonWidth = 60;
const QColor kDoneSheetBarColor(247, 247, 247);

} // namespace

// The parent must not be null, as its bounds set the frame: 320 by 568 gives a sheet at y 568, 320
// wide and 206 high.
DonePickerSheet::DonePickerSheet(pf::View *parent)
    : pf::View(QRectF(0, parent->bounds().height(), parent->bounds().width(), kBarHeight + kPickerHeight), parent)
    , m_slide(this)
{
    const qreal width = bounds().width();
    setBackgroundColor(Qt::white);
    setAutoresizingMask(pf::View::FlexibleWidth | pf::View::FlexibleTopMargin);
    auto *bar = new pf::View(QRectF(0, 0, width, kBarHeight), this);
    bar->setBackgroundColor(kDoneSheetBarColor);
    bar->setAutoresizingMask(pf::View::FlexibleWidth);
    m_doneButton = new pf::Button(QRectF(width - kDoneSheetButtonWidth, 0, kDoneSheetButtonWidth, kBarHeight), bar);
    m_doneButton->setTitle(DoneTitle);
    m_doneButton->setTitleColor(OrderOrangeColor);
    m_doneButton->titleLabel()->setFont(pf::Font::system(15));
    m_doneButton->setAutoresizingMask(pf::View::FlexibleLeftMargin);
    m_doneButton->addTarget(this, pf::Control::TouchUpInside, [this](pf::Control *) { hide(); });
    m_pickerView = new pf::PickerView(QRectF(0, kBarHeight, width, kPickerHeight), this);
    m_pickerView->setAutoresizingMask(pf::View::FlexibleWidth);
    // Added last so that the lines lie over the bar and the wheel, at 0 and at 43.5, the bar's
    // last half point.
    for (const qreal y : {qreal(0), kBarHeight - 0.5}) {
        auto *line = new JurvanSeparator(QRectF(0, y, width, 0.5), this);
        line->setAutoresizingMask(pf::View::FlexibleWidth);
    }
}
