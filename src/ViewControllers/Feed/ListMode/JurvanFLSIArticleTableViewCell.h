#pragma once

#include "ViewControllers/Feed/ListMode/JurvanFLSingleImageTableViewCell.h"

// The list row of an article with one picture, at the left or at the right.
class JurvanFLSIArticleTableViewCell : public JurvanFLSingleImageTableViewCell
{
    Q_OBJECT

public:
    explicit JurvanFLSIArticleTableViewCell(const QString &reuseIdentifier, QWidget *parent = nullptr);

    // The title sits beside the picture and never makes the row higher.
    static qreal heightForArticle(const JurvanArticle &article, quint32 direction, const QMarginsF &contentInset);
    static qreal heightForLeftArticle(const JurvanArticle &article, const QMarginsF &contentInset);
    static qreal heightForRightArticle(const JurvanArticle &article, const QMarginsF &contentInset);

    void setArticle(const std::shared_ptr<JurvanArticle> &article);
    std::shared_ptr<JurvanArticle> article() const override { return m_article; }
    // Also loads the picture again at the size of the new side.
    void setDirection(quint32 direction) override;
    void handleLongPressGesture(pf::GestureRecognizer *recognizer) override;

private:
    void loadImage();

    std::shared_ptr<JurvanArticle> m_article;
};
