#pragma once

#include "UICommon/Emoticons/JurvanEmoticonManager.h"

#include "UICommon/Emoticons/EmoticonFixtures.h"
#include "support/TempDataRoot.h"

#include <memory>

// A small set written for the test, registered in a registry of the test's own: id "7", 24 × 24
// point pictures for "smile", "b" and "微笑" ("Smile" is no name of it), and id "8" naming
// "ghost", whose picture file is missing.
class EmojiFixtureSets
{
public:
    EmojiFixtureSets()
    {
        fixtures.writeBundle("faces",
                             EmoticonFixtures::setList("png", {"smile", "b", "微笑"},
                                                       {{"smile", "f_smile"}, {"b", "f_b"}, {"微笑", "f_wx"}}, {}, 7, 3, 24),
                             {"f_smile", "f_b", "f_wx"});
        fixtures.writeBundle("broken", EmoticonFixtures::setList("png", {"ghost"}, {{"ghost", "f_ghost"}}, {}, 7, 3, 30),
                             {});
        fixtures.writeSetIndex({EmoticonFixtures::entry("faces", "0", "7"), EmoticonFixtures::entry("broken", "0", "8")});
        manager.setup();
    }

    TempDataRoot dataRoot;
    EmoticonFixtures fixtures;
    JurvanEmoticonManager manager;
};
