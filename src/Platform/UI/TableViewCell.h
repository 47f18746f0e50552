#pragma once

#include "Platform/UI/ReusableCell.h"

#include <QMarginsF>
#include <QPointer>
#include <QString>

namespace pf {

class TableView;

// A row of a table: over the content view a background, the selection highlight, an accessory
// at the right and the separator line at the bottom.
class TableViewCell : public ReusableCell
{
    Q_OBJECT

public:
    enum class SelectionStyle { None, Default };
    enum class AccessoryType { None = 0, DisclosureIndicator = 1, Checkmark = 3 };

    explicit TableViewCell(const QString &reuseIdentifier = {}, QWidget *parent = nullptr);

    View *backgroundView() const { return m_backgroundView; }
    void setBackgroundView(View *view);
    // Shown instead of the default highlight while selected or highlighted.
    View *selectedBackgroundView() const { return m_selectedBackgroundView; }
    void setSelectedBackgroundView(View *view);

    SelectionStyle selectionStyle() const { return m_selectionStyle; }
    void setSelectionStyle(SelectionStyle style);

    AccessoryType accessoryType() const { return m_accessoryType; }
    void setAccessoryType(AccessoryType type);
    // A custom accessory replaces the drawn one.
    View *accessoryView() const { return m_accessoryView; }
    void setAccessoryView(View *view);

    // Only left and right are used.
    QMarginsF separatorInset() const { return m_separatorInset; }
    void setSeparatorInset(const QMarginsF &inset);

    static constexpr qreal kAccessoryWidth = 33;

protected:
    void layoutSubviews() override;
    void draw(QPainter &painter) override;
    bool canBeTapped() const override;
    void wasTapped() override;
    void selectionStateDidChange() override;

private:
    friend class TableView;
    struct SeparatorLook {
        bool bottom = false;
        bool top = false;
        QColor color;
        QMarginsF bottomInset;
    };
    void setSeparatorLook(const SeparatorLook &look);
    bool showsHighlight() const;
    void drawAccessory(QPainter &painter, const QRectF &area) const;

    TableView *table() const;

    QPointer<View> m_backgroundView;
    QPointer<View> m_selectedBackgroundView;
    QPointer<View> m_accessoryView;
    SelectionStyle m_selectionStyle = SelectionStyle::Default;
    AccessoryType m_accessoryType = AccessoryType::None;
    QMarginsF m_separatorInset {15, 0, 0, 0};
    bool m_customSeparatorInset = false;
    SeparatorLook m_separator;
};

} // namespace pf
