#pragma once

#include "Platform/UI/View.h"
#include "ViewControllers/UserHome/JurvanUserHomeTableHeaderViewCell.h"

#include <QList>
#include <QPointer>
#include <QString>

#include <memory>

class JurvanUser;
class JurvanUserScore;

// The header's lines stacked top down, 4 points apart: the level line, then the region and the
// address lines, each present only with its text. Measures as nothing without a user.
class JurvanUserHomeTableHeaderViewCellsView : public pf::View
{
    Q_OBJECT

public:
    enum class Alignment { Left, Center, Right };

    static constexpr qreal kLineSpacing = 4;

    // The stack's height from its lines' heights; lines of no height take no gap either.
    static qreal heightFor(const QList<qreal> &lineHeights);
    static qreal xFor(Alignment alignment, qreal wrapperWidth, qreal cellWidth);

    explicit JurvanUserHomeTableHeaderViewCellsView(QWidget *parent = nullptr);

    pf::View *cellsWrapperView() const { return m_cellsWrapperView; }
    const QList<JurvanUserHomeTableHeaderViewCell *> &cells() const { return m_cells; }
    const std::shared_ptr<JurvanUser> &user() const { return m_user; }
    const std::shared_ptr<JurvanUserScore> &userScore() const { return m_userScore; }
    Alignment cellsAlignment() const { return m_cellsAlignment; }
    void setCellsAlignment(Alignment alignment);
    // The first line of that kind, or nullptr.
    JurvanUserHomeTableHeaderViewCell *cell(JurvanUserHomeTableHeaderViewCell::Kind kind) const;

    // Fills the lines; a non-empty hint stands in place of the name on the level line.
    void setUser(const std::shared_ptr<JurvanUser> &user, const std::shared_ptr<JurvanUserScore> &userScore,
                 const QString &levelHintText);
    void addCellView(JurvanUserHomeTableHeaderViewCell *cell);
    void layoutCells();

    // A width of 0 stands for the screen's application frame width; the width given is answered.
    QSizeF sizeThatFits(const QSizeF &size) const override;

protected:
    void layoutSubviews() override;

private:
    QPointer<pf::View> m_cellsWrapperView;
    QList<JurvanUserHomeTableHeaderViewCell *> m_cells;
    std::shared_ptr<JurvanUser> m_user;
    std::shared_ptr<JurvanUserScore> m_userScore;
    Alignment m_cellsAlignment = Alignment::Center;
};
