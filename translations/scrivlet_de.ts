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
        <translation>„--words“ braucht danach den Namen einer Wortliste</translation>
    </message>
    <message>
        <source>&apos;--help&apos; and &apos;--version&apos; ask for different things</source>
        <translation>„--help“ und „--version“ wollen verschiedene Dinge</translation>
    </message>
    <message>
        <source>&apos;%1&apos; takes nothing more: &apos;%2&apos;</source>
        <translation>„%1“ nimmt nichts weiter: „%2“</translation>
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
A letter-guessing game: find the secret word before the figure on the gallows is
complete. The words come from FILE, one word a line; without it, from the list last
chosen in the game (Ctrl+O), or else from words.txt beside the program.

  --words FILE   play the words of FILE
  -h, --help     print this text and exit
  -v, --version  print the version and exit
</source>
        <translation>Aufruf: scrivlet [--words DATEI | DATEI] [--help] [--version]
Ein Buchstabenspiel: Finde das geheime Wort, bevor das Männchen am Galgen fertig ist.
Die Wörter kommen aus DATEI, ein Wort pro Zeile; ohne sie aus der zuletzt im Spiel
gewählten Liste (Strg+O), sonst aus der eingebauten Liste deiner Sprache.

  --words DATEI  die Wörter aus DATEI spielen
  -h, --help     diesen Text zeigen und beenden
  -v, --version  die Version zeigen und beenden
</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>Text files (*.txt);;All files (*)</source>
        <translation>Textdateien (*.txt);;Alle Dateien (*)</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>%1 MiB</source>
        <translation>%1 MiB</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 Bytes</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>it is %1, larger than the %2 allowed</source>
        <translation>sie ist %1 groß, mehr als die erlaubten %2</translation>
    </message>
    <message>
        <source>it grew past the %1 allowed while it was read</source>
        <translation>sie ist beim Lesen über die erlaubten %1 gewachsen</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>there is no display to open the game window on (neither DISPLAY nor WAYLAND_DISPLAY is set); start it from a desktop session</source>
        <translation>es gibt keine Anzeige für das Spielfenster (weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt); starte es aus einer Desktop-Sitzung</translation>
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
    <name>QMessageBox</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>Record</name>
    <message>
        <source>the record file %1 is damaged (%2); it is kept as %3 and a new record starts</source>
        <translation>die Spielstand-Datei %1 ist beschädigt (%2); sie bleibt als %3 erhalten und ein neuer Spielstand beginnt</translation>
    </message>
    <message>
        <source>the record file %1 is damaged (%2) and cannot be moved aside (%3); a new record starts</source>
        <translation>die Spielstand-Datei %1 ist beschädigt (%2) und lässt sich nicht beiseitelegen (%3); ein neuer Spielstand beginnt</translation>
    </message>
    <message>
        <source>it is not a record of this game</source>
        <translation>sie ist kein Spielstand dieses Spiels</translation>
    </message>
    <message>
        <source>a count in it is not a number</source>
        <translation>ein Zählerstand darin ist keine Zahl</translation>
    </message>
    <message>
        <source>word list %1 in it is incomplete</source>
        <translation>Wortliste %1 darin ist unvollständig</translation>
    </message>
    <message>
        <source>cannot save the record to %1: %2</source>
        <translation>der Spielstand lässt sich nicht in %1 speichern: %2</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>it is not a file</source>
        <translation>sie ist keine Datei</translation>
    </message>
    <message>
        <source>it is not in the settings format</source>
        <translation>sie ist nicht im Format der Einstellungen</translation>
    </message>
    <message>
        <source>it cannot be written in %1</source>
        <translation>sie lässt sich in %1 nicht schreiben</translation>
    </message>
    <message>
        <source>every name for it is taken</source>
        <translation>alle Namen dafür sind schon vergeben</translation>
    </message>
</context>
<context>
    <name>WordList</name>
    <message>
        <source>there is not enough memory to read it</source>
        <translation>es ist nicht genug Speicher da, um sie zu lesen</translation>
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
        <source>Until it can be read, the game plays its own list, %1; %2 stays chosen for the next time.</source>
        <translation>Bis sie sich wieder lesen lässt, spielt das Spiel seine eigene Liste, %1; %2 bleibt für das nächste Mal gewählt.</translation>
    </message>
    <message>
        <source>blank</source>
        <translation>leer</translation>
    </message>
    <message>
        <source>a new word of %1 letter</source>
        <translation>ein neues Wort mit %1 Buchstaben</translation>
    </message>
    <message>
        <source>a new word of %1 letters</source>
        <translation>ein neues Wort mit %1 Buchstaben</translation>
    </message>
    <message>
        <source>Cannot read the word list %1: %2</source>
        <translation>Die Wortliste %1 lässt sich nicht lesen: %2</translation>
    </message>
    <message>
        <source>skipped %1 line(s) of %2 that are not one word of 1 to %3 letters; the first is line %4</source>
        <translation>%1 Zeile(n) von %2 übersprungen, die kein Wort aus 1 bis %3 Buchstaben sind; die erste ist Zeile %4</translation>
    </message>
    <message>
        <source>The word list %1 has no playable word: each line must be one word, of letters only</source>
        <translation>Die Wortliste %1 hat kein spielbares Wort: Jede Zeile muss ein einzelnes Wort nur aus Buchstaben sein</translation>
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
        <translation>Die Wörter aus %1 kommen ab dem nächsten Spiel dran.</translation>
    </message>
    <message>
        <source>This word list</source>
        <translation>Diese Liste</translation>
    </message>
    <message>
        <source>All word lists</source>
        <translation>Alle Listen</translation>
    </message>
    <message>
        <source>Games won</source>
        <translation>Gewonnen</translation>
    </message>
    <message>
        <source>Games lost</source>
        <translation>Verloren</translation>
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
        <translation>Alle gespielten Spiele auf allen Wortlisten vergessen? Das lässt sich nicht rückgängig machen.</translation>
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
        <translation>Copyright (c) 2026 die Autoren von Scrivlet. Freie Software unter der MIT-Lizenz: Nutze, kopiere, ändere und teile sie frei; sie kommt ohne jede Gewähr.</translation>
    </message>
    <message>
        <source>Words in play: %1.</source>
        <translation>Wörter im Spiel: %1.</translation>
    </message>
    <message>
        <source>%1: wrong, %2 of %3</source>
        <translation>%1: falsch, %2 von %3</translation>
    </message>
    <message>
        <source>GAME OVER YOU LOSE YOU SUCK PEACE OUT FOO&apos;</source>
        <translation>AUS UND VORBEI, DU HAST VERLOREN, DU FLASCHE, MACH&apos;S GUT, ALTER</translation>
    </message>
    <message>
        <source>%1: %2 letter uncovered, %3 left</source>
        <translation>%1: %2 Buchstabe aufgedeckt, noch %3</translation>
    </message>
    <message>
        <source>%1: %2 letters uncovered, %3 left</source>
        <translation>%1: %2 Buchstaben aufgedeckt, noch %3</translation>
    </message>
    <message>
        <source>YOU WIN!!!!!!!</source>
        <translation>GEWONNEN!!!!!!!</translation>
    </message>
    <message>
        <source>used</source>
        <translation>schon gespielt</translation>
    </message>
    <message>
        <source>letter %1 of %2, %3</source>
        <translation>Buchstabe %1 von %2, %3</translation>
    </message>
    <message>
        <source>gallows, %1 of %2 wrong guesses</source>
        <translation>Galgen, %1 von %2 Fehlversuchen</translation>
    </message>
    <message>
        <source>Where the words come from: the English lists from WordNet (Princeton University) and SCOWL (Kevin Atkinson), the French list from the Lefff (Benoît Sagot), the German list from german-pos-dict (LanguageTool) and the Spanish list from the RLA-ES dictionary. The words most often said in films&apos; subtitles (OpenSubtitles, from OPUS) were chosen, and reviewers read them so that every word suits a family.</source>
        <translation>Woher die Wörter kommen: die englischen Listen aus WordNet (Princeton University) und SCOWL (Kevin Atkinson), die französische Liste aus dem Lefff (Benoît Sagot), die deutsche Liste aus german-pos-dict (LanguageTool) und die spanische Liste aus dem Wörterbuch RLA-ES. Gewählt wurden die Wörter, die in Filmuntertiteln am häufigsten gesagt werden (OpenSubtitles, von OPUS), und Prüfer haben sie gelesen, damit jedes Wort für die ganze Familie passt.</translation>
    </message>
    <message>
        <source>The word lists keep their sources&apos; licences; the file wordlists.COPYRIGHT, installed with the game&apos;s documentation, names each source and its licence in full.</source>
        <translation>Die Wortlisten behalten die Lizenzen ihrer Quellen; die Datei wordlists.COPYRIGHT, die mit der Dokumentation des Spiels installiert wird, nennt jede Quelle und gibt ihre Lizenz vollständig wieder.</translation>
    </message>
</context>
</TS>
