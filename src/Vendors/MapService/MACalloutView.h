#pragma once

#include "Platform/UI/View.h"

#include <QPointer>
#include <QString>

namespace pf {
class Label;
} // namespace pf

// The bubble over a selected annotation that shows its title on one line, its pointer at the
// middle of its bottom edge.
class MACalloutView : public pf::View
{
    Q_OBJECT

public:
    static constexpr qreal kPointerHeight = 8;
    static constexpr qreal kMaximumWidth = 260;

    explicit MACalloutView(QWidget *parent = nullptr);

    QString title() const;
    // Sizes the bubble to the title.
    void setTitle(const QString &title);
    QSizeF sizeThatFits(const QSizeF &size) const override;

protected:
    void layoutSubviews() override;
    void draw(QPainter &painter) override;

private:
    QPointer<pf::Label> m_titleLabel;
};
