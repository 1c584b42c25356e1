#!/usr/bin/python3
"""Reads every translated text as its reader would meet it, against translations/GLOSSARY.md: no
word that the glossary rules out, each language's typography, and plural forms where a text
counts. Covers the .ts files, the launcher and the AppStream metadata. The languages are those of
translations/scrivlet_<language>.ts but English, the texts' own language; each has its section in
the glossary, headed "## <its name> (<language>)".

    translations_text.py SOURCE_DIR

Prints one line per fault and a closing count; exits 1 if there is any.
"""
import configparser
import pathlib
import re
import sys
import xml.etree.ElementTree as ET

NBSP, NNBSP = "\u00a0", "\u202f"
LOSS = "GAME OVER YOU LOSE YOU SUCK PEACE OUT FOO'"


def languages(root):
    """The languages the game is translated into, from the .ts files there are."""
    found = sorted(path.stem.removeprefix("scrivlet_")
                   for path in (root / "translations").glob("scrivlet_*.ts"))
    return [language for language in found if language != "en"]


def section(glossary, language):
    """The glossary's section of one language; None where it has none."""
    match = re.search(rf"^## [^\n]*\({re.escape(language)}\)[ \t]*$", glossary, re.M)
    return None if match is None else glossary[match.end():].split("\n## ", 1)[0]


def never_words(glossary, language):
    """The glossary's "never" entries for one language, as (entry, is the register's rule)."""
    section_text = section(glossary, language)
    words = []
    for line in section_text.splitlines():
        cells = [c.strip() for c in re.split(r"(?<!\\)\|", line.strip())[1:-1]]
        if len(cells) == 3 and cells[2] and cells[0] not in ("English", "---"):
            for entry in cells[2].split("\\|"):
                if entry.strip():
                    words.append((entry.strip(), cells[0] == "register"))
    return words


def texts(root, language):
    """(where, source, [translations]) of every text of one language."""
    out = []
    tree = ET.parse(root / "translations" / f"scrivlet_{language}.ts")
    for message in tree.getroot().iter("message"):
        source = message.find("source").text
        translation = message.find("translation")
        forms = [f.text or "" for f in translation.findall("numerusform")]
        if message.get("numerus") == "yes":
            out.append((f"{language}.ts", source, forms, True))
        else:
            out.append((f"{language}.ts", source, [translation.text or ""], False))
    desktop = configparser.ConfigParser(interpolation=None, strict=False)
    desktop.optionxform = str
    desktop.read(root / "data" / "org.scrivlet.Scrivlet.desktop", encoding="utf-8")
    for key, value in desktop["Desktop Entry"].items():
        if key.endswith(f"[{language}]"):
            out.append(("launcher", key, [value], False))
    meta = ET.parse(root / "data" / "org.scrivlet.Scrivlet.metainfo.xml").getroot()
    lang = "{http://www.w3.org/XML/1998/namespace}lang"
    for element in meta.iter():
        # AppStream names a language as BCP 47 does ("pt-BR"), the files as the locales do.
        if element.get(lang, "").replace("-", "_") == language:
            text = re.sub(r"[ \t\n]+", " ", "".join(element.itertext())).strip()
            out.append(("metainfo", element.tag, [text], False))
    return out


def typography(language, text):
    """What breaks the language's rules of typography in one text."""
    faults = []
    if language == "fr":
        # An XML entity reference shown to the player ("&%3;") ends in a semicolon of its own.
        text = re.sub(r"&(%\d|\w+);", r"&\1", text)
        for i, ch in enumerate(text):
            before = text[i - 1] if i else ""
            if ch in ";!?" and before not in (NNBSP, "!", "?", ";"):
                faults.append(f"«{ch}» without a narrow no-break space before it")
            if ch == ":" and before != NBSP:
                faults.append("«:» without a no-break space before it")
            if ch == "«" and text[i + 1:i + 2] != NNBSP:
                faults.append("«« » without a narrow no-break space after it")
            if ch == "»" and before != NNBSP:
                faults.append("«» » without a narrow no-break space before it")
        if "'" in text or '"' in text:
            faults.append("a straight quote or apostrophe (’ and « » are French)")
    elif language == "de":
        if '"' in text or "«" in text or "»" in text or "'" in text:
            faults.append("quotation marks other than „…“, or a straight apostrophe")
        if text.count("„") != text.count("“"):
            faults.append("„ and “ do not pair")
    elif language == "es":
        if text.count("?") != text.count("¿"):
            faults.append("a question without ¿")
        if text.count("!") != text.count("¡"):
            faults.append("an exclamation without ¡")
        if '"' in text:
            faults.append("straight quotes (Spanish writes «…»)")
    elif language == "it":
        if '"' in text or "'" in text:
            faults.append("a straight quote or apostrophe (Italian writes «…» and ’)")
        if text.count("«") != text.count("»"):
            faults.append("« and » do not pair")
        # The capital of "è" is È: an apostrophe standing in for its accent is a typing habit.
        if re.search(r"(?<![\w’])E’(?!\w)", text):
            faults.append("E’ for È")
        if re.search(r"[ \t]+[:;!?]", text):
            faults.append("a space before a colon, semicolon, ! or ?")
        if re.search(r"(\d|%\d) ?(MiB|byte)\b", text):
            faults.append("a number and its unit not joined by a no-break space")
    elif language == "pt_BR":
        if '"' in text or "'" in text or "«" in text or "»" in text:
            faults.append("quotation marks other than “…”, or a straight apostrophe")
        if text.count("“") != text.count("”"):
            faults.append("“ and ” do not pair")
        if re.search(rf"[ {NBSP}{NNBSP}][:;!?]", text):
            faults.append("a space before «:», «;», «!» or «?»")
        if re.search(r"(\d|%\d) (MiB|bytes?)\b", text):
            faults.append("a breaking space between a number and its unit")
    elif language == "nl":
        if any(mark in text for mark in "\"'„«»"):
            faults.append("quotation marks other than “…”, or a straight apostrophe")
        if text.count("“") != text.count("”"):
            faults.append("“ and ” do not pair")
        # French spaces its punctuation; Dutch never does.
        if re.search(r"\s[:;!?]", text):
            faults.append("a space before «:», «;», «!» or «?»")
        if re.search(r"(%\d|\d) (MiB|bytes?)\b", text):
            faults.append("an ordinary space between a number and its unit")
    elif language == "pl":
        # “ is German's closing mark and English's opening one: Polish closes with ”.
        if '"' in text or "'" in text or "“" in text:
            faults.append("quotation marks other than „…”, or a straight apostrophe")
        if text.count("„") != text.count("”"):
            faults.append("„ and ” do not pair")
        if re.search(r"\s[:;!?]", text):
            faults.append("a space before : ; ! or ? (French spacing)")
        if re.search(r"\S - \S", text):
            faults.append("a hyphen used as a dash (Polish writes –)")
    elif language == "ru":
        if '"' in text or "'" in text:
            faults.append("a straight quote or apostrophe (Russian writes «…»)")
        if text.count("«") != text.count("»") or text.count("„") != text.count("“"):
            faults.append("« and » (or „ and “) do not pair")
        if "..." in text:
            faults.append("three dots instead of …")
        if re.search(r"(^|\s)-(\s|$)", text):
            faults.append("a hyphen standing for a dash (Russian writes —)")
        if re.search(r"(\d|%\d) (МиБ|КиБ|байт)|№ ", text):
            faults.append("an ordinary space that must not break (a number and its unit, №)")
    elif language == "uk":
        if '"' in text or "'" in text:
            faults.append("a straight quote or apostrophe (Ukrainian writes «…» and ’)")
        if text.count("«") != text.count("»"):
            faults.append("« and » do not pair")
        if re.search("[ёЁъЪыЫэЭ]", text):
            faults.append("a letter Ukrainian does not have (ё, ъ, ы, э)")
        # A Latin i, a, o, c typed for its Cyrillic twin looks right and is read wrong.
        for word in re.findall(r"[^\W\d_]+", text):
            if re.search("[\u0400-\u04ff]", word) and re.search("[A-Za-z]", word):
                faults.append(f"«{word}» mixes Cyrillic and Latin letters")
        if re.search(r"(\d|%\d) (МіБ|байт)", text):
            faults.append("an ordinary space between a number and its unit (U+00A0 holds them)")
    elif language == "el":
        # An XML entity reference shown to the player ("&%3;") ends in a semicolon of its own.
        text = re.sub(r"&(%\d|\w+);", r"&\1", text)
        if "?" in text:
            faults.append("«?», where Greek asks with «;»")
        # Greek's «;» is its question mark: followed by a word in lower case, it stands inside a
        # sentence as English's semicolon, which Greek writes as the ano teleia «·».
        if any(after.islower() for after in re.findall(r"[;\u037e]\s*([^\W\d_])", text)):
            faults.append("«;» inside a sentence, read as a question (Greek's semicolon is «·»)")
        if '"' in text or "'" in text:
            faults.append("a straight quote or apostrophe (Greek writes «…» and ’)")
        if text.count("«") != text.count("»"):
            faults.append("« and » do not pair")
        # A word in capitals drops its accents: ΞΑΝΑ, not ΞΑΝΆ.
        for word in re.findall(r"[^\W\d_]{2,}", text):
            if word.isupper() and re.search("[ΆΈΉΊΌΎΏ]", word):
                faults.append(f"an accent on a word in capitals: {word}")
    elif language == "sv":
        # Swedish quotes with ” on both sides, an even count of them.
        if any(mark in text for mark in "\"'„“«»‘"):
            faults.append("quotation marks other than ”…”, or a straight apostrophe")
        if text.count("”") % 2:
            faults.append("a ” without its pair")
        if re.search(rf"[ {NBSP}{NNBSP}][:;!?]", text):
            faults.append("a space before a colon, semicolon, ! or ? (that is French)")
    elif language == "da":
        if '"' in text or "'" in text or "„" in text or "“" in text:
            faults.append("a straight quote or apostrophe, or „…“ (Danish writes »…« and ’)")
        # Danish quotation marks point inwards: »…«, never «…».
        if re.sub(r"[^»«]", "", text).replace("»«", ""):
            faults.append("« and » that do not pair as »…«")
    elif language == "ca":
        if "'" in text or '"' in text:
            faults.append("a straight quote or apostrophe (’ and « » are Catalan)")
        if text.count("«") != text.count("»"):
            faults.append("« and » do not pair")
        # The ela geminada's middle dot, not a full stop or another dot that looks like it.
        if re.search(r"[lL][.\u2022\u2219\u22c5\u30fb][lL]", text):
            faults.append("an ela geminada without its middle dot (l·l)")
        if re.search(r"[ \u00a0\u202f][:;!?]", text):
            faults.append("a space before a colon, semicolon, ! or ? (French spacing)")
        if "¿" in text or "¡" in text:
            faults.append("¿ or ¡, which Catalan does not write")
    return faults


def check(root):
    glossary = (root / "translations" / "GLOSSARY.md").read_text(encoding="utf-8")
    faults = []
    checked = failed = 0
    found = languages(root)
    if not found:
        faults.append("no translations/scrivlet_*.ts but English's")
    for language in found:
        if section(glossary, language) is None:
            faults.append(f"GLOSSARY.md: no section \"## … ({language})\" for scrivlet_{language}.ts")
            failed += 1
            continue
        never = never_words(glossary, language)
        if not never:
            # At least the register's rule: a glossary section that reads as empty is misread.
            faults.append(f"GLOSSARY.md: no \"never\" entries in the section for {language}")
            failed += 1
        for where, source, forms, numerus in texts(root, language):
            if "(s)" in source and not numerus:
                faults.append(f"{where}: counts with (s) but has no plural forms: {source!r}")
            for text in forms:
                checked += 1
                before = len(faults)
                if not text.strip():
                    faults.append(f"{where}: empty translation of {source!r}")
                    continue
                if re.search(r"\((s|n|e|es|en)\)", text):
                    faults.append(f"{where}: a plural made by hand in {text!r}")
                for word, register in never:
                    if register and source == LOSS:
                        continue
                    if re.search(rf"(?<![\w’'-]){re.escape(word)}(?![\w-])", text):
                        faults.append(f"{where}: {word!r}, which the glossary rules out, in {text!r}")
                # The file dialog's filter and the launcher's keywords are formats, not sentences.
                if ";;" not in text and not source.startswith("Keywords"):
                    for fault in typography(language, text):
                        faults.append(f"{where}: {fault}: {text!r}")
                failed += len(faults) > before
    for fault in faults:
        print("FAIL", fault)
    print(f"{checked - failed} passed, {failed} failed")
    return not faults


if __name__ == "__main__":
    sys.exit(0 if check(pathlib.Path(sys.argv[1])) else 1)
