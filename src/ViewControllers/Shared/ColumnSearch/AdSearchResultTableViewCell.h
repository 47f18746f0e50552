#pragma once

#include "Platform/UI/TableViewCell.h"

#include <memory>

class AdSearchResultItem;
class JurvanSeparator;

namespace pf {
class Label;
} // namespace pf

// The row of a promoted search result, 54 points: the article's title at the top left, its
// author (or "管理员") and column at the bottom left, "推广" at the bottom right, a hairline below.
class AdSearchResultTableViewCell : public pf::TableViewCell
{
    Q_OBJECT

public:
    static constexpr qreal kHeight = 54;

    explicit AdSearchResultTableViewCell(const QString &reuseIdentifier, QWidget *parent = nullptr);

    static qreal height() { return kHeight; }

    // Nothing for the item already shown (the same object).
    void setItem(const std::shared_ptr<AdSearchResultItem> &item);
    std::shared_ptr<AdSearchResultItem> item() const { return m_item; }
    pf::Label *textLabel() const { return m_textLabel; }
    pf::Label *detailTextLabel() const { return m_detailTextLabel; }
    pf::Label *adLabel() const { return m_adLabel; }
    JurvanSeparator *separator() const { return m_separator; }

protected:
    void layoutSubviews() override;

private:
    std::shared_ptr<AdSearchResultItem> m_item;
    pf::Label *m_textLabel;
    pf::Label *m_detailTextLabel;
    pf::Label *m_adLabel;
    JurvanSeparator *m_separator;
};
