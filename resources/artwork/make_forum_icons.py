#!/usr/bin/env python3
"""Writes the forum post page's icons (body buttons, reply button, post menu items, the menu's arrow,
the forum-style cards' action buttons)
and backgrounds as SVG in the style of make_icons.py and lists them in forum_icons.txt: file name,
name, width and height in pixels (@2x). Run from this folder; render the PNGs from the SVGs at twice
the point size."""
import make_article_icons  # noqa: F401  (adds the article glyphs: like, comment)
import make_icons as base

base.G.update({
 'reply': '<path d="M4 5h16a1.5 1.5 0 0 1 1.5 1.5v9A1.5 1.5 0 0 1 20 17h-9l-5 3.5V17H4a1.5 1.5 0 0 1-1.5-1.5v-9A1.5 1.5 0 0 1 4 5z"/><path d="M7.5 11h.01M12 11h.01M16.5 11h.01"/>',
 'author': '<circle cx="12" cy="8" r="4"/><path d="M4 21c0-4.4 3.6-7 8-7s8 2.6 8 7"/>',
 'descend': '<path d="M4 6h9M4 11h7M4 16h5"/><path d="M17.5 4v16M14 16.5l3.5 3.5 3.5-3.5"/>',
 'menuLike': '<path d="M12 20s-8-4.9-8-10.5A4.5 4.5 0 0 1 12 6.6a4.5 4.5 0 0 1 8 2.9C20 15.1 12 20 12 20z"/>',
 'delete': '<path d="M4 6.5h16M9.5 6.5V4h5v2.5"/><path d="M6 6.5l1 14h10l1-14"/><path d="M10 10.5v6.5M14 10.5v6.5"/>',
 'block': '<circle cx="12" cy="12" r="8.5"/><path d="M6 6l12 12"/>',
 'inform': '<path d="M12 3L2.5 20h19z"/><path d="M12 9.5v5M12 17.2h.01"/>',
 'lock': '<rect x="5" y="10.5" width="14" height="10" rx="1.5"/><path d="M8 10.5V7.5a4 4 0 0 1 8 0v3"/><path d="M12 14.5v2.5"/>',
 'unlock': '<rect x="5" y="10.5" width="14" height="10" rx="1.5"/><path d="M8 10.5V7.5a4 4 0 0 1 7.7-1.5"/><path d="M12 14.5v2.5"/>',
})
base.FILLED.update({
 'liked': '<path d="M12 20.5s-8.5-5-8.5-11A4.8 4.8 0 0 1 12 6.4a4.8 4.8 0 0 1 8.5 3.1c0 6-8.5 11-8.5 11z"/>',
 'uparrow': '<path d="M0 24L12 0l12 24z"/>',
})

GREY = '#CCCCCC'
ICONS = [
 ('forum_detail_share', 'share', '#808080', 18, 18, 1.5),
 ('forum_detail_comment', 'comment', '#808080', 18, 18, 1.5),
 ('forum_detail_like', 'like', '#808080', 18, 18, 1.5),
 ('forum_detail_liked', 'liked', '#FF3A2F', 18, 18, 0),
 ('forum_detail_reply', 'reply', '#808080', 18, 18, 1.6),
 ('forum_more_author', 'author', GREY, 30, 30, 1.6),
 ('forum_more_author_pressed', 'author', '#3498DB', 30, 30, 1.6),
 ('forum_more_descend', 'descend', GREY, 30, 30, 1.6),
 ('forum_more_descend_pressed', 'descend', '#46B692', 30, 30, 1.6),
 ('forum_more_like', 'menuLike', GREY, 30, 30, 1.6),
 ('forum_more_liked', 'liked', '#E74C3C', 30, 30, 0),
 ('forum_more_delete', 'delete', GREY, 30, 30, 1.6),
 ('forum_more_block', 'block', GREY, 30, 30, 1.6),
 ('forum_more_inform', 'inform', GREY, 30, 30, 1.6),
 ('end_transaction', 'lock', GREY, 30, 30, 1.6),
 ('resume_transaction', 'unlock', GREY, 30, 30, 1.6),
 ('forum_detail_pop_uparrow', 'uparrow', '#000000', 16, 8, 0),
 ('post_cell_like_button', 'like', '#999999', 15, 15, 1.6),
 ('post_cell_like_button_p', 'liked', '#E74C3C', 15, 15, 0),
 ('post_cell_comment_button', 'comment', '#999999', 15, 15, 1.6),
 ('post_cell_comment_button_p', 'comment', '#3498DB', 15, 15, 1.6),
 ('post_cell_share_button', 'share', '#999999', 15, 15, 1.6),
 ('image_more_post', 'more', '#999999', 15, 15, 1.6),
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
