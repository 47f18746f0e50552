#pragma once

#include "ViewControllers/PersonalDetail/JurvanNewMessageKind.h"

class JurvanCommentBriefsView;
class JurvanNMTVCHeaderView;
class JurvanNewMessage;

// What each kind of message-centre row writes into its header and body. Cells and the measuring templates of
// the row heights go through the same two calls, so a height always matches its row.
class JurvanNMRowFilling
{
public:
    JurvanNMRowFilling() = delete;

    // The kind's fonts and colours, once, on a new pair of views.
    static void setUp(JurvanNewMessageKind kind, JurvanNMTVCHeaderView *header, JurvanCommentBriefsView *briefs);
    // The message's texts, voice bubble and pictures; the header asks for a layout.
    static void fill(JurvanNewMessageKind kind, const JurvanNewMessage &message, JurvanNMTVCHeaderView *header,
                     JurvanCommentBriefsView *briefs);

private:
    static void fillBody(JurvanNewMessageKind kind, const JurvanNewMessage &message, JurvanCommentBriefsView *briefs);
    static void fillVoiceOrText(const JurvanNewMessage &message, JurvanCommentBriefsView *briefs);
};
