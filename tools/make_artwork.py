#!/usr/bin/python3
"""Draws every picture of the game into pictures/art/.

Run it from anywhere: `/usr/bin/python3 tools/make_artwork.py` (Debian: python3-pil,
fonts-dejavu-core). The output is committed, so building the game needs neither.
The drawing is deterministic: the same run gives the same bytes.
"""
import pathlib
import random

from PIL import Image, ImageDraw, ImageFont

OUT = pathlib.Path(__file__).resolve().parent.parent / "pictures" / "art"
ICONS = pathlib.Path(__file__).resolve().parent.parent / "data" / "icons"
FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"

WHITE, BLACK = (255, 255, 255), (0, 0, 0)
TILE_GREY, TILE_LINE = (181, 181, 181), (48, 48, 48)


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


def blank_tile():
    img = two_colour((16, 25), TILE_GREY, TILE_LINE)
    ImageDraw.Draw(img).line([(0, 24), (15, 24)], fill=1)
    save_gif(img, OUT / "blank.gif", b"GIF89a")


# Shades of red, from the lit top of a stroke to its dark, dripping foot. Index 0 is transparent.
REDS = [(255, 96, 88), (236, 52, 44), (214, 24, 24), (188, 12, 16), (160, 4, 10), (128, 0, 6), (100, 0, 4)]


# The letters of the other alphabets the game has boards for, beyond A to Z: Spanish, Russian,
# Ukrainian, Bulgarian and Greek (the Cyrillic and Greek capitals that look like Latin ones are
# drawn too: each board takes its letters from its own font glyphs).
MORE_LETTERS = (
    "Ñ"
    "АБВГҐДЕЁЄЖЗИІЇЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ"
    "ΑΒΓΔΕΖΗΘΙΚΛΜΝΞΟΠΡΣΤΥΦΧΨΩ"
)


def letter_file(ch):
    # Named by code point beyond A to Z, so that every file name is plain ASCII.
    return f"letter_{ch.lower()}.gif" if "A" <= ch <= "Z" else f"letter_u{ord(ch):04x}.gif"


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
    ink = ink.resize((width - 2, body_h), Image.LANCZOS)
    if ch in "IІΙ":
        # A bare bar would read as a block once squeezed into a button: give the I its serifs.
        ink = Image.new("L", (width - 2, body_h), 0)
        bar = ImageDraw.Draw(ink)
        bar.rectangle([4, 0, width - 7, body_h - 1], fill=255)
        bar.rectangle([0, 0, width - 3, 5], fill=255)
        bar.rectangle([0, body_h - 6, width - 3, body_h - 1], fill=255)

    height = rnd.randint(50, 56) if ch != "J" else 56
    if not "A" <= ch <= "Z":
        # Room below a letter with marks above it or a foot below the line (Ё, Д) for its drops.
        height = max(height, body_h + 10)
    solid = Image.new("L", (width, height), 0)
    solid.paste(ink.point(lambda a: 255 if a >= 110 else 0), (1, 1))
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
    d = ImageDraw.Draw(solid)
    for i, (x, y) in enumerate(chosen):
        # The first drop sets the picture's height; the others stop short of it.
        end = height - 4 if i == 0 else y + rnd.randint(3, max(3, (height - 4 - y) * 2 // 3))
        d.rectangle([x - 1, y, x, end], fill=255)
        d.ellipse([x - 2, end - 1, x + 2, end + 3], fill=255)

    img = Image.new("P", (width, height), 0)
    img.putpalette([0, 0, 0] + [c for rgb in REDS for c in rgb])
    out, src = img.load(), solid.load()
    for y in range(height):
        for x in range(width):
            if src[x, y]:
                # Darker towards the foot, a lit rim on the upper left of every stroke.
                shade = 1 + min(len(REDS) - 2, (y * (len(REDS) - 1)) // height)
                if (y > 0 and not src[x, y - 1]) or (x > 0 and not src[x - 1, y]):
                    shade = max(1, shade - 2)
                elif (y + 1 < height and not src[x, y + 1]) or (x + 1 < width and not src[x + 1, y]):
                    shade = min(len(REDS), shade + 1)
                out[x, y] = shade
    img.info["transparency"] = 0
    save_gif(img, OUT / letter_file(ch), b"GIF89a")
    return width, height


def gallows(stage):
    img = two_colour((150, 150), WHITE, BLACK)
    d = ImageDraw.Draw(img)
    d.rectangle([10, 1, 11, 148], fill=1)  # post
    d.rectangle([10, 1, 86, 2], fill=1)  # beam
    d.rectangle([85, 1, 86, 16], fill=1)  # rope
    d.rectangle([0, 144, 25, 148], fill=1)  # base
    if stage >= 1:
        d.ellipse([73, 17, 96, 41], outline=1, width=2)
        if stage < 6:
            d.ellipse([78, 24, 81, 27], fill=1)
            d.ellipse([88, 24, 91, 27], fill=1)
            d.line([(80, 34), (89, 34)], fill=1, width=2)
        else:
            # Slanted bars for eyes and a mouth whose ends turn down.
            d.line([(78, 23), (82, 27)], fill=1, width=2)
            d.line([(91, 23), (87, 27)], fill=1, width=2)
            d.line([(81, 33), (88, 33)], fill=1, width=2)
            d.line([(80, 33), (78, 36)], fill=1, width=2)
            d.line([(89, 33), (91, 36)], fill=1, width=2)
    if stage >= 2:
        d.rectangle([84, 42, 85, 97], fill=1)
    if stage >= 3:
        d.line([(84, 58), (60, 46)], fill=1, width=2)
    if stage >= 4:
        d.line([(85, 58), (111, 45)], fill=1, width=2)
    if stage >= 5:
        d.line([(84, 97), (57, 116)], fill=1, width=2)
    if stage >= 6:
        d.line([(85, 97), (112, 116)], fill=1, width=2)
    save_gif(img, OUT / f"hang{stage}.gif", b"GIF87a")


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
    blank_tile()
    for k in range(26):
        ch = chr(65 + k)
        print(ch, *letter(ch, random.Random(k)))
    for ch in MORE_LETTERS:
        print(ch, *letter(ch, random.Random(ord(ch))))
    for s in range(7):
        gallows(s)
    icon()


if __name__ == "__main__":
    main()
