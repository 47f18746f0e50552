#pragma once

#include "Platform/UI/TableViewCell.h"

#include <memory>

namespace pf {
class Label;
} // namespace pf

class JurvanRegion;

// A row to choose from: a title line and, in the subtitle style, a distance line under it ("850米";
// nothing for the distance "0"); the chosen row turns its title to the skin colour "d" and shows a
// check mark.
class JurvanSelectedTableViewCell : public pf::TableViewCell
{
    Q_OBJECT

public:
    enum class Style { Default, Subtitle };

    static constexpr qreal kTextLeft = 15;
    static constexpr qreal kTitleTop = 11;
    static constexpr qreal kDetailGap = 5;
    static constexpr double kSelectionSeconds = 0.25;

    explicit JurvanSelectedTableViewCell(Style style, const QString &reuseIdentifier, QWidget *parent = nullptr);

    pf::Label *textLabel() const { return m_textLabel; }
    // Nullptr in the default style.
    pf::Label *detailTextLabel() const { return m_detailTextLabel; }

    std::shared_ptr<JurvanRegion> region() const { return m_region; }
    void setRegion(const std::shared_ptr<JurvanRegion> &region);

    void setSelected(bool selected, bool animated = false) override;

protected:
    void layoutSubviews() override;

private:
    static void sizeAt(pf::Label *label, const QPointF &origin, qreal maximumWidth);

    pf::Label *m_textLabel;
    pf::Label *m_detailTextLabel = nullptr;
    std::shared_ptr<JurvanRegion> m_region;
};
