#pragma once

#include <QString>

// What the shop membership page shows and asks for one membership status: a member sees the
// banner and may leave; anyone else (unknown status included) may join.
struct MemberStatusLook
{
    bool showsBanner = false;
    qreal captionTop = 0; // below the navigation bar
    QString buttonTitle;
    QString buttonColorKey;
    QString question;
    QString confirmTitle;
    bool leaves = false;

    static MemberStatusLook forStatus(int status);
};
