/*
 * Declares the cell for a product line, which keeps its row and shows it through an inner view.
 * The static methods work on a view passed in or kept apart, so rows can be measured while the
 * sections are built, before cells exist.
 */
#pragma once

#include "Platform/UI/TableViewCell.h"

#include <memory>

class OrderReviewCellView;
class ReceivedOrderReviewRow;

// The product line of a section of the seller's review list, with the review state.
class ReceivedOrderReviewProductTableVewCell : public pf::TableViewCell
{
    Q_OBJECT

public:
    static inline const QString CellIdentifier = QStringLiteral("ReceivedOrderReviewProductTableVewCell");

    explicit ReceivedOrderReviewProductTableVewCell(const QString &reuseIdentifier = CellIdentifier,
                                                    QWidget *parent = nullptr);

    OrderReviewCellView *cellView() const { return m_cellView; }
    const std::shared_ptr<ReceivedOrderReviewRow> &row() const { return m_row; }
    void setRow(const std::shared_ptr<ReceivedOrderReviewRow> &row);

    // Does nothing when the row has no product.
    static void setCellView(OrderReviewCellView *cellView, const ReceivedOrderReviewRow &row);
    static qreal heightOfRow(const ReceivedOrderReviewRow &row);

private:
    OrderReviewCellView *m_cellView;
    std::shared_ptr<ReceivedOrderReviewRow> m_row;
};
