#pragma once

#include "Platform/UI/View.h"

#include <QMarginsF>
#include <QPointer>
#include <QString>

namespace pf {

class TableView;

// A row of a table: a content view for the row's own subviews, a background, the selection
// highlight, an accessory at the right and the separator line at the bottom. Cells are reused:
// prepareForReuse() is called before a pooled cell is handed out again.
class TableViewCell : public View
{
    Q_OBJECT

public:
    enum class SelectionStyle { None, Default };
    enum class AccessoryType { None = 0, DisclosureIndicator = 1, Checkmark = 3 };

    explicit TableViewCell(const QString &reuseIdentifier = {}, QWidget *parent = nullptr);

    QString reuseIdentifier() const { return m_reuseIdentifier; }
    View *contentView() const { return m_contentView; }

    View *backgroundView() const { return m_backgroundView; }
    void setBackgroundView(View *view);
    // Shown instead of the default highlight while selected or highlighted.
    View *selectedBackgroundView() const { return m_selectedBackgroundView; }
    void setSelectedBackgroundView(View *view);

    bool isSelected() const { return m_selected; }
    virtual void setSelected(bool selected, bool animated = false);
    bool isHighlighted() const { return m_highlighted; }
    virtual void setHighlighted(bool highlighted, bool animated = false);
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

    virtual void prepareForReuse() {}

    void touchesCancelled() override;

    static constexpr qreal kAccessoryWidth = 33;

protected:
    void layoutSubviews() override;
    void draw(QPainter &painter) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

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

    QString m_reuseIdentifier;
    View *m_contentView;
    QPointer<View> m_backgroundView;
    QPointer<View> m_selectedBackgroundView;
    QPointer<View> m_accessoryView;
    bool m_selected = false;
    bool m_highlighted = false;
    bool m_pressed = false;
    SelectionStyle m_selectionStyle = SelectionStyle::Default;
    AccessoryType m_accessoryType = AccessoryType::None;
    QMarginsF m_separatorInset {15, 0, 0, 0};
    bool m_customSeparatorInset = false;
    SeparatorLook m_separator;
};

} // namespace pf
