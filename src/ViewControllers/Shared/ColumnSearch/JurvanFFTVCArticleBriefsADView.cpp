/*
 * Fills the author row through the base class, then replaces its detail text, so the base call
 * must come first.
 */
#include "ViewControllers/Shared/ColumnSearch/JurvanFFTVCArticleBriefsADView.h"

#include "Platform/UI/Controls/Label.h"

void JurvanFFTVCArticleBriefsADView::setArticle(const std::shared_ptr<JurvanArticle> &article)
{
    JurvanFFTVCArticleBriefsView::setArticle(article);
    detailTextLabel()->setText(QStringLiteral("推广"));
    setNeedsLayout();
}
