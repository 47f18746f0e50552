/*
 * Shows one past search with a clear button, and passes a tap on that button to the delegate
 * together with the cell itself, from which the delegate can read the text. The cell neither owns
 * nor watches its delegate, which must outlive it or be reset.
 */
#include "ViewControllers/Shared/ColumnSearch/HistoryTableViewCell.h"

#include "Core/Skins/SkinColor.h"
#include "Core/Skins/UIImageThemes.h"
#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/Label.h"
#include "UICategories/JurvanSeparator.h"
#include "ViewControllers/Shared/ColumnSearch/HistoryTableViewCellDelegate.h"
#include "ViewControllers/Shared/FeedCommon/FeedGeometry.h"

HistoryTableViewCell::HistoryTableViewCell(const QString &reuseIdentifier, QWidget *parent)
    : pf::TableViewCell(reuseIdentifier, parent),
      m_textLabel(new pf::Label(contentView())),
      m_clearButton(new pf::Button(contentView())),
      m_separator(new JurvanSeparator(QRectF(), contentView()))
{
    setSelectionStyle(SelectionStyle::None);
    m_textLabel->setTextColor(skinColor(SkinPalette::b));
    m_textLabel->setFont(pf::Font::system(17));
    m_clearButton->setImage(UIImageThemes::imageWithCurrentThemeNamed(QStringLiteral("image_button_close_searchHistory")));
    m_clearButton->addTarget(this, pf::Control::TouchUpInside, [this](pf::Control *) { clearButtonTapped(); });
}

void HistoryTableViewCell::clearButtonTapped()
{
    // Without a delegate the tap does nothing.
    if (m_delegate)
        m_delegate->cellDidClickClearButton(this);
}

void HistoryTableViewCell::layoutSubviews()
{
    pf::TableViewCell::layoutSubviews();
    const QRectF content = contentView()->bounds();
    const qreal w = content.width();
    const qreal h = content.height();
    FeedGeometry::setFrame(m_clearButton, QRectF(w - kButtonSide, 0, kButtonSide, kButtonSide));
    // Leaves 15 points before the text and 10 between it and the button. For a content width of
    // 320 the button starts at 276 and the text may take 251, ending at 266 at most.
    const qreal available = w - 15 - 10 - m_clearButton->frame().width();
    const QSizeF fitted = m_textLabel->sizeThatFits(QSizeF(available, 0));
    // A long text is cut to the available width; rounding up keeps a fitted text from losing its
    // last fraction of a point.
    const QSizeF size(FeedGeometry::ceilPoint(qMin(fitted.width(), available)), FeedGeometry::ceilPoint(fitted.height()));
    FeedGeometry::setFrame(m_textLabel, QRectF(QPointF(15, (h - size.height()) / 2), size));
    FeedGeometry::setFrame(m_separator, QRectF(content.x(), h - 0.5, w, 0.5));
}
