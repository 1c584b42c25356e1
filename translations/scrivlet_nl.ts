<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="en">
<context>
    <name>CommandLine</name>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>onbekende optie “%1”</translation>
    </message>
    <message>
        <source>&apos;--words&apos; needs the name of a word list after it</source>
        <translation>na “--words” moet de naam van een woordenlijst volgen</translation>
    </message>
    <message>
        <source>&apos;--help&apos; and &apos;--version&apos; ask for different things</source>
        <translation>“--help” en “--version” kunnen niet samen worden gebruikt</translation>
    </message>
    <message>
        <source>&apos;%1&apos; takes nothing more: &apos;%2&apos;</source>
        <translation>na “%1” hoort niets meer te staan: “%2”</translation>
    </message>
    <message>
        <source>one word list at a time: &apos;%1&apos; and &apos;%2&apos;</source>
        <translation>één woordenlijst tegelijk: “%1” en “%2”</translation>
    </message>
    <message>
        <source>the word list&apos;s name is empty</source>
        <translation>de naam van de woordenlijst is leeg</translation>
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
        <translation>Gebruik: scrivlet [--words BESTAND | BESTAND] [--help] [--version]
Een woordraadspel: vind het geheime woord voordat het mannetje aan de galg
af is. De woorden komen uit BESTAND, één woord per regel; zonder BESTAND komen
ze uit de lijst die je het laatst in het spel hebt gekozen (%1), en
anders uit words.txt naast het programma.

  --words BESTAND  met de woorden uit BESTAND spelen
  -h, --help       deze hulptekst tonen en stoppen
  -v, --version    de versie tonen en stoppen
</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>Word lists (*.txt *.kvtml);;All files (*)</source>
        <translation>Woordenlijsten (*.txt *.kvtml);;Alle bestanden (*)</translation>
    </message>
    <message>
        <source>The &amp;word to guess:</source>
        <translation>Het te raden &amp;woord:</translation>
    </message>
    <message>
        <source>&amp;Show the word</source>
        <translation>Woord &amp;tonen</translation>
    </message>
    <message>
        <source>A &amp;hint, if you like:</source>
        <translation>Een &amp;hint, als je wilt:</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Spelen</translation>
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
        <translation>het is geen gewoon bestand</translation>
    </message>
    <message>
        <source>it is %1, larger than the %2 allowed</source>
        <translation>het bestand is %1 groot, meer dan de toegestane %2</translation>
    </message>
    <message>
        <source>it grew past the %1 allowed while it was read</source>
        <translation>het bestand werd tijdens het lezen groter dan de toegestane %1</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>there is no display to open the game window on (neither DISPLAY nor WAYLAND_DISPLAY is set); start it from a desktop session</source>
        <translation>er is geen beeldscherm om het spelvenster op te openen (DISPLAY en WAYLAND_DISPLAY zijn geen van beide ingesteld); start het spel vanuit een bureaubladsessie</translation>
    </message>
    <message>
        <source>the default window system</source>
        <translation>het standaardvenstersysteem</translation>
    </message>
    <message>
        <source>cannot open the game window (tried %1): %2</source>
        <translation>het spelvenster kan niet worden geopend (geprobeerd: %1): %2</translation>
    </message>
</context>
<context>
    <name>Record</name>
    <message>
        <source>the record file %1 is damaged (%2); it is kept as %3 and a new record starts</source>
        <translation>het statistiekenbestand %1 is beschadigd (%2); het is bewaard als %3 en de statistieken beginnen weer bij nul</translation>
    </message>
    <message>
        <source>the record file %1 is damaged (%2) and cannot be moved aside (%3); a new record starts</source>
        <translation>het statistiekenbestand %1 is beschadigd (%2) en kan niet worden hernoemd (%3); de statistieken beginnen weer bij nul</translation>
    </message>
    <message>
        <source>it is not a record of this game</source>
        <translation>het bevat geen statistieken van dit spel</translation>
    </message>
    <message>
        <source>a count in it is not a number</source>
        <translation>een van de tellingen erin is geen getal</translation>
    </message>
    <message>
        <source>word list %1 in it is incomplete</source>
        <translation>de gegevens van woordenlijst %1 zijn onvolledig</translation>
    </message>
    <message>
        <source>cannot save the record to %1: %2</source>
        <translation>de statistieken kunnen niet worden opgeslagen in %1: %2</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>it is not a file</source>
        <translation>het is geen bestand</translation>
    </message>
    <message>
        <source>it is not in the settings format</source>
        <translation>het bestand heeft niet de indeling van een instellingenbestand</translation>
    </message>
    <message>
        <source>it cannot be written in %1</source>
        <translation>in de map %1 kan niet worden geschreven</translation>
    </message>
    <message>
        <source>every name for it is taken</source>
        <translation>elke mogelijke nieuwe naam is al in gebruik</translation>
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
        <translation>English, easy, medium en hard</translation>
    </message>
    <message>
        <source>WordNet (Princeton University) and SCOWL (Kevin Atkinson)</source>
        <translation>WordNet (Princeton University) en SCOWL (Kevin Atkinson)</translation>
    </message>
    <message>
        <source>Français</source>
        <translation>Français</translation>
    </message>
    <message>
        <source>the Lefff lexicon (Benoît Sagot)</source>
        <translation>het lexicon Lefff (Benoît Sagot)</translation>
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
        <translation>het spellingwoordenboek RLA-ES</translation>
    </message>
</context>
<context>
    <name>Vocabulary</name>
    <message>
        <source>line %1, column %2: the XML runs on here far longer than any word or hint could</source>
        <translation>regel %1, kolom %2: de XML loopt hier veel langer door dan een woord of hint ooit zou kunnen</translation>
    </message>
    <message>
        <source>line %1, column %2: the file goes on after its XML has ended</source>
        <translation>regel %1, kolom %2: het bestand gaat nog door na het einde van de XML</translation>
    </message>
    <message>
        <source>line %1, column %2: the file ends before its XML does</source>
        <translation>regel %1, kolom %2: het bestand houdt op voordat de XML is afgesloten</translation>
    </message>
    <message>
        <source>line %1, column %2: the XML is broken here (%3)</source>
        <translation>regel %1, kolom %2: de XML is hier ongeldig (%3)</translation>
    </message>
    <message>
        <source>line %1, column %2: the file defines XML shorthands of its own, which no vocabulary needs and the game does not read</source>
        <translation>regel %1, kolom %2: het bestand definieert eigen XML-afkortingen, die geen woordenschatbestand nodig heeft en die het spel niet leest</translation>
    </message>
    <message>
        <source>line %1, column %2: “&amp;%3;” stands for text kept outside the file, which the game does not read</source>
        <translation>regel %1, kolom %2: “&amp;%3;” staat voor tekst buiten het bestand, en die leest het spel niet</translation>
    </message>
    <message>
        <source>line %1, column %2: the XML nests deeper here than any vocabulary could</source>
        <translation>regel %1, kolom %2: de XML is hier dieper genest dan in een woordenschatbestand ooit nodig is</translation>
    </message>
    <message>
        <source>the file is XML, but not a vocabulary (KVTML)</source>
        <translation>het bestand is XML, maar geen woordenschatbestand (KVTML)</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>het bestand is leeg</translation>
    </message>
    <message>
        <source>line %1, column %2: the text here is not in UTF-8, the encoding the file is read in</source>
        <translation>regel %1, kolom %2: de tekst is hier niet in UTF-8, de codering waarin het bestand wordt gelezen</translation>
    </message>
</context>
<context>
    <name>WordList</name>
    <message>
        <source>there is not enough memory to read it</source>
        <translation>er is niet genoeg geheugen vrij om het bestand te lezen</translation>
    </message>
</context>
<context>
    <name>frmScrivlet</name>
    <message>
        <source>Where the words come from:</source>
        <translation>Waar de woorden vandaan komen:</translation>
    </message>
    <message>
        <source>A letter-guessing game: find the secret word before the figure on the gallows is complete.</source>
        <translation>Een woordraadspel: vind het geheime woord voordat het mannetje aan de galg af is.</translation>
    </message>
    <message>
        <source>Copyright (c) 2026 The Scrivlet authors. Free software under the MIT licence: use, copy, change and share it freely; it comes with no warranty.</source>
        <translation>Copyright (c) 2026 de makers van Scrivlet. Vrije software onder de MIT-licentie: je mag het spel vrij gebruiken, kopiëren, aanpassen en delen; er wordt geen enkele garantie gegeven.</translation>
    </message>
    <message>
        <source>Words in play: %1.</source>
        <translation>Woordenlijst in gebruik: %1.</translation>
    </message>
    <message>
        <source>Of their words, those people say most often (in films&apos; subtitles, as OpenSubtitles and OPUS count them) were chosen, and reviewers read every one so that it suits a family.</source>
        <translation>Daaruit zijn de woorden gekozen die mensen het vaakst zeggen (in filmondertitels, zoals OpenSubtitles en OPUS ze tellen), en elk woord is door mensen nagelezen, zodat alles geschikt is voor het hele gezin.</translation>
    </message>
    <message>
        <source>The word lists keep their sources&apos; licences: the file wordlists.COPYRIGHT, installed with the game&apos;s documentation, names them in full.</source>
        <translation>De woordenlijsten vallen onder de licenties van hun bronnen; die staan volledig in het bestand wordlists.COPYRIGHT, dat samen met de documentatie van het spel wordt geïnstalleerd.</translation>
    </message>
    <message>
        <source>PLAY AGAIN</source>
        <translation>OPNIEUW</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Nieuw spel</translation>
    </message>
    <message>
        <source>Open word list…</source>
        <translation>Woordenlijst openen…</translation>
    </message>
    <message>
        <source>Show the hint</source>
        <translation>Hint tonen</translation>
    </message>
    <message>
        <source>A word for a friend…</source>
        <translation>Een woord laten raden…</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistieken</translation>
    </message>
    <message>
        <source>About Scrivlet</source>
        <translation>Over Scrivlet</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Afsluiten</translation>
    </message>
    <message>
        <source>From now on the game plays its own list, %1; choose %2 again once it can be read.</source>
        <translation>Vanaf nu speel je met de ingebouwde lijst %1; kies %2 opnieuw zodra die weer leesbaar is.</translation>
    </message>
    <message>
        <source>blank</source>
        <translation>leeg</translation>
    </message>
    <message numerus="yes">
        <source>a new word of %n letter(s)</source>
        <translation>
            <numerusform>een nieuw woord van %n letter</numerusform>
            <numerusform>een nieuw woord van %n letters</numerusform>
        </translation>
    </message>
    <message>
        <source>Cannot read the word list %1: %2</source>
        <translation>De woordenlijst %1 kan niet worden gelezen: %2</translation>
    </message>
    <message numerus="yes">
        <source>skipped %n entry(ies) of %1 that are not one word of 1 to %2 letters; the first is entry %3</source>
        <translation>
            <numerusform>%n item in %1 is overgeslagen omdat het niet uit één woord van 1 tot %2 letters bestaat: item %3</numerusform>
            <numerusform>%n items in %1 zijn overgeslagen omdat ze niet uit één woord van 1 tot %2 letters bestaan; het eerste is item %3</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>skipped %n line(s) of %1 that are not one word of 1 to %2 letters; the first is line %3</source>
        <translation>
            <numerusform>%n regel in %1 is overgeslagen omdat die niet uit één woord van 1 tot %2 letters bestaat: regel %3</numerusform>
            <numerusform>%n regels in %1 zijn overgeslagen omdat ze niet uit één woord van 1 tot %2 letters bestaan; de eerste is regel %3</numerusform>
        </translation>
    </message>
    <message>
        <source>The word list %1 has no playable word: each line must be one word, of letters only</source>
        <translation>De woordenlijst %1 bevat geen speelbaar woord: elke regel moet precies één woord bevatten dat alleen uit letters bestaat</translation>
    </message>
    <message>
        <source>: played from the next game on</source>
        <translation>: in gebruik vanaf het volgende spel</translation>
    </message>
    <message>
        <source>The next game plays %1; New game (%2) starts one now.</source>
        <translation>Het volgende spel gebruikt de woordenlijst %1; met “Nieuw spel” (%2) begin je er nu meteen een.</translation>
    </message>
    <message>
        <source>The next game plays %1.</source>
        <translation>Het volgende spel gebruikt de woordenlijst %1.</translation>
    </message>
    <message>
        <source>Open word list</source>
        <translation>Woordenlijst openen</translation>
    </message>
    <message>
        <source>The words of %1 are played from the next game on.</source>
        <translation>Vanaf het volgende spel komen de woorden uit %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n word(s) skipped, the first is entry %1: %2</source>
        <translation>
            <numerusform>%n woord overgeslagen (item %1): %2</numerusform>
            <numerusform>%n woorden overgeslagen; het eerste is item %1: %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n line(s) skipped, the first is line %1, a blank one</source>
        <translation>
            <numerusform>%n regel overgeslagen: regel %1 is leeg</numerusform>
            <numerusform>%n regels overgeslagen; de eerste, regel %1, is leeg</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n line(s) skipped, the first is line %1: %2</source>
        <translation>
            <numerusform>%n regel overgeslagen (regel %1): %2</numerusform>
            <numerusform>%n regels overgeslagen; de eerste is regel %1: %2</numerusform>
        </translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Categorieën</translation>
    </message>
    <message>
        <source>Word list: %1</source>
        <translation>Woordenlijst: %1</translation>
    </message>
    <message>
        <source>Reset…</source>
        <translation>Op nul zetten…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Forget every game played, on every word list? This cannot be undone.</source>
        <translation>Alle gespeelde spellen met alle woordenlijsten vergeten? Dit kan niet ongedaan worden gemaakt.</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Op nul zetten</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>%1: wrong, %2 of %3</source>
        <translation>%1: fout, %2 van %3</translation>
    </message>
    <message>
        <source>GAME OVER YOU LOSE YOU SUCK PEACE OUT FOO&apos;</source>
        <translation>GAME OVER, JE HEBT VERLOREN, JE BAKT ER NIKS VAN, DOEI DOEI, SUKKEL</translation>
    </message>
    <message>
        <source>%1: %2, %3</source>
        <translation>%1: %2, %3</translation>
    </message>
    <message numerus="yes">
        <source>%n letter(s) uncovered</source>
        <translation>
            <numerusform>%n letter onthuld</numerusform>
            <numerusform>%n letters onthuld</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n left</source>
        <translation>
            <numerusform>nog %n te raden</numerusform>
            <numerusform>nog %n te raden</numerusform>
        </translation>
    </message>
    <message>
        <source>YOU WIN!!!!!!!</source>
        <translation>GEWONNEN!!!!!!!</translation>
    </message>
    <message>
        <source>Hint: %1</source>
        <translation>Hint: %1</translation>
    </message>
    <message>
        <source>A word for a friend</source>
        <translation>Een woord laten raden</translation>
    </message>
    <message>
        <source>One word of letters only, please: no spaces, digits, hyphens or letters of another alphabet.</source>
        <translation>Typ één woord, alleen met letters: geen spaties, cijfers, streepjes of letters uit een ander alfabet.</translation>
    </message>
    <message>
        <source>That is more than %1 letters.</source>
        <translation>Dat zijn meer dan %1 letters.</translation>
    </message>
    <message>
        <source>used</source>
        <translation>al gekozen</translation>
    </message>
    <message>
        <source>letter %1 of %2, %3</source>
        <translation>letter %1 van %2, %3</translation>
    </message>
    <message numerus="yes">
        <source>gallows, %n of %1 wrong guesses</source>
        <translation>
            <numerusform>galg, %n van %1 fouten</numerusform>
            <numerusform>galg, %n van %1 fouten</numerusform>
        </translation>
    </message>
    <message>
        <source>This word list</source>
        <translation>Deze woordenlijst</translation>
    </message>
    <message>
        <source>All word lists</source>
        <translation>Alle woordenlijsten</translation>
    </message>
    <message>
        <source>Games won</source>
        <translation>Gewonnen spellen</translation>
    </message>
    <message>
        <source>Games lost</source>
        <translation>Verloren spellen</translation>
    </message>
    <message>
        <source>Winning streak</source>
        <translation>Winstreeks</translation>
    </message>
    <message>
        <source>Best winning streak</source>
        <translation>Langste winstreeks</translation>
    </message>
    <message>
        <source>Fewest misses in a win</source>
        <translation>Minste fouten in een gewonnen spel</translation>
    </message>
</context>
</TS>
