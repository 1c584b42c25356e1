<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="da" sourcelanguage="en">
<context>
    <name>CommandLine</name>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>ukendt tilvalg »%1«</translation>
    </message>
    <message>
        <source>&apos;--words&apos; needs the name of a word list after it</source>
        <translation>»--words« skal efterfølges af navnet på en ordliste</translation>
    </message>
    <message>
        <source>&apos;--help&apos; and &apos;--version&apos; ask for different things</source>
        <translation>»--help« og »--version« beder om hver sin ting</translation>
    </message>
    <message>
        <source>&apos;%1&apos; takes nothing more: &apos;%2&apos;</source>
        <translation>»%1« skal ikke efterfølges af noget: »%2«</translation>
    </message>
    <message>
        <source>one word list at a time: &apos;%1&apos; and &apos;%2&apos;</source>
        <translation>kun én ordliste ad gangen: »%1« og »%2«</translation>
    </message>
    <message>
        <source>the word list&apos;s name is empty</source>
        <translation>ordlistens navn er tomt</translation>
    </message>
    <message>
        <source>Usage: scrivlet [--words FILE | FILE] [--help] [--version]
A letter-guessing game: find the secret word before the figure on the gallows
is complete. The words come from FILE, one word a line; without it, from the
list last chosen in the game (%1), or else from words.txt beside the
program.

  --words FILE   play the words of FILE
  -h, --help     print this text and exit
  -v, --version  print the version and exit
</source>
        <translation>Brug: scrivlet [--words FIL | FIL] [--help] [--version]
Et gættespil med bogstaver: Find det hemmelige ord før manden i galgen er
tegnet færdig. Ordene kommer fra FIL, ét ord pr. linje. Uden FIL bruges den
liste du sidst valgte i spillet (%1), og ellers words.txt ved siden af
programmet.

  --words FIL    spil med ordene fra FIL
  -h, --help     vis denne tekst og afslut
  -v, --version  vis versionen og afslut
</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>Word lists (*.txt *.kvtml);;All files (*)</source>
        <translation>Ordlister (*.txt *.kvtml);;Alle filer (*)</translation>
    </message>
    <message>
        <source>The &amp;word to guess:</source>
        <translation>&amp;Ordet der skal gættes:</translation>
    </message>
    <message>
        <source>&amp;Show the word</source>
        <translation>&amp;Vis ordet</translation>
    </message>
    <message>
        <source>A &amp;hint, if you like:</source>
        <translation>En &amp;ledetråd, hvis du vil:</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Spil</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message numerus="yes">
        <source>%1 byte(s)</source>
        <translation>
            <numerusform>%1&#xa0;byte</numerusform>
            <numerusform>%1&#xa0;bytes</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 MiB</source>
        <translation>%1&#xa0;MiB</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>det er ikke en almindelig fil</translation>
    </message>
    <message>
        <source>it is %1, larger than the %2 allowed</source>
        <translation>filen fylder %1, mere end de tilladte %2</translation>
    </message>
    <message>
        <source>it grew past the %1 allowed while it was read</source>
        <translation>filen voksede ud over de tilladte %1 mens den blev læst</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>there is no display to open the game window on (neither DISPLAY nor WAYLAND_DISPLAY is set); start it from a desktop session</source>
        <translation>der er ingen skærm at åbne spillets vindue på (hverken DISPLAY eller WAYLAND_DISPLAY er sat); start spillet fra en skrivebordssession</translation>
    </message>
    <message>
        <source>the default window system</source>
        <translation>standardvinduessystemet</translation>
    </message>
    <message>
        <source>cannot open the game window (tried %1): %2</source>
        <translation>kan ikke åbne spillets vindue (forsøgt med %1): %2</translation>
    </message>
</context>
<context>
    <name>Record</name>
    <message>
        <source>the record file %1 is damaged (%2); it is kept as %3 and a new record starts</source>
        <translation>statistikfilen %1 er beskadiget (%2); den er gemt som %3, og en ny statistik begynder</translation>
    </message>
    <message>
        <source>the record file %1 is damaged (%2) and cannot be moved aside (%3); a new record starts</source>
        <translation>statistikfilen %1 er beskadiget (%2) og kan ikke flyttes til side (%3); en ny statistik begynder</translation>
    </message>
    <message>
        <source>it is not a record of this game</source>
        <translation>filen indeholder ikke statistik fra dette spil</translation>
    </message>
    <message>
        <source>a count in it is not a number</source>
        <translation>en tæller i filen er ikke et tal</translation>
    </message>
    <message>
        <source>word list %1 in it is incomplete</source>
        <translation>ordliste %1 i filen er ufuldstændig</translation>
    </message>
    <message>
        <source>cannot save the record to %1: %2</source>
        <translation>kan ikke gemme statistikken i %1: %2</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>it is not a file</source>
        <translation>det er ikke en fil</translation>
    </message>
    <message>
        <source>it is not in the settings format</source>
        <translation>filen er ikke i formatet for indstillinger</translation>
    </message>
    <message>
        <source>it cannot be written in %1</source>
        <translation>der kan ikke skrives i mappen %1</translation>
    </message>
    <message>
        <source>every name for it is taken</source>
        <translation>alle mulige navne til den er allerede optaget</translation>
    </message>
</context>
<context>
    <name>Sources</name>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>English, easy, medium and hard</source>
        <translation>English, easy, medium og hard</translation>
    </message>
    <message>
        <source>WordNet (Princeton University) and SCOWL (Kevin Atkinson)</source>
        <translation>WordNet (Princeton University) og SCOWL (Kevin Atkinson)</translation>
    </message>
    <message>
        <source>Français</source>
        <translation>Français</translation>
    </message>
    <message>
        <source>the Lefff lexicon (Benoît Sagot)</source>
        <translation>leksikonet Lefff (Benoît Sagot)</translation>
    </message>
    <message>
        <source>Deutsch</source>
        <translation>Deutsch</translation>
    </message>
    <message>
        <source>german-pos-dict (LanguageTool)</source>
        <translation>german-pos-dict (LanguageTool)</translation>
    </message>
    <message>
        <source>Español</source>
        <translation>Español</translation>
    </message>
    <message>
        <source>the RLA-ES spelling dictionary</source>
        <translation>stavekontrolordbogen RLA-ES</translation>
    </message>
</context>
<context>
    <name>Vocabulary</name>
    <message>
        <source>line %1, column %2: the XML runs on here far longer than any word or hint could</source>
        <translation>linje %1, kolonne %2: XML-koden fortsætter her langt længere end noget ord eller nogen ledetråd kan være</translation>
    </message>
    <message>
        <source>line %1, column %2: the file goes on after its XML has ended</source>
        <translation>linje %1, kolonne %2: filen fortsætter efter at dens XML-kode er slut</translation>
    </message>
    <message>
        <source>line %1, column %2: the file ends before its XML does</source>
        <translation>linje %1, kolonne %2: filen slutter før dens XML-kode gør</translation>
    </message>
    <message>
        <source>line %1, column %2: the XML is broken here (%3)</source>
        <translation>linje %1, kolonne %2: XML-koden er ødelagt her (%3)</translation>
    </message>
    <message>
        <source>line %1, column %2: the file defines XML shorthands of its own, which no vocabulary needs and the game does not read</source>
        <translation>linje %1, kolonne %2: filen definerer sine egne XML-forkortelser, som ingen ordforrådsfil har brug for, og som spillet ikke læser</translation>
    </message>
    <message>
        <source>line %1, column %2: “&amp;%3;” stands for text kept outside the file, which the game does not read</source>
        <translation>linje %1, kolonne %2: »&amp;%3;« står for tekst uden for filen, som spillet ikke læser</translation>
    </message>
    <message>
        <source>line %1, column %2: the XML nests deeper here than any vocabulary could</source>
        <translation>linje %1, kolonne %2: XML-koden er her indlejret dybere end i nogen ordforrådsfil</translation>
    </message>
    <message>
        <source>the file is XML, but not a vocabulary (KVTML)</source>
        <translation>filen er XML, men ikke en ordforrådsfil (KVTML)</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>filen er tom</translation>
    </message>
    <message>
        <source>line %1, column %2: the text here is not in UTF-8, the encoding the file is read in</source>
        <translation>linje %1, kolonne %2: teksten her er ikke i UTF-8, den tegnkodning filen læses i</translation>
    </message>
</context>
<context>
    <name>WordList</name>
    <message>
        <source>there is not enough memory to read it</source>
        <translation>der er ikke hukommelse nok til at læse filen</translation>
    </message>
</context>
<context>
    <name>frmScrivlet</name>
    <message>
        <source>Where the words come from:</source>
        <translation>Hvor ordene kommer fra:</translation>
    </message>
    <message>
        <source>A letter-guessing game: find the secret word before the figure on the gallows is complete.</source>
        <translation>Et gættespil med bogstaver: Find det hemmelige ord før manden i galgen er tegnet færdig.</translation>
    </message>
    <message>
        <source>Copyright (c) 2026 The Scrivlet authors. Free software under the MIT licence: use, copy, change and share it freely; it comes with no warranty.</source>
        <translation>Copyright (c) 2026 Scrivlets forfattere. Fri software under MIT-licensen: Du må frit bruge, kopiere, ændre og dele den; den leveres uden nogen form for garanti.</translation>
    </message>
    <message>
        <source>Words in play: %1.</source>
        <translation>Ord i spil: %1.</translation>
    </message>
    <message>
        <source>Of their words, those people say most often (in films&apos; subtitles, as OpenSubtitles and OPUS count them) were chosen, and reviewers read every one so that it suits a family.</source>
        <translation>Fra kilderne er de ord valgt som folk siger oftest (i filmundertekster, ifølge optællinger fra OpenSubtitles og OPUS), og hvert eneste ord er gennemgået for at sikre at det passer til hele familien.</translation>
    </message>
    <message>
        <source>The word lists keep their sources&apos; licences: the file wordlists.COPYRIGHT, installed with the game&apos;s documentation, names them in full.</source>
        <translation>Ordlisterne beholder kildernes licenser: Filen wordlists.COPYRIGHT, som installeres med spillets dokumentation, gengiver dem fuldt ud.</translation>
    </message>
    <message>
        <source>PLAY AGAIN</source>
        <translation>SPIL IGEN</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Nyt spil</translation>
    </message>
    <message>
        <source>Open word list…</source>
        <translation>Åbn ordliste…</translation>
    </message>
    <message>
        <source>Show the hint</source>
        <translation>Vis ledetråden</translation>
    </message>
    <message>
        <source>A word for a friend…</source>
        <translation>Giv en ven et ord at gætte…</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>About Scrivlet</source>
        <translation>Om Scrivlet</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Afslut</translation>
    </message>
    <message>
        <source>From now on the game plays its own list, %1; choose %2 again once it can be read.</source>
        <translation>Fra nu af bruger spillet sin indbyggede liste, %1; vælg %2 igen når den kan læses.</translation>
    </message>
    <message>
        <source>blank</source>
        <translation>tomt</translation>
    </message>
    <message numerus="yes">
        <source>a new word of %n letter(s)</source>
        <translation>
            <numerusform>et nyt ord på %n bogstav</numerusform>
            <numerusform>et nyt ord på %n bogstaver</numerusform>
        </translation>
    </message>
    <message>
        <source>Cannot read the word list %1: %2</source>
        <translation>Kan ikke læse ordlisten %1: %2</translation>
    </message>
    <message numerus="yes">
        <source>skipped %n entry(ies) of %1 that are not one word of 1 to %2 letters; the first is entry %3</source>
        <translation>
            <numerusform>%n post i %1 blev sprunget over fordi den ikke er ét ord på 1 til %2 bogstaver: post %3</numerusform>
            <numerusform>%n poster i %1 blev sprunget over fordi de ikke er ét ord på 1 til %2 bogstaver; den første er post %3</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>skipped %n line(s) of %1 that are not one word of 1 to %2 letters; the first is line %3</source>
        <translation>
            <numerusform>%n linje i %1 blev sprunget over fordi den ikke er ét ord på 1 til %2 bogstaver: linje %3</numerusform>
            <numerusform>%n linjer i %1 blev sprunget over fordi de ikke er ét ord på 1 til %2 bogstaver; den første er linje %3</numerusform>
        </translation>
    </message>
    <message>
        <source>The word list %1 has no playable word: each line must be one word, of letters only</source>
        <translation>Ordlisten %1 har intet ord der kan spilles: Hver linje skal være ét ord med kun bogstaver</translation>
    </message>
    <message>
        <source>: played from the next game on</source>
        <translation>: bruges fra og med næste spil</translation>
    </message>
    <message>
        <source>The next game plays %1; New game (%2) starts one now.</source>
        <translation>Næste spil bruger %1; »Nyt spil« (%2) starter et nu.</translation>
    </message>
    <message>
        <source>The next game plays %1.</source>
        <translation>Næste spil bruger %1.</translation>
    </message>
    <message>
        <source>Open word list</source>
        <translation>Åbn ordliste</translation>
    </message>
    <message>
        <source>The words of %1 are played from the next game on.</source>
        <translation>Ordene fra %1 bruges fra og med næste spil.</translation>
    </message>
    <message numerus="yes">
        <source>%n word(s) skipped, the first is entry %1: %2</source>
        <translation>
            <numerusform>%n ord blev sprunget over, nemlig post %1: %2</numerusform>
            <numerusform>%n ord blev sprunget over; det første er post %1: %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n line(s) skipped, the first is line %1, a blank one</source>
        <translation>
            <numerusform>%n linje blev sprunget over, nemlig linje %1, som er tom</numerusform>
            <numerusform>%n linjer blev sprunget over; den første er linje %1, som er tom</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n line(s) skipped, the first is line %1: %2</source>
        <translation>
            <numerusform>%n linje blev sprunget over, nemlig linje %1: %2</numerusform>
            <numerusform>%n linjer blev sprunget over; den første er linje %1: %2</numerusform>
        </translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Kategorier</translation>
    </message>
    <message>
        <source>Word list: %1</source>
        <translation>Ordliste: %1</translation>
    </message>
    <message>
        <source>Reset…</source>
        <translation>Nulstil…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Luk</translation>
    </message>
    <message>
        <source>Forget every game played, on every word list? This cannot be undone.</source>
        <translation>Vil du glemme alle dine spil på alle ordlister? Det kan ikke fortrydes.</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Nulstil</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
    <message>
        <source>%1: wrong, %2 of %3</source>
        <translation>%1: forkert, %2 af %3</translation>
    </message>
    <message>
        <source>GAME OVER YOU LOSE YOU SUCK PEACE OUT FOO&apos;</source>
        <translation>SPILLET ER UDE, DU TABTE, DU ER FOR DÅRLIG, HEJ HEJ, DIN TABER</translation>
    </message>
    <message>
        <source>%1: %2, %3</source>
        <translation>%1: %2, %3</translation>
    </message>
    <message numerus="yes">
        <source>%n letter(s) uncovered</source>
        <translation>
            <numerusform>%n bogstav afsløret</numerusform>
            <numerusform>%n bogstaver afsløret</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n left</source>
        <translation>
            <numerusform>%n tilbage</numerusform>
            <numerusform>%n tilbage</numerusform>
        </translation>
    </message>
    <message>
        <source>YOU WIN!!!!!!!</source>
        <translation>DU VANDT!!!!!!!</translation>
    </message>
    <message>
        <source>Hint: %1</source>
        <translation>Ledetråd: %1</translation>
    </message>
    <message>
        <source>A word for a friend</source>
        <translation>Giv en ven et ord at gætte</translation>
    </message>
    <message>
        <source>One word of letters only, please: no spaces, digits, hyphens or letters of another alphabet.</source>
        <translation>Kun ét ord, og kun bogstaver, tak: ingen mellemrum, cifre, bindestreger eller bogstaver fra et andet alfabet.</translation>
    </message>
    <message>
        <source>That is more than %1 letters.</source>
        <translation>Det er flere end %1 bogstaver.</translation>
    </message>
    <message>
        <source>used</source>
        <translation>allerede gættet</translation>
    </message>
    <message>
        <source>letter %1 of %2, %3</source>
        <translation>bogstav %1 af %2, %3</translation>
    </message>
    <message numerus="yes">
        <source>gallows, %n of %1 wrong guesses</source>
        <translation>
            <numerusform>galge, %n af %1 forkerte gæt</numerusform>
            <numerusform>galge, %n af %1 forkerte gæt</numerusform>
        </translation>
    </message>
    <message>
        <source>This word list</source>
        <translation>Denne ordliste</translation>
    </message>
    <message>
        <source>All word lists</source>
        <translation>Alle ordlister</translation>
    </message>
    <message>
        <source>Games won</source>
        <translation>Vundne spil</translation>
    </message>
    <message>
        <source>Games lost</source>
        <translation>Tabte spil</translation>
    </message>
    <message>
        <source>Winning streak</source>
        <translation>Sejre i træk</translation>
    </message>
    <message>
        <source>Best winning streak</source>
        <translation>Flest sejre i træk</translation>
    </message>
    <message>
        <source>Fewest misses in a win</source>
        <translation>Færrest forkerte gæt i et vundet spil</translation>
    </message>
</context>
</TS>
