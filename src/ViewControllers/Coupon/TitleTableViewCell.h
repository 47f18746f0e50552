#pragma once

#include "Platform/UI/TableViewCell.h"

#include <QMarginsF>

namespace pf {
class Label;
} // namespace pf

// The coupon's title on the QR page: bold 17 points on as many lines as it takes, inset by
// textInset (10, 10, 10, 0 by default), centred vertically, with a disclosure indicator.
class TitleTableViewCell : public pf::TableViewCell
{
    Q_OBJECT

public:
    static inline const QString ReuseIdentifier = QStringLiteral("CellIdentifierTitle");

    explicit TitleTableViewCell(const QString &reuseIdentifier = ReuseIdentifier, QWidget *parent = nullptr);

    static QMarginsF defaultTextInset() { return QMarginsF(10, 10, 0, 10); }
    // The row's height before any cell exists: the text's height in the width left by the insets
    // and the accessory, rounded up, plus the top and bottom insets.
    static qreal heightForTitle(const QString &title, qreal width, AccessoryType accessoryType,
                                const QMarginsF &textInset);

    QMarginsF textInset() const { return m_textInset; }
    void setTextInset(const QMarginsF &inset);
    pf::Label *textLabel() const { return m_textLabel; }

protected:
    void layoutSubviews() override;

private:
    QMarginsF m_textInset = defaultTextInset();
    pf::Label *m_textLabel;
};
