#pragma once

#include "UICommon/Tables/JurvanRowCell.h"
#include "ViewControllers/Shared/FormCells/JurvanSeparatorTableViewCell.h"

#include <QString>

class RLBAttributedLabel;

// The coupon, member and hot-discussion rows of the shop page: one line of text (the row's
// attributed text, else its plain text, 17 points in skin colour "a") and the row's accessory,
// where the value 102 is a spinning grey indicator while the row's state is being fetched.
class ShopDetailTableViewCell : public JurvanSeparatorTableViewCell, public JurvanRowCell
{
    Q_OBJECT

public:
    static inline const QString ClassName = QStringLiteral("ShopDetailTableViewCell");
    static constexpr qreal kHeight = 45;

    ShopDetailTableViewCell(qint64 style, const QString &reuseIdentifier);

    static qreal height() { return kHeight; }

    RLBAttributedLabel *textLabel() const { return m_textLabel; }
    void setRow(const std::shared_ptr<JurvanRow> &row) override;
    void setAccessoryType(qint64 type);

protected:
    void layoutSubviews() override;

private:
    RLBAttributedLabel *m_textLabel;
};
