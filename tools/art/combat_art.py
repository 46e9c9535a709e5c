#!/usr/bin/env python3
"""Writes the combat sprites (enemies, bosses, projectiles, skill actors, effects) as flat SVGs in the
game's style: dark rounded outlines, flat fills, a soft highlight, one palette per location.
Run from the repository root: python3 tools/art/combat_art.py"""
import json
import os

OUT = os.path.join("content", "sprites", "combat")
INK = "#2d2a32"
S = f'stroke="{INK}" stroke-linejoin="round" stroke-linecap="round"'

# body, dark body, accent, glow, glass per location
PALETTES = {
    1: dict(body="#7a4fb0", dark="#553580", accent="#f4c542", glow="#ff6b52", glass="#bfe6f7", metal="#8c8a94"),
    2: dict(body="#2f8f8a", dark="#1f625e", accent="#ff9a3d", glow="#ffe3a8", glass="#d6f0ff", metal="#9a8f80"),
    3: dict(body="#c8413b", dark="#8a2b27", accent="#3e4a60", glow="#7fd7ff", glass="#e8f6ff", metal="#a3b0c4"),
    4: dict(body="#5b5862", dark="#3a3840", accent="#ff9a3d", glow="#ffd23d", glass="#ffb37a", metal="#7a7680"),
}

sprites = []  # (name, file, w, h, pivot or None, ppu)


def svg(name, w, h, body, pivot=None, ppu=100):
    with open(os.path.join(OUT, name + ".svg"), "w") as f:
        f.write(f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">\n')
        f.write(body)
        f.write("</svg>\n")
    sprites.append((name, name + ".svg", pivot, ppu))


def wheel(cx, cy, r):
    return (f'  <circle cx="{cx}" cy="{cy}" r="{r}" fill="{INK}"/>\n'
            f'  <circle cx="{cx}" cy="{cy}" r="{r*0.45:.1f}" fill="#8c8a94" {S} stroke-width="3"/>\n')


def runner(l, p):
    b = (f'  <ellipse cx="130" cy="150" rx="110" ry="10" fill="{INK}" opacity="0.25"/>\n'
         f'  <path d="M30 100 L60 70 L170 66 L226 92 L230 124 L26 126 Z" fill="{p["body"]}" {S} stroke-width="5"/>\n'
         f'  <path d="M64 74 L100 46 L150 46 L166 70 Z" fill="{p["glass"]}" {S} stroke-width="5"/>\n'
         f'  <path d="M126 48 L126 70" stroke="{INK}" stroke-width="4"/>\n'
         f'  <path d="M34 112 L226 110" stroke="{p["dark"]}" stroke-width="8" opacity="0.8"/>\n'
         f'  <path d="M40 98 Q90 84 150 82" fill="none" stroke="#ffffff" stroke-width="5" opacity="0.45"/>\n'
         f'  <rect x="200" y="56" width="46" height="14" rx="6" fill="{p["accent"]}" {S} stroke-width="4"/>\n'
         f'  <circle cx="86" cy="60" r="10" fill="{p["glow"]}" {S} stroke-width="3"/>\n'
         + wheel(66, 128, 24) + wheel(192, 128, 24))
    svg(f"runner_{l}", 260, 160, b, ppu=95)


def turret(l, p):
    b = (f'  <ellipse cx="90" cy="176" rx="76" ry="8" fill="{INK}" opacity="0.25"/>\n'
         f'  <path d="M30 172 L56 120 L124 120 L150 172 Z" fill="{p["dark"]}" {S} stroke-width="5"/>\n'
         f'  <path d="M46 170 L68 130 L112 130 L134 170" fill="none" stroke="{p["metal"]}" stroke-width="5"/>\n'
         f'  <circle cx="90" cy="96" r="46" fill="{p["body"]}" {S} stroke-width="5"/>\n'
         f'  <path d="M58 80 Q70 58 96 54" fill="none" stroke="#ffffff" stroke-width="6" opacity="0.45"/>\n'
         f'  <circle cx="90" cy="96" r="16" fill="{p["glow"]}" {S} stroke-width="4"/>\n'
         f'  <circle cx="86" cy="92" r="5" fill="#ffffff" opacity="0.8"/>\n')
    svg(f"turret_{l}", 180, 184, b, ppu=90)


def gun(l, p):
    # pivot at the left-centre: the gun turns about its mount
    b = (f'  <rect x="6" y="14" width="96" height="20" rx="8" fill="{p["metal"]}" {S} stroke-width="4"/>\n'
         f'  <rect x="92" y="10" width="26" height="28" rx="6" fill="{p["accent"]}" {S} stroke-width="4"/>\n'
         f'  <path d="M14 20 L86 20" stroke="#ffffff" stroke-width="3" opacity="0.5"/>\n')
    svg(f"gun_{l}", 124, 48, b, pivot=[0.08, 0.5], ppu=90)


def flyer(l, p):
    b = (f'  <ellipse cx="120" cy="82" rx="110" ry="28" fill="{p["body"]}" {S} stroke-width="5"/>\n'
         f'  <path d="M60 70 Q120 10 180 70 Z" fill="{p["glass"]}" {S} stroke-width="5"/>\n'
         f'  <path d="M86 52 Q104 36 126 34" fill="none" stroke="#ffffff" stroke-width="5" opacity="0.6"/>\n'
         f'  <ellipse cx="120" cy="92" rx="84" ry="10" fill="{p["dark"]}" opacity="0.8"/>\n'
         + "".join(f'  <circle cx="{x}" cy="86" r="7" fill="{p["glow"]}" {S} stroke-width="3"/>\n' for x in (52, 86, 120, 154, 188))
         + f'  <path d="M96 108 L120 128 L144 108" fill="{p["accent"]}" {S} stroke-width="4"/>\n')
    svg(f"flyer_{l}", 240, 136, b, ppu=105)


def mine(l, p):
    b = (f'  <ellipse cx="60" cy="62" rx="52" ry="6" fill="{INK}" opacity="0.25"/>\n'
         f'  <path d="M10 60 Q12 24 60 22 Q108 24 110 60 Z" fill="{p["dark"]}" {S} stroke-width="5"/>\n'
         f'  <path d="M26 44 Q40 30 60 30" fill="none" stroke="#ffffff" stroke-width="4" opacity="0.4"/>\n'
         f'  <rect x="50" y="8" width="20" height="16" rx="4" fill="{p["accent"]}" {S} stroke-width="4"/>\n'
         f'  <circle cx="60" cy="8" r="6" fill="{p["glow"]}" {S} stroke-width="3"/>\n'
         + "".join(f'  <circle cx="{x}" cy="50" r="4" fill="{p["accent"]}"/>\n' for x in (30, 60, 90)))
    svg(f"mine_{l}", 120, 70, b, ppu=110)


def drone(l, p):
    b = (f'  <path d="M20 34 L140 34" stroke="{INK}" stroke-width="6"/>\n'
         f'  <ellipse cx="28" cy="22" rx="24" ry="6" fill="{p["metal"]}" {S} stroke-width="3" opacity="0.9"/>\n'
         f'  <ellipse cx="132" cy="22" rx="24" ry="6" fill="{p["metal"]}" {S} stroke-width="3" opacity="0.9"/>\n'
         f'  <path d="M28 22 L28 34 M132 22 L132 34" stroke="{INK}" stroke-width="5"/>\n'
         f'  <path d="M46 40 Q80 24 114 40 L106 70 Q80 84 54 70 Z" fill="{p["body"]}" {S} stroke-width="5"/>\n'
         f'  <circle cx="80" cy="56" r="12" fill="{p["glow"]}" {S} stroke-width="4"/>\n'
         f'  <path d="M58 46 Q70 38 84 38" fill="none" stroke="#ffffff" stroke-width="4" opacity="0.5"/>\n')
    svg(f"drone_{l}", 160, 90, b, ppu=120)


def boss(l, p):
    if l in (1, 3):  # walking tanks
        legs = "".join(f'  <path d="M{x} 250 L{x+14} 300 L{x+40} 300" fill="none" stroke="{INK}" stroke-width="18"/>\n'
                       f'  <path d="M{x} 250 L{x+14} 300 L{x+40} 300" fill="none" stroke="{p["metal"]}" stroke-width="10"/>\n'
                       for x in (90, 170, 250, 330))
        b = (f'  <ellipse cx="230" cy="306" rx="190" ry="12" fill="{INK}" opacity="0.25"/>\n' + legs +
             f'  <path d="M40 250 L70 130 L380 120 L420 250 Z" fill="{p["body"]}" {S} stroke-width="6"/>\n'
             f'  <path d="M120 130 L160 60 L300 56 L330 124 Z" fill="{p["dark"]}" {S} stroke-width="6"/>\n'
             f'  <rect x="176" y="78" width="110" height="30" rx="12" fill="{p["glass"]}" {S} stroke-width="5"/>\n'
             f'  <circle cx="120" cy="190" r="34" fill="{p["glow"]}" {S} stroke-width="6"/>\n'
             f'  <circle cx="120" cy="190" r="14" fill="#ffffff" opacity="0.7"/>\n'
             f'  <rect x="4" y="160" width="86" height="28" rx="10" fill="{p["accent"]}" {S} stroke-width="5"/>\n'
             f'  <path d="M60 232 L400 228" stroke="{p["dark"]}" stroke-width="12" opacity="0.7"/>\n'
             f'  <path d="M84 146 Q200 130 320 134" fill="none" stroke="#ffffff" stroke-width="8" opacity="0.4"/>\n'
             + "".join(f'  <circle cx="{x}" cy="206" r="8" fill="{INK}"/>\n' for x in (220, 270, 320, 370)))
        svg(f"boss_{l}", 440, 316, b, ppu=70)
    else:  # gunships
        b = (f'  <path d="M30 150 Q60 60 220 56 Q380 60 420 150 Q380 220 220 226 Q60 220 30 150 Z" fill="{p["body"]}" {S} stroke-width="6"/>\n'
             f'  <path d="M140 70 Q220 0 300 70 Z" fill="{p["glass"]}" {S} stroke-width="6"/>\n'
             f'  <path d="M172 52 Q200 30 236 28" fill="none" stroke="#ffffff" stroke-width="7" opacity="0.55"/>\n'
             f'  <path d="M60 160 Q220 190 390 160" fill="none" stroke="{p["dark"]}" stroke-width="16"/>\n'
             + "".join(f'  <circle cx="{x}" cy="132" r="14" fill="{p["glow"]}" {S} stroke-width="4"/>\n' for x in (100, 160, 280, 340))
             + f'  <rect x="0" y="170" width="110" height="30" rx="12" fill="{p["accent"]}" {S} stroke-width="5"/>\n'
             f'  <path d="M150 226 L170 262 L270 262 L290 226" fill="{p["dark"]}" {S} stroke-width="6"/>\n'
             f'  <path d="M70 104 Q140 76 220 72" fill="none" stroke="#ffffff" stroke-width="7" opacity="0.35"/>\n')
        svg(f"boss_{l}", 440, 270, b, ppu=70)


def main_boss():
    skins = [("#8c3bb8", "#5a2380", "#ffd23d"), ("#b8393b", "#7a2427", "#ffd23d"),
             ("#3b6fb8", "#24467a", "#7fffd4"), ("#2d2a32", "#14121a", "#ff3d6b")]
    for i, (body, dark, glow) in enumerate(skins):
        b = (f'  <path d="M20 220 Q40 90 300 80 Q560 90 580 220 Q540 330 300 340 Q60 330 20 220 Z" fill="{body}" {S} stroke-width="7"/>\n'
             f'  <path d="M180 96 Q300 -10 420 96 Z" fill="#d6f0ff" {S} stroke-width="7"/>\n'
             f'  <path d="M226 66 Q260 36 310 32" fill="none" stroke="#ffffff" stroke-width="8" opacity="0.6"/>\n'
             f'  <path d="M60 250 Q300 300 540 250" fill="none" stroke="{dark}" stroke-width="24"/>\n'
             + "".join(f'  <circle cx="{x}" cy="196" r="20" fill="{glow}" {S} stroke-width="5"/>\n' for x in (110, 200, 400, 490))
             + f'  <circle cx="300" cy="210" r="48" fill="{dark}" {S} stroke-width="7"/>\n'
             f'  <circle cx="300" cy="210" r="24" fill="{glow}" {S} stroke-width="5"/>\n'
             + "".join(f'  <path d="M{x} 330 L{x+20} 384 L{x+40} 330" fill="{dark}" {S} stroke-width="6"/>\n' for x in (180, 280, 380))
             + f'  <path d="M80 150 Q200 110 300 108" fill="none" stroke="#ffffff" stroke-width="9" opacity="0.35"/>\n'
             + "".join(f'  <path d="M{x} 120 L{x+8} {96-6*i} L{x+16} 120" fill="{glow}" {S} stroke-width="4"/>\n' for x in range(120, 480, 60) if i >= 1))
        svg(f"mainboss_{i}", 600, 390, b, ppu=55)
    svg("mainboss_shield", 300, 300,
        '  <circle cx="150" cy="150" r="140" fill="#7fd7ff" opacity="0.28"/>\n'
        '  <circle cx="150" cy="150" r="140" fill="none" stroke="#bff0ff" stroke-width="10" opacity="0.9"/>\n'
        '  <path d="M60 90 Q100 40 160 30" fill="none" stroke="#ffffff" stroke-width="12" opacity="0.6"/>\n'
        '  <path d="M40 170 L260 130 M70 230 L240 70" stroke="#bff0ff" stroke-width="4" opacity="0.5"/>\n', ppu=60)
    svg("boss_pod", 160, 130,
        f'  <path d="M10 110 L30 30 Q80 6 130 30 L150 110 Z" fill="#4a3a6a" {S} stroke-width="5"/>\n'
        f'  <circle cx="80" cy="66" r="24" fill="#ff6b52" {S} stroke-width="5"/>\n'
        f'  <circle cx="74" cy="60" r="8" fill="#ffffff" opacity="0.75"/>\n'
        f'  <path d="M36 40 Q70 22 100 24" fill="none" stroke="#ffffff" stroke-width="5" opacity="0.4"/>\n', ppu=80)


def projectiles():
    svg("rocket", 90, 30,
        f'  <path d="M4 15 L18 4 L20 26 Z" fill="#ff9a3d" {S} stroke-width="3"/>\n'
        f'  <rect x="16" y="7" width="56" height="16" rx="6" fill="#e8e6ee" {S} stroke-width="4"/>\n'
        f'  <path d="M70 7 Q90 15 70 23 Z" fill="#e24b3b" {S} stroke-width="4"/>\n'
        f'  <path d="M24 11 L64 11" stroke="#ffffff" stroke-width="3" opacity="0.7"/>\n', pivot=[0.6, 0.5], ppu=100)
    svg("pepper_rocket", 90, 34,
        f'  <path d="M2 17 L20 2 L22 32 Z" fill="#ffd23d" {S} stroke-width="3"/>\n'
        f'  <path d="M18 8 Q60 0 82 17 Q60 34 18 26 Z" fill="#e24b3b" {S} stroke-width="4"/>\n'
        f'  <path d="M14 6 Q8 0 16 -2" fill="none" stroke="#3f8a4a" stroke-width="5"/>\n'
        f'  <path d="M28 11 Q50 6 66 12" fill="none" stroke="#ffffff" stroke-width="3" opacity="0.6"/>\n', pivot=[0.6, 0.5], ppu=100)
    svg("bullet", 40, 16,
        f'  <rect x="2" y="4" width="36" height="8" rx="4" fill="#ffd23d" {S} stroke-width="2"/>\n', ppu=110)
    svg("laser", 70, 20,
        '  <rect x="2" y="3" width="66" height="14" rx="7" fill="#ff3d6b" opacity="0.5"/>\n'
        '  <rect x="8" y="7" width="54" height="6" rx="3" fill="#ffe3e8"/>\n', ppu=100)
    svg("enemy_mine", 60, 60,
        f'  <circle cx="30" cy="32" r="22" fill="#3a3840" {S} stroke-width="4"/>\n'
        + "".join(f'  <path d="M30 32 L{30+28*dx} {32+28*dy}" stroke="{INK}" stroke-width="5"/>\n' for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)))
        + '  <circle cx="30" cy="32" r="8" fill="#ff6b52"/>\n', ppu=100)
    svg("shock_bullet", 80, 80,
        '  <circle cx="40" cy="40" r="34" fill="#7fd7ff" opacity="0.35"/>\n'
        f'  <circle cx="40" cy="40" r="20" fill="#bff0ff" {S} stroke-width="4"/>\n'
        '  <path d="M30 22 L46 36 L34 44 L50 58" fill="none" stroke="#2d6bff" stroke-width="5" stroke-linecap="round" stroke-linejoin="round"/>\n', ppu=60)


def skill_actors():
    svg("warplane", 360, 150,
        f'  <path d="M20 80 Q40 50 260 56 Q340 60 350 80 Q340 100 260 104 Q40 110 20 80 Z" fill="#5aa65c" {S} stroke-width="6"/>\n'
        f'  <path d="M140 70 L100 10 L150 10 L200 66 Z" fill="#3f8a4a" {S} stroke-width="6"/>\n'
        f'  <path d="M140 92 L100 146 L150 146 L200 96 Z" fill="#3f8a4a" {S} stroke-width="6"/>\n'
        f'  <path d="M30 76 L10 40 L44 40 L70 70 Z" fill="#3f8a4a" {S} stroke-width="5"/>\n'
        f'  <path d="M270 62 Q300 60 322 72 L276 74 Z" fill="#bfe6f7" {S} stroke-width="4"/>\n'
        f'  <circle cx="170" cy="82" r="15" fill="#2d2a32"/>\n'
        f'  <path d="M170 69 L174 78 L183 79 L176 85 L178 94 L170 89 L162 94 L164 85 L157 79 L166 78 Z" fill="#f4c542"/>\n'
        f'  <path d="M60 66 Q160 56 250 62" fill="none" stroke="#ffffff" stroke-width="5" opacity="0.45"/>\n', ppu=50)
    svg("airstrike_rocket", 110, 36,
        f'  <path d="M4 18 L22 4 L24 32 Z" fill="#ffd23d" {S} stroke-width="3"/>\n'
        f'  <rect x="20" y="8" width="66" height="20" rx="8" fill="#5aa65c" {S} stroke-width="4"/>\n'
        f'  <path d="M84 8 Q108 18 84 28 Z" fill="#2d2a32"/>\n'
        f'  <path d="M28 13 L78 13" stroke="#ffffff" stroke-width="3" opacity="0.6"/>\n', pivot=[0.6, 0.5], ppu=80)
    svg("falling_ball", 100, 100,
        f'  <circle cx="50" cy="52" r="42" fill="#3a3840" {S} stroke-width="5"/>\n'
        f'  <path d="M22 36 Q32 18 52 14" fill="none" stroke="#ffffff" stroke-width="6" opacity="0.45"/>\n'
        f'  <rect x="40" y="2" width="20" height="14" rx="4" fill="#f4c542" {S} stroke-width="4"/>\n'
        f'  <path d="M50 2 Q56 -8 64 -4" fill="none" stroke="#ff6b52" stroke-width="4"/>\n'
        f'  <path d="M30 60 L70 60 M50 40 L50 80" stroke="#f4c542" stroke-width="6" opacity="0.8"/>\n', ppu=70)
    svg("skill_drone", 160, 90,
        f'  <path d="M20 34 L140 34" stroke="{INK}" stroke-width="6"/>\n'
        f'  <ellipse cx="28" cy="22" rx="24" ry="6" fill="#d6e6f5" {S} stroke-width="3"/>\n'
        f'  <ellipse cx="132" cy="22" rx="24" ry="6" fill="#d6e6f5" {S} stroke-width="3"/>\n'
        f'  <path d="M28 22 L28 34 M132 22 L132 34" stroke="{INK}" stroke-width="5"/>\n'
        f'  <path d="M46 40 Q80 24 114 40 L106 70 Q80 84 54 70 Z" fill="#f4c542" {S} stroke-width="5"/>\n'
        f'  <circle cx="80" cy="56" r="12" fill="#5aa65c" {S} stroke-width="4"/>\n'
        f'  <path d="M58 46 Q70 38 84 38" fill="none" stroke="#ffffff" stroke-width="4" opacity="0.6"/>\n', ppu=110)
    svg("drone_bullet", 36, 14, f'  <rect x="2" y="3" width="32" height="8" rx="4" fill="#7fffd4" {S} stroke-width="2"/>\n', ppu=110)
    svg("storm_cloud", 320, 170,
        f'  <path d="M40 130 Q0 130 10 96 Q20 64 60 70 Q70 24 130 30 Q170 0 210 34 Q270 20 286 70 Q330 80 310 122 Q300 140 260 136 Z" fill="#5b5862" {S} stroke-width="6"/>\n'
        f'  <path d="M70 66 Q100 40 140 44" fill="none" stroke="#a3b0c4" stroke-width="8" opacity="0.6"/>\n'
        f'  <path d="M60 130 Q160 150 270 132" fill="none" stroke="#3a3840" stroke-width="10" opacity="0.7"/>\n'
        f'  <path d="M150 136 L136 162 L154 160 L144 170" fill="none" stroke="#ffd23d" stroke-width="5"/>\n', ppu=40)
    svg("lightning", 80, 600,
        '  <path d="M46 0 L20 230 L52 226 L14 420 L44 416 L24 600" fill="none" stroke="#fff4a8" stroke-width="22" opacity="0.45" stroke-linejoin="round"/>\n'
        '  <path d="M46 0 L20 230 L52 226 L14 420 L44 416 L24 600" fill="none" stroke="#ffffff" stroke-width="8" stroke-linejoin="round"/>\n',
        pivot=[0.5, 1.0], ppu=40)
    svg("parachute", 200, 170,
        f'  <path d="M10 80 Q100 -40 190 80 Q168 66 146 80 Q122 64 100 80 Q78 64 54 80 Q32 66 10 80 Z" fill="#ffffff" {S} stroke-width="5"/>\n'
        f'  <path d="M54 80 Q70 10 100 4 Q130 10 146 80 Q122 64 100 80 Q78 64 54 80 Z" fill="#e24b3b" {S} stroke-width="5"/>\n'
        f'  <path d="M12 82 L100 168 L188 82 M54 80 L100 168 L146 80" fill="none" stroke="{INK}" stroke-width="3"/>\n', pivot=[0.5, 0.0], ppu=90)


def effects():
    svg("berserk_aura", 420, 220,
        '  <ellipse cx="210" cy="120" rx="200" ry="96" fill="#ff6b52" opacity="0.28"/>\n'
        '  <ellipse cx="210" cy="120" rx="170" ry="76" fill="#ff9a3d" opacity="0.3"/>\n'
        + "".join(f'  <path d="M{x} 120 Q{x+14} {60-(x%40)} {x+28} 120 Z" fill="#ffd23d" opacity="0.55"/>\n' for x in range(40, 380, 34))
        + '  <ellipse cx="210" cy="120" rx="200" ry="96" fill="none" stroke="#ffd23d" stroke-width="8" opacity="0.7"/>\n', ppu=100)
    svg("puff", 64, 64, '  <circle cx="32" cy="32" r="28" fill="#ffffff"/>\n', ppu=64)
    svg("spark", 32, 32, '  <path d="M16 0 L20 12 L32 16 L20 20 L16 32 L12 20 L0 16 L12 12 Z" fill="#ffffff"/>\n', ppu=64)
    svg("bar_back", 600, 60, f'  <rect x="3" y="3" width="594" height="54" rx="27" fill="{INK}" opacity="0.85"/>\n', ppu=100)
    svg("bar_fill", 580, 40, '  <rect x="0" y="0" width="580" height="40" rx="20" fill="#ffffff"/>\n'
        '  <rect x="10" y="6" width="560" height="10" rx="5" fill="#ffffff" opacity="0.6"/>\n', pivot=[0.0, 0.5], ppu=100)
    for i, (c1, c2) in enumerate((("#8c8a94", "#5b5862"), ("#7a4fb0", "#553580"), ("#c8413b", "#8a2b27"))):
        svg(f"scrap_enemy_{i+1}", 60, 40,
            f'  <path d="M4 30 L16 6 L52 10 L56 34 L28 38 Z" fill="{c1}" {S} stroke-width="4"/>\n'
            f'  <path d="M16 26 L44 14" stroke="{c2}" stroke-width="5"/>\n'
            f'  <circle cx="40" cy="26" r="4" fill="{INK}"/>\n', ppu=80)


def main():
    os.makedirs(OUT, exist_ok=True)
    for l, p in PALETTES.items():
        runner(l, p); turret(l, p); gun(l, p); flyer(l, p); mine(l, p); drone(l, p); boss(l, p)
    main_boss(); projectiles(); skill_actors(); effects()
    index = {"pixelsPerUnit": 100, "sprites": []}
    for i, (name, f, pivot, ppu) in enumerate(sprites):
        e = {"id": i, "name": name, "file": f, "pixelsPerUnit": ppu}
        if pivot:
            e["pivot"] = pivot
        index["sprites"].append(e)
    with open(os.path.join(OUT, "collection.json"), "w") as fh:
        json.dump(index, fh, indent=1)
        fh.write("\n")


if __name__ == "__main__":
    main()
