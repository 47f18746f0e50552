#pragma once

#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/TableViewCell.h"
#include "UICommon/Tables/JurvanRowCell.h"

#include <QPointer>

// A row of the user's home: a 20-point icon at the left, the text after it in 17 pt, the
// disclosure mark at the right.
class UserHomeTableViewCell : public pf::TableViewCell, public JurvanRowCell
{
    Q_OBJECT

public:
    static constexpr qreal kHeight = 44;

    UserHomeTableViewCell(qint64 style, const QString &reuseIdentifier);

    pf::ImageView *iconView() const { return m_icon; }
    pf::Label *textLabel() const { return m_text; }

    void setRow(const std::shared_ptr<JurvanRow> &row) override;

protected:
    void layoutSubviews() override;

private:
    QPointer<pf::ImageView> m_icon;
    QPointer<pf::Label> m_text;
};
