<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv" sourcelanguage="en">
<context>
    <name>CommandLine</name>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>okänd flagga ”%1”</translation>
    </message>
    <message>
        <source>&apos;--words&apos; needs the name of a word list after it</source>
        <translation>”--words” måste följas av namnet på en ordlista</translation>
    </message>
    <message>
        <source>&apos;--help&apos; and &apos;--version&apos; ask for different things</source>
        <translation>”--help” och ”--version” kan inte kombineras</translation>
    </message>
    <message>
        <source>&apos;%1&apos; takes nothing more: &apos;%2&apos;</source>
        <translation>”%1” kan inte kombineras med ”%2”</translation>
    </message>
    <message>
        <source>one word list at a time: &apos;%1&apos; and &apos;%2&apos;</source>
        <translation>en ordlista i taget: ”%1” och ”%2”</translation>
    </message>
    <message>
        <source>the word list&apos;s name is empty</source>
        <translation>ordlistans namn är tomt</translation>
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
        <translation>Användning: scrivlet [--words FIL | FIL] [--help] [--version]
Ett spel där du gissar bokstäver: hitta det hemliga ordet innan gubben i galgen
är färdigritad. Orden hämtas från FIL, ett ord per rad. Utan FIL tas de från
listan som senast valdes i spelet (%1), annars från words.txt bredvid
programmet.

  --words FIL    spela med orden i FIL
  -h, --help     visa den här hjälpen och avsluta
  -v, --version  visa versionsinformation och avsluta
</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>Word lists (*.txt *.kvtml);;All files (*)</source>
        <translation>Ordlistor (*.txt *.kvtml);;Alla filer (*)</translation>
    </message>
    <message>
        <source>The &amp;word to guess:</source>
        <translation>&amp;Ordet som ska gissas:</translation>
    </message>
    <message>
        <source>&amp;Show the word</source>
        <translation>&amp;Visa ordet</translation>
    </message>
    <message>
        <source>A &amp;hint, if you like:</source>
        <translation>En &amp;ledtråd, om du vill:</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Spela</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message numerus="yes">
        <source>%1 byte(s)</source>
        <translation>
            <numerusform>%1&#xa0;byte</numerusform>
            <numerusform>%1&#xa0;byte</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 MiB</source>
        <translation>%1&#xa0;MiB</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>det är inte en vanlig fil</translation>
    </message>
    <message>
        <source>it is %1, larger than the %2 allowed</source>
        <translation>filen är på %1, men högst %2 är tillåtet</translation>
    </message>
    <message>
        <source>it grew past the %1 allowed while it was read</source>
        <translation>filen växte till mer än de tillåtna %1 medan den lästes</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>there is no display to open the game window on (neither DISPLAY nor WAYLAND_DISPLAY is set); start it from a desktop session</source>
        <translation>det finns ingen skärm att öppna spelfönstret på (varken DISPLAY eller WAYLAND_DISPLAY är satt); starta spelet från en skrivbordssession</translation>
    </message>
    <message>
        <source>the default window system</source>
        <translation>standardfönstersystemet</translation>
    </message>
    <message>
        <source>cannot open the game window (tried %1): %2</source>
        <translation>kan inte öppna spelfönstret (försökte med %1): %2</translation>
    </message>
</context>
<context>
    <name>Record</name>
    <message>
        <source>the record file %1 is damaged (%2); it is kept as %3 and a new record starts</source>
        <translation>statistikfilen %1 är skadad (%2); den sparas som %3 och statistiken börjar om från noll</translation>
    </message>
    <message>
        <source>the record file %1 is damaged (%2) and cannot be moved aside (%3); a new record starts</source>
        <translation>statistikfilen %1 är skadad (%2) och kan inte flyttas undan (%3); statistiken börjar om från noll</translation>
    </message>
    <message>
        <source>it is not a record of this game</source>
        <translation>den innehåller inte statistik från det här spelet</translation>
    </message>
    <message>
        <source>a count in it is not a number</source>
        <translation>ett av värdena i den är inte ett tal</translation>
    </message>
    <message>
        <source>word list %1 in it is incomplete</source>
        <translation>uppgifterna om ordlista %1 i den är ofullständiga</translation>
    </message>
    <message>
        <source>cannot save the record to %1: %2</source>
        <translation>kan inte spara statistiken i %1: %2</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>it is not a file</source>
        <translation>det är ingen fil</translation>
    </message>
    <message>
        <source>it is not in the settings format</source>
        <translation>den har inte formatet för inställningar</translation>
    </message>
    <message>
        <source>it cannot be written in %1</source>
        <translation>det går inte att skriva i mappen %1</translation>
    </message>
    <message>
        <source>every name for it is taken</source>
        <translation>alla nya namn som den kan få är redan upptagna</translation>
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
        <translation>English, easy, medium och hard</translation>
    </message>
    <message>
        <source>WordNet (Princeton University) and SCOWL (Kevin Atkinson)</source>
        <translation>WordNet (Princeton University) och SCOWL (Kevin Atkinson)</translation>
    </message>
    <message>
        <source>Français</source>
        <translation>Français</translation>
    </message>
    <message>
        <source>the Lefff lexicon (Benoît Sagot)</source>
        <translation>lexikonet Lefff (Benoît Sagot)</translation>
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
        <translation>stavningsordlistan RLA-ES</translation>
    </message>
</context>
<context>
    <name>Vocabulary</name>
    <message>
        <source>line %1, column %2: the XML runs on here far longer than any word or hint could</source>
        <translation>rad %1, kolumn %2: XML-koden här är mycket längre än något ord eller någon ledtråd kan vara</translation>
    </message>
    <message>
        <source>line %1, column %2: the file goes on after its XML has ended</source>
        <translation>rad %1, kolumn %2: filen fortsätter efter att XML-koden har tagit slut</translation>
    </message>
    <message>
        <source>line %1, column %2: the file ends before its XML does</source>
        <translation>rad %1, kolumn %2: filen tar slut innan XML-koden gör det</translation>
    </message>
    <message>
        <source>line %1, column %2: the XML is broken here (%3)</source>
        <translation>rad %1, kolumn %2: XML-koden är felaktig här (%3)</translation>
    </message>
    <message>
        <source>line %1, column %2: the file defines XML shorthands of its own, which no vocabulary needs and the game does not read</source>
        <translation>rad %1, kolumn %2: filen definierar egna XML-förkortningar, som ingen ordförrådsfil behöver och som spelet inte läser</translation>
    </message>
    <message>
        <source>line %1, column %2: “&amp;%3;” stands for text kept outside the file, which the game does not read</source>
        <translation>rad %1, kolumn %2: ”&amp;%3;” står för text som ligger utanför filen och som spelet inte läser</translation>
    </message>
    <message>
        <source>line %1, column %2: the XML nests deeper here than any vocabulary could</source>
        <translation>rad %1, kolumn %2: XML-koden är djupare nästlad här än någon ordförrådsfil kan vara</translation>
    </message>
    <message>
        <source>the file is XML, but not a vocabulary (KVTML)</source>
        <translation>filen är XML men ingen ordförrådsfil (KVTML)</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>filen är tom</translation>
    </message>
    <message>
        <source>line %1, column %2: the text here is not in UTF-8, the encoding the file is read in</source>
        <translation>rad %1, kolumn %2: texten här är inte i UTF-8, den teckenkodning som filen läses med</translation>
    </message>
</context>
<context>
    <name>WordList</name>
    <message>
        <source>there is not enough memory to read it</source>
        <translation>det finns inte tillräckligt med minne för att läsa den</translation>
    </message>
</context>
<context>
    <name>frmScrivlet</name>
    <message>
        <source>Where the words come from:</source>
        <translation>Orden kommer från:</translation>
    </message>
    <message>
        <source>A letter-guessing game: find the secret word before the figure on the gallows is complete.</source>
        <translation>Ett spel där du gissar bokstäver: hitta det hemliga ordet innan gubben i galgen är färdigritad.</translation>
    </message>
    <message>
        <source>Copyright (c) 2026 The Scrivlet authors. Free software under the MIT licence: use, copy, change and share it freely; it comes with no warranty.</source>
        <translation>Copyright (c) 2026 Scrivlets upphovspersoner. Fri programvara under MIT-licensen: du får använda, kopiera, ändra och dela den fritt; den levereras utan någon garanti.</translation>
    </message>
    <message>
        <source>Words in play: %1.</source>
        <translation>Ordlistan som spelas nu: %1.</translation>
    </message>
    <message>
        <source>Of their words, those people say most often (in films&apos; subtitles, as OpenSubtitles and OPUS count them) were chosen, and reviewers read every one so that it suits a family.</source>
        <translation>Ur källornas ord valdes de som folk säger oftast (i filmundertexter, enligt statistik från OpenSubtitles och OPUS), och granskare har läst vartenda ett för att se att det passar hela familjen.</translation>
    </message>
    <message>
        <source>The word lists keep their sources&apos; licences: the file wordlists.COPYRIGHT, installed with the game&apos;s documentation, names them in full.</source>
        <translation>Ordlistorna behåller sina källors licenser: filen wordlists.COPYRIGHT, som installeras med spelets dokumentation, återger dem i sin helhet.</translation>
    </message>
    <message>
        <source>PLAY AGAIN</source>
        <translation>KÖR IGEN</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Nytt spel</translation>
    </message>
    <message>
        <source>Open word list…</source>
        <translation>Öppna ordlista…</translation>
    </message>
    <message>
        <source>Show the hint</source>
        <translation>Visa ledtråden</translation>
    </message>
    <message>
        <source>A word for a friend…</source>
        <translation>Ge en vän ett ord att gissa…</translation>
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
        <translation>Avsluta</translation>
    </message>
    <message>
        <source>From now on the game plays its own list, %1; choose %2 again once it can be read.</source>
        <translation>Från och med nu används spelets inbyggda lista, %1; välj %2 igen när filen går att läsa.</translation>
    </message>
    <message>
        <source>blank</source>
        <translation>tom</translation>
    </message>
    <message numerus="yes">
        <source>a new word of %n letter(s)</source>
        <translation>
            <numerusform>ett nytt ord på %n bokstav</numerusform>
            <numerusform>ett nytt ord på %n bokstäver</numerusform>
        </translation>
    </message>
    <message>
        <source>Cannot read the word list %1: %2</source>
        <translation>Det går inte att läsa ordlistan %1: %2</translation>
    </message>
    <message numerus="yes">
        <source>skipped %n entry(ies) of %1 that are not one word of 1 to %2 letters; the first is entry %3</source>
        <translation>
            <numerusform>hoppade över %n post i %1 som inte är ett enda ord på 1 till %2 bokstäver: post %3</numerusform>
            <numerusform>hoppade över %n poster i %1 som inte är ett enda ord på 1 till %2 bokstäver; den första är post %3</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>skipped %n line(s) of %1 that are not one word of 1 to %2 letters; the first is line %3</source>
        <translation>
            <numerusform>hoppade över %n rad i %1 som inte är ett enda ord på 1 till %2 bokstäver: rad %3</numerusform>
            <numerusform>hoppade över %n rader i %1 som inte är ett enda ord på 1 till %2 bokstäver; den första är rad %3</numerusform>
        </translation>
    </message>
    <message>
        <source>The word list %1 has no playable word: each line must be one word, of letters only</source>
        <translation>Ordlistan %1 har inget ord som går att spela: varje rad måste vara ett enda ord, med bara bokstäver</translation>
    </message>
    <message>
        <source>: played from the next game on</source>
        <translation>: spelas från och med nästa spel</translation>
    </message>
    <message>
        <source>The next game plays %1; New game (%2) starts one now.</source>
        <translation>Nästa spel tar orden från %1; ”Nytt spel” (%2) startar det direkt.</translation>
    </message>
    <message>
        <source>The next game plays %1.</source>
        <translation>Nästa spel tar orden från %1.</translation>
    </message>
    <message>
        <source>Open word list</source>
        <translation>Öppna ordlista</translation>
    </message>
    <message>
        <source>The words of %1 are played from the next game on.</source>
        <translation>Orden i %1 spelas från och med nästa spel.</translation>
    </message>
    <message numerus="yes">
        <source>%n word(s) skipped, the first is entry %1: %2</source>
        <translation>
            <numerusform>%n ord hoppades över, post %1: %2</numerusform>
            <numerusform>%n ord hoppades över; det första är post %1: %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n line(s) skipped, the first is line %1, a blank one</source>
        <translation>
            <numerusform>%n rad hoppades över: rad %1, som är tom</numerusform>
            <numerusform>%n rader hoppades över; den första är rad %1, som är tom</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n line(s) skipped, the first is line %1: %2</source>
        <translation>
            <numerusform>%n rad hoppades över, rad %1: %2</numerusform>
            <numerusform>%n rader hoppades över; den första är rad %1: %2</numerusform>
        </translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Kategorier</translation>
    </message>
    <message>
        <source>Word list: %1</source>
        <translation>Ordlista: %1</translation>
    </message>
    <message>
        <source>Reset…</source>
        <translation>Nollställ…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
    <message>
        <source>Forget every game played, on every word list? This cannot be undone.</source>
        <translation>Vill du nollställa statistiken för alla ordlistor? Det går inte att ångra.</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Nollställ</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>%1: wrong, %2 of %3</source>
        <translation>%1: fel, %2 av %3</translation>
    </message>
    <message>
        <source>GAME OVER YOU LOSE YOU SUCK PEACE OUT FOO&apos;</source>
        <translation>SPELET ÄR SLUT, DU FÖRLORADE, DU ÄR SÄMST, HA DE, TÖNTEN</translation>
    </message>
    <message>
        <source>%1: %2, %3</source>
        <translation>%1: %2, %3</translation>
    </message>
    <message numerus="yes">
        <source>%n letter(s) uncovered</source>
        <translation>
            <numerusform>%n bokstav avslöjad</numerusform>
            <numerusform>%n bokstäver avslöjade</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n left</source>
        <translation>
            <numerusform>%n kvar</numerusform>
            <numerusform>%n kvar</numerusform>
        </translation>
    </message>
    <message>
        <source>YOU WIN!!!!!!!</source>
        <translation>DU VANN!!!!!!!</translation>
    </message>
    <message>
        <source>Hint: %1</source>
        <translation>Ledtråd: %1</translation>
    </message>
    <message>
        <source>A word for a friend</source>
        <translation>Ge en vän ett ord att gissa</translation>
    </message>
    <message>
        <source>One word of letters only, please: no spaces, digits, hyphens or letters of another alphabet.</source>
        <translation>Skriv ett enda ord med bara bokstäver: inga mellanslag, siffror, bindestreck eller bokstäver från ett annat alfabet.</translation>
    </message>
    <message>
        <source>That is more than %1 letters.</source>
        <translation>Det är fler än %1 bokstäver.</translation>
    </message>
    <message>
        <source>used</source>
        <translation>redan gissad</translation>
    </message>
    <message>
        <source>letter %1 of %2, %3</source>
        <translation>bokstav %1 av %2, %3</translation>
    </message>
    <message numerus="yes">
        <source>gallows, %n of %1 wrong guesses</source>
        <translation>
            <numerusform>galgen, %n av %1 felgissningar</numerusform>
            <numerusform>galgen, %n av %1 felgissningar</numerusform>
        </translation>
    </message>
    <message>
        <source>This word list</source>
        <translation>Den här ordlistan</translation>
    </message>
    <message>
        <source>All word lists</source>
        <translation>Alla ordlistor</translation>
    </message>
    <message>
        <source>Games won</source>
        <translation>Vunna spel</translation>
    </message>
    <message>
        <source>Games lost</source>
        <translation>Förlorade spel</translation>
    </message>
    <message>
        <source>Winning streak</source>
        <translation>Vinster i rad</translation>
    </message>
    <message>
        <source>Best winning streak</source>
        <translation>Flest vinster i rad</translation>
    </message>
    <message>
        <source>Fewest misses in a win</source>
        <translation>Färst fel i ett vunnet spel</translation>
    </message>
</context>
</TS>
