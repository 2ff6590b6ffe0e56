#!/usr/bin/env python3
"""Draws the game's pictures as SVG files into resources/images/.

  python3 resources/tools/make_images.py

Writes the table felt ("TableBackground"), the card back pattern ("CardBackPattern"), the
jack, queen and king of each suit ("JS" ... "KD"), the ace of spades ("AS"), the Chicago
score-sheet digits ("chicagoScore0" ... "chicagoScore4") and the application icon. The
output is deterministic; the SVG files are committed, so the build does not need Python.
Only SVG Tiny features are used (no filters), which Qt's SVG renderer draws.
"""
import math
import os
import random

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'images')

# ---------------------------------------------------------------------------------------
# Suit symbols, each in a box from -10 to 10 (y down), centred on the origin.

SUIT_PATHS = {
    'S': ('M0,-10 C3,-6 10,-2.5 10,2 C10,5.5 7.5,7.2 5,7.2 C3,7.2 1.4,6.2 0.6,4.8 '
          'C0.9,7 1.8,8.8 3.6,10 L-3.6,10 C-1.8,8.8 -0.9,7 -0.6,4.8 C-1.4,6.2 -3,7.2 -5,7.2 '
          'C-7.5,7.2 -10,5.5 -10,2 C-10,-2.5 -3,-6 0,-10 Z'),
    'H': ('M0,9 C-3,5.5 -10,1.5 -10,-3.5 C-10,-7.5 -7,-10 -4.5,-10 C-2.2,-10 -0.6,-8.4 0,-6.2 '
          'C0.6,-8.4 2.2,-10 4.5,-10 C7,-10 10,-7.5 10,-3.5 C10,1.5 3,5.5 0,9 Z'),
    'D': ('M0,-10 C2.2,-6.5 4.8,-3 7.5,0 C4.8,3 2.2,6.5 0,10 C-2.2,6.5 -4.8,3 -7.5,0 '
          'C-4.8,-3 -2.2,-6.5 0,-10 Z'),
}

# A suit symbol at (x, y); the club is built of three circles and a stem.
def suit_symbol(suit, x, y, scale, fill):
    if suit == 'C':
        s = scale
        return (f'<g transform="translate({x:.2f},{y:.2f}) scale({s:.3f})" fill="{fill}">'
                '<circle cx="0" cy="-5.1" r="4.5"/><circle cx="-5.2" cy="1.6" r="4.5"/>'
                '<circle cx="5.2" cy="1.6" r="4.5"/><circle cx="0" cy="0.6" r="2.6"/>'
                '<path d="M-1.3,1 L1.3,1 L1.8,4 C2.2,6.5 3.2,8.6 4.4,10 L-4.4,10 '
                'C-3.2,8.6 -2.2,6.5 -1.8,4 Z"/></g>')
    return (f'<path transform="translate({x:.2f},{y:.2f}) scale({scale:.3f})" '
            f'fill="{fill}" d="{SUIT_PATHS[suit]}"/>')


RED = '#c8202b'
BLACK = '#151515'
GOLD = '#e2b13c'
GOLD_DARK = '#8c6414'
INK = '#3b2a1a'
SKIN = '#f6d6b2'
IVORY = '#fffaf0'


def suit_colour(suit):
    return RED if suit in 'HD' else BLACK


def svg(width, height, body):
    return (f'<?xml version="1.0" encoding="UTF-8"?>\n'
            f'<svg xmlns="http://www.w3.org/2000/svg" version="1.2" baseProfile="tiny" '
            f'width="{width}" height="{height}" viewBox="0 0 {width} {height}">\n'
            f'{body}\n</svg>\n')


def write(name, text):
    with open(os.path.join(OUT, name + '.svg'), 'w', encoding='utf-8') as out:
        out.write(text)


# ---------------------------------------------------------------------------------------
# Table felt: a seamless tile of green cloth with fine fibres.

def table_background():
    rng = random.Random(1012686)
    size = 160
    parts = [f'<rect width="{size}" height="{size}" fill="#1d6a38"/>']

    def wrapped(x, y, margin, draw):
        for dx in (-size, 0, size):
            for dy in (-size, 0, size):
                if -margin <= x + dx <= size + margin and -margin <= y + dy <= size + margin:
                    parts.append(draw(x + dx, y + dy))

    # Soft mottling: large faint patches, lighter and darker.
    for _ in range(36):
        x, y, r = rng.uniform(0, size), rng.uniform(0, size), rng.uniform(12, 34)
        colour = rng.choice(['#2a8048', '#135428'])
        opacity = rng.uniform(0.05, 0.11)
        wrapped(x, y, r, lambda a, b, r=r, c=colour, o=opacity:
                f'<circle cx="{a:.1f}" cy="{b:.1f}" r="{r:.1f}" fill="{c}" fill-opacity="{o:.2f}"/>')
    # Fibres: short strokes in every direction.
    for _ in range(1500):
        x, y = rng.uniform(0, size), rng.uniform(0, size)
        angle = rng.uniform(0, math.pi)
        length = rng.uniform(1.0, 3.2)
        dx, dy = math.cos(angle) * length / 2, math.sin(angle) * length / 2
        colour = rng.choice(['#38955a', '#2f874f', '#0f4a23', '#145a2c'])
        opacity = rng.uniform(0.25, 0.5)
        width = rng.uniform(0.35, 0.7)
        wrapped(x, y, 3, lambda a, b, dx=dx, dy=dy, c=colour, o=opacity, w=width:
                f'<line x1="{a - dx:.1f}" y1="{b - dy:.1f}" x2="{a + dx:.1f}" y2="{b + dy:.1f}" '
                f'stroke="{c}" stroke-opacity="{o:.2f}" stroke-width="{w:.2f}"/>')
    write('TableBackground', svg(size, size, '\n'.join(parts)))


# ---------------------------------------------------------------------------------------
# Card back: a small seamless lattice tile, repeated over the back of every card.

def card_back_pattern():
    body = '''<rect width="16" height="16" fill="#1f3f8f"/>
<path d="M0,8 L8,0 L16,8 L8,16 Z" fill="#2c53a8" stroke="#e4cf92" stroke-width="1.1"/>
<path d="M8,4.2 L11.8,8 L8,11.8 L4.2,8 Z" fill="#1f3f8f" stroke="#e4cf92" stroke-width="0.5"/>
<circle cx="8" cy="8" r="1.5" fill="#c8202b"/>
<circle cx="0" cy="0" r="1.5" fill="#c8202b"/>
<circle cx="16" cy="0" r="1.5" fill="#c8202b"/>
<circle cx="0" cy="16" r="1.5" fill="#c8202b"/>
<circle cx="16" cy="16" r="1.5" fill="#c8202b"/>'''
    write('CardBackPattern', svg(16, 16, body))


# ---------------------------------------------------------------------------------------
# Court cards: a double-ended half figure, drawn for the top half and turned for the
# bottom one. Picture box 60 x 123 (the card's centre area).

W, H = 60, 123
MID = H / 2

PALETTES = {
    # robe, inner panel, trim
    'S': ('#24489a', '#c8202b', GOLD),
    'H': ('#c23b2e', '#24489a', GOLD),
    'C': ('#2f6b45', '#c8202b', GOLD),
    'D': ('#d0841e', '#24489a', '#f3df9a'),
}

HAIR = {'K': '#ece6d4', 'Q': '#d5a13e', 'J': '#8a5a2b'}


def face(rank):
    hair = HAIR[rank]
    parts = []
    # Hair behind the head: long for the queen and king, short for the jack.
    if rank == 'Q':
        parts.append(f'<path d="M22.5,16 C20,24 19.5,31 17,36 L25,33 L30,31 L35,33 L43,36 '
                     f'C40.5,31 40,24 37.5,16 Z" fill="{hair}" stroke="{INK}" stroke-width="0.5"/>')
    elif rank == 'K':
        parts.append(f'<path d="M22.8,16 C21.5,22 21.5,27 20.5,31 L39.5,31 C38.5,27 38.5,22 37.2,16 Z" '
                     f'fill="{hair}" stroke="{INK}" stroke-width="0.5"/>')
    else:
        parts.append(f'<path d="M23,15 C22,20 22.5,24 23.5,27 L36.5,27 C37.5,24 38,20 37,15 Z" '
                     f'fill="{hair}" stroke="{INK}" stroke-width="0.5"/>')
    # The face.
    parts.append(f'<ellipse cx="30" cy="20" rx="6.2" ry="7.4" fill="{SKIN}" stroke="{INK}" '
                 f'stroke-width="0.6"/>')
    parts.append(f'<path d="M26.4,18 Q27.6,17.2 28.8,18 M31.2,18 Q32.4,17.2 33.6,18" fill="none" '
                 f'stroke="{INK}" stroke-width="0.45"/>')
    parts.append(f'<circle cx="27.6" cy="19.4" r="0.7" fill="{INK}"/>'
                 f'<circle cx="32.4" cy="19.4" r="0.7" fill="{INK}"/>')
    parts.append(f'<path d="M30,19.6 L29.2,22.6 L30.4,22.8" fill="none" stroke="{INK}" '
                 f'stroke-width="0.45"/>')
    parts.append(f'<path d="M28.3,24.6 Q30,25.6 31.7,24.6" fill="none" stroke="#b4262e" '
                 f'stroke-width="0.8" stroke-linecap="round"/>')
    if rank == 'K':
        # A full beard and moustache.
        parts.append(f'<path d="M24,21.5 C24.5,27 26.5,31.5 30,33 C33.5,31.5 35.5,27 36,21.5 '
                     f'C34.5,25 32.5,26.3 30,26.3 C27.5,26.3 25.5,25 24,21.5 Z" fill="{hair}" '
                     f'stroke="{INK}" stroke-width="0.5"/>')
        parts.append(f'<path d="M27,24 Q30,22.6 33,24" fill="none" stroke="{INK}" stroke-width="0.5"/>')
    if rank == 'J':
        parts.append(f'<path d="M23.5,18 C23,14 26,12.8 30,12.8 C34,12.8 37,14 36.5,18 '
                     f'C35,15.6 33,15 30,15 C27,15 25,15.6 23.5,18 Z" fill="{hair}"/>')
    return ''.join(parts)


def headwear(rank, suit):
    robe, inner, trim = PALETTES[suit]
    if rank == 'K':
        return (f'<path d="M22.6,13.2 L22.4,4.2 L26.2,8.6 L30,2.2 L33.8,8.6 L37.6,4.2 L37.4,13.2 Z" '
                f'fill="{GOLD}" stroke="{GOLD_DARK}" stroke-width="0.6"/>'
                f'<rect x="22.4" y="10.6" width="15.2" height="3" fill="{GOLD}" stroke="{GOLD_DARK}" '
                f'stroke-width="0.6"/>'
                f'<circle cx="26" cy="12.1" r="0.9" fill="{RED}"/><circle cx="30" cy="12.1" r="1" '
                f'fill="#24489a"/><circle cx="34" cy="12.1" r="0.9" fill="{RED}"/>'
                f'<circle cx="22.4" cy="4.2" r="0.9" fill="{IVORY}"/><circle cx="30" cy="2.2" r="1" '
                f'fill="{IVORY}"/><circle cx="37.6" cy="4.2" r="0.9" fill="{IVORY}"/>')
    if rank == 'Q':
        return (f'<path d="M23.6,13.6 L24.6,8.6 L27.4,11 L30,6.2 L32.6,11 L35.4,8.6 L36.4,13.6 '
                f'Q30,12 23.6,13.6 Z" fill="{GOLD}" stroke="{GOLD_DARK}" stroke-width="0.55"/>'
                f'<circle cx="24.6" cy="8.4" r="0.8" fill="{IVORY}" stroke="{GOLD_DARK}" '
                f'stroke-width="0.3"/><circle cx="30" cy="6" r="0.9" fill="{IVORY}" '
                f'stroke="{GOLD_DARK}" stroke-width="0.3"/><circle cx="35.4" cy="8.4" r="0.8" '
                f'fill="{IVORY}" stroke="{GOLD_DARK}" stroke-width="0.3"/>'
                f'<circle cx="30" cy="11.6" r="0.9" fill="{inner}"/>')
    # The jack's cap with a feather.
    return (f'<path d="M21.8,14.8 C22,8.6 26,6.6 30.5,6.6 C35,6.6 38.4,8.8 38.6,14.2 '
            f'C33,12.4 27,12.6 21.8,14.8 Z" fill="{inner}" stroke="{INK}" stroke-width="0.55"/>'
            f'<path d="M21.4,15 Q30,11.6 38.8,14.4" fill="none" stroke="{trim}" stroke-width="1.3"/>'
            f'<path d="M35,8.4 C40,3.6 45,3 48,4.4 C44,5 40.5,7 37.4,10.4 Z" fill="{IVORY}" '
            f'stroke="{INK}" stroke-width="0.45"/>')


def robe(rank, suit):
    robe_colour, inner, trim = PALETTES[suit]
    parts = []
    # Shoulders and robe down to the middle of the card.
    parts.append(f'<path d="M7,{MID} L9,41 C10,33.5 14,31 20.5,30 L39.5,30 C46,31 50,33.5 51,41 '
                 f'L53,{MID} Z" fill="{robe_colour}" stroke="{INK}" stroke-width="0.6"/>')
    # The inner panel and the gold band down the front.
    parts.append(f'<path d="M21,31 L39,31 L41,{MID} L19,{MID} Z" fill="{inner}" stroke="{INK}" '
                 f'stroke-width="0.5"/>')
    parts.append(f'<rect x="27" y="31" width="6" height="{MID - 31:.1f}" fill="{trim}" '
                 f'stroke="{GOLD_DARK}" stroke-width="0.4"/>')
    for y in range(35, int(MID) - 1, 6):
        parts.append(f'<path d="M30,{y - 2} L31.8,{y} L30,{y + 2} L28.2,{y} Z" fill="{robe_colour}"/>')
    # Trim along the shoulders.
    parts.append(f'<path d="M9.6,40 C11,34 14.5,32 20.5,31" fill="none" stroke="{trim}" '
                 f'stroke-width="1.4"/>'
                 f'<path d="M50.4,40 C49,34 45.5,32 39.5,31" fill="none" stroke="{trim}" '
                 f'stroke-width="1.4"/>')
    if rank == 'K':
        # An ermine collar.
        parts.append(f'<path d="M17,30.5 C22,34 38,34 43,30.5 C40,36.5 20,36.5 17,30.5 Z" '
                     f'fill="{IVORY}" stroke="{INK}" stroke-width="0.5"/>')
        for x in (21, 25.5, 30, 34.5, 39):
            parts.append(f'<path d="M{x},33.3 l0.6,1.4 l-1.2,0 Z" fill="{BLACK}"/>')
    else:
        # A white ruff.
        scallops = ''.join(f'<circle cx="{x}" cy="30.6" r="2" fill="{IVORY}" stroke="{INK}" '
                           f'stroke-width="0.4"/>' for x in (21.5, 25.3, 29.1, 32.9, 36.7, 40.5)
                           if rank == 'Q' or x < 40)
        parts.append(scallops)
    return ''.join(parts)


def held_item(rank, suit):
    robe_colour, inner, trim = PALETTES[suit]
    if rank == 'K':
        # A sceptre with an orb, held on the left.
        return (f'<line x1="12.5" y1="{MID - 2}" x2="21" y2="36" stroke="{GOLD_DARK}" '
                f'stroke-width="2.2" stroke-linecap="round"/>'
                f'<line x1="12.5" y1="{MID - 2}" x2="21" y2="36" stroke="{GOLD}" stroke-width="1.3" '
                f'stroke-linecap="round"/>'
                f'<circle cx="21.6" cy="34.6" r="2.4" fill="{GOLD}" stroke="{GOLD_DARK}" '
                f'stroke-width="0.5"/><path d="M21.6,30.6 L21.6,32.4 M20.7,31.4 L22.5,31.4" '
                f'stroke="{GOLD_DARK}" stroke-width="0.6"/>'
                f'<ellipse cx="16.2" cy="50" rx="2.6" ry="2.2" fill="{SKIN}" stroke="{INK}" '
                f'stroke-width="0.45"/>')
    if rank == 'Q':
        # A flower, held on the right.
        petals = ''.join(
            f'<ellipse cx="{45 + 2.1 * math.cos(a):.2f}" cy="{37 + 2.1 * math.sin(a):.2f}" '
            f'rx="1.7" ry="1.7" fill="{RED}"/>' for a in [i * math.pi / 2.5 for i in range(5)])
        return (f'<path d="M44,{MID - 3} C45,50 44,44 45,38" fill="none" stroke="#2f7a3a" '
                f'stroke-width="1"/><path d="M44.6,46 C47.5,44.5 48.5,45.8 49,47 C47,47.6 45.6,47 '
                f'44.6,46 Z" fill="#3f9a4a"/>{petals}<circle cx="45" cy="37" r="1.3" fill="{GOLD}"/>'
                f'<ellipse cx="44.4" cy="51" rx="2.5" ry="2.1" fill="{SKIN}" stroke="{INK}" '
                f'stroke-width="0.45"/>')
    # A halberd, held on the left.
    return (f'<line x1="11" y1="6" x2="11" y2="{MID}" stroke="{GOLD_DARK}" stroke-width="1.4"/>'
            f'<path d="M11,3 L12.6,7.5 L11,7 L9.4,7.5 Z" fill="#9aa4ad" stroke="{INK}" '
            f'stroke-width="0.4"/>'
            f'<path d="M11,9 C15.5,9 17,12 16.4,15.6 C15,13.6 13,13 11,13.2 Z" fill="#9aa4ad" '
            f'stroke="{INK}" stroke-width="0.4"/>'
            f'<ellipse cx="11" cy="49" rx="2.5" ry="2.1" fill="{SKIN}" stroke="{INK}" '
            f'stroke-width="0.45"/>')


def badge(rank, suit):
    x = 18 if rank == 'Q' else 41
    y = 47.5
    return (f'<circle cx="{x}" cy="{y}" r="6" fill="{IVORY}" stroke="{INK}" stroke-width="0.6"/>'
            + suit_symbol(suit, x, y, 0.42, suit_colour(suit)))


def court_card(rank, suit):
    robe_colour = PALETTES[suit][0]
    half = (robe(rank, suit) + face(rank) + headwear(rank, suit) + held_item(rank, suit)
            + badge(rank, suit))
    body = [
        f'<rect width="{W}" height="{H}" fill="{IVORY}"/>',
        f'<g>{half}</g>',
        f'<g transform="matrix(-1 0 0 -1 {W} {H})">{half}</g>',
        # The dividing band across the middle.
        f'<rect x="3" y="{MID - 1.2}" width="{W - 6}" height="2.4" fill="{GOLD}" '
        f'stroke="{GOLD_DARK}" stroke-width="0.4"/>',
        f'<rect x="1.2" y="1.2" width="{W - 2.4}" height="{H - 2.4}" fill="none" '
        f'stroke="{robe_colour}" stroke-width="1"/>',
    ]
    write(rank + suit, svg(W, H, '\n'.join(body)))


# ---------------------------------------------------------------------------------------
# The ace of spades: one large ornate spade. Picture box 52 x 115.

def ace_of_spades():
    w, h = 52, 115
    cx, cy = w / 2, h / 2
    spade = SUIT_PATHS['S']
    flourish = (f'M{cx - 16},{cy - 34} C{cx - 10},{cy - 44} {cx - 4},{cy - 30} {cx},{cy - 40} '
                f'C{cx + 4},{cy - 30} {cx + 10},{cy - 44} {cx + 16},{cy - 34}')
    body = [
        f'<rect width="{w}" height="{h}" fill="#ffffff"/>',
        f'<path d="{flourish}" fill="none" stroke="{BLACK}" stroke-width="1" stroke-linecap="round"/>',
        f'<g transform="matrix(-1 0 0 -1 {w} {h})"><path d="{flourish}" fill="none" stroke="{BLACK}" '
        f'stroke-width="1" stroke-linecap="round"/></g>',
        f'<circle cx="{cx}" cy="{cy - 40}" r="1.6" fill="{RED}"/>',
        f'<circle cx="{cx}" cy="{cy + 40}" r="1.6" fill="{RED}"/>',
        f'<path transform="translate({cx},{cy}) scale(2.2)" d="{spade}" fill="{BLACK}"/>',
        f'<path transform="translate({cx},{cy - 0.6}) scale(1.78)" d="{spade}" fill="none" '
        f'stroke="#ffffff" stroke-width="0.32"/>',
        f'<circle cx="{cx}" cy="{cy + 1}" r="5.2" fill="#ffffff"/>',
        f'<circle cx="{cx}" cy="{cy + 1}" r="4.3" fill="{GOLD}" stroke="{GOLD_DARK}" stroke-width="0.5"/>',
        suit_symbol('S', cx, cy + 1, 0.3, BLACK),
    ]
    write('AS', svg(w, h, '\n'.join(body)))


# ---------------------------------------------------------------------------------------
# Chicago score-sheet digits: the deal numbers written in ink, 26 x 41 each; 0 is blank.

DIGITS = {
    0: '',
    1: 'M9.5,11 L14,6 L14,35 M8.5,35 L19.5,35',
    2: 'M6.5,12 C7.5,4.5 19.5,4 19.5,12.5 C19.5,19.5 9,26 6,35 L20.5,35',
    3: 'M6.5,9.5 C10.5,4 20,5 18.5,12 C17.5,16.5 13,18 11,18 C16,18 20.5,21 19.5,27.5 '
       'C18.5,35.5 9,36.5 5.5,31',
    4: 'M16,6 L5,26.5 L21.5,26.5 M16,14 L16,36',
}


def chicago_digits():
    for value, path in DIGITS.items():
        body = (f'<path d="{path}" fill="none" stroke="#1c3d8c" stroke-width="2.6" '
                f'stroke-linecap="round" stroke-linejoin="round"/>' if path else '')
        write(f'chicagoScore{value}', svg(26, 41, body))


# ---------------------------------------------------------------------------------------
# The application icon: two cards fanned over the felt.

def app_icon():
    card_w, card_h = 104, 150

    def card(angle, x, y, inner):
        return (f'<g transform="translate({x},{y}) rotate({angle})">'
                f'<rect x="{-card_w / 2}" y="{-card_h / 2}" width="{card_w}" height="{card_h}" rx="12" '
                f'fill="#ffffff" stroke="#1a1a1a" stroke-width="3"/>{inner}</g>')

    heart = suit_symbol('H', 0, 4, 3.3, RED)
    spade = suit_symbol('S', 0, 4, 3.6, BLACK)
    body = [
        '<defs><linearGradient id="felt" x1="0" y1="0" x2="0" y2="1">'
        '<stop offset="0" stop-color="#2b8a4c"/><stop offset="1" stop-color="#175f31"/>'
        '</linearGradient></defs>',
        '<rect x="8" y="8" width="240" height="240" rx="44" fill="url(#felt)" stroke="#0f4322" '
        'stroke-width="4"/>',
        card(-14, 104, 132, heart),
        card(12, 152, 128, spade),
    ]
    write('AppIcon', svg(256, 256, '\n'.join(body)))


def main():
    os.makedirs(OUT, exist_ok=True)
    table_background()
    card_back_pattern()
    for suit in 'SHCD':
        for rank in 'JQK':
            court_card(rank, suit)
    ace_of_spades()
    chicago_digits()
    app_icon()


if __name__ == '__main__':
    main()
