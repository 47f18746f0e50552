#pragma once

#include "Platform/UI/View.h"

#include <QRectF>

class JurvanNewMessage;
class JurvanTagLabel;

namespace pf {
class Label;
} // namespace pf

// The header line of a comment in a thread: the commenter's name in blue, the level badge after
// it and the relative time at the right. When the three do not fit on the line, the name gives way
// (cut at its tail) and the badge moves left of the time.
class UIheaderView : public pf::View
{
    Q_OBJECT

public:
    static constexpr qreal kTagGap = 10;
    static constexpr qreal kLabelTop = 2;

    explicit UIheaderView(const QRectF &frame = {}, QWidget *parent = nullptr);

    void setNewMessage(const JurvanNewMessage &message);

    pf::Label *nameLabel() const { return m_nameLabel; }
    JurvanTagLabel *tagLabel() const { return m_tagLabel; }
    pf::Label *timeLabel() const { return m_timeLabel; }

protected:
    void layoutSubviews() override;

private:
    pf::Label *m_nameLabel;
    JurvanTagLabel *m_tagLabel;
    pf::Label *m_timeLabel;
};
