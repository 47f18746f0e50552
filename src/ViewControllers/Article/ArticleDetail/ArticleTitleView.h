#pragma once

#include "Platform/Foundation/DelegatePointer.h"
#include "Platform/UI/Controls/TextLayout.h"
#include "Platform/UI/View.h"
#include "ViewControllers/Article/ArticleDetail/ArticleTitleViewDelegate.h"
#include "ViewControllers/Article/ArticleDetail/JVSDNoteView.h"

#include <QPointer>
#include <QString>

#include <memory>

class ArticleCreatorView;
class JurvanArticle;

namespace pf {
class Label;
} // namespace pf

// The header of an article page above the body: the creator row (when the article has a
// creator), the editor's note, the title in large type, and one line with the source name on the
// left and the relative time on the right. A tap on the creator row goes to the delegate. The
// article page fills it from the article; other pages set the parts one by one. Each page then
// sizes it with fitToSuggestedHeight. GUI thread.
class ArticleTitleView : public pf::View
{
    Q_OBJECT

public:
    static constexpr qreal kTitleFontSize = 22;
    static constexpr qreal kSourceFontSize = 12;
    static constexpr qreal kTitleX = 20;
    static constexpr qreal kTitleWidth = 280;
    static constexpr qreal kTimeRightMargin = 20;
    static constexpr qreal kNoteGap = 15;
    static constexpr qreal kTitleGap = 10;

    explicit ArticleTitleView(const QRectF &frame, QWidget *parent = nullptr);

    ArticleTitleViewDelegate *delegate() const { return m_delegate.get(); }
    void setDelegate(ArticleTitleViewDelegate *delegate) { m_delegate = delegate; }

    pf::Label *articleTitle() const { return m_articleTitle; }
    pf::Label *sourceTimeLabel() const { return m_sourceTimeLabel; }
    pf::Label *sourceNameLabel() const { return m_sourceNameLabel; }
    JVSDNoteView *noteView() const { return m_noteView; }
    ArticleCreatorView *creatorView() const { return m_creatorView; }

    void fillViewWithArticle(const JurvanArticle &article);
    // A null text changes nothing.
    void setTitle(const QString &title);
    // Ends 20 points from the right edge of the screen; a null text changes nothing.
    void setSourceTime(const QString &time);
    // Spans from the title's x to the same margin on the right; an empty text changes nothing.
    void setSourceTime(const QString &time, pf::TextAlignment alignment);
    // A null text changes nothing.
    void setSourceName(const QString &name);
    void setSourceName(const QString &name, pf::TextAlignment alignment);
    // An empty note removes the note view. The avatar id is not shown.
    void setNoteInfo(const QString &avatarId, const QString &note, const QString &userName, qint32 noteViewType);
    // The type from the application's note style: "1" gives the note without author line.
    void setNoteInfo(const QString &avatarId, const QString &note, const QString &userName);
    void fitToSuggestedHeight();
    void creatorViewTapped();

protected:
    void layoutSubviews() override;

private:
    void setSpanningLine(pf::Label *label, const QString &text, pf::TextAlignment alignment);
    bool showsCreator() const;
    qreal noteHeight() const;

    pf::DelegatePointer<ArticleTitleViewDelegate> m_delegate;
    pf::Label *m_articleTitle;
    pf::Label *m_sourceTimeLabel;
    pf::Label *m_sourceNameLabel;
    QPointer<JVSDNoteView> m_noteView;
    ArticleCreatorView *m_creatorView;
};
