#pragma once

#include "Platform/UI/TableViewCell.h"

#include <QObject>
#include <QPointer>

#include <functional>

namespace pf {
class Button;
class SwipeGestureRecognizer;
class TableView;
} // namespace pf

// Deleting rows of a table, where the platform's table has no editing of its own: in edit mode
// every row shows a red "删除" button at its right edge; out of it, a leftward swipe on a row shows
// that row's button (a rightward swipe, or a swipe on another row, takes it back). A tap on the
// button commits the row it stands on at that moment. GUI thread.
class ShopRowDeletion : public QObject
{
    Q_OBJECT

public:
    static inline const QString DeleteTitle = QStringLiteral("删除");
    static constexpr qreal kButtonWidth = 70;
    static constexpr int ButtonTag = 151215;

    using Commit = std::function<void(int row)>;

    ShopRowDeletion(pf::TableView *table, Commit commit, QObject *parent = nullptr);

    bool isEditing() const { return m_editing; }
    void setEditing(bool editing);
    // As a row is about to show: its button shows in edit mode or when the row was swiped.
    void decorate(pf::TableViewCell *cell);
    pf::Button *deleteButtonOf(pf::TableViewCell *cell) const;
    // The row whose button a swipe revealed, if it still shows.
    pf::TableViewCell *swipedCell() const { return m_swiped; }

private:
    void swiped(pf::SwipeGestureRecognizer *recognizer, bool leftward);
    void showButton(pf::TableViewCell *cell, bool shown);
    void commitCell(pf::TableViewCell *cell);

    QPointer<pf::TableView> m_table;
    Commit m_commit;
    bool m_editing = false;
    QPointer<pf::TableViewCell> m_swiped;
};
