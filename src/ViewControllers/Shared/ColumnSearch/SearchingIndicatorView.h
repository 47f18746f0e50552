#pragma once

#include "ViewControllers/BaseViewController/JurvanActivityIndicatorView.h"

namespace pf {
class Label;
} // namespace pf

// The spinner of a running column search: the turning search picture (75 x 75) over the text
// "正在搜索…". It fades in when started and fades out before it stops turning.
class SearchingIndicatorView : public JurvanActivityIndicatorView
{
    Q_OBJECT

public:
    static constexpr qreal kImageSide = 75;

    explicit SearchingIndicatorView(QWidget *parent = nullptr);

    pf::Label *textLabel() const { return m_textLabel; }

    void startAnimating() override;
    void stopAnimating() override;
    // 75 wide, 90 plus one line of the label high.
    QSizeF sizeThatFits(const QSizeF &size) const override;

protected:
    void layoutSubviews() override;

private:
    qreal lineHeight() const;

    pf::Label *m_textLabel;
};
