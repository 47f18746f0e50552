/*
 * Decides which kind of list row an article takes, measures that row and hands it out filled.
 * Height and cell both go through kindOf, so the two agree as long as the article keeps its show
 * type and image ids between the calls.
 */
#include "ViewControllers/Feed/ListMode/FeedListArticleCells.h"

#include "Core/Model/JurvanArticle.h"
#include "Platform/UI/TableView.h"
#include "ViewControllers/Feed/ListMode/JurvanFLMIArticleTableViewCell.h"
#include "ViewControllers/Feed/ListMode/JurvanFLSIArticleTableViewCell.h"
#include "ViewControllers/Feed/ListMode/JurvanFLTextArticleTableViewCell.h"

namespace {

constexpr qsizetype kMultiImageMinimum = 3;

template <class Cell> Cell *dequeuedOrNew(pf::TableView *table, const QString &identifier)
{
    // qobject_cast gives null for no row and for a row of another class alike, so either case ends
    // in a new cell.
    if (auto *cell = qobject_cast<Cell *>(table->dequeueReusableCell(identifier)))
        return cell;
    return new Cell(identifier);
}

} // namespace

FeedListArticleCells::Kind FeedListArticleCells::kindOf(const JurvanArticle &article)
{
    // With show type 1, three ids make a multi-image row, while two fall through to the
    // single-image test, which looks at imageId and not at the list.
    if (article.showType == 1 && article.imageIds && article.imageIds->size() >= kMultiImageMinimum)
        return Kind::MultiImage;
    if (!article.imageId.isEmpty())
        return Kind::SingleImage;
    return Kind::Text;
}

qreal FeedListArticleCells::height(const JurvanArticle &article, quint32 direction)
{
    const QMarginsF inset = JurvanFeedsListTableViewCell::defaultContentInset();
    switch (kindOf(article)) {
    case Kind::MultiImage:
        return JurvanFLMIArticleTableViewCell::heightForArticle(article, inset);
    case Kind::SingleImage:
        return JurvanFLSIArticleTableViewCell::heightForArticle(article, direction, inset);
    case Kind::Text:
        break;
    }
    return JurvanFLTextArticleTableViewCell::heightForArticle(article, inset);
}

pf::TableViewCell *FeedListArticleCells::cell(pf::TableView *table, const std::shared_ptr<JurvanArticle> &article,
                                              quint32 direction)
{
    // A null article must not reach kindOf, which takes a reference; it goes to the text row,
    // whose setArticle then gets the null.
    switch (article ? kindOf(*article) : Kind::Text) {
    case Kind::MultiImage: {
        auto *row = dequeuedOrNew<JurvanFLMIArticleTableViewCell>(table, MultiImageIdentifier);
        row->setArticle(article);
        return row;
    }
    case Kind::SingleImage: {
        auto *row = dequeuedOrNew<JurvanFLSIArticleTableViewCell>(table, SingleImageIdentifier);
        row->setArticle(article);
        row->setDirection(direction);
        return row;
    }
    case Kind::Text:
        break;
    }
    auto *row = dequeuedOrNew<JurvanFLTextArticleTableViewCell>(table, TextIdentifier);
    row->setArticle(article);
    return row;
}
