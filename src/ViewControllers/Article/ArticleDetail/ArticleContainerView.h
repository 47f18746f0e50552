#pragma once

#include "UICommon/Containers/JVArticleContainerView.h"

// The native body of an article page: the stacked-elements container with the text of a
// 320-point column (labels at x 20, measured and shown 280 wide). Only the elements whose slots
// meet the window (offset and height, grown by the threshold) are in it; the page moves the
// window as its table scrolls and asks for layout. GUI thread.
class ArticleContainerView : public JVArticleContainerView
{
    Q_OBJECT

public:
    static constexpr qreal kTextX = 20;
    static constexpr qreal kTextWidth = 280;

    explicit ArticleContainerView(QWidget *parent = nullptr);

    // Measures the elements again and places the window afresh: every placed view goes first,
    // so that a font change moves what is already shown.
    void reloadData();
};
