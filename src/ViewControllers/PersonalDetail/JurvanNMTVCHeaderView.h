#pragma once

#include "Platform/UI/View.h"

#include <QColor>
#include <QSizeF>

class JurvanNewMessage;

namespace pf {
class Label;
} // namespace pf

// The header line of a message-centre row: the sender's name at the left, a level badge after it and the
// relative time at the right. It is one name line high, or nothing when neither name nor time has text. GUI
// thread.
class JurvanNMTVCHeaderView : public pf::View
{
    Q_OBJECT

public:
    static constexpr qreal kLevelGap = 10;
    static constexpr qreal kLevelDrop = 3;

    explicit JurvanNMTVCHeaderView(const QRectF &frame = {}, QWidget *parent = nullptr);

    // The sender's name; 15 points in skin "d".
    pf::Label *textLabel() const { return m_textLabel; }
    // The relative time; 12 points in skin "c".
    pf::Label *detailTextLabel() const { return m_detailTextLabel; }
    // "Lv.N"; bold 12 points in red.
    pf::Label *levelLabel() const { return m_levelLabel; }

    // Name and time; the system kind shows no level badge, the other kinds do. Each asks for a layout.
    void setMessage(const JurvanNewMessage &message, bool showsLevel);

    // A width of 0 stands for the screen's; a height above 0 caps the answer.
    QSizeF sizeThatFits(const QSizeF &size) const override;
    // The view's and the name's and time's.
    void setBackgroundColor(const QColor &color);

protected:
    void layoutSubviews() override;

private:
    pf::Label *m_textLabel;
    pf::Label *m_detailTextLabel;
    pf::Label *m_levelLabel;
};
