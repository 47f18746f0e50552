#pragma once

#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/Controls/Switch.h"
#include "UICommon/Sheets/JurvanPickerSelectionView.h"

#include <QList>
#include <QSizeF>
#include <QStringList>

// What a sheet tells its screen, in order; the sheet's height at each size notice shows that the
// notice came before the change.
class SheetRecorder : public JurvanPickerSelectionViewDelegate
{
public:
    QStringList events;
    QList<QSizeF> sizes;
    QList<qreal> heightsWhenTold;

    void pickerSelectionViewWillChangeSize(JurvanPickerSelectionView *sheet, const QSizeF &size) override
    {
        events << "size";
        sizes << size;
        heightsWhenTold << sheet->frame().height();
    }
    void pickerSelectionViewWillBeginPicking(JurvanPickerSelectionView *) override { events << "begin"; }
    void pickerSelectionViewWillEndPicking(JurvanPickerSelectionView *) override { events << "end"; }
    int count(const QString &event) const { return int(events.count(event)); }
};

// The user's flip of a row's switch and tap on a row's button.
inline void flip(pf::Switch *switcher, bool on)
{
    switcher->setOn(on);
    switcher->sendActionsForControlEvents(pf::Control::ValueChanged);
}

inline void tap(pf::Button *button)
{
    button->sendActionsForControlEvents(pf::Control::TouchUpInside);
}
