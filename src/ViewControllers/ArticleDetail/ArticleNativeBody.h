#pragma once

#include "ViewControllers/ArticleDetail/ArticleBodyElement.h"
#include "ViewControllers/ArticleDetail/ArticleBodyMarkup.h"
#include "ViewControllers/ArticleDetail/ArticleContainerView.h"
#include "ViewControllers/ArticleDetail/ArticleTextStyler.h"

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

    // The window is as high as the part of the table the reader sees; its origin is the top of the
    // container less the title view above it (a negative offset).
    ArticleNativeBody(Handlers handlers, qreal windowHeight, qreal originOffset, QObject *parent = nullptr);
    ~ArticleNativeBody() override;

    ArticleContainerView *container() const { return m_container; }
    qreal originOffset() const { return m_originOffset; }
    // The values of the last article parsed.
    const QList<ArticleBodyElement> &elementValues() const { return m_values; }

    // The line spacing of the paragraphs loaded next (the article page's 7 unless set).
    void setParagraphLeading(qreal leading) { m_paragraphLeading = leading; }
    // The table's offset plus its top inset: where the window starts, less the origin offset.
    void load(const JurvanArticle &article, qint64 fontSize, qreal scrollTop);
    void setFontSize(qint64 fontSize, qreal scrollTop);
    void moveWindow(qreal scrollTop);

    // The values an article gives the worker.
    static ArticleBodyMarkup::Source sourceOf(const JurvanArticle &article);

private:
    void show(const QList<ArticleBodyElement> &values, qint64 fontSize, qreal scrollTop);
    JVArticleContainerView::Element makeElement(const ArticleBodyElement &value, qint64 fontSize);
    pf::View *makeImage(const ArticleBodyElement &value);
    pf::View *makeLink(const ArticleBodyElement &value);
    pf::View *makeQuote(const ArticleBodyElement &value);
    void reloadContainer(qreal scrollTop);

    Handlers m_handlers;
    qreal m_originOffset;
    qreal m_paragraphLeading = ArticleTextStyler::kLeading;
    QPointer<ArticleContainerView> m_container;
    QList<ArticleBodyElement> m_values;
};
