#!/usr/bin/env python3
"""Writes the forum post page's icons and backgrounds as SVG in the style of make_icons.py and
lists them in forum_icons.txt: file name, name, width and height in pixels (@2x). Run from this
folder; render the PNGs from the SVGs at twice the point size."""
import make_article_icons  # noqa: F401  (adds the article glyphs: like, comment)
import make_icons as base

base.FILLED.update({
 'forumLiked': '<path d="M12 20.5s-8.5-5-8.5-11A4.8 4.8 0 0 1 12 6.4a4.8 4.8 0 0 1 8.5 3.1c0 6-8.5 11-8.5 11z"/>',
})

ICONS = [
 ('forum_detail_share', 'share', '#808080', 18, 18, 1.5),
 ('forum_detail_comment', 'comment', '#808080', 18, 18, 1.5),
 ('forum_detail_like', 'like', '#808080', 18, 18, 1.5),
 ('forum_detail_liked', 'forumLiked', '#FF3A2F', 18, 18, 0),
]

# Round button backgrounds and the group card, drawn as shapes of their own.
SHAPES = [
 ('forum_detail_icon_bg', 50, 50,
  '<circle cx="50" cy="50" r="48.5" fill="#F7F7F7" stroke="#E2E2E2" stroke-width="2"/>'),
 ('forum_detail_icon_bg_hl', 50, 50,
  '<circle cx="50" cy="50" r="48.5" fill="#FFF1EF" stroke="#FF3A2F" stroke-width="2"/>'),
 ('forum_article_group_back', 285.5, 72,
  '<rect x="1" y="1" width="569" height="142" rx="8" fill="#FFF9F2" stroke="#F6DCC0" stroke-width="2"/>'),
]


def shape(w, h, body):
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">%s</svg>\n'
            % (w * 2, h * 2, w * 2, h * 2, body))


if __name__ == '__main__':
    with open('forum_icons.txt', 'w') as listing:
        for name, glyph, colour, w, h, stroke in ICONS:
            with open('svg/%s.svg' % name, 'w') as out:
                out.write(base.svg(glyph, colour, w, h, stroke))
            listing.write('%s %s %d %d\n' % (name, name, w * 2, h * 2))
        for name, w, h, body in SHAPES:
            with open('svg/%s.svg' % name, 'w') as out:
                out.write(shape(w, h, body))
            listing.write('%s %s %d %d\n' % (name, name, w * 2, h * 2))
