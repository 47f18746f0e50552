#include "UICommon/Containers/JVArticleContainerView.h"

#include "Platform/UI/Screen.h"
#include "UICommon/Images/JurvanImageView.h"
#include "UICommon/RichText/RLBAttributedLabel.h"
#include "UICommon/RichText/RLBAttributedLabelSize.h"

#include <cmath>
#include <limits>

namespace {

const QString LabelClassName = QStringLiteral("RLBAttributedLabel");

pf::View *viewOf(const JVArticleContainerView::Element &element)
{
    const QPointer<pf::View> *view = std::get_if<QPointer<pf::View>>(&element);
    return view ? view->data() : nullptr;
}

} // namespace

JVArticleContainerView::JVArticleContainerView(QWidget *parent) : pf::View(parent) {}

JVArticleContainerView::JVArticleContainerView(std::vector<Element> elements, QWidget *parent) : pf::View(parent)
{
    setElements(std::move(elements));
}

JVArticleContainerView::~JVArticleContainerView()
{
    // Placed views are children and go with the container; the others are deleted here.
    for (pf::View *view : elementViews()) {
        if (!view->parent())
            delete view;
    }
    for (const QList<QPointer<pf::View>> &pool : std::as_const(m_reusableViewsDictionary)) {
        for (const QPointer<pf::View> &view : pool)
            delete view.data();
    }
}

qreal JVArticleContainerView::contentWidth()
{
    return pf::Screen::main().applicationFrame().width() - kContentMargin;
}

void JVArticleContainerView::setTextColumn(qreal x, qreal width)
{
    m_textX = x;
    m_textWidth = width;
}

QList<pf::View *> JVArticleContainerView::elementViews() const
{
    QList<pf::View *> views;
    for (const Element &element : m_elements) {
        if (pf::View *view = viewOf(element))
            views.append(view);
    }
    return views;
}

void JVArticleContainerView::setElements(std::vector<Element> elements)
{
    returnAllViews();
    const QList<pf::View *> old = elementViews();
    m_elements = std::move(elements);
    const QList<pf::View *> kept = elementViews();
    for (pf::View *view : old) {
        if (!kept.contains(view))
            view->deleteLater();
    }
    m_slots.resize(viewCount());
}

// Pool ------------------------------------------------------------------------------------------

QList<QPointer<pf::View>> &JVArticleContainerView::reusableViewsWithReuseIdentifier(const QString &identifier)
{
    return m_reusableViewsDictionary[identifier.isNull() ? DefaultReusableIdentifier : identifier];
}

pf::View *JVArticleContainerView::dequeueReusableViewForClass(const QString &className)
{
    QList<QPointer<pf::View>> &pool = reusableViewsWithReuseIdentifier(className);
    while (!pool.isEmpty()) {
        if (pf::View *view = pool.takeLast().data())
            return view;
    }
    return nullptr;
}

void JVArticleContainerView::enqueueReusableView(pf::View *view)
{
    if (!view)
        return;
    if (auto *label = qobject_cast<RLBAttributedLabel *>(view)) {
        label->setFrame(QRectF());
        reusableViewsWithReuseIdentifier(QString::fromLatin1(label->metaObject()->className())).append(label);
    }
    view->removeFromSuperview();
}

void JVArticleContainerView::returnAllViews()
{
    for (const QPointer<pf::View> &view : std::as_const(m_visibleViews))
        enqueueReusableView(view.data());
    m_visibleViews.clear();
}

// Heights ---------------------------------------------------------------------------------------

bool JVArticleContainerView::isText(qsizetype index) const
{
    return index >= 0 && index < viewCount() && std::holds_alternative<AttributedText>(m_elements[size_t(index)]);
}

QSizeF JVArticleContainerView::measure(AttributedText &text)
{
    QSizeF size = RLBAttributedLabelSize::attributedLabelSize(text);
    if (size.width() * size.height() == 0) {
        size = RLBAttributedLabel::sizeThatFitsAttributedString(
            text, QSizeF(m_textWidth, std::numeric_limits<double>::max()), 0);
        RLBAttributedLabelSize::setAttributedLabelSize(text, size);
        ++m_textMeasurements;
    }
    return size;
}

qreal JVArticleContainerView::heightForElement(Element &element)
{
    if (auto *text = std::get_if<AttributedText>(&element))
        return measure(*text).height() + kTextPadding;
    pf::View *view = viewOf(element);
    if (!view)
        return 0;
    if (view->inherits(LinkViewClassName))
        return kLinkSlotHeight;
    return view->frame().height() + (qobject_cast<JurvanImageView *>(view) ? kImagePadding : 0);
}

float JVArticleContainerView::heightForViewAtIndex(qsizetype index)
{
    if (index < 0 || index >= viewCount())
        return 0;
    return ArticleContainerSlots::slotHeight(float(heightForElement(m_elements[size_t(index)])), isText(index),
                                             isText(index + 1));
}

void JVArticleContainerView::caculateHeight()
{
    std::vector<float> heights;
    heights.reserve(m_elements.size());
    for (qsizetype i = 0; i < viewCount(); ++i)
        heights.push_back(heightForViewAtIndex(i));
    m_slots.assign(heights);
}

void JVArticleContainerView::reloadData()
{
    caculateHeight();
    setNeedsLayout();
}

// Views -----------------------------------------------------------------------------------------

pf::View *JVArticleContainerView::viewAtIndex(qsizetype index)
{
    if (index < 0 || index >= viewCount())
        return nullptr;
    Element &element = m_elements[size_t(index)];
    auto *text = std::get_if<AttributedText>(&element);
    if (!text)
        return viewOf(element);
    auto *label = qobject_cast<RLBAttributedLabel *>(dequeueReusableViewForClass(LabelClassName));
    if (!label) {
        label = new RLBAttributedLabel;
        label->setBackgroundColor(Qt::transparent);
        label->setNumberOfLines(0);
    }
    const QSizeF size = measure(*text);
    label->setFrame(QRectF(m_textX, 0, m_textWidth, std::trunc(size.height())));
    label->setText(*text);
    return label;
}

void JVArticleContainerView::place(qsizetype index)
{
    if (m_visibleViews.contains(index))
        return;
    pf::View *view = viewAtIndex(index);
    if (!view)
        return;
    float y = m_slots.yPos()[size_t(index)];
    auto *image = qobject_cast<JurvanImageView *>(view);
    if (image || view->inherits(LinkViewClassName))
        y += kViewDrop;
    if (image)
        image->displayDownloadImageId(image->imageId());
    if (view->superview() != this)
        addSubview(view);
    const QRectF frame = view->frame();
    view->setFrame(QRectF(frame.x(), y, frame.width(), frame.height()));
    m_visibleViews.insert(index, view);
}

void JVArticleContainerView::layoutAllSubViews()
{
    for (qsizetype i = 0; i < viewCount() && i < m_slots.count(); ++i)
        place(i);
}

void JVArticleContainerView::relayoutViews()
{
    returnAllViews();
    removeAndAddCellsIfNecessary();
}

void JVArticleContainerView::removeAndAddCellsIfNecessary()
{
    if (m_elements.empty() || m_slots.count() != viewCount())
        return;
    const double top = std::max<double>(0, m_offset - m_offsetThreshold);
    const double bottom = std::min<double>(m_slots.contentHeight(), m_offset + m_height + m_offsetThreshold);
    // An empty range (first past last) when no slot meets the window.
    ArticleContainerSlots::Range range{0, -1};
    if (bottom > top) {
        if (const std::optional<ArticleContainerSlots::Range> met = m_slots.slotsInWindow(top, bottom))
            range = *met;
    }
    // Kept or returned by slot, never by the view's own frame: a view sits inside its slot (5
    // points down, or shorter), so a slot at the window's edge whose view misses it would be
    // returned and placed again by every pass, each asking for the next.
    for (auto it = m_visibleViews.begin(); it != m_visibleViews.end();) {
        if (it->data() && it.key() >= range.first && it.key() <= range.last) {
            ++it;
            continue;
        }
        enqueueReusableView(it->data());
        it = m_visibleViews.erase(it);
    }
    for (qsizetype i = range.first; i <= range.last; ++i)
        place(i);
}

void JVArticleContainerView::layoutSubviews()
{
    if (m_height > 0)
        removeAndAddCellsIfNecessary();
    else
        layoutAllSubViews();
}
