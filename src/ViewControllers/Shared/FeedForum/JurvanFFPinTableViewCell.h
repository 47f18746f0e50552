#pragma once

#include "Platform/UI/TableViewCell.h"

#include <QMarginsF>

namespace pf {
class Label;
} // namespace pf

// The row of a pinned post of the feed-style forum, 35 points high: the badge "置顶" (skin "d")
// at the left and the bold title beside it on one line. The list sets the title.
class JurvanFFPinTableViewCell : public pf::TableViewCell
{
    Q_OBJECT

public:
    static inline const QString ReuseIdentifier = QStringLiteral("CellIdentifierPin");
    static inline const QString BadgeText = QStringLiteral("置顶");
    static constexpr qreal kBadgeWidth = 35;
    static constexpr qreal kBadgeHeight = 20;

    explicit JurvanFFPinTableViewCell(const QString &reuseIdentifier = ReuseIdentifier, QWidget *parent = nullptr);

    static qreal height() { return 35; }
    static QMarginsF defaultTextInset() { return QMarginsF(10, 7.5, 10, 7.5); }

    pf::Label *textLabel() const { return m_textLabel; }
    // The badge.
    pf::Label *detailTextLabel() const { return m_detailTextLabel; }
    pf::View *separator() const { return m_separator; }
    QMarginsF textInset() const { return m_textInset; }
    void setTextInset(const QMarginsF &inset);

protected:
    void layoutSubviews() override;

private:
    pf::Label *m_textLabel;
    pf::Label *m_detailTextLabel;
    pf::View *m_separator;
    QMarginsF m_textInset = defaultTextInset();
};
