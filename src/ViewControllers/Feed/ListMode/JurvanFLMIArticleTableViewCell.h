#pragma once

#include "ViewControllers/Feed/ListMode/JurvanFLMultiImageTableViewCell.h"

// The list row of an article shown with three of its pictures.
class JurvanFLMIArticleTableViewCell : public JurvanFLMultiImageTableViewCell
{
    Q_OBJECT

public:
    explicit JurvanFLMIArticleTableViewCell(const QString &reuseIdentifier, QWidget *parent = nullptr);

    // insets + (title + 6) + 65 + 20 + (note + 2), title and note only when they have text.
    static qreal heightForArticle(const JurvanArticle &article, const QMarginsF &contentInset);

    void setArticle(const std::shared_ptr<JurvanArticle> &article);
    std::shared_ptr<JurvanArticle> article() const override { return m_article; }
    void handleLongPressGesture(pf::GestureRecognizer *recognizer) override;

private:
    std::shared_ptr<JurvanArticle> m_article;
};
