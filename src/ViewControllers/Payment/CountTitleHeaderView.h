#pragma once

#include "ViewControllers/Shared/FormCells/SeparatorHeaderFooterView.h"

#include <QFont>
#include <QMarginsF>
#include <QString>

class RLBAttributedLabel;

// The caption over a text input of limited length: "title（count/limit）", the count in the
// warning colour past the limit (typing goes on), inside the caption's insets.
class CountTitleHeaderView : public SeparatorHeaderFooterView
{
    Q_OBJECT

public:
    CountTitleHeaderView(const QString &title, qsizetype limit, const QMarginsF &insets, const QFont &font,
                         QWidget *parent = nullptr);

    RLBAttributedLabel *countLabel() const { return m_countLabel; }
    // The length of the text, in UTF-16 units.
    void setCount(qsizetype count);

    // The given width by the insets and one line of the caption.
    QSizeF sizeThatFits(const QSizeF &size) const override;

protected:
    void layoutSubviews() override;

private:
    QString m_title;
    qsizetype m_limit;
    QMarginsF m_insets;
    RLBAttributedLabel *m_countLabel;
};
