#pragma once

#include "UICommon/Tables/JurvanRowCell.h"
#include "ViewControllers/Shared/FormCells/JurvanSeparatorTableViewCell.h"

namespace pf {
class Label;
} // namespace pf

// The hint under the phone verification's inputs: one line of 12-point secondary text.
class PhoneVerificationHintTableViewCell : public JurvanSeparatorTableViewCell, public JurvanRowCell
{
    Q_OBJECT

public:
    static constexpr qreal kHeight = 32;
    static constexpr qreal kMargin = 15;

    PhoneVerificationHintTableViewCell(qint64 style, const QString &reuseIdentifier);

    static qreal height() { return kHeight; }
    pf::Label *textLabel() const { return m_textLabel; }
    void setRow(const std::shared_ptr<JurvanRow> &row) override;

protected:
    void layoutSubviews() override;

private:
    pf::Label *m_textLabel;
};
