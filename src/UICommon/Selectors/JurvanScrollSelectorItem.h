#pragma once

#include "Platform/UI/View.h"

namespace pf {
class Label;
} // namespace pf

// One title of a scroll selector.
class JurvanScrollSelectorItem : public pf::View
{
    Q_OBJECT

public:
    explicit JurvanScrollSelectorItem(const QRectF &frame = {}, QWidget *parent = nullptr);

    pf::Label *textLabel() const { return m_textLabel; }

private:
    pf::Label *m_textLabel;
};
