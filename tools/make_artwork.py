#!/usr/bin/python3
"""Draws every picture of the game into pictures/art/.

Each picture is drawn at its own size (name.gif) and at two and three times that (name@2x.gif,
name@3x.gif) for screens and boards of that many pixels to the board's own: the same shapes,
colours and drops, drawn at that resolution rather than enlarged. Each is drawn again for the
dark board of a dark palette, in pictures/art/dark/.

Run it from anywhere: `/usr/bin/python3 tools/make_artwork.py` (Debian: python3-pil,
fonts-dejavu-core). The output is committed, so building the game needs neither.
The drawing is deterministic: the same run gives the same bytes.
"""
import pathlib
import random
import re

from PIL import Image, ImageDraw, ImageFont

OUT = pathlib.Path(__file__).resolve().parent.parent / "pictures" / "art"
ICONS = pathlib.Path(__file__).resolve().parent.parent / "data" / "icons"
FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"

WHITE, BLACK = (255, 255, 255), (0, 0, 0)
TILE_GREY, TILE_LINE = (181, 181, 181), (48, 48, 48)

SCALES = (1, 2, 3)

# On the dark board the tile is a shade lighter than the board, its line light; the gallows is
# drawn in light lines on a panel a shade darker than the board, as it is drawn in black on a
# white one on the light board. Every line stands at 8:1 or better on the lightest board the game
# lets a dark palette have (relative luminance 0.04, a grey of 56).
DARK_TILE, DARK_TILE_LINE = (84, 84, 84), (214, 214, 214)
DARK_PANEL, DARK_LINE = (30, 30, 30), (224, 224, 224)


def art(name, scale, dark):
    """Where a picture goes: name.gif at its own size, name@2x.gif at twice it; in dark/ for
    the dark board."""
    folder = OUT / "dark" if dark else OUT
    folder.mkdir(parents=True, exist_ok=True)
    return folder / (name + ("" if scale == 1 else f"@{scale}x") + ".gif")


def box(x0, y0, x1, y1, s):
    """The pixels x0..x1, y0..y1 of the picture at its own size, at s times that size."""
    return [x0 * s, y0 * s, (x1 + 1) * s - 1, (y1 + 1) * s - 1]


def point(x, y, s):
    """A point of a line at s times the size: a line of even width covers the rows below it as at
    its own size."""
    return (x * s + s - 1, y * s + s - 1)


def save_gif(img, path, version):
    img.save(path, format="GIF", optimize=False, **({"transparency": 0} if img.info.get("transparency") == 0 else {}))
    data = bytearray(path.read_bytes())
    # Pillow picks the header from the features used; the tile must say 89a, the gallows 87a.
    data[0:6] = version
    path.write_bytes(bytes(data))


def two_colour(size, background, ink):
    img = Image.new("P", size, 0)
    img.putpalette(list(background) + list(ink))
    return img


def blank_tile(s, dark):
    colours = (DARK_TILE, DARK_TILE_LINE) if dark else (TILE_GREY, TILE_LINE)
    img = two_colour((16 * s, 25 * s), *colours)
    if s == 1:
        ImageDraw.Draw(img).line([(0, 24), (15, 24)], fill=1)
    else:
        ImageDraw.Draw(img).rectangle(box(0, 24, 15, 24, s), fill=1)
    save_gif(img, art("blank", s, dark), b"GIF89a")


# Shades of red, from the lit top of a stroke to its dark, dripping foot. Index 0 is transparent.
REDS = [(255, 96, 88), (236, 52, 44), (214, 24, 24), (188, 12, 16), (160, 4, 10), (128, 0, 6), (100, 0, 4)]
# The same shades for the dark board, lighter all through: the deepest stands at 3:1 or better on a
# board of relative luminance 0.04, the lightest dark board the game shows.
DARK_REDS = [(255, 150, 136), (255, 124, 110), (250, 106, 94), (244, 94, 82), (238, 86, 74), (234, 80, 68), (230, 76, 64)]


def letter_body(ch, s, width, body_h):
    """The letter's strokes, white on black, (width - 2) * s by body_h * s pixels."""
    font = ImageFont.truetype(FONT, 44 * s)
    left, top, right, bottom = font.getbbox(ch)
    ink = Image.new("L", (right - left + 4 * s, bottom - top + 4 * s), 0)
    ImageDraw.Draw(ink).text((2 * s - left, 2 * s - top), ch, font=font, fill=255)
    ink = ink.crop(ink.getbbox())
    ink = ink.resize(((width - 2) * s, body_h * s), Image.LANCZOS)
    if ch in "IІΙ":
        # A bare bar would read as a block once squeezed into a button: give the I its serifs.
        ink = Image.new("L", ((width - 2) * s, body_h * s), 0)
        bar = ImageDraw.Draw(ink)
        bar.rectangle(box(4, 0, width - 7, body_h - 1, s), fill=255)
        bar.rectangle(box(0, 0, width - 3, 5, s), fill=255)
        bar.rectangle(box(0, body_h - 6, width - 3, body_h - 1, s), fill=255)
    return ink.point(lambda a: 255 if a >= 110 else 0)


# The letters of the other alphabets the game has boards for, beyond A to Z (Spanish's Ñ, the
# Cyrillic and Greek boards'), read from the boards' own tables in game/alphabet.cpp, so that a
# letter added there is drawn here without being written twice. The Cyrillic and Greek capitals
# that look like Latin ones are drawn too: each board takes its letters from its own font glyphs.
ALPHABETS = pathlib.Path(__file__).resolve().parent.parent / "game" / "alphabet.cpp"


def board_letters(source):
    """Every letter of the boards' tables (constexpr char32_t k...Letters[] = {U'A', ...};) beyond
    A to Z, each once, in the order the tables give them."""
    letters = []
    for table in re.findall(r"constexpr char32_t k\w*Letters\[\] = \{(.*?)\};", source, re.S):
        for ch in re.findall(r"U'(.)'", table):
            if not "A" <= ch <= "Z" and ch not in letters:
                letters.append(ch)
    return letters


MORE_LETTERS = board_letters(ALPHABETS.read_text(encoding="utf-8"))
assert MORE_LETTERS, f"no letters beyond A to Z found in {ALPHABETS}"


def letter_name(ch):
    # Named by code point beyond A to Z, so that every file name is plain ASCII.
    return f"letter_{ch.lower()}" if "A" <= ch <= "Z" else f"letter_u{ord(ch):04x}"


def letter(ch, rnd):
    # Tall, narrow capitals: drawn at 44 pixels, then stretched to a 40-pixel body (the J's tail
    # hangs lower), about the shape of the 16 x 23 buttons they are shown in.
    font = ImageFont.truetype(FONT, 44)
    left, top, right, bottom = font.getbbox(ch)
    ink = Image.new("L", (right - left + 4, bottom - top + 4), 0)
    ImageDraw.Draw(ink).text((2 - left, 2 - top), ch, font=font, fill=255)
    ink = ink.crop(ink.getbbox())
    cap = font.getbbox("H")[3] - font.getbbox("H")[1]
    body_h = round(ink.size[1] * 40 / cap)
    width = 18 if ch in "IІΙ" else min(42, max(18, round(ink.size[0] * 1.25) + 2))

    height = rnd.randint(50, 56) if ch != "J" else 56
    if not "A" <= ch <= "Z":
        # Room below a letter with marks above it or a foot below the line (Ё, Д) for its drops.
        height = max(height, body_h + 10)
    solid = Image.new("L", (width, height), 0)
    solid.paste(letter_body(ch, 1, width, body_h), (1, 1))
    px = solid.load()

    # Drops run down from the lower edges of strokes, where the column below is clear.
    feet = []
    for x in range(2, width - 2):
        for y in range(body_h, 1, -1):
            if px[x, y] and px[x - 1, y] and px[x + 1, y] and not any(px[x, yy] for yy in range(y + 1, height)):
                feet.append((x, y))
                break
    feet.sort(key=lambda f: -f[1])
    lowest, rest = feet[0], feet[1:]
    rnd.shuffle(rest)
    chosen = [lowest]
    for x, y in rest:
        if len(chosen) == 3:
            break
        if all(abs(x - cx) > 6 for cx, _ in chosen):
            chosen.append((x, y))
    drops = []
    for i, (x, y) in enumerate(chosen):
        # The first drop sets the picture's height; the others stop short of it.
        end = height - 4 if i == 0 else y + rnd.randint(3, max(3, (height - 4 - y) * 2 // 3))
        drops.append((x, y, end))

    for s in SCALES:
        big = solid
        if s > 1:
            big = Image.new("L", (width * s, height * s), 0)
            big.paste(letter_body(ch, s, width, body_h), (s, s))
        d = ImageDraw.Draw(big)
        for x, y, end in drops:
            d.rectangle(box(x - 1, y, x, end, s), fill=255)
            d.ellipse(box(x - 2, end - 1, x + 2, end + 3, s), fill=255)
        shades = shade(big, s)
        for dark in (False, True):
            img = Image.new("P", big.size, 0)
            img.putpalette([0, 0, 0] + [c for rgb in (DARK_REDS if dark else REDS) for c in rgb])
            img.putdata(shades)
            img.info["transparency"] = 0
            save_gif(img, art(letter_name(ch), s, dark), b"GIF89a")
    return width, height


def shade(solid, s):
    """The shade of every pixel of the strokes, row by row; 0 where there is none."""
    width, height = solid.size
    src = solid.load()
    n = len(REDS)
    out = []
    for y in range(height):
        for x in range(width):
            if not src[x, y]:
                out.append(0)
                continue
            # Darker towards the foot, a lit rim on the upper left of every stroke, as wide as a
            # pixel of the picture at its own size.
            shade = 1 + min(n - 2, (y * (n - 1)) // height)
            if any(y - i >= 0 and not src[x, y - i] for i in range(1, s + 1)) or any(
                x - i >= 0 and not src[x - i, y] for i in range(1, s + 1)
            ):
                shade = max(1, shade - 2)
            elif any(y + i < height and not src[x, y + i] for i in range(1, s + 1)) or any(
                x + i < width and not src[x + i, y] for i in range(1, s + 1)
            ):
                shade = min(n, shade + 1)
            out.append(shade)
    return out


def gallows(stage, s, dark):
    img = two_colour((150 * s, 150 * s), *((DARK_PANEL, DARK_LINE) if dark else (WHITE, BLACK)))
    d = ImageDraw.Draw(img)

    def line(a, b):
        d.line([point(*a, s), point(*b, s)], fill=1, width=2 * s)

    d.rectangle(box(10, 1, 11, 148, s), fill=1)  # post
    d.rectangle(box(10, 1, 86, 2, s), fill=1)  # beam
    d.rectangle(box(85, 1, 86, 16, s), fill=1)  # rope
    d.rectangle(box(0, 144, 25, 148, s), fill=1)  # base
    if stage >= 1:
        d.ellipse(box(73, 17, 96, 41, s), outline=1, width=2 * s)
        if stage < 6:
            d.ellipse(box(78, 24, 81, 27, s), fill=1)
            d.ellipse(box(88, 24, 91, 27, s), fill=1)
            line((80, 34), (89, 34))
        else:
            # Slanted bars for eyes and a mouth whose ends turn down.
            line((78, 23), (82, 27))
            line((91, 23), (87, 27))
            if s == 1:
                line((81, 33), (88, 33))
                line((80, 33), (78, 36))
                line((89, 33), (91, 36))
            else:
                # One line, so that the ends stay joined to the mouth as the pixels join them at
                # the picture's own size.
                mouth = [(78, 36), (80, 33), (89, 33), (91, 36)]
                d.line([point(*p, s) for p in mouth], fill=1, width=2 * s, joint="curve")
    if stage >= 2:
        d.rectangle(box(84, 42, 85, 97, s), fill=1)
    if stage >= 3:
        line((84, 58), (60, 46))
    if stage >= 4:
        line((85, 58), (111, 45))
    if stage >= 5:
        line((84, 97), (57, 116))
    if stage >= 6:
        line((85, 97), (112, 116))
    save_gif(img, art(f"hang{stage}", s, dark), b"GIF87a")


def icon():
    """The launcher icon: the finished gallows beside a dripping red S, from the game's own art."""
    figure = Image.open(OUT / "hang6.gif").convert("RGBA").crop((0, 0, 122, 150))
    letter = Image.open(OUT / "letter_s.gif").convert("RGBA")
    square = Image.new("RGBA", (256, 256), (0, 0, 0, 0))
    card = Image.new("RGBA", (240, 240), (255, 255, 255, 255))
    mask = Image.new("L", (240, 240), 0)
    ImageDraw.Draw(mask).rounded_rectangle([0, 0, 239, 239], radius=36, fill=255)
    square.paste(card, (8, 8), mask)
    square.alpha_composite(figure.resize((int(122 * 1.35), int(150 * 1.35)), Image.NEAREST), (14, 24))
    square.alpha_composite(letter.resize((letter.width * 2, letter.height * 2), Image.NEAREST), (156, 124))
    ImageDraw.Draw(square).rounded_rectangle([8, 8, 247, 247], radius=36, outline=(120, 0, 6, 255), width=6)
    ICONS.mkdir(parents=True, exist_ok=True)
    for size in (16, 24, 32, 48, 64, 128, 256):
        square.resize((size, size), Image.LANCZOS).save(ICONS / f"scrivlet-{size}.png", optimize=True)


def main():
    OUT.mkdir(parents=True, exist_ok=True)
    for s in SCALES:
        for dark in (False, True):
            blank_tile(s, dark)
            for stage in range(7):
                gallows(stage, s, dark)
    for k in range(26):
        ch = chr(65 + k)
        print(ch, *letter(ch, random.Random(k)))
    for ch in MORE_LETTERS:
        print(ch, *letter(ch, random.Random(ord(ch))))
    icon()


if __name__ == "__main__":
    main()
