#pragma once

#include "Platform/UI/View.h"

#include <memory>

class JurvanSegmentedItem;
class JurvanTagLabel;

namespace pf {
class Label;
} // namespace pf

// One segment: its title (14 points, skin "a", skin "d" while selected) placed by the item's
// alignment, and its badge, a red 18-point circle over the title's upper corner, hidden while
// the item has no badge. Subclasses change the selected look.
class JurvanSegmentedItemView : public pf::View
{
    Q_OBJECT

public:
    static inline const QColor BadgeColor{225, 76, 62};
    static constexpr double SelectionSeconds = 0.3;

    explicit JurvanSegmentedItemView(const QRectF &frame = {}, QWidget *parent = nullptr);

    virtual void setSelected(bool selected, bool animated);
    // A null item leaves the title and badge as they are.
    void setItem(const std::shared_ptr<JurvanSegmentedItem> &item);
    std::shared_ptr<JurvanSegmentedItem> item() const { return m_item; }
    pf::Label *textLabel() const { return m_textLabel; }
    JurvanTagLabel *badgeLabel() const { return m_badgeLabel; }

    // The title's size rounded up; the badge does not count.
    QSizeF sizeThatFits(const QSizeF &size) const override;

protected:
    void layoutSubviews() override;

private:
    pf::Label *m_textLabel;
    JurvanTagLabel *m_badgeLabel;
    std::shared_ptr<JurvanSegmentedItem> m_item;
};
