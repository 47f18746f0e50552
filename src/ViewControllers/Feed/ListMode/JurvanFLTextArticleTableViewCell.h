#pragma once

#include "ViewControllers/Feed/ListMode/JurvanFeedsListTableViewCell.h"

// The list row of an article without pictures: title, time row, note.
class JurvanFLTextArticleTableViewCell : public JurvanFeedsListTableViewCell
{
    Q_OBJECT

public:
    explicit JurvanFLTextArticleTableViewCell(const QString &reuseIdentifier, QWidget *parent = nullptr);

    // insets + (title + 6) + 14 + (note + 2), each part only when it has text.
    static qreal heightForArticle(const JurvanArticle &article, const QMarginsF &contentInset);

    void setArticle(const std::shared_ptr<JurvanArticle> &article);
    std::shared_ptr<JurvanArticle> article() const override { return m_article; }
    void handleLongPressGesture(pf::GestureRecognizer *recognizer) override;

private:
    std::shared_ptr<JurvanArticle> m_article;
};
