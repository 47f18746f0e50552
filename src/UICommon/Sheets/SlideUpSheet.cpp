#include "UICommon/Sheets/SlideUpSheet.h"

#include "Platform/UI/ViewAnimation.h"

SlideUpSheet::SlideUpSheet(pf::View *sheet)
    : m_sheet(sheet)
{
}

qreal SlideUpSheet::parentHeight() const
{
    const pf::View *parent = m_sheet ? m_sheet->superview() : nullptr;
    return parent ? parent->bounds().height() : 0;
}

bool SlideUpSheet::isShown() const
{
    return m_sheet && m_sheet->center().y() < parentHeight();
}

void SlideUpSheet::slideCentreTo(qreal y)
{
    QPointer<pf::View> sheet = m_sheet;
    pf::ViewAnimation::animate(kSlideSeconds, [sheet, y] {
        if (sheet)
            sheet->setCenter(QPointF(sheet->center().x(), y));
    });
}

void SlideUpSheet::show()
{
    if (m_sheet)
        slideCentreTo(parentHeight() - m_sheet->bounds().height() / 2);
}

void SlideUpSheet::hide()
{
    if (m_sheet)
        slideCentreTo(parentHeight() + m_sheet->bounds().height() / 2);
}
