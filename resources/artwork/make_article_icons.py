#!/usr/bin/env python3
"""Writes the article pages' icons as SVG in the style of make_icons.py (whose drawing it uses)
and lists them in article_icons.txt: file name, name, width and height in pixels (@2x). Run from
this folder; render the PNGs from the SVGs at twice the point size."""
import make_icons as base

base.G.update({
 'font': '<path d="M3 19L8.5 5h1L15 19M5 14.5h8"/><path d="M14.5 19l3.5-9h.6l3.4 9M15.8 16h5"/>',
 'like': '<path d="M12 20s-8-4.9-8-10.5A4.5 4.5 0 0 1 12 6.6a4.5 4.5 0 0 1 8 2.9C20 15.1 12 20 12 20z"/>',
 'comment': '<path d="M4 5h16a1.5 1.5 0 0 1 1.5 1.5v9A1.5 1.5 0 0 1 20 17h-9l-5 3.5V17H4a1.5 1.5 0 0 1-1.5-1.5v-9A1.5 1.5 0 0 1 4 5z"/>',
})
base.FILLED.update({
 'liked': '<path d="M12 20.5s-8.5-5-8.5-11A4.8 4.8 0 0 1 12 6.4a4.8 4.8 0 0 1 8.5 3.1c0 6-8.5 11-8.5 11z"/>',
 'commented': '<path d="M4 4.5h16a2 2 0 0 1 2 2v9a2 2 0 0 1-2 2h-8.6L6 21.5v-4H4a2 2 0 0 1-2-2v-9a2 2 0 0 1 2-2z"/>',
 'dots': '<circle cx="5" cy="12" r="2.1"/><circle cx="12" cy="12" r="2.1"/><circle cx="19" cy="12" r="2.1"/>',
 'pointer': '<path d="M0 2h24L12 22z"/>',
})

ICONS = [
 ('image_button_back_navi_article', 'back', '#555555', 22, 22, 2.2),
 ('image_button_font', 'font', '#555555', 24, 24, 1.7),
 ('image_button_highlight_font', 'font', '#B3B3B3', 24, 24, 1.7),
 ('image_button_like', 'like', '#666666', 22, 22, 1.7),
 ('image_button_liked', 'liked', '#E74C3C', 22, 22, 0),
 ('image_button_share', 'share', '#666666', 22, 22, 1.7),
 ('image_button_comment', 'comment', '#666666', 22, 22, 1.7),
 ('image_button_comment_did', 'commented', '#3498DB', 22, 22, 0),
 ('article_more', 'dots', '#666666', 22, 22, 0),
 ('image_button_more', 'dots', '#666666', 22, 22, 0),
 ('forum_detail_more', 'dots', '#555555', 22, 22, 0),
 ('article_note_back', 'pointer', '#FFFFFF', 18, 9, 0),
]

if __name__ == '__main__':
    with open('article_icons.txt', 'w') as listing:
        for name, glyph, colour, w, h, stroke in ICONS:
            with open('svg/%s.svg' % name, 'w') as out:
                out.write(base.svg(glyph, colour, w, h, stroke))
            listing.write('%s %s %d %d\n' % (name, name, w * 2, h * 2))
