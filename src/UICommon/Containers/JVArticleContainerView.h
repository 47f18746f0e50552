#pragma once

#include "Platform/UI/View.h"
#include "UICommon/Containers/ArticleContainerSlots.h"
#include "UIUtils/Text/AttributedText.h"

#include <QHash>
#include <QList>
#include <QMap>
#include <QPointer>
#include <QString>

#include <variant>
#include <vector>

// The body of a natively shown post: text blocks, link lines, remote images and other ready-made
// views stacked one under another at the content width (the application frame's less 30). Each
// text block is measured once, its size kept with it; slots are worked out from the element
// heights (a text block followed by another one gets 15 points more; images and link lines sit 5
// points down in their slots) and shown by labels from a pool, the other elements by themselves.
//
// Without a window (height 0) the layout pass places every element. Given a window (offset,
// width, height and a margin above and below), only the slots that meet it hold views: the layout
// pass and removeAndAddCellsIfNecessary return the others, labels to the pool. A new element
// list first takes every placed view away. The container owns its element views and its pool.
class JVArticleContainerView : public pf::View
{
    Q_OBJECT

public:
    using Element = std::variant<AttributedText, QPointer<pf::View>>;

    static inline const QString DefaultReusableIdentifier = QStringLiteral("DefaultReusableIdentifier");
    // Element views of this class, or of a class derived from it, are link lines.
    static constexpr const char *LinkViewClassName = "ArticleLinkView";
    static constexpr qreal kContentMargin = 30;
    static constexpr qreal kTextPadding = 10;
    static constexpr qreal kLinkSlotHeight = 39;
    static constexpr qreal kImagePadding = 15;
    static constexpr float kViewDrop = 5;

    explicit JVArticleContainerView(QWidget *parent = nullptr);
    explicit JVArticleContainerView(std::vector<Element> elements, QWidget *parent = nullptr);
    ~JVArticleContainerView() override;

    const std::vector<Element> &elements() const { return m_elements; }
    // Any placed view goes first; views of the old list left out of the new one are deleted.
    void setElements(std::vector<Element> elements);
    qsizetype viewCount() const { return qsizetype(m_elements.size()); }
    double contentHeight() const { return m_slots.contentHeight(); }
    const std::vector<float> &yPos() const { return m_slots.yPos(); }
    const std::vector<float> &viewHeight() const { return m_slots.viewHeight(); }

    qreal width() const { return m_width; }
    void setWidth(qreal width) { m_width = width; }
    qreal height() const { return m_height; }
    void setHeight(qreal height) { m_height = height; }
    qreal offset() const { return m_offset; }
    void setOffset(qreal offset) { m_offset = offset; }
    qreal offsetThreshold() const { return m_offsetThreshold; }
    void setOffsetThreshold(qreal threshold) { m_offsetThreshold = threshold; }

    // Placed views by element index.
    const QMap<qsizetype, QPointer<pf::View>> &visibleViews() const { return m_visibleViews; }
    // How many text blocks were measured, for the curious and for tests.
    qint64 textMeasurements() const { return m_textMeasurements; }

    // Any one pooled view of the class, or nullptr.
    pf::View *dequeueReusableViewForClass(const QString &className);
    // Labels go to their pool with a zero frame; any other view only leaves the container.
    void enqueueReusableView(pf::View *view);
    // Made empty on first request; a null identifier is the default one.
    QList<QPointer<pf::View>> &reusableViewsWithReuseIdentifier(const QString &identifier);

    // The element's own height; a text block is measured when it has no size yet.
    qreal heightForElement(Element &element);
    float heightForViewAtIndex(qsizetype index);
    void caculateHeight();
    // A label showing the text block, or the element itself.
    pf::View *viewAtIndex(qsizetype index);

    // Measures, then asks for a layout pass.
    void reloadData();
    // Places every element without a view.
    void layoutAllSubViews();
    // Returns every placed view, then runs the windowed pass.
    void relayoutViews();
    void removeAndAddCellsIfNecessary();

    static qreal contentWidth();
    // Where text labels stand and the width they are measured at: x 0 and the content width
    // unless set (the article pages' body keeps text at x 20, 280 wide in a 320-point column).
    qreal textX() const { return m_textX; }
    qreal textWidth() const { return m_textWidth; }
    void setTextColumn(qreal x, qreal width);

protected:
    void layoutSubviews() override;

private:
    bool isText(qsizetype index) const;
    QSizeF measure(AttributedText &text);
    void place(qsizetype index);
    void returnAllViews();
    QList<pf::View *> elementViews() const;

    std::vector<Element> m_elements;
    ArticleContainerSlots m_slots;
    qreal m_width = 0;
    qreal m_height = 0;
    qreal m_offset = 0;
    qreal m_offsetThreshold = 0;
    QHash<QString, QList<QPointer<pf::View>>> m_reusableViewsDictionary;
    QMap<qsizetype, QPointer<pf::View>> m_visibleViews;
    qint64 m_textMeasurements = 0;
    qreal m_textX = 0;
    qreal m_textWidth = contentWidth();
};
