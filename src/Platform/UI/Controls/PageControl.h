#pragma once

#include "Platform/UI/Controls/Control.h"

namespace pf {

// A row of page dots; a tap left or right of the current dot moves one page that way and sends
// ValueChanged.
class PageControl : public Control
{
    Q_OBJECT

public:
    static constexpr qreal kDotDiameter = 7;
    static constexpr qreal kDotSpacing = 9;
    static constexpr qreal kHeight = 37;

    explicit PageControl(QWidget *parent = nullptr);
    explicit PageControl(const QRectF &frame, QWidget *parent = nullptr);

    int numberOfPages() const { return m_pages; }
    void setNumberOfPages(int pages);
    // Clamped to the pages.
    int currentPage() const { return m_current; }
    void setCurrentPage(int page);
    bool hidesForSinglePage() const { return m_hidesForSinglePage; }
    void setHidesForSinglePage(bool hides);
    QColor pageIndicatorTintColor() const { return m_dotColor; }
    void setPageIndicatorTintColor(const QColor &color);
    QColor currentPageIndicatorTintColor() const { return m_currentDotColor; }
    void setCurrentPageIndicatorTintColor(const QColor &color);

    static QSizeF sizeForNumberOfPages(int pages);
    QSizeF sizeThatFits(const QSizeF &size) const override;
    // The rectangle of a dot in the bounds.
    QRectF dotRect(int page) const;

protected:
    void endTracking(const QPointF &point, bool inside) override;
    void draw(QPainter &painter) override;

private:
    int m_pages = 0;
    int m_current = 0;
    bool m_hidesForSinglePage = false;
    QColor m_dotColor{255, 255, 255, 128};
    QColor m_currentDotColor{Qt::white};
};

} // namespace pf
