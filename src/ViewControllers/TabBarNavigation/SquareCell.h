#pragma once

#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/TableViewCell.h"

#include <QList>
#include <QPointer>

#include <memory>

class JurvanClip;
class JurvanImageView;
class SquareCellDelegate;

// A row of the Square tab: up to two column squares side by side, each the column's icon, name
// and note on a white card with a dot while the column has something new. A tapped square is
// reported to the delegate with its column.
class SquareCell : public pf::TableViewCell
{
    Q_OBJECT

public:
    static inline const QString ReuseIdentifier = QStringLiteral("SquareCell");
    static constexpr int kColumnsPerRow = 2;
    static constexpr qreal kHeight = 96;

    explicit SquareCell(QWidget *parent = nullptr);

    SquareCellDelegate *delegate() const { return m_delegate; }
    void setDelegate(SquareCellDelegate *delegate) { m_delegate = delegate; }
    QList<std::shared_ptr<JurvanClip>> clips() const { return m_clips; }
    // At most kColumnsPerRow; the others stay empty.
    void setClips(const QList<std::shared_ptr<JurvanClip>> &clips);
    pf::Button *squareAt(int index) const { return index >= 0 && index < m_squares.size() ? m_squares.at(index).button : nullptr; }

protected:
    void layoutSubviews() override;

private:
    struct Square {
        QPointer<pf::Button> button;
        QPointer<JurvanImageView> icon;
        QPointer<pf::Label> name;
        QPointer<pf::Label> memo;
        QPointer<pf::ImageView> dot;
    };

    Square makeSquare(int index);
    void showClip(int index);

    SquareCellDelegate *m_delegate = nullptr;
    QList<std::shared_ptr<JurvanClip>> m_clips;
    QList<Square> m_squares;
};
