<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>CommandLine</name>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>unbekannte Option „%1“</translation>
    </message>
    <message>
        <source>&apos;--words&apos; needs the name of a word list after it</source>
        <translation>nach „--words“ muss der Name einer Wortliste folgen</translation>
    </message>
    <message>
        <source>&apos;--help&apos; and &apos;--version&apos; ask for different things</source>
        <translation>„--help“ und „--version“ lassen sich nicht zusammen verwenden</translation>
    </message>
    <message>
        <source>&apos;%1&apos; takes nothing more: &apos;%2&apos;</source>
        <translation>„%1“ erwartet keine weiteren Argumente: „%2“</translation>
    </message>
    <message>
        <source>one word list at a time: &apos;%1&apos; and &apos;%2&apos;</source>
        <translation>nur eine Wortliste auf einmal: „%1“ und „%2“</translation>
    </message>
    <message>
        <source>the word list&apos;s name is empty</source>
        <translation>der Name der Wortliste ist leer</translation>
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
        <translation>Aufruf: scrivlet [--words DATEI | DATEI] [--help] [--version]
Ein Buchstabenspiel: Finde das geheime Wort, bevor das Männchen am Galgen
fertig ist. Die Wörter kommen aus DATEI, ein Wort pro Zeile; ohne DATEI aus der
zuletzt im Spiel gewählten Liste (%1), sonst aus der eingebauten Liste
deiner Sprache.

  --words DATEI  die Wörter aus DATEI spielen
  -h, --help     diesen Text anzeigen und beenden
  -v, --version  die Version anzeigen und beenden
</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>Word lists (*.txt *.kvtml);;All files (*)</source>
        <translation>Wortlisten (*.txt *.kvtml);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>The &amp;word to guess:</source>
        <translation>Das gesuchte &amp;Wort:</translation>
    </message>
    <message>
        <source>&amp;Show the word</source>
        <translation>Wort &amp;anzeigen</translation>
    </message>
    <message>
        <source>A &amp;hint, if you like:</source>
        <translation>Ein &amp;Hinweis, wenn du magst:</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Spielen</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>%1 MiB</source>
        <translation>%1&#xa0;MiB</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>das ist keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>it is %1, larger than the %2 allowed</source>
        <translation>die Datei ist %1 groß, mehr als die erlaubten %2</translation>
    </message>
    <message>
        <source>it grew past the %1 allowed while it was read</source>
        <translation>die Datei ist beim Lesen über die erlaubten %1 hinausgewachsen</translation>
    </message>
    <message numerus="yes">
        <source>%1 byte(s)</source>
        <translation>
            <numerusform>%1&#xa0;Byte</numerusform>
            <numerusform>%1&#xa0;Bytes</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>there is no display to open the game window on (neither DISPLAY nor WAYLAND_DISPLAY is set); start it from a desktop session</source>
        <translation>es gibt keinen Bildschirm für das Spielfenster (weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt); starte das Spiel in einer Desktop-Sitzung</translation>
    </message>
    <message>
        <source>the default window system</source>
        <translation>das voreingestellte Fenstersystem</translation>
    </message>
    <message>
        <source>cannot open the game window (tried %1): %2</source>
        <translation>das Spielfenster lässt sich nicht öffnen (versucht: %1): %2</translation>
    </message>
</context>
<context>
    <name>Record</name>
    <message>
        <source>the record file %1 is damaged (%2); it is kept as %3 and a new record starts</source>
        <translation>die Statistikdatei %1 ist beschädigt (%2); sie bleibt als %3 erhalten, und eine neue Statistik beginnt</translation>
    </message>
    <message>
        <source>the record file %1 is damaged (%2) and cannot be moved aside (%3); a new record starts</source>
        <translation>die Statistikdatei %1 ist beschädigt (%2) und lässt sich nicht beiseitelegen (%3); eine neue Statistik beginnt</translation>
    </message>
    <message>
        <source>it is not a record of this game</source>
        <translation>die Datei ist keine Statistik dieses Spiels</translation>
    </message>
    <message>
        <source>a count in it is not a number</source>
        <translation>ein Zählerstand darin ist keine Zahl</translation>
    </message>
    <message>
        <source>word list %1 in it is incomplete</source>
        <translation>der Eintrag für die Wortliste %1 ist unvollständig</translation>
    </message>
    <message>
        <source>cannot save the record to %1: %2</source>
        <translation>die Statistik lässt sich nicht in %1 speichern: %2</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>it is not a file</source>
        <translation>das ist keine Datei</translation>
    </message>
    <message>
        <source>it is not in the settings format</source>
        <translation>die Datei ist nicht im Format der Einstellungen</translation>
    </message>
    <message>
        <source>it cannot be written in %1</source>
        <translation>die Datei lässt sich in %1 nicht schreiben</translation>
    </message>
    <message>
        <source>every name for it is taken</source>
        <translation>alle Namen dafür sind schon vergeben</translation>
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
        <translation>English, easy, medium und hard</translation>
    </message>
    <message>
        <source>WordNet (Princeton University) and SCOWL (Kevin Atkinson)</source>
        <translation>WordNet (Princeton University) und SCOWL (Kevin Atkinson)</translation>
    </message>
    <message>
        <source>Français</source>
        <translation>Français</translation>
    </message>
    <message>
        <source>the Lefff lexicon (Benoît Sagot)</source>
        <translation>das Lexikon Lefff (Benoît Sagot)</translation>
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
        <translation>das Rechtschreibwörterbuch RLA-ES</translation>
    </message>
</context>
<context>
    <name>Vocabulary</name>
    <message>
        <source>line %1, column %2: the XML runs on here far longer than any word or hint could</source>
        <translation>Zeile %1, Spalte %2: das XML enthält hier ein Stück, das viel länger ist, als ein Wort oder Hinweis je sein könnte</translation>
    </message>
    <message>
        <source>line %1, column %2: the file goes on after its XML has ended</source>
        <translation>Zeile %1, Spalte %2: die Datei geht nach dem Ende ihres XML weiter</translation>
    </message>
    <message>
        <source>line %1, column %2: the file ends before its XML does</source>
        <translation>Zeile %1, Spalte %2: die Datei endet, bevor ihr XML abgeschlossen ist</translation>
    </message>
    <message>
        <source>line %1, column %2: the XML is broken here (%3)</source>
        <translation>Zeile %1, Spalte %2: das XML ist hier fehlerhaft (%3)</translation>
    </message>
    <message>
        <source>line %1, column %2: the file defines XML shorthands of its own, which no vocabulary needs and the game does not read</source>
        <translation>Zeile %1, Spalte %2: die Datei legt eigene XML-Kürzel fest, die kein Vokabular braucht und die das Spiel nicht liest</translation>
    </message>
    <message>
        <source>line %1, column %2: “&amp;%3;” stands for text kept outside the file, which the game does not read</source>
        <translation>Zeile %1, Spalte %2: „&amp;%3;“ steht für Text außerhalb der Datei, den das Spiel nicht liest</translation>
    </message>
    <message>
        <source>line %1, column %2: the XML nests deeper here than any vocabulary could</source>
        <translation>Zeile %1, Spalte %2: das XML ist hier tiefer verschachtelt, als ein Vokabular je sein könnte</translation>
    </message>
    <message>
        <source>the file is XML, but not a vocabulary (KVTML)</source>
        <translation>die Datei ist XML, aber kein Vokabular (KVTML)</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>die Datei ist leer</translation>
    </message>
    <message>
        <source>line %1, column %2: the text here is not in UTF-8, the encoding the file is read in</source>
        <translation>Zeile %1, Spalte %2: der Text ist hier nicht in UTF-8, der Kodierung, in der die Datei gelesen wird</translation>
    </message>
</context>
<context>
    <name>WordList</name>
    <message>
        <source>there is not enough memory to read it</source>
        <translation>es ist nicht genug Speicher frei, um die Datei zu lesen</translation>
    </message>
</context>
<context>
    <name>frmScrivlet</name>
    <message>
        <source>PLAY AGAIN</source>
        <translation>NOCHMAL</translation>
    </message>
    <message>
        <source>Open word list…</source>
        <translation>Wortliste öffnen…</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>About Scrivlet</source>
        <translation>Über Scrivlet</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>blank</source>
        <translation>leer</translation>
    </message>
    <message>
        <source>Cannot read the word list %1: %2</source>
        <translation>Die Wortliste %1 lässt sich nicht lesen: %2</translation>
    </message>
    <message>
        <source>The word list %1 has no playable word: each line must be one word, of letters only</source>
        <translation>Die Wortliste %1 enthält kein spielbares Wort: Jede Zeile muss genau ein Wort enthalten, das nur aus Buchstaben besteht</translation>
    </message>
    <message>
        <source>: played from the next game on</source>
        <translation>: ab dem nächsten Spiel</translation>
    </message>
    <message>
        <source>Open word list</source>
        <translation>Wortliste öffnen</translation>
    </message>
    <message>
        <source>The words of %1 are played from the next game on.</source>
        <translation>Ab dem nächsten Spiel kommen die Wörter aus %1.</translation>
    </message>
    <message>
        <source>This word list</source>
        <translation>Diese Wortliste</translation>
    </message>
    <message>
        <source>All word lists</source>
        <translation>Alle Wortlisten</translation>
    </message>
    <message>
        <source>Games won</source>
        <translation>Gewonnene Spiele</translation>
    </message>
    <message>
        <source>Games lost</source>
        <translation>Verlorene Spiele</translation>
    </message>
    <message>
        <source>Winning streak</source>
        <translation>Siegesserie</translation>
    </message>
    <message>
        <source>Best winning streak</source>
        <translation>Beste Siegesserie</translation>
    </message>
    <message>
        <source>Fewest misses in a win</source>
        <translation>Wenigste Fehler bei einem Sieg</translation>
    </message>
    <message>
        <source>Word list: %1</source>
        <translation>Wortliste: %1</translation>
    </message>
    <message>
        <source>Reset…</source>
        <translation>Zurücksetzen…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Forget every game played, on every word list? This cannot be undone.</source>
        <translation>Alle bisherigen Spiele mit allen Wortlisten vergessen? Das lässt sich nicht rückgängig machen.</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>A letter-guessing game: find the secret word before the figure on the gallows is complete.</source>
        <translation>Ein Buchstabenspiel: Finde das geheime Wort, bevor das Männchen am Galgen fertig ist.</translation>
    </message>
    <message>
        <source>Copyright (c) 2026 The Scrivlet authors. Free software under the MIT licence: use, copy, change and share it freely; it comes with no warranty.</source>
        <translation>Copyright (c) 2026 die Autoren von Scrivlet. Freie Software unter der MIT-Lizenz: Du darfst sie frei nutzen, kopieren, ändern und weitergeben; es gibt keinerlei Gewährleistung.</translation>
    </message>
    <message>
        <source>Words in play: %1.</source>
        <translation>Aktuelle Wortliste: %1.</translation>
    </message>
    <message>
        <source>%1: wrong, %2 of %3</source>
        <translation>%1: falsch, %2 von %3</translation>
    </message>
    <message>
        <source>GAME OVER YOU LOSE YOU SUCK PEACE OUT FOO&apos;</source>
        <translation>AUS UND VORBEI, DU HAST VERLOREN, DU FLASCHE, HAU REIN, ALTER</translation>
    </message>
    <message>
        <source>YOU WIN!!!!!!!</source>
        <translation>GEWONNEN!!!!!!!</translation>
    </message>
    <message>
        <source>used</source>
        <translation>schon geraten</translation>
    </message>
    <message>
        <source>letter %1 of %2, %3</source>
        <translation>Buchstabe %1 von %2, %3</translation>
    </message>
    <message numerus="yes">
        <source>a new word of %n letter(s)</source>
        <translation>
            <numerusform>ein neues Wort mit %n Buchstaben</numerusform>
            <numerusform>ein neues Wort mit %n Buchstaben</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>skipped %n line(s) of %1 that are not one word of 1 to %2 letters; the first is line %3</source>
        <translation>
            <numerusform>%n Zeile in %1 übersprungen, die kein Wort aus 1 bis %2 Buchstaben ist: Zeile %3</numerusform>
            <numerusform>%n Zeilen in %1 übersprungen, die kein Wort aus 1 bis %2 Buchstaben sind; die erste ist Zeile %3</numerusform>
        </translation>
    </message>
    <message>
        <source>Of their words, those people say most often (in films&apos; subtitles, as OpenSubtitles and OPUS count them) were chosen, and reviewers read every one so that it suits a family.</source>
        <translation>Aus ihren Wörtern wurden die ausgewählt, die man am häufigsten sagt (in Filmuntertiteln, wie OpenSubtitles und OPUS sie zählen), und jedes davon wurde einzeln geprüft, damit es sich für die ganze Familie eignet.</translation>
    </message>
    <message>
        <source>The word lists keep their sources&apos; licences: the file wordlists.COPYRIGHT, installed with the game&apos;s documentation, names them in full.</source>
        <translation>Für die Wortlisten gelten die Lizenzen ihrer Quellen: Die Datei wordlists.COPYRIGHT, die mit der Dokumentation des Spiels installiert wird, gibt sie vollständig wieder.</translation>
    </message>
    <message>
        <source>%1: %2, %3</source>
        <translation>%1: %2, %3</translation>
    </message>
    <message numerus="yes">
        <source>%n letter(s) uncovered</source>
        <translation>
            <numerusform>%n Buchstabe aufgedeckt</numerusform>
            <numerusform>%n Buchstaben aufgedeckt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n left</source>
        <translation>
            <numerusform>%n offen</numerusform>
            <numerusform>%n offen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>gallows, %n of %1 wrong guesses</source>
        <translation>
            <numerusform>Galgen, %n von %1 Fehlversuchen</numerusform>
            <numerusform>Galgen, %n von %1 Fehlversuchen</numerusform>
        </translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Neues Spiel</translation>
    </message>
    <message numerus="yes">
        <source>%n line(s) skipped, the first is line %1, a blank one</source>
        <translation>
            <numerusform>%n Zeile übersprungen: Zeile %1 ist leer</numerusform>
            <numerusform>%n Zeilen übersprungen, die erste ist Zeile %1 (leer)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n line(s) skipped, the first is line %1: %2</source>
        <translation>
            <numerusform>%n Zeile übersprungen: Zeile %1, %2</numerusform>
            <numerusform>%n Zeilen übersprungen, die erste ist Zeile %1: %2</numerusform>
        </translation>
    </message>
    <message>
        <source>The next game plays %1.</source>
        <translation>Ab dem nächsten Spiel wird die Wortliste %1 verwendet.</translation>
    </message>
    <message>
        <source>Show the hint</source>
        <translation>Hinweis anzeigen</translation>
    </message>
    <message>
        <source>A word for a friend…</source>
        <translation>Wort vorgeben…</translation>
    </message>
    <message>
        <source>Hint: %1</source>
        <translation>Hinweis: %1</translation>
    </message>
    <message>
        <source>A word for a friend</source>
        <translation>Wort vorgeben</translation>
    </message>
    <message>
        <source>One word of letters only, please: no spaces, digits, hyphens or letters of another alphabet.</source>
        <translation>Bitte nur ein Wort aus Buchstaben: keine Leerzeichen, Ziffern, Bindestriche oder Buchstaben eines anderen Alphabets.</translation>
    </message>
    <message>
        <source>That is more than %1 letters.</source>
        <translation>Das sind mehr als %1 Buchstaben.</translation>
    </message>
    <message numerus="yes">
        <source>%n word(s) skipped, the first is entry %1: %2</source>
        <translation>
            <numerusform>%n Wort übersprungen: Eintrag %1, %2</numerusform>
            <numerusform>%n Wörter übersprungen, das erste ist Eintrag %1: %2</numerusform>
        </translation>
    </message>
    <message>
        <source>From now on the game plays its own list, %1; choose %2 again once it can be read.</source>
        <translation>Ab jetzt spielst du mit der eingebauten Liste %1; wähle %2 wieder aus, sobald sie sich lesen lässt.</translation>
    </message>
    <message numerus="yes">
        <source>skipped %n entry(ies) of %1 that are not one word of 1 to %2 letters; the first is entry %3</source>
        <translation>
            <numerusform>%n Eintrag in %1 übersprungen, der kein Wort aus 1 bis %2 Buchstaben ist: Eintrag %3</numerusform>
            <numerusform>%n Einträge in %1 übersprungen, die kein Wort aus 1 bis %2 Buchstaben sind; der erste ist Eintrag %3</numerusform>
        </translation>
    </message>
    <message>
        <source>Where the words come from:</source>
        <translation>Woher die Wörter kommen:</translation>
    </message>
    <message>
        <source>The next game plays %1; New game (%2) starts one now.</source>
        <translation>Ab dem nächsten Spiel wird die Wortliste %1 verwendet; mit „Neues Spiel“ (%2) geht es sofort los.</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Kategorien</translation>
    </message>
</context>
</TS>
