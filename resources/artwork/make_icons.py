#!/usr/bin/env python3
"""Writes the frame's icons as SVG (24-unit grid, drawn with strokes) and lists how each is
rendered: name, glyph, colour, size in points. Run from this folder; the PNGs (@2x) are made
from the SVGs by any SVG renderer at twice the point size."""
import os

G = {
 'article': '<rect x="5" y="3" width="14" height="18" rx="2"/><path d="M8.5 8h7M8.5 12h7M8.5 16h4.5"/>',
 'forum': '<path d="M4 5h11a2 2 0 0 1 2 2v6a2 2 0 0 1-2 2H9l-4 3v-3H4a2 2 0 0 1-2-2V7a2 2 0 0 1 2-2z"/><path d="M17 9h3a2 2 0 0 1 2 2v5a2 2 0 0 1-2 2h-1v2.5L16 18h-3"/>',
 'search': '<circle cx="10.5" cy="10.5" r="6.5"/><path d="M15.5 15.5L21 21"/>',
 'setting': '<circle cx="12" cy="12" r="3.2"/><path d="M12 2.5v3M12 18.5v3M2.5 12h3M18.5 12h3M5.3 5.3l2.1 2.1M16.6 16.6l2.1 2.1M5.3 18.7l2.1-2.1M16.6 7.4l2.1-2.1"/><circle cx="12" cy="12" r="6.5"/>',
 'scan': '<path d="M3 8V4h4M17 4h4v4M21 16v4h-4M7 20H3v-4M3 12h18"/>',
 'message': '<path d="M12 3.5c5 0 9 3.2 9 7.2s-4 7.2-9 7.2c-1 0-2-.1-2.9-.4L4.5 20l1.2-3.9C4 14.8 3 12.9 3 10.7 3 6.7 7 3.5 12 3.5z"/>',
 'me': '<circle cx="12" cy="8" r="4"/><path d="M4 21c0-4.4 3.6-7 8-7s8 2.6 8 7"/>',
 'liked': '<path d="M12 20s-8-4.9-8-10.5A4.5 4.5 0 0 1 12 6.6a4.5 4.5 0 0 1 8 2.9C20 15.1 12 20 12 20z"/>',
 'post': '<path d="M4 20l1-4L16 5l3 3L8 19z"/><path d="M14 7l3 3"/><path d="M4 20h16"/>',
 'photo': '<rect x="3" y="6.5" width="18" height="13" rx="2"/><path d="M8.5 6.5l1.5-2.5h4l1.5 2.5"/><circle cx="12" cy="13" r="3.5"/>',
 'postForm': '<path d="M3.5 9.5L5 4h14l1.5 5.5"/><path d="M3.5 9.5a2.8 2.8 0 0 0 5.7 0 2.8 2.8 0 0 0 5.6 0 2.8 2.8 0 0 0 5.7 0"/><path d="M5 12v8h14v-8M10 20v-5h4v5"/>',
 'plugins': '<rect x="4" y="4" width="7" height="7" rx="1.5"/><rect x="13" y="4" width="7" height="7" rx="1.5"/><rect x="4" y="13" width="7" height="7" rx="1.5"/><rect x="13" y="13" width="7" height="7" rx="1.5"/>',
 'share': '<circle cx="18" cy="5.5" r="2.5"/><circle cx="6" cy="12" r="2.5"/><circle cx="18" cy="18.5" r="2.5"/><path d="M8.2 10.8l7.6-4.1M8.2 13.2l7.6 4.1"/>',
 'more': '<circle cx="5.5" cy="12" r="1.6"/><circle cx="12" cy="12" r="1.6"/><circle cx="18.5" cy="12" r="1.6"/><rect x="2.5" y="4.5" width="19" height="15" rx="3"/>',
 'loc': '<path d="M12 21s-7-6.5-7-11.5a7 7 0 0 1 14 0C19 14.5 12 21 12 21z"/><circle cx="12" cy="9.5" r="2.5"/>',
 'back': '<path d="M15 4l-8 8 8 8"/>',
 'menu': '<path d="M4 6.5h16M4 12h16M4 17.5h16"/>',
 'check': '<path d="M4.5 12.5l5 5L19.5 6.5"/>',
 'loading': '<path d="M20 12a8 8 0 1 1-2.3-5.6"/><path d="M18.5 2.5v4.5H14"/>',
 'trash': '<path d="M4 6.5h16M9.5 6.5V4h5v2.5"/><path d="M6 6.5l1 13.5h10l1-13.5"/><path d="M10 10.5v6M14 10.5v6"/>',
 'album': '<rect x="3" y="5" width="18" height="14" rx="2"/><circle cx="8.5" cy="10" r="1.8"/><path d="M3.5 17l5.5-5 4 3.5 3-2.5 4.5 4"/>',
 'comment': '<path d="M4 5h16a1.5 1.5 0 0 1 1.5 1.5v9A1.5 1.5 0 0 1 20 17h-9l-5 3.5V17H4a1.5 1.5 0 0 1-1.5-1.5v-9A1.5 1.5 0 0 1 4 5z"/><path d="M7 9.5h10M7 13h6"/>',
 'history': '<circle cx="12" cy="12" r="8.5"/><path d="M12 7v5l3.5 2.5"/>',
 'shop': '<path d="M3.5 9.5L5 4h14l1.5 5.5"/><path d="M3.5 9.5a2.8 2.8 0 0 0 5.7 0 2.8 2.8 0 0 0 5.6 0 2.8 2.8 0 0 0 5.7 0"/><path d="M5 12v8h14v-8"/><path d="M12 16.5l-2-2a1.3 1.3 0 0 1 2-1.7 1.3 1.3 0 0 1 2 1.7z"/>',
 'draft': '<path d="M6 3h9l4 4v14H6z"/><path d="M15 3v4h4M9 12h7M9 16h5"/>',
 'block': '<circle cx="12" cy="12" r="8.5"/><path d="M6 6l12 12"/>',
 'coupon': '<path d="M3 7h18v3a2 2 0 0 0 0 4v3H3v-3a2 2 0 0 0 0-4z"/><path d="M14.5 7v10" stroke-dasharray="1.6 1.6"/><path d="M7 10.5h4M7 13.5h3"/>',
 'card': '<rect x="2.5" y="5.5" width="19" height="13" rx="2"/><path d="M2.5 9.5h19M6 14.5h5"/>',
 'order': '<rect x="5" y="3.5" width="14" height="17" rx="1.5"/><path d="M9 3.5v2h6v-2M8.5 10h7M8.5 13.5h7M8.5 17h4"/>',
 'received': '<path d="M3 13l2.5-7.5h13L21 13v6H3z"/><path d="M3 13h5l1.5 2.5h5L16 13h5"/><path d="M12 3v7M9.5 7.5L12 10l2.5-2.5"/>',
 'couponManage': '<path d="M3 7h18v3a2 2 0 0 0 0 4v3H3v-3a2 2 0 0 0 0-4z"/><path d="M8.5 12.2l2.3 2.3 4.7-4.7"/>',
 'bell': '<path d="M6 17V11a6 6 0 0 1 12 0v6l1.5 2h-15z"/><path d="M10 21h4"/>',
 'chevron': '<path d="M7 3l10 9-10 9"/>',
 'close': '<path d="M6 6l12 12M18 6L6 18"/>',
 'phone': '<path d="M6.5 3.5h3l1.5 4-2 1.5a11 11 0 0 0 6 6l1.5-2 4 1.5v3a2 2 0 0 1-2 2A16.5 16.5 0 0 1 4.5 5.5a2 2 0 0 1 2-2z"/>',
 'discover': '<circle cx="12" cy="12" r="8.5"/><path d="M15.5 8.5l-2 5-5 2 2-5z"/>',
 'home': '<path d="M3 11.5L12 4l9 7.5"/><path d="M5.5 9.5V20h5v-5.5h3V20h5V9.5"/>',
 'sp': '<path d="M5.5 16.5a6.5 6.5 0 0 1 13 0"/><path d="M12 10V7.5M10 7.5h4"/><path d="M3.5 16.5h17M5 19.5h14"/>',
 'bag': '<path d="M5 8h14l-1 12.5H6z"/><path d="M9 10.5V7a3 3 0 0 1 6 0v3.5"/>',
 'plus': '<path d="M12 5v14M5 12h14"/>',
 'chevronDown': '<path d="M3 6l9 12 9-12"/>',
 'toTop': '<path d="M5 4.5h14M12 20V9M7 13.5l5-5 5 5"/>',
 'tag': '<path d="M3.5 12V4h8l9 9-8 8z"/><circle cx="8" cy="8.5" r="1.6"/>',
 'group': '<circle cx="9" cy="8.5" r="3"/><path d="M3.5 19c0-3.4 2.5-5.5 5.5-5.5s5.5 2.1 5.5 5.5"/><circle cx="16.5" cy="9.5" r="2.4"/><path d="M16 13.6c2.8 0 4.6 1.9 4.6 4.9"/>',
}
FILLED = {
 # The sort arrow of a product list segment, pointing up (ascending) as drawn.
 'caretUp': '<path d="M2 20h20L12 4z"/>',
 'triangle': '<path d="M2 4h20L12 20z"/>',
 'dot': '<circle cx="12" cy="12" r="11"/>',
 'bubble': '<rect x="1" y="1" width="22" height="22" rx="11"/>',
 # A tile repeated under the user home header: a pale ground with two faint dots. Render it
 # without anti-aliasing, or its edges come out darker and the repeat shows a grid.
 'tile': '<rect x="-1" y="-1" width="26" height="26"/><circle cx="6" cy="6" r="1.3" fill="#E2E8EF" stroke="none"/><circle cx="18" cy="18" r="1.3" fill="#E2E8EF" stroke="none"/>',
 # The level page's experience bar under its blue fill: a pale track marked in tenths. Drawn on
 # the 24-unit grid and stretched to the bar (290 x 25), so the marks are hairlines there.
 'track': '<rect x="0" y="0" width="24" height="24" fill="#EDEFF2"/>' + ''.join(
     '<rect x="%.2f" y="6" width="0.08" height="12"/>' % (2.4 * i) for i in range(1, 10)),
 # The briefs header's backdrop, stretched to 320 x 425 points: a dusk sky in bands over two
 # hills, dark enough for white text (bands, not a gradient, which not every renderer draws).
 'groupBackdrop': '<rect x="-1" y="-1" width="26" height="3.2" fill="#1F3F66" stroke="none"/><rect x="-1" y="2" width="26" height="3.2" fill="#25476F" stroke="none"/><rect x="-1" y="5" width="26" height="3.2" fill="#2B5078" stroke="none"/><rect x="-1" y="8" width="26" height="3.2" fill="#315981" stroke="none"/><rect x="-1" y="11" width="26" height="3.2" fill="#37628A" stroke="none"/><rect x="-1" y="14" width="26" height="3.2" fill="#3D6B93" stroke="none"/><rect x="-1" y="17" width="26" height="3.2" fill="#43749C" stroke="none"/><rect x="-1" y="20" width="26" height="3.2" fill="#497DA5" stroke="none"/><path d="M-1 17C4 13.5 8 15.5 12 14.2S20 12.5 25 15V25H-1z" fill="#3A6690" stroke="none"/><path d="M-1 20C5 17.5 10 19.5 15 18S22 17 25 18.5V25H-1z" fill="#2D5478" stroke="none"/>',
 # The white ring around a round avatar; the avatar covers its middle.
 'ring': '<circle cx="12" cy="12" r="12" fill-opacity="0.6" stroke="none"/>',
 # The more button of a conversation's bar: three dots.
 'dots': '<circle cx="5" cy="12" r="2.2"/><circle cx="12" cy="12" r="2.2"/><circle cx="19" cy="12" r="2.2"/>',
 # The article card of a conversation, stretched past its 15-point corners: white with a grey edge.
 'articleCard': '<rect x="0.5" y="0.5" width="23" height="23" rx="3.6" stroke="#D2D5D9" stroke-width="0.6"/>',
 # A seller's guarantee badge: a white tick on the disc.
 'guarantee': '<circle cx="12" cy="12" r="11.5" stroke="none"/><path d="M6.5 12.5l3.8 3.8 7.2-7.6" fill="none" stroke="#FFFFFF" stroke-width="2.6" stroke-linecap="round" stroke-linejoin="round"/>',
 # The retry mark of a failed chat message: a white "!" on the disc.
 'retry': '<circle cx="12" cy="12" r="11.5" stroke="none"/><rect x="10.7" y="5" width="2.6" height="9" rx="1.3" fill="#FFFFFF" stroke="none"/><circle cx="12" cy="18" r="1.6" fill="#FFFFFF" stroke="none"/>',
 # The chat's time separator rule, a tile stretched along the rule: a grey line over a white one.
 'rule': '<rect x="-1" y="-1" width="26" height="13" fill="#D9D9D9" stroke="none"/><rect x="-1" y="12" width="26" height="13" fill="#FFFFFF" stroke="none"/>',
 # The map's shop pin on a 30 x 46 grid: its point at the bottom middle, a white eye in its head.
 'pin': '<path d="M15 45C11.5 37.5 2.5 27.5 2.5 15a12.5 12.5 0 0 1 25 0C27.5 27.5 18.5 37.5 15 45z" stroke="#000000" stroke-opacity="0.25" stroke-width="1"/><circle cx="15" cy="15" r="5" fill="#FFFFFF"/>',
 # The user's position on the map: a dot in a white ring inside a pale halo.
 'userDot': '<circle cx="12" cy="12" r="11.5" fill-opacity="0.22"/><circle cx="12" cy="12" r="6.5" fill="#FFFFFF"/><circle cx="12" cy="12" r="4.8"/>',
 # The flash-sale badges over a coupon picture's corner (50 x 46 grid): a ribbon across the corner
 # with a white mark: a clock before the sale, a flash while it runs, a bar once it has ended.
 'badgeSoon': '<path d="M0 0h34L0 34z" stroke="none"/><circle cx="10" cy="10" r="5.2" fill="none" stroke="#FFFFFF" stroke-width="1.6"/><path d="M10 7v3.4l2.3 1.4" fill="none" stroke="#FFFFFF" stroke-width="1.4" stroke-linecap="round"/>',
 'badgeOn': '<path d="M0 0h34L0 34z" stroke="none"/><path d="M11.5 3.5L6 11h4l-1.5 6.5L14 9.5h-4z" fill="#FFFFFF" stroke="none"/>',
 'badgeEnd': '<path d="M0 0h34L0 34z" stroke="none"/><rect x="5" y="9" width="10" height="2.4" rx="1.2" fill="#FFFFFF" stroke="none"/>',
 # The unchosen payment or delivery way: a thin grey ring around a white middle.
 'wayRing': '<circle cx="12" cy="12" r="11.2"/><circle cx="12" cy="12" r="9.8" fill="#FFFFFF"/>',
 # A sold-out offer: a white cross on the ribbon.
 'badgeOut': '<path d="M0 0h34L0 34z" stroke="none"/><path d="M6.5 6.5l7 7M13.5 6.5l-7 7" fill="none" stroke="#FFFFFF" stroke-width="2" stroke-linecap="round"/>',
 # A coupon picture still on its way: a grey ticket on a pale ground.
 'couponWait': '<rect x="-2" y="-2" width="28" height="28" fill="#F2F2F2" stroke="none"/><path d="M5 8h14v2.6a1.4 1.4 0 0 0 0 2.8V16H5v-2.6a1.4 1.4 0 0 0 0-2.8z" fill="#D5D5D5" stroke="none"/>',
 # The scanner's sweeping line, stretched to 200 x 2 points: bright in the middle, fading at the ends.
 'scanLine': '<rect x="0" y="0" width="24" height="24" fill-opacity="0.3"/><rect x="3" y="0" width="18" height="24" fill-opacity="0.65"/><rect x="6" y="0" width="12" height="24"/>',
 # A review star, filled; the rating rows draw five side by side.
 'star': '<path d="M12.00 1.60L14.76 9.00L22.65 9.34L16.47 14.25L18.58 21.86L12.00 17.50L5.42 21.86L7.53 14.25L1.35 9.34L9.24 9.00z" stroke-linejoin="round"/>',
 # The order page's floating share-for-discount badge: an orange disc with the share mark over a ribbon.
 'shareFree': '<g stroke="none"><circle cx="12" cy="11" r="10.5" fill="#F98800"/><g fill="none" stroke="#FFFFFF" stroke-width="1.4" stroke-linecap="round"><circle cx="15.5" cy="6.8" r="1.9"/><circle cx="8" cy="11" r="1.9"/><circle cx="15.5" cy="15.2" r="1.9"/><path d="M9.7 10l4.1-2.3M9.7 12l4.1 2.3"/></g><path d="M4 21h16l-2 2.5 2 2.5H4l2-2.5z" fill="#E8412C"/></g>',
 # The share prompt's picture: a gift box between two friends, in the offer's orange.
 'giftFriends': '<g stroke="none"><rect x="-7" y="-1" width="38" height="26" fill="#FFF4E5"/><rect x="8" y="10" width="8" height="8" fill="#F98800"/><rect x="7.4" y="8.2" width="9.2" height="2.4" fill="#E8412C"/><rect x="11.3" y="8.2" width="1.4" height="9.8" fill="#FFD35C"/><path d="M12 8.2c-1-1.8-3.2-2.2-3.3-.9S10.5 8.2 12 8.2c1-1.8 3.2-2.2 3.3-.9S13.5 8.2 12 8.2z" fill="#E8412C"/><circle cx="4" cy="11.5" r="1.6" fill="#FFB85C"/><path d="M1.2 18c0-2.4 1.2-3.8 2.8-3.8s2.8 1.4 2.8 3.8z" fill="#FFB85C"/><circle cx="20" cy="11.5" r="1.6" fill="#FFB85C"/><path d="M17.2 18c0-2.4 1.2-3.8 2.8-3.8s2.8 1.4 2.8 3.8z" fill="#FFB85C"/></g>',
 # The prompt's sentence, drawn as text in the offer's orange.
 'shareText': '<g stroke="none"><text x="86" y="20" font-family="Noto Sans CJK SC" font-size="16" font-weight="bold" text-anchor="middle" fill="#F98800">邀请好友下单 即得免单</text></g>',
 # The prompt's close button: a grey disc with a white cross.
 'closeDisc': '<g stroke="none"><circle cx="12" cy="12" r="11" fill="#B4B4B4"/><path d="M8 8l8 8M16 8l-8 8" stroke="#FFFFFF" stroke-width="2.2" stroke-linecap="round"/></g>',
 'heat': '<path d="M12.5 1c.8 4.2 6.5 6.8 6.5 13.2A7 7 0 0 1 5 14.2c0-3.4 2-5.6 3.6-7.4.1 2.4 1.1 3.9 2.6 4.4-.3-3.6-.2-6.9 1.3-10.2z"/>',
}
ICONS = []  # (file name, glyph, colour, width pt, height pt, stroke, tile colour or None)
def add(name, glyph, colour, w=25, h=25, stroke=1.7, tile=None):
    ICONS.append((name, glyph, colour, w, h, stroke, tile))

TAB_KINDS = ['article', 'forum', 'search', 'setting', 'scan', 'message', 'me', 'liked', 'post', 'photo',
             'postForm', 'plugins', 'share', 'more']
STYLE3_NAMES = {'forum': 'contribute'}
for kind in TAB_KINDS:
    n = STYLE3_NAMES.get(kind, kind)
    add('tab_%s' % n, kind, '#808080'); add('tab_%s_pressed' % n, kind, '#FFFFFF')
    if kind == 'forum':
        add('tab_forum', kind, '#808080'); add('tab_forum_pressed', kind, '#FFFFFF')
    add('square_tab_%s' % kind, kind, '#8E9399'); add('square_tab_%s_pressed' % kind, kind, '#2F7BD9')
    if kind != 'more':
        add('tab_more_%s' % ('like' if kind == 'liked' else STYLE3_NAMES.get(kind, kind)), kind, '#4A90E2')
# The service directory's tab (a service bell), in the two tab-bar styles.
add('tab_sp', 'sp', '#808080'); add('tab_sp_pressed', 'sp', '#FFFFFF')
add('square_tab_sp', 'sp', '#8E9399'); add('square_tab_sp_pressed', 'sp', '#2F7BD9')
add('tab_more_loc', 'loc', '#4A90E2'); add('tab_more_loc_gray', 'loc', '#9A9A9A')
add('image_followed', 'check', '#4A90E2', 16, 16, 2.4)
add('grayArrowNew_loading', 'loading', '#999999', 16, 16, 2.2)
add('icon_prompt_dotSmall', 'dot', '#F85A2B', 9, 9)
add('icon_prompt_dotLarge', 'dot', '#F85A2B', 12, 12)
add('tab_badge_icon', 'dot', '#F23D3D', 8, 8)
add('tab_badge_large', 'bubble', '#F23D3D', 17, 17)
add('image_heat', 'heat', '#F85A2B', 9, 8)
# The album's bar is black in every theme; the web page's toolbar is white.
add('image_button_back_navi_white', 'back', '#FFFFFF', 22, 22, 2.2)
add('web_toolbar_reload', 'loading', '#666666', 24, 24, 1.8)
add('web_toolbar_share', 'share', '#666666', 24, 24, 1.8)
# The forum comment bar's album button and picture count, and its album's trash (on black).
add('image_button_public_album', 'album', '#808080', 25, 25, 1.7)
add('forum_comment_imgcnt_bg', 'dot', '#F23D3D', 15, 15)
add('icon_trash', 'trash', '#FFFFFF', 25, 25, 1.8)
# The user's own home: its rows' icons, the message button (on the bar), and the commerce grid's
# entries as white glyphs on coloured tiles.
for name, glyph, colour in (('myLiked', 'liked', '#F2624B'), ('myCommented', 'comment', '#4A90E2'),
                            ('myHistory', 'history', '#F5A623'), ('myPost', 'post', '#7ED321'),
                            ('myLikedShops', 'shop', '#E94B8A'), ('draftBox', 'draft', '#50B7C1'),
                            ('blockList', 'block', '#8E8E93'), ('more', 'more', '#9B6BD6')):
    add('icon_userHome_' + name, glyph, colour, 20, 20, 1.6)
add('icon_userHome_message', 'bell', '#555555', 24, 24, 1.8)
for name, glyph, tile in (('coupon', 'coupon', '#F2624B'), ('member', 'card', '#F5A623'),
                          ('placedOrder', 'order', '#4A90E2'), ('couponNumber', 'couponManage', '#7ED321'),
                          ('shop', 'shop', '#E94B8A'), ('receivedOrder', 'received', '#50B7C1'),
                          ('couponManagement', 'couponManage', '#9B6BD6')):
    add('icon_gridItem_' + name, glyph, '#FFFFFF', 40, 40, 2.0, tile)
# The conversation list's discovery row: a compass on a blue tile, rounded by the row's icon view.
add('image_discover', 'discover', '#FFFFFF', 40, 40, 2.0, '#4A90E2')
# The level pages: the experience bar's track and the privileges' bullet.
add('experience_ progress_bar', 'track', '#D3D8DE', 290, 25)
add('icon_cell', 'dot', '#F2572D', 5, 5)
# The shop lists' button for creating a shop, in the bar beside refresh (padded to the bar's 39 x 44).
add('feed_post_shop', 'postForm', '#555555', 24, 24, 1.8)
add('blue_st01.bundle/feed_post_shop', 'postForm', '#FFFFFF', 24, 24, 1.8)
# The shop card's accessories (message, phone, location), the coupon card's message button,
# the list row's coupon and member marks before the title, and the provider card's small marks.
add('icon_message_store', 'message', '#4A90E2', 22, 22, 1.7)
add('icon_phone_store', 'phone', '#3DAA5C', 22, 22, 1.7)
add('icon_location_store', 'loc', '#F2624B', 22, 22, 1.7)
add('icon_message_store_coupon', 'message', '#F5A623', 22, 22, 1.7)
add('icon_coupon_shop', 'coupon', '#FFFFFF', 17, 17, 1.6, '#F2624B')
add('icon_member_shop', 'card', '#FFFFFF', 17, 17, 1.6, '#F5A623')
add('icon_imageIndicator', 'album', '#8E8E93', 12, 12, 1.4)
add('icon_locationIndicator', 'loc', '#8E8E93', 12, 12, 1.4)
add('public_article_bg', 'articleCard', '#FFFFFF', 40, 40)
# The product rows of a shop page: the group-buy badge on a picture's corner and the arrow beside
# the group-buy notice, both in the notice's orange.
add('street_group_icon', 'group', '#FFFFFF', 20, 20, 1.6, '#F98700')
# The commercial-street tab (both states) and the street columns' default icon, a grid on a blue tile.
add('square_tab_street', 'shop', '#8E9399'); add('square_tab_street_pressed', 'shop', '#2F7BD9')
add('street_column_all', 'plugins', '#FFFFFF', 45, 45, 2.0, '#4A90E2')
add('yellow_disclosure', 'chevron', '#F98700', 7.5, 12.5, 1.4)
# A product's commitments: the badge on their chips and in their popup.
add('icon_product_guarantee_info', 'guarantee', '#F98700', 16, 16)
# The check mark of the order confirmation's payment and delivery ways: a white tick on the
# commerce orange when chosen, a grey ring when not.
add('checkmark_check', 'guarantee', '#F98700', 25, 25)
add('checkmark_uncheck', 'wayRing', '#C7C7CC', 25, 25)
# The coupon rows: the flash-sale badges by phase and the picture placeholder.
add('coupon_flashsale', 'badgeSoon', '#F98700', 50, 46)
add('coupon_availiable', 'badgeOn', '#FF3A2F', 50, 46)
add('coupon_end', 'badgeEnd', '#A8A8A8', 50, 46)
add('coupon_pic_placeholder', 'couponWait', '#D5D5D5', 75, 75)
# The conversation rows: the retry mark of a failed send and the time separator's rule.
# The product page's notice for a product without pictures.
add('image_indicator_product', 'album', '#B4B4B4', 60, 60, 1.4)
add('image_public_retry', 'retry', '#F23D3D', 23, 23)
add('pattern_public_separator_cell', 'rule', '#D9D9D9', 4, 2)
# The user home header: its disclosure mark (11 x 17) and its background tile.
add('icon_accessory_disclosure_indicator_dark', 'chevron', '#6B6B6B', 11, 17, 1.6)
add('background_user_home_header', 'tile', '#F4F7FA', 12, 12)
add('background_groupDetail', 'groupBackdrop', '#FFFFFF', 320, 425)
add('image_ring_groupDetail', 'ring', '#FFFFFF', 90, 90)
# The discover menu's entries: people nearby, and the other (recommended) entries.
add('icon_discover_nearby', 'loc', '#FFFFFF', 30, 30, 2.0, '#4A90E2')
add('icon_discover_recommend_interesting', 'liked', '#FFFFFF', 30, 30, 2.0, '#F5A623')
# The map's shop pins (red, the selected one blue) and the user's position.
add('sp_annotation_red', 'pin', '#E8453C', 30, 46)
add('sp_annotation_blue', 'pin', '#2F7BD9', 30, 46)
add('sp_user_location', 'userDot', '#2F7BD9', 22, 22)
# A product message's like button (liked in the buy-side orange) and the panel's compose mark.
add('icon_product_message_like', 'liked', '#F98700', 16, 16, 1.8)
add('icon_product_message_dislike', 'liked', '#9B9B9B', 16, 16, 1.6)
add('icon_product_contribute', 'post', '#555555', 14, 14, 1.5)
# The code scanner's line, in the green of its window corners.
add('line', 'scanLine', '#1CFF55', 200, 2)
# The group product page: the formed group's mark on the status pill and the share button.
add('icon_product_group_closed', 'check', '#FFFFFF', 12, 12, 2.2)
add('icon_button_share_groupProduct', 'share', '#F98700', 24, 24, 1.8)
# The review stars of an order's product: unlit, lit in the buy-side orange, and the faded lit
# star of a deleted review.
add('star_large', 'star', '#D8D8D8', 20, 20)
add('star_highlighted_large', 'star', '#F98700', 20, 20)
add('star_highlighted_large_invalid', 'star', '#F3CFA6', 20, 20)
# The commerce lists' product badges by kind and phase, and the one-time tooltip's close button.
add('icon_flashSaleProduct_notStart', 'badgeSoon', '#F98700', 50, 46)
add('icon_flashSaleProduct_avaliable', 'badgeOn', '#FF3A2F', 50, 46)
add('icon_flashSaleProduct_soldout', 'badgeOut', '#7A7A7A', 50, 46)
add('icon_groupProduct_notStart', 'badgeSoon', '#4A90E2', 50, 46)
add('icon_groupProduct_avaliable', 'badgeOn', '#E94B8A', 50, 46)
add('icon_groupProduct_closed', 'badgeEnd', '#A8A8A8', 50, 46)
add('icon_close_tooltipCellView', 'close', '#FFFFFF', 14, 14, 1.8)
# The order rows: the shop's mark before its name and the group-buy badge of a group order.
add('coupon_feed_list_store', 'shop', '#8E8E93', 16, 16, 1.7)
add('order_detail_tuan', 'group', '#FFFFFF', 15, 15, 1.8, '#F98700')
# The order lists' empty notice.
add('image_no_order', 'order', '#C7C7CC', 75, 75, 1.2)
# The order page's share-for-discount badge and prompt.
add('icon_order_share_for_free', 'shareFree', '#F98800', 54.5, 61.5)
add('discount_share_image', 'giftFriends', '#F98800', 203, 136)
add('discount_share_text', 'shareText', '#F98800', 172, 28)
add('discount_share_close', 'closeDisc', '#B4B4B4', 26.5, 26.5)
# Product management's create pop-up: a retail product (a shopping bag) and a group buy.
add('create_product_icon', 'bag', '#4A90E2', 40, 40, 1.8)
add('create_groupproduct_icon', 'group', '#F98700', 40, 40, 1.8)
# Product management: the add button, the empty list's shop, the batch check marks, the sort
# arrow, a row's expand arrow and its pinned, on-sale and group-buy marks.
add('product_add', 'plus', '#0079FF', 18, 18, 2.0)
add('blue_st01.bundle/product_add', 'plus', '#FFFFFF', 18, 18, 2.0)
add('product_shop', 'shop', '#C7C7CC', 75, 75, 1.4)
add('icon_notselected', 'wayRing', '#C7C7CC', 20, 20)
add('icon_selected', 'guarantee', '#2F7BD9', 20, 20)
add('product_sort_icon', 'caretUp', '#2F7BD9', 7, 3.5)
add('product_cell_expand', 'chevronDown', '#B4B4B4', 12, 7.5, 1.6)
add('icon_pin', 'toTop', '#FFFFFF', 20, 20, 1.8, '#F98700')
add('icon_onSale', 'tag', '#FFFFFF', 20, 20, 1.8, '#3DAA5C')
add('icon_coupon', 'group', '#FFFFFF', 20, 20, 1.8, '#F2624B')
# Bar artwork: dark on the light default bar; the blue theme's bundle holds white ones.
for folder, colour in (('', '#555555'), ('blue_st01.bundle/', '#FFFFFF')):
    add(folder + 'image_button_back_navi', 'back', colour, 22, 22, 2.2)
    add(folder + 'image_button_leftNavi', 'menu', colour, 24, 24, 2.0)
    add(folder + 'icon_button_home', 'home', colour, 24, 24, 1.8)
    add(folder + 'icon_more_column', 'dots', colour, 24, 24)
    add(folder + 'image_triangle_commentNaviTitleView', 'triangle', colour, 10, 5)
    # The drop-down sheet's arrow joins the white sheet, so it stays white in every theme.
    add(folder + 'icon_dropDownSheet_arrow', 'triangle', '#FFFFFF', 10, 5)

def svg(glyph, colour, w, h, stroke, tile=None):
    if glyph in FILLED:
        body = '<g fill="%s">%s</g>' % (colour, FILLED[glyph])
        view = '0 0 24 24'
        if glyph in ('triangle', 'caretUp'):
            view = '0 2 24 20'
        if glyph == 'pin':
            view = '0 0 30 46'
        if glyph.startswith('badge'):
            view = '0 0 50 46'
        if glyph == 'shareFree':
            view = '0 0 24 27'
        if glyph == 'giftFriends':
            view = '-6 0 36 24'
        if glyph == 'shareText':
            view = '0 0 172 28'
    else:
        body = ('<g fill="none" stroke="%s" stroke-width="%s" stroke-linecap="round" '
                'stroke-linejoin="round">%s</g>') % (colour, stroke * 24.0 / max(w, h) * (25.0 / 24.0), G[glyph])
        view = '0 0 24 24'
    if tile:
        # The glyph at 60 % in the middle of a full tile; the cell rounds the corners.
        body = '<rect x="-9" y="-9" width="42" height="42" fill="%s"/>%s' % (tile, body)
        view = '-8 -8 40 40'
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="%s" '
            'preserveAspectRatio="none">%s</svg>\n') % (w * 2, h * 2, view, body)

if __name__ == '__main__':
    os.makedirs('svg', exist_ok=True)
    with open('icons.txt', 'w') as listing:
        for name, glyph, colour, w, h, stroke, tile in ICONS:
            # Resource names may hold a space; the listing's columns are split on white space.
            flat = name.replace('/', '__').replace(' ', '_')
            with open('svg/%s.svg' % flat, 'w') as out:
                out.write(svg(glyph, colour, w, h, stroke, tile))
            listing.write('%s %s %d %d\n' % (flat, name.replace(' ', '\\ '), w * 2, h * 2))
