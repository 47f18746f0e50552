#pragma once

#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/View.h"

#include <QPointer>

#include <memory>

class JurvanSPCategory;

// One item of the category grid: the category's name centred, and a hairline along its right
// edge, just outside its bounds, that parts it from the next item.
class SPCategoryItemView : public pf::View
{
    Q_OBJECT

public:
    static constexpr qreal kSeparatorWidth = 0.5;

    explicit SPCategoryItemView(const QRectF &frame = {}, QWidget *parent = nullptr);

    pf::Label *textLabel() const { return m_textLabel; }
    pf::View *separator() const { return m_separator; }
    const std::shared_ptr<JurvanSPCategory> &category() const { return m_category; }
    void setCategory(const std::shared_ptr<JurvanSPCategory> &category);
    // Also colours the label (hides pf::View's, which is not virtual).
    void setBackgroundColor(const QColor &color);

protected:
    void layoutSubviews() override;

private:
    QPointer<pf::Label> m_textLabel;
    QPointer<pf::View> m_separator;
    std::shared_ptr<JurvanSPCategory> m_category;
};
