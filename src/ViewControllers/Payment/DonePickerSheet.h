#pragma once

#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/Controls/PickerView.h"
#include "Platform/UI/View.h"
#include "UICommon/Sheets/SlideUpSheet.h"

#include <QPointer>
#include <QString>

// A wheel under a bar whose "完成" puts both away: 44 + 162 points as wide as its parent, sliding
// up from below the parent's bottom edge (0.3 s) and back. The owner feeds the wheel.
class DonePickerSheet : public pf::View
{
    Q_OBJECT

public:
    static constexpr qreal kBarHeight = 44;
    static constexpr qreal kPickerHeight = 162;
    static inline const QString DoneTitle = QStringLiteral("完成");

    // Placed just below the parent's visible area.
    explicit DonePickerSheet(pf::View *parent);

    pf::PickerView *pickerView() const { return m_pickerView; }
    pf::Button *doneButton() const { return m_doneButton; }

    // Its centre lies above the parent's bottom edge.
    bool isShown() const { return m_slide.isShown(); }
    void show() { m_slide.show(); }
    void hide() { m_slide.hide(); }

private:
    SlideUpSheet m_slide;
    QPointer<pf::PickerView> m_pickerView;
    QPointer<pf::Button> m_doneButton;
};
