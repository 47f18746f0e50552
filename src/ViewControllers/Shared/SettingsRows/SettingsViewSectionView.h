#pragma once

#include "Platform/UI/View.h"

#include <QFont>

namespace pf {
class Label;
} // namespace pf

// A settings table's section header or footer: one wrapping label 18 points in from the sides and
// 5 from the top and bottom. GUI thread.
class SettingsViewSectionView : public pf::View
{
    Q_OBJECT

public:
    explicit SettingsViewSectionView(const QRectF &frame = {}, QWidget *parent = nullptr);

    // The height a section view needs for the text in that font at the screen's width.
    static qreal heightWithString(const QString &text, const QFont &font);

    pf::Label *titleLabel() const { return m_titleLabel; }
    void setBackgroundColor(const QColor &color);

private:
    pf::Label *m_titleLabel;
};
