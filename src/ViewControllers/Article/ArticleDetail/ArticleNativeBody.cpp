/*
 * Turns an article into a column of native text and views. load copies the article into plain
 * values, a worker parses them, and show, back on the GUI thread, builds one container element for
 * each parsed value. Both show and setFontSize hand their elements to the container and end in
 * reloadContainer, which sets the window, measures, and gives the container its new height before
 * the page is told. Scrolling goes through moveWindow, which shifts the window over elements
 * already made.
 */
#include "ViewControllers/Article/ArticleDetail/ArticleNativeBody.h"

#include "Core/API/Feeds/JurvanSDLibraryContentMarkup.h"
#include "Core/Model/JurvanArticle.h"
#include "Core/Model/JurvanImage.h"
#include "Core/Model/JurvanQuote.h"
#include "Core/Utilities/UtilHelper.h"
#include "Platform/Foundation/BackgroundQueue.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Screen.h"
#include "Platform/UI/TapGestureRecognizer.h"
#include "UICommon/Images/JurvanImageView.h"
#include "ViewControllers/Article/ArticleDetail/ArticleHyperLinkView.h"
#include "ViewControllers/Article/ArticleDetail/ArticleTelLinkView.h"
#include "ViewControllers/Article/ArticleDetail/ArticleTextStyler.h"
#include "ViewControllers/Article/ArticleDetail/JVSDQuoteView.h"

#include <cmath>

namespace {

using Kind = ArticleBodyElement::Kind;

// The recognizer passes itself to its action; the wrapper drops that argument, so callers can give
// a plain function.
void addTap(pf::View *view, std::function<void()> action)
{
    auto *tap = new pf::TapGestureRecognizer(view);
    tap->addAction([action = std::move(action)](pf::GestureRecognizer *) { action(); });
    view->addGestureRecognizer(tap);
}

} // namespace

ArticleNativeBody::Style ArticleNativeBody::forumStyle()
{
    // Read once, so that the container, text, quotes and pictures of one style share the same
    // width.
    const qreal column = JVArticleContainerView::contentWidth();
    Style style;
    style.columnWidth = column;
    style.textX = 0;
    style.textWidth = column;
    style.leading = 5;
    style.quoteWidth = column;
    style.textColor = QColor(0x80, 0x80, 0x80);
    style.imageFit = {column, false};
    return style;
}

ArticleNativeBody::ArticleNativeBody(Handlers handlers, qreal windowHeight, qreal originOffset, QObject *parent)
    : ArticleNativeBody(std::move(handlers), windowHeight, originOffset, Style(), parent)
{
}

ArticleNativeBody::ArticleNativeBody(Handlers handlers, qreal windowHeight, qreal originOffset, const Style &style,
                                     QObject *parent)
    : QObject(parent), m_handlers(std::move(handlers)), m_originOffset(originOffset), m_style(style),
      m_container(new ArticleContainerView)
{
    m_container->setTextColumn(style.textX, style.textWidth);
    m_container->setWidth(style.columnWidth);
    m_container->setHeight(windowHeight);
    m_container->setOffset(originOffset);
    // The same constant that moveWindow compares with, so the container and this class agree on
    // how far a scroll must go.
    m_container->setOffsetThreshold(kWindowThreshold);
}

// m_container is a QPointer: if the page's header was destroyed first and took the container with
// it, it reads null and nothing is deleted here.
ArticleNativeBody::~ArticleNativeBody()
{
    // Shown, the container belongs to the page's header.
    if (m_container && !m_container->superview())
        delete m_container;
}

// Copies what the parser needs out of the article, so that the worker has no use for the article's
// shared objects. Null image sizes and null quotes are skipped, and a missing quote list counts as
// an empty one.
ArticleBodyMarkup::Source ArticleNativeBody::sourceOf(const JurvanArticle &article,
                                                     const ArticleImageFit &imageFit)
{
    ArticleBodyMarkup::Source source;
    source.imageFit = imageFit;
    source.content = JurvanSDLibraryContentMarkup::formatArticleContentForCoreText(article.content);
    // Read here and not in the parser, which runs on the worker.
    source.screenScale = pf::Screen::main().scale();
    if (article.imageSizes) {
        for (auto it = article.imageSizes->cbegin(); it != article.imageSizes->cend(); ++it) {
            if (it.value())
                source.imageSizes.insert(it.key(), QSize(it.value()->width, it.value()->height));
        }
    }
    for (const auto &quote : article.quotes.value_or(QList<std::shared_ptr<JurvanQuote>>())) {
        if (quote)
            source.quotes.append({quote->quoteId, quote->weiboId, quote->provider, quote->weiboName, quote->text,
                                  quote->createAt});
    }
    return source;
}

void ArticleNativeBody::load(const JurvanArticle &article, qint64 fontSize, qreal scrollTop)
{
    // The capture calls sourceOf before the work is queued, so the article need not outlive this
    // call. The font size and scroll position used later are those given here, not those of the
    // moment the parse ends.
    pf::BackgroundQueue::run([source = sourceOf(article, m_style.imageFit)] { return ArticleBodyMarkup::elementsOfContent(source); },
                             this, [this, fontSize, scrollTop](const QList<ArticleBodyElement> &values) {
                                 show(values, fontSize, scrollTop);
                             });
}

void ArticleNativeBody::show(const QList<ArticleBodyElement> &values, qint64 fontSize, qreal scrollTop)
{
    // Values and elements keep the same order and number: the value at index i of elementValues
    // belongs to the element at index i given to the container.
    m_values = values;
    std::vector<JVArticleContainerView::Element> elements;
    elements.reserve(size_t(values.size()));
    for (const ArticleBodyElement &value : values)
        elements.push_back(makeElement(value, fontSize));
    m_container->setElements(std::move(elements));
    reloadContainer(scrollTop);
}

// A paragraph becomes text, and the other kinds become a view in a QPointer; setFontSize later
// tells the two apart by that type. Quote leaves the switch and is built after it, which gives the
// function a return on every path.
JVArticleContainerView::Element ArticleNativeBody::makeElement(const ArticleBodyElement &value, qint64 fontSize)
{
    switch (value.kind) {
    case Kind::Paragraph: {
        JVCoreTextStyle style = ArticleTextStyler::defaultStyle(qreal(fontSize), m_style.leading);
        if (m_style.textColor.isValid())
            style.setColor(m_style.textColor);
        // One range covers the whole text: a paragraph of 12 characters gets {0, 12, style}.
        return ArticleTextStyler::attributedStringWithText(value.text, {{0, value.text.size(), style}});
    }
    case Kind::Image:
        return QPointer<pf::View>(makeImage(value));
    case Kind::TelLink:
    case Kind::HyperLink:
        return QPointer<pf::View>(makeLink(value));
    case Kind::Quote:
        break;
    }
    return QPointer<pf::View>(makeQuote(value));
}

pf::View *ArticleNativeBody::makeImage(const ArticleBodyElement &value)
{
    // The frame comes from the parsed size. In a column of 320 a picture 300 wide starts at x =
    // (320 - 300) * 0.5 = 10; a width up to the column's keeps x at zero or above.
    const QSizeF size = value.size;
    auto *image =
        new JurvanImageView(QRectF((m_style.columnWidth - size.width()) * 0.5, 10, size.width(), size.height()));
    image->setImageId(value.imageId);
    // The id is copied into the action, because value is a reference that need not last until the
    // tap.
    addTap(image, [this, imageId = value.imageId] {
        if (m_handlers.imageTapped)
            m_handlers.imageTapped(imageId);
    });
    return image;
}

// Pills are sized within 280 points, the column less its margins, so that a long link text
// never runs off the screen.
pf::View *ArticleNativeBody::makeLink(const ArticleBodyElement &value)
{
    const bool phone = value.kind == Kind::TelLink;
    // The cast gives both branches one type; without it the conditional operator would get
    // pointers to two sibling classes and not compile.
    ArticleLinkView *link = phone ? static_cast<ArticleLinkView *>(new ArticleTelLinkView(value.text, value.target))
                                  : new ArticleHyperLinkView(value.text, value.target);
    const QSizeF size = link->sizeConstrainedTo(kLinkConstraint);
    // Only the width comes from the measurement, the height is fixed at 24: a link measured 96
    // wide gets the frame 20, 10, 96, 24.
    link->setFrame(QRectF(20, 10, size.width(), kLinkConstraint.height()));
    addTap(link, [this, phone, target = value.target] {
        if (m_handlers.linkTapped)
            m_handlers.linkTapped(phone, target);
    });
    return link;
}

pf::View *ArticleNativeBody::makeQuote(const ArticleBodyElement &value)
{
    auto *quote = new JVSDQuoteView(QRectF(0, 0, m_style.quoteWidth, 70));
    quote->setImageId(value.imageId);
    quote->setName(value.name);
    // An invalid date goes to the helper as 0 seconds, unlike in the title view, which then sets
    // no time.
    const double seconds = value.createAt.isValid() ? double(value.createAt.toSecsSinceEpoch()) : 0;
    quote->setCreatTime(UtilHelper::getArticleIntervalString(seconds));
    quote->setText(value.text);
    return quote;
}

// Works on a copy of the container's elements. The copied texts get the new font, while the copied
// pointers still lead to the same views, so pictures, links and quotes are not built again and
// nothing is parsed again.
void ArticleNativeBody::setFontSize(qint64 fontSize, qreal scrollTop)
{
    const QFont font = pf::Font::system(qreal(fontSize));
    std::vector<JVArticleContainerView::Element> elements = m_container->elements();
    for (JVArticleContainerView::Element &element : elements) {
        // get_if gives null for an element that holds a view, so those pass through unchanged.
        if (auto *paragraph = std::get_if<AttributedText>(&element))
            ArticleTextStyler::replaceFont(*paragraph, font);
    }
    m_container->setElements(std::move(elements));
    reloadContainer(scrollTop);
}

// The order matters: the offset is set before reloadData, contentHeight is read after it, and the
// handler runs last, when the frame is final. With a scrollTop of 100 and an origin offset of -80
// the window starts at 20.
void ArticleNativeBody::reloadContainer(qreal scrollTop)
{
    m_container->setOffset(scrollTop + m_originOffset);
    m_container->reloadData();
    const QRectF frame = m_container->frame();
    m_container->setFrame(QRectF(frame.x(), frame.y(), m_style.columnWidth, m_container->contentHeight()));
    if (m_handlers.resized)
        m_handlers.resized();
}

void ArticleNativeBody::moveWindow(qreal scrollTop)
{
    const qreal top = scrollTop + m_originOffset;
    // The comparison is with the container's current offset, so small scrolls add up until they
    // pass the threshold. With an origin offset of -80 and the window at 20, a scrollTop of 130
    // gives 50 and is ignored, while 150 gives 70 and moves it. The second test means scrollTop >=
    // 0, so a table pulled down past its top leaves the window alone.
    if (std::abs(top - m_container->offset()) > kWindowThreshold && top >= m_originOffset) {
        m_container->setOffset(top);
        m_container->setNeedsLayout();
    }
}
