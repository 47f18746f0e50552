#pragma once

#include "Platform/UI/View.h"

#include <QString>

namespace pf {

// What table and collection cells share: a reuse identifier, a content view for the cell's own
// subviews, the selected and highlighted states, and selection by a touch that no subview took
// and that lifts inside the cell.
class ReusableCell : public View
{
    Q_OBJECT

public:
    explicit ReusableCell(const QString &reuseIdentifier, const QRectF &frame, QWidget *parent = nullptr);

    QString reuseIdentifier() const { return m_reuseIdentifier; }
    View *contentView() const { return m_contentView; }

    bool isSelected() const { return m_selected; }
    virtual void setSelected(bool selected, bool animated = false);
    bool isHighlighted() const { return m_highlighted; }
    virtual void setHighlighted(bool highlighted, bool animated = false);

    // Called before a pooled cell is handed out again.
    virtual void prepareForReuse() {}

    void touchesCancelled() override;

protected:
    // Whether a touch may select this cell now, and what to do when it does.
    virtual bool canBeTapped() const = 0;
    virtual void wasTapped() = 0;
    virtual void selectionStateDidChange() { update(); }

    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QString m_reuseIdentifier;
    View *m_contentView;
    bool m_selected = false;
    bool m_highlighted = false;
    bool m_pressed = false;
};

} // namespace pf
