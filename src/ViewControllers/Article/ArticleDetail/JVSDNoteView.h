#pragma once

#include "Platform/UI/View.h"

#include <QSizeF>
#include <QString>

class RLBAttributedLabel;

namespace pf {
class ImageView;
class Label;
} // namespace pf

// The editor's note above an article's title: a white box with the note text and, in type 1, the
// author's name and a bar beside the text, and a small pointer below the box. Colours from the
// skin ("b"). The maker sets the view's size to what adjustSize answers. GUI thread.
class JVSDNoteView : public pf::View
{
    Q_OBJECT

public:
    enum NoteType { TextOnly = 0, WithAuthor = 1 };

    static inline const QString TriangleImageName = QStringLiteral("article_note_back.png");
    static constexpr QSizeF kTriangleSize{18, 9};

    JVSDNoteView(qint32 noteType, const QString &noteName, const QString &noteText, QWidget *parent = nullptr);

    qint32 noteType() const { return m_noteType; }
    pf::View *containerView() const { return m_containerView; }
    pf::Label *nameLabel() const { return m_nameLabel; }
    RLBAttributedLabel *noteLabel() const { return m_noteLabel; }
    pf::View *noteIndicatorView() const { return m_noteIndicatorView; }
    pf::ImageView *triangleImage() const { return m_triangleImage; }

    // Lays the parts out and answers the size the view needs; zero for a type other than 0 and 1,
    // which lays nothing out.
    QSizeF adjustSize();

private:
    QSizeF adjustWithAuthor();
    QSizeF adjustTextOnly();
    void placeTriangle();

    qint32 m_noteType;
    pf::View *m_containerView;
    pf::Label *m_nameLabel = nullptr;
    RLBAttributedLabel *m_noteLabel = nullptr;
    pf::View *m_noteIndicatorView = nullptr;
    pf::ImageView *m_triangleImage;
};
