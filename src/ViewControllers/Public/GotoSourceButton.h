#pragma once

#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/View.h"

#include <QPointer>

// The blue button at the foot of an article card: a bordered box with "点击查看详细内容" centred
// in white. It only draws; whoever holds it puts a tap recogniser on it.
class GotoSourceButton : public pf::View
{
    Q_OBJECT

public:
    static constexpr qreal kWidth = 180;
    static constexpr qreal kHeight = 45;

    explicit GotoSourceButton(QWidget *parent = nullptr);

    pf::Label *label() const { return m_label; }

protected:
    void layoutSubviews() override;

private:
    QPointer<pf::Label> m_label;
};
