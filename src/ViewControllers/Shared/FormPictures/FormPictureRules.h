#pragma once

#include "Platform/Foundation/Coding.h"

#include <QList>
#include <QPointF>
#include <QSizeF>

// What a form's picture grid holds and offers: the pictures in the order they were given or
// picked, then the add tile while fewer than the limit are held, in rows of four 60-point tiles.
// A tap on the add tile offers the sources, a tap on a picture opens it in the browser that
// deletes. Any thread.
class FormPictureRules
{
public:
    enum class Tap { OfferSources, Browse };

    static constexpr qreal kItemSide = 60;
    static constexpr qreal kPitch = 75;
    static constexpr int kColumns = 4;
    static constexpr qreal kGridWidth = 285;

    explicit FormPictureRules(int limit) : m_limit(limit) {}

    int limit() const { return m_limit; }
    const QList<pf::CodingPtr> &pictures() const { return m_pictures; }
    // Taken whole: a list from the server is kept as it came, even past the limit.
    void setPictures(const QList<pf::CodingPtr> &pictures) { m_pictures = pictures; }
    // The album's choice replaces the list, cut to the limit.
    void takeChoice(const QList<pf::CodingPtr> &chosen) { m_pictures = chosen.mid(0, m_limit); }
    // False, and nothing added, once the limit is reached.
    bool append(const pf::CodingPtr &picture);

    bool hasRoom() const { return m_pictures.size() < m_limit; }
    // Tiles shown: the pictures and the add tile, never more than the limit.
    int itemCount() const;
    bool isAddItem(int index) const { return index >= m_pictures.size(); }
    Tap tapAt(int index) const { return isAddItem(index) ? Tap::OfferSources : Tap::Browse; }
    // The grid of the tiles shown: as wide as a row, as high as its rows without the last gap.
    QSizeF gridSize() const;
    static QPointF centerOfItem(int index);

private:
    int m_limit;
    QList<pf::CodingPtr> m_pictures;
};
