#pragma once

#include "Platform/UI/Images/Image.h"
#include "UICommon/Tables/JurvanRowCell.h"
#include "UIUtils/Text/AttributedText.h"
#include "ViewControllers/Shared/FormCells/JurvanSeparatorTableViewCell.h"

#include <QString>

#include <variant>

class RLBAttributedLabel;

namespace pf {
class ImageView;
class Label;
} // namespace pf

// A payment or delivery way to pick: a check mark at the left that follows the selected state,
// the way's title (system 17, shrinking to 0.7) and an optional wrapping detail (system 12,
// skin "b") under it. Its class measures the height a row needs at a table width.
class PaymentCheckedTableViewCell : public JurvanSeparatorTableViewCell, public JurvanRowCell
{
    Q_OBJECT

public:
    using DetailContent = std::variant<QString, AttributedText>;

    static constexpr qreal kMinimumHeight = 47;
    static constexpr qreal kTextLeft = 45; // 10 margin, 25 check mark, 10 gap
    static constexpr qreal kVerticalInset = 12;
    static constexpr qreal kTitleDetailGap = 5;
    static inline const QRectF kCheckMarkFrame{10, 11, 25, 25};

    // Always the subtitle look, whatever the style.
    PaymentCheckedTableViewCell(qint64 style, const QString &reuseIdentifier);

    static pf::Image imageForSelected(bool selected);
    static qreal heightForRow(const JurvanRow &row, qreal width);
    static qreal heightForText(const QString &text, const DetailContent &detail, qreal width);

    pf::Label *textLabel() const { return m_textLabel; }
    RLBAttributedLabel *detailTextLabel() const { return m_detailTextLabel; }
    pf::ImageView *imageView() const { return m_imageView; }

    void setSelected(bool selected, bool animated = false) override;
    // JurvanRowCell
    void setRow(const std::shared_ptr<JurvanRow> &row) override;

protected:
    void layoutSubviews() override;

private:
    static DetailContent detailOf(const JurvanRow &row);
    static void showDetail(RLBAttributedLabel *label, const DetailContent &detail);

    pf::Label *m_textLabel;
    RLBAttributedLabel *m_detailTextLabel;
    pf::ImageView *m_imageView;
};
