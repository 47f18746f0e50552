#pragma once

#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/TableViewCell.h"
#include "UICommon/Tables/JurvanRowCell.h"

#include <QPointer>

// A row of the profile editor: the title at the left in 15 pt, its value beside it from x 105 in
// the title's font; no selection highlight. The image view is hidden here; the avatar and vendor
// rows show it.
class UserInfoTableViewCell : public pf::TableViewCell, public JurvanRowCell
{
    Q_OBJECT

public:
    static constexpr qreal kHeight = 44;

    UserInfoTableViewCell(qint64 style, const QString &reuseIdentifier);

    pf::Label *textLabel() const { return m_textLabel; }
    pf::Label *detailTextLabel() const { return m_detailTextLabel; }
    pf::ImageView *imageView() const { return m_imageView; }

    void setRow(const std::shared_ptr<JurvanRow> &row) override;

protected:
    void layoutSubviews() override;
    // The label placed on the content's vertical middle, one line high.
    void placeLabel(pf::Label *label, qreal x, qreal width) const;

private:
    QPointer<pf::Label> m_textLabel;
    QPointer<pf::Label> m_detailTextLabel;
    QPointer<pf::ImageView> m_imageView;
};
