/*
 * Stacks the cards of one page from top to bottom and turns a tap into a card index with a point
 * inside that card. For each answer it needs, the delegate is asked first and the matching closure
 * only when the delegate gives none. A tap is reported by the card's place among the subviews that
 * reloadData added, so those must keep their order.
 */
#include "ViewControllers/Feed/JVSDFeedView.h"

#include "Platform/UI/TapGestureRecognizer.h"
#include "ViewControllers/Feed/JVSDFeedViewDelegate.h"

JVSDFeedView::JVSDFeedView(const QRectF &frame, QWidget *parent) : pf::View(frame, parent)
{
    auto *tap = new pf::TapGestureRecognizer(this);
    tap->addAction([this](pf::GestureRecognizer *recognizer) {
        if (recognizer->state() == pf::GestureRecognizer::Recognized)
            didTapAt(recognizer->locationInView(this));
    });
    addGestureRecognizer(tap);
}

void JVSDFeedView::reloadData()
{
    // The old cards are listed before the recycling closure runs, because it may take them out of
    // the page itself and the loop below still has to visit them.
    const QList<pf::View *> cards = subviews();
    if (m_recycleBlock)
        m_recycleBlock(this, cards);
    // Handed back, the cards belong to whoever took them; without a taker they go.
    for (pf::View *card : cards) {
        card->removeFromSuperview();
        if (!m_recycleBlock)
            card->deleteLater();
    }
    std::optional<quint64> count = m_delegate ? m_delegate->numberOfCell(this) : std::nullopt;
    if (!count && m_numberOfCellBlock)
        count = m_numberOfCellBlock(this);
    m_numberOfCell = count.value_or(m_numberOfCell);
    qreal y = 0;
    for (quint64 i = 0; i < m_numberOfCell; ++i) {
        pf::View *card = nullptr;
        if (!m_delegate || !m_delegate->feedViewCellAtIndex(this, i, &card)) {
            if (m_cellBlock)
                card = m_cellBlock(this, i);
        }
        if (!card)
            continue;
        std::optional<double> height = m_delegate ? m_delegate->feedViewHeightForCellAtIndex(this, i) : std::nullopt;
        if (!height && m_heightBlock)
            height = m_heightBlock(this, i);
        const QRectF frame = card->frame();
        // The card keeps its own x and width. Heights of 100 and 80 put the third card at y = 180;
        // an unanswered height counts as 0.
        card->setFrame(QRectF(frame.x(), y, frame.width(), height.value_or(0)));
        addSubview(card);
        y += height.value_or(0);
    }
}

void JVSDFeedView::didTapAt(const QPointF &point)
{
    const QList<pf::View *> cards = subviews();
    for (int i = 0; i < cards.size(); ++i) {
        pf::View *card = cards.at(i);
        if (!card->frame().contains(point))
            continue;
        const QPointF inCard = point - card->frame().topLeft();
        if (m_delegate && m_delegate->feedViewDidSelectCellAtIndex(this, quint64(i), inCard))
            return;
        if (m_selectBlock) {
            m_selectBlock(this, quint64(i), inCard);
            return;
        }
    }
}
