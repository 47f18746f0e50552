#pragma once

#include "Platform/Foundation/DelegatePointer.h"
#include "Platform/UI/View.h"

#include <QList>
#include <QPointer>

namespace pf {

class PanGestureRecognizer;
class PickerViewDataSource;
class PickerViewDelegate;
class ValueAnimation;

// Wheels of rows, one per component, each centred on its selected row. A drag turns the wheel
// under the finger (it keeps turning a little after a flick and comes to rest on a row); a tap
// above or below the middle turns to the tapped row. The delegate hears of rows chosen by the
// user once the wheel rests; rows chosen in code are not reported. Only the rows in sight are
// drawn, so wheels may hold very many rows.
class PickerView : public View
{
    Q_OBJECT

public:
    static constexpr qreal kRowHeight = 32;
    static constexpr qreal kDefaultHeight = 216;

    explicit PickerView(QWidget *parent = nullptr);
    explicit PickerView(const QRectF &frame, QWidget *parent = nullptr);
    ~PickerView() override;

    PickerViewDataSource *dataSource() const { return m_dataSource.get(); }
    void setDataSource(PickerViewDataSource *dataSource);
    PickerViewDelegate *delegate() const { return m_delegate.get(); }
    void setDelegate(PickerViewDelegate *delegate);

    int numberOfComponents() const { return int(m_wheels.size()); }
    int numberOfRowsInComponent(int component) const;
    void reloadAllComponents();
    void reloadComponent(int component);
    // -1 when the component has no rows.
    int selectedRowInComponent(int component) const;
    void selectRow(int row, int component, bool animated);

    bool showsSelectionIndicator() const { return m_showsSelectionIndicator; }
    void setShowsSelectionIndicator(bool shows);

    // The wheel under a point of the bounds, or -1.
    int componentAt(const QPointF &point) const;
    QRectF componentRect(int component) const;

    QSizeF sizeThatFits(const QSizeF &size) const override;

protected:
    void draw(QPainter &painter) override;

private:
    struct Wheel
    {
        int rows = 0;
        qreal offset = 0;   // the row at the middle, fractional while turning
        int reported = -1;  // the row last at rest
        QPointer<ValueAnimation> motion;
    };

    void init();
    void reload(int component);
    void turnTo(int component, int row, bool animated, bool report);
    void stop(Wheel &wheel);
    void rest(int component, bool report);
    void panned();
    void tapped(const QPointF &point);
    qreal clampedOffset(const Wheel &wheel, qreal offset) const;

    DelegatePointer<PickerViewDataSource> m_dataSource;
    DelegatePointer<PickerViewDelegate> m_delegate;
    QList<Wheel> m_wheels;
    bool m_showsSelectionIndicator = true;
    PanGestureRecognizer *m_pan = nullptr;
    int m_dragged = -1;
    qreal m_dragStart = 0;
};

} // namespace pf
