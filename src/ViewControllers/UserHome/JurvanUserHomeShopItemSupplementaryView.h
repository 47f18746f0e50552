#pragma once

#include "Platform/UI/View.h"
#include "UICategories/JurvanSeparator.h"

#include <QPointer>

// What closes each row of the user home's commerce grid: a hairline across the row, inset by 10
// on either side.
class JurvanUserHomeShopItemSupplementaryView : public pf::View
{
    Q_OBJECT

public:
    static constexpr qreal kSeparatorInset = 10;

    explicit JurvanUserHomeShopItemSupplementaryView(QWidget *parent = nullptr);

    JurvanSeparator *separator() const { return m_separator; }

protected:
    void layoutSubviews() override;

private:
    QPointer<JurvanSeparator> m_separator;
};
