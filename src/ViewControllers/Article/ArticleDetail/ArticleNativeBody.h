#pragma once

#include "ViewControllers/Article/ArticleDetail/ArticleBodyElement.h"
#include "ViewControllers/Article/ArticleDetail/ArticleBodyMarkup.h"
#include "ViewControllers/Article/ArticleDetail/ArticleContainerView.h"
#include "ViewControllers/Article/ArticleDetail/ArticleTextStyler.h"

#include <QColor>
#include <QList>
#include <QObject>
#include <QPointer>

#include <functional>

class JurvanArticle;

// An article body laid out natively: the marked text is parsed on a worker into plain values
// (ArticleBodyMarkup), then on the GUI thread the paragraphs are styled and the pictures, link
// pills and quotes are made and handed to the container. The page tells it where its table
// scrolled; the window moves only when that changed by more than 40 points. A new font size
// swaps the paragraphs' font only and measures them again. The container owns the element views.
// The article pages and the forum post page lay the body out in styles of their own (Style).
// GUI thread.
class ArticleNativeBody : public QObject
{
    Q_OBJECT

public:
    struct Handlers
    {
        // The container took its new height.
        std::function<void()> resized;
        std::function<void(const QString &imageId)> imageTapped;
        std::function<void(bool isPhone, const QString &target)> linkTapped;
    };

    static constexpr qreal kColumnWidth = 320;
    static constexpr qreal kWindowThreshold = 40;
    static constexpr QSizeF kLinkConstraint{280, 24};

    // Where things stand in the container and how paragraphs look.
    struct Style
    {
        // The container's width; pictures are centred in it.
        qreal columnWidth = kColumnWidth;
        qreal textX = ArticleContainerView::kTextX;
        qreal textWidth = ArticleContainerView::kTextWidth;
        qreal leading = ArticleTextStyler::kLeading;
        qreal quoteWidth = kColumnWidth;
        // Invalid: the style's own (the skin's "a").
        QColor textColor;
        ArticleImageFit imageFit;
    };

    // The forum post's body: the application frame less 15 on each side, text and quotes across
    // all of it, text in #808080 with lines 5 apart, pictures up to the full column.
    static Style forumStyle();

    // The window is as high as the part of the table the reader sees; its origin is the top of the
    // container less the title view above it (a negative offset).
    ArticleNativeBody(Handlers handlers, qreal windowHeight, qreal originOffset, QObject *parent = nullptr);
    ArticleNativeBody(Handlers handlers, qreal windowHeight, qreal originOffset, const Style &style,
                      QObject *parent = nullptr);
    ~ArticleNativeBody() override;

    ArticleContainerView *container() const { return m_container; }
    qreal originOffset() const { return m_originOffset; }
    // The values of the last article parsed.
    const QList<ArticleBodyElement> &elementValues() const { return m_values; }

    const Style &style() const { return m_style; }
    // The line spacing of the paragraphs loaded next (the style's unless set).
    void setParagraphLeading(qreal leading) { m_style.leading = leading; }
    // The table's offset plus its top inset: where the window starts, less the origin offset.
    void load(const JurvanArticle &article, qint64 fontSize, qreal scrollTop);
    void setFontSize(qint64 fontSize, qreal scrollTop);
    void moveWindow(qreal scrollTop);

    // The values an article gives the worker.
    static ArticleBodyMarkup::Source sourceOf(const JurvanArticle &article,
                                              const ArticleImageFit &imageFit = {});

private:
    void show(const QList<ArticleBodyElement> &values, qint64 fontSize, qreal scrollTop);
    JVArticleContainerView::Element makeElement(const ArticleBodyElement &value, qint64 fontSize);
    pf::View *makeImage(const ArticleBodyElement &value);
    pf::View *makeLink(const ArticleBodyElement &value);
    pf::View *makeQuote(const ArticleBodyElement &value);
    void reloadContainer(qreal scrollTop);

    Handlers m_handlers;
    qreal m_originOffset;
    Style m_style;
    QPointer<ArticleContainerView> m_container;
    QList<ArticleBodyElement> m_values;
};
