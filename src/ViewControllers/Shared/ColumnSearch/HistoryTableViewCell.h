#pragma once

#include "Platform/UI/TableViewCell.h"

class HistoryTableViewCellDelegate;
class JurvanSeparator;

namespace pf {
class Button;
class Label;
} // namespace pf

// A row of the search history: the searched text (17, "b") from x 15 and a clear button at the
// right end, which tells the delegate.
class HistoryTableViewCell : public pf::TableViewCell
{
    Q_OBJECT

public:
    static constexpr qreal kButtonSide = 44;

    explicit HistoryTableViewCell(const QString &reuseIdentifier, QWidget *parent = nullptr);

    pf::Label *textLabel() const { return m_textLabel; }
    pf::Button *clearButton() const { return m_clearButton; }
    JurvanSeparator *separator() const { return m_separator; }
    HistoryTableViewCellDelegate *delegate() const { return m_delegate; }
    void setDelegate(HistoryTableViewCellDelegate *delegate) { m_delegate = delegate; }

    void clearButtonTapped();

protected:
    void layoutSubviews() override;

private:
    pf::Label *m_textLabel;
    pf::Button *m_clearButton;
    JurvanSeparator *m_separator;
    HistoryTableViewCellDelegate *m_delegate = nullptr;
};
