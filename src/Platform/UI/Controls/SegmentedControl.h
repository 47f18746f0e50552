#pragma once

#include "Platform/UI/Controls/Control.h"
#include "Platform/UI/Images/Image.h"

#include <QFont>
#include <QList>

namespace pf {

// A row of segments, each with a title or an image; a tap selects a segment and sends
// ValueChanged (a momentary control selects it only while the finger is down). Drawn in the tint
// colour: outlined segments, the selected one filled.
class SegmentedControl : public Control
{
    Q_OBJECT

public:
    static constexpr int kNoSegment = -1;

    explicit SegmentedControl(const QStringList &titles = {}, QWidget *parent = nullptr);

    int numberOfSegments() const { return int(m_segments.size()); }
    void insertSegment(const QString &title, int index);
    void insertSegment(const Image &image, int index);
    void removeSegment(int index);
    void removeAllSegments();
    QString titleForSegment(int index) const;
    void setTitle(const QString &title, int index);
    Image imageForSegment(int index) const;
    void setImage(const Image &image, int index);
    bool isEnabledForSegment(int index) const;
    void setEnabled(bool enabled, int index);
    using QWidget::setEnabled;
    // 0: the segment shares the free width with the other automatic ones.
    void setWidth(qreal width, int index);
    qreal widthForSegment(int index) const;

    int selectedSegmentIndex() const { return m_selected; }
    // Sends nothing; out-of-range values select none.
    void setSelectedSegmentIndex(int index);
    bool isMomentary() const { return m_momentary; }
    void setMomentary(bool momentary);

    QColor tintColor() const { return m_tintColor; }
    void setTintColor(const QColor &color);
    // Title font and colour for the normal or the selected state (an invalid colour: the default).
    void setTitleTextAttributes(const QFont &font, const QColor &color, State state = Normal);

    // The rectangle of a segment in the bounds.
    QRectF segmentRect(int index) const;
    int segmentAt(const QPointF &point) const;

    QSizeF sizeThatFits(const QSizeF &size) const override;

protected:
    bool beginTracking(const QPointF &point) override;
    void endTracking(const QPointF &point, bool inside) override;
    void draw(QPainter &painter) override;

private:
    struct Segment
    {
        QString title;
        Image image;
        qreal width = 0;
        bool enabled = true;
    };
    struct TitleStyle
    {
        QFont font;
        QColor color;
    };

    void insert(Segment segment, int index);
    QColor titleColor(bool selected) const;
    QFont titleFont(bool selected) const;

    QList<Segment> m_segments;
    int m_selected = kNoSegment;
    int m_pressed = kNoSegment;
    bool m_momentary = false;
    QColor m_tintColor{0, 122, 255};
    TitleStyle m_normalStyle;
    TitleStyle m_selectedStyle;
};

} // namespace pf
