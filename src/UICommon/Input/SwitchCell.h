#pragma once

#include "Platform/UI/View.h"

#include <functional>

namespace pf {
class Label;
class Switch;
} // namespace pf

// A settings row for forms laid out by hand: a title at x 15, a switch whose right edge is at
// x 305, optional hairlines at the top and the bottom (placed for a 320-point row), and a block
// that runs when the user flips the switch. The owner places the row and sizes it with
// sizeThatFits().
class SwitchCell : public pf::View
{
    Q_OBJECT

public:
    enum SeperatorStyleFlag { NoSeperator = 0, TopSeperator = 1 << 0, BottomSeperator = 1 << 1 };
    static constexpr qreal kRowHeight = 45;

    using Block = std::function<void(SwitchCell *cell)>;

    SwitchCell(const QString &title, int seperatorStyle, QWidget *parent = nullptr);

    pf::Label *titleLabel() const { return m_titleLabel; }
    pf::View *topLine() const { return m_topLine; }
    pf::View *bottomLine() const { return m_bottomLine; }
    pf::Switch *switcher() const { return m_switcher; }
    const Block &block() const { return m_block; }
    void setBlock(const Block &block) { m_block = block; }

    // The given width; 45 points and half a point per hairline.
    QSizeF sizeThatFits(const QSizeF &size) const override;

private:
    void swictherChanged();
    pf::View *makeLine(qreal y);

    pf::Label *m_titleLabel;
    pf::View *m_topLine = nullptr;
    pf::View *m_bottomLine = nullptr;
    pf::Switch *m_switcher;
    Block m_block;
};
