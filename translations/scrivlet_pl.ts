<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="en">
<context>
    <name>CommandLine</name>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>nieznana opcja „%1”</translation>
    </message>
    <message>
        <source>&apos;--words&apos; needs the name of a word list after it</source>
        <translation>po „--words” musi następować nazwa listy słów</translation>
    </message>
    <message>
        <source>&apos;--help&apos; and &apos;--version&apos; ask for different things</source>
        <translation>„--help” i „--version” wykluczają się wzajemnie</translation>
    </message>
    <message>
        <source>&apos;%1&apos; takes nothing more: &apos;%2&apos;</source>
        <translation>„%1” nie przyjmuje dodatkowych argumentów: „%2”</translation>
    </message>
    <message>
        <source>one word list at a time: &apos;%1&apos; and &apos;%2&apos;</source>
        <translation>można podać tylko jedną listę słów, a podano „%1” i „%2”</translation>
    </message>
    <message>
        <source>the word list&apos;s name is empty</source>
        <translation>nazwa listy słów jest pusta</translation>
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
        <translation>Składnia: scrivlet [--words PLIK | PLIK] [--help] [--version]
Gra w zgadywanie liter: odgadnij tajne słowo, zanim ludzik na szubienicy
zostanie narysowany do końca. Słowa pochodzą z pliku PLIK, po jednym słowie
w wierszu; bez niego – z listy wybranej ostatnio w grze (%1), a jeśli
takiej nie ma – z pliku words.txt obok programu (lista „English, medium”).

  --words PLIK   gra słowami z pliku PLIK
  -h, --help     wyświetlenie tego tekstu i zakończenie
  -v, --version  wyświetlenie wersji i zakończenie
</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>Word lists (*.txt *.kvtml);;All files (*)</source>
        <translation>Listy słów (*.txt *.kvtml);;Wszystkie pliki (*)</translation>
    </message>
    <message>
        <source>The &amp;word to guess:</source>
        <translation>&amp;Słowo do odgadnięcia:</translation>
    </message>
    <message>
        <source>&amp;Show the word</source>
        <translation>&amp;Pokaż słowo</translation>
    </message>
    <message>
        <source>A &amp;hint, if you like:</source>
        <translation>Po&amp;dpowiedź (opcjonalnie):</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Graj</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message numerus="yes">
        <source>%1 byte(s)</source>
        <translation>
            <numerusform>%1&#xa0;bajt</numerusform>
            <numerusform>%1&#xa0;bajty</numerusform>
            <numerusform>%1&#xa0;bajtów</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 MiB</source>
        <translation>%1&#xa0;MiB</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>to nie jest zwykły plik</translation>
    </message>
    <message>
        <source>it is %1, larger than the %2 allowed</source>
        <translation>plik ma %1, więcej niż dozwolone %2</translation>
    </message>
    <message>
        <source>it grew past the %1 allowed while it was read</source>
        <translation>podczas odczytu rozmiar pliku przekroczył dozwolone %1</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>there is no display to open the game window on (neither DISPLAY nor WAYLAND_DISPLAY is set); start it from a desktop session</source>
        <translation>brak ekranu, na którym można by otworzyć okno gry (nie ustawiono ani DISPLAY, ani WAYLAND_DISPLAY); uruchom grę w sesji graficznej</translation>
    </message>
    <message>
        <source>the default window system</source>
        <translation>domyślny system okien</translation>
    </message>
    <message>
        <source>cannot open the game window (tried %1): %2</source>
        <translation>nie można otworzyć okna gry (próbowano: %1): %2</translation>
    </message>
</context>
<context>
    <name>Record</name>
    <message>
        <source>the record file %1 is damaged (%2); it is kept as %3 and a new record starts</source>
        <translation>plik statystyk %1 jest uszkodzony (%2); zachowano go jako %3, a statystyki będą liczone od nowa</translation>
    </message>
    <message>
        <source>the record file %1 is damaged (%2) and cannot be moved aside (%3); a new record starts</source>
        <translation>plik statystyk %1 jest uszkodzony (%2) i nie można go zachować pod inną nazwą (%3); statystyki będą liczone od nowa</translation>
    </message>
    <message>
        <source>it is not a record of this game</source>
        <translation>to nie są statystyki tej gry</translation>
    </message>
    <message>
        <source>a count in it is not a number</source>
        <translation>jeden z liczników w nim nie jest liczbą</translation>
    </message>
    <message>
        <source>word list %1 in it is incomplete</source>
        <translation>dane listy słów nr %1 są w nim niepełne</translation>
    </message>
    <message>
        <source>cannot save the record to %1: %2</source>
        <translation>nie można zapisać statystyk w pliku %1: %2</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>it is not a file</source>
        <translation>to nie jest plik</translation>
    </message>
    <message>
        <source>it is not in the settings format</source>
        <translation>plik nie jest w formacie ustawień</translation>
    </message>
    <message>
        <source>it cannot be written in %1</source>
        <translation>nie można zapisać pliku w katalogu %1</translation>
    </message>
    <message>
        <source>every name for it is taken</source>
        <translation>wszystkie możliwe nazwy są już zajęte</translation>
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
        <translation>English, easy, medium i hard</translation>
    </message>
    <message>
        <source>WordNet (Princeton University) and SCOWL (Kevin Atkinson)</source>
        <translation>WordNet (Uniwersytet Princeton) i SCOWL (Kevin Atkinson)</translation>
    </message>
    <message>
        <source>Français</source>
        <translation>Français</translation>
    </message>
    <message>
        <source>the Lefff lexicon (Benoît Sagot)</source>
        <translation>leksykon Lefff (Benoît Sagot)</translation>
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
        <translation>słownik ortograficzny RLA-ES</translation>
    </message>
</context>
<context>
    <name>Vocabulary</name>
    <message>
        <source>line %1, column %2: the XML runs on here far longer than any word or hint could</source>
        <translation>wiersz %1, kolumna %2: fragment XML jest tu o wiele dłuższy niż jakiekolwiek słowo czy podpowiedź</translation>
    </message>
    <message>
        <source>line %1, column %2: the file goes on after its XML has ended</source>
        <translation>wiersz %1, kolumna %2: plik ma dalszą treść po końcu danych XML</translation>
    </message>
    <message>
        <source>line %1, column %2: the file ends before its XML does</source>
        <translation>wiersz %1, kolumna %2: plik kończy się przed końcem danych XML</translation>
    </message>
    <message>
        <source>line %1, column %2: the XML is broken here (%3)</source>
        <translation>wiersz %1, kolumna %2: w tym miejscu XML zawiera błąd (%3)</translation>
    </message>
    <message>
        <source>line %1, column %2: the file defines XML shorthands of its own, which no vocabulary needs and the game does not read</source>
        <translation>wiersz %1, kolumna %2: plik definiuje własne skróty XML, których nie potrzebuje żaden zestaw słówek i których gra nie odczytuje</translation>
    </message>
    <message>
        <source>line %1, column %2: “&amp;%3;” stands for text kept outside the file, which the game does not read</source>
        <translation>wiersz %1, kolumna %2: „&amp;%3;” odsyła do tekstu przechowywanego poza plikiem, a takiego tekstu gra nie odczytuje</translation>
    </message>
    <message>
        <source>line %1, column %2: the XML nests deeper here than any vocabulary could</source>
        <translation>wiersz %1, kolumna %2: XML jest tu zagnieżdżony głębiej niż w jakimkolwiek zestawie słówek</translation>
    </message>
    <message>
        <source>the file is XML, but not a vocabulary (KVTML)</source>
        <translation>plik jest w formacie XML, ale nie jest zestawem słówek (KVTML)</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>plik jest pusty</translation>
    </message>
    <message>
        <source>line %1, column %2: the text here is not in UTF-8, the encoding the file is read in</source>
        <translation>wiersz %1, kolumna %2: tekst w tym miejscu nie jest zapisany w UTF-8, a w tym kodowaniu gra odczytuje plik</translation>
    </message>
</context>
<context>
    <name>WordList</name>
    <message>
        <source>there is not enough memory to read it</source>
        <translation>za mało pamięci, by odczytać plik</translation>
    </message>
</context>
<context>
    <name>frmScrivlet</name>
    <message>
        <source>Where the words come from:</source>
        <translation>Skąd pochodzą słowa:</translation>
    </message>
    <message>
        <source>A letter-guessing game: find the secret word before the figure on the gallows is complete.</source>
        <translation>Gra w zgadywanie liter: odgadnij tajne słowo, zanim ludzik na szubienicy zostanie narysowany do końca.</translation>
    </message>
    <message>
        <source>Copyright (c) 2026 The Scrivlet authors. Free software under the MIT licence: use, copy, change and share it freely; it comes with no warranty.</source>
        <translation>Copyright (c) 2026 autorzy programu Scrivlet. Wolne oprogramowanie na licencji MIT: możesz swobodnie z niego korzystać, kopiować je, zmieniać i udostępniać; jest dostarczane bez żadnej gwarancji.</translation>
    </message>
    <message>
        <source>Words in play: %1.</source>
        <translation>Obecna lista słów: %1.</translation>
    </message>
    <message>
        <source>Of their words, those people say most often (in films&apos; subtitles, as OpenSubtitles and OPUS count them) were chosen, and reviewers read every one so that it suits a family.</source>
        <translation>Spośród ich słów wybrano te, których ludzie najczęściej używają w mowie (według napisów do filmów zliczonych przez OpenSubtitles i OPUS), a każde z nich sprawdzono, czy nadaje się dla całej rodziny.</translation>
    </message>
    <message>
        <source>The word lists keep their sources&apos; licences: the file wordlists.COPYRIGHT, installed with the game&apos;s documentation, names them in full.</source>
        <translation>Listy słów podlegają licencjom swoich źródeł: ich pełną treść podaje plik wordlists.COPYRIGHT, instalowany razem z dokumentacją gry.</translation>
    </message>
    <message>
        <source>PLAY AGAIN</source>
        <translation>OD NOWA</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Nowa gra</translation>
    </message>
    <message>
        <source>Open word list…</source>
        <translation>Otwórz listę słów…</translation>
    </message>
    <message>
        <source>Show the hint</source>
        <translation>Pokaż podpowiedź</translation>
    </message>
    <message>
        <source>A word for a friend…</source>
        <translation>Słowo dla drugiego gracza…</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statystyki</translation>
    </message>
    <message>
        <source>About Scrivlet</source>
        <translation>O programie Scrivlet</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>From now on the game plays its own list, %1; choose %2 again once it can be read.</source>
        <translation>Od teraz gra korzysta z wbudowanej listy „%1”; gdy plik %2 znów będzie można odczytać, wybierz go ponownie.</translation>
    </message>
    <message>
        <source>blank</source>
        <translation>pusta</translation>
    </message>
    <message numerus="yes">
        <source>a new word of %n letter(s)</source>
        <translation>
            <numerusform>nowe słowo, %n litera</numerusform>
            <numerusform>nowe słowo, %n litery</numerusform>
            <numerusform>nowe słowo, %n liter</numerusform>
        </translation>
    </message>
    <message>
        <source>Cannot read the word list %1: %2</source>
        <translation>Nie można odczytać listy słów %1: %2</translation>
    </message>
    <message numerus="yes">
        <source>skipped %n entry(ies) of %1 that are not one word of 1 to %2 letters; the first is entry %3</source>
        <translation>
            <numerusform>w pliku %1 pominięto %n wpis, który nie jest pojedynczym słowem o długości od 1 do %2 liter; to wpis %3</numerusform>
            <numerusform>w pliku %1 pominięto %n wpisy, które nie są pojedynczymi słowami o długości od 1 do %2 liter; pierwszy to wpis %3</numerusform>
            <numerusform>w pliku %1 pominięto %n wpisów, które nie są pojedynczymi słowami o długości od 1 do %2 liter; pierwszy to wpis %3</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>skipped %n line(s) of %1 that are not one word of 1 to %2 letters; the first is line %3</source>
        <translation>
            <numerusform>w pliku %1 pominięto %n wiersz, który nie jest pojedynczym słowem o długości od 1 do %2 liter; to wiersz %3</numerusform>
            <numerusform>w pliku %1 pominięto %n wiersze, które nie są pojedynczymi słowami o długości od 1 do %2 liter; pierwszy to wiersz %3</numerusform>
            <numerusform>w pliku %1 pominięto %n wierszy, które nie są pojedynczymi słowami o długości od 1 do %2 liter; pierwszy to wiersz %3</numerusform>
        </translation>
    </message>
    <message>
        <source>The word list %1 has no playable word: each line must be one word, of letters only</source>
        <translation>Lista słów %1 nie zawiera żadnego słowa do gry: każdy wiersz musi zawierać jedno słowo złożone wyłącznie z liter</translation>
    </message>
    <message>
        <source>: played from the next game on</source>
        <translation>: od następnej gry</translation>
    </message>
    <message>
        <source>The next game plays %1; New game (%2) starts one now.</source>
        <translation>Następna gra użyje listy „%1”; „Nowa gra” (%2) rozpocznie ją od razu.</translation>
    </message>
    <message>
        <source>The next game plays %1.</source>
        <translation>Następna gra użyje listy „%1”.</translation>
    </message>
    <message>
        <source>Open word list</source>
        <translation>Otwórz listę słów</translation>
    </message>
    <message>
        <source>The words of %1 are played from the next game on.</source>
        <translation>Słowa z pliku %1 będą używane od następnej gry.</translation>
    </message>
    <message numerus="yes">
        <source>%n word(s) skipped, the first is entry %1: %2</source>
        <translation>
            <numerusform>Pominięto %n słowo – wpis %1: %2</numerusform>
            <numerusform>Pominięto %n słowa; pierwsze to wpis %1: %2</numerusform>
            <numerusform>Pominięto %n słów; pierwsze to wpis %1: %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n line(s) skipped, the first is line %1, a blank one</source>
        <translation>
            <numerusform>Pominięto %n wiersz – pusty wiersz %1</numerusform>
            <numerusform>Pominięto %n wiersze; pierwszy to pusty wiersz %1</numerusform>
            <numerusform>Pominięto %n wierszy; pierwszy to pusty wiersz %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n line(s) skipped, the first is line %1: %2</source>
        <translation>
            <numerusform>Pominięto %n wiersz – wiersz %1: %2</numerusform>
            <numerusform>Pominięto %n wiersze; pierwszy to wiersz %1: %2</numerusform>
            <numerusform>Pominięto %n wierszy; pierwszy to wiersz %1: %2</numerusform>
        </translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Kategorie</translation>
    </message>
    <message>
        <source>Word list: %1</source>
        <translation>Lista słów: %1</translation>
    </message>
    <message>
        <source>Reset…</source>
        <translation>Wyzeruj…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Forget every game played, on every word list? This cannot be undone.</source>
        <translation>Wyzerować statystyki wszystkich rozegranych gier na wszystkich listach słów? Tej operacji nie można cofnąć.</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Wyzeruj</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>%1: wrong, %2 of %3</source>
        <translation>%1: pomyłka, %2 z %3</translation>
    </message>
    <message>
        <source>GAME OVER YOU LOSE YOU SUCK PEACE OUT FOO&apos;</source>
        <translation>KONIEC GRY, PRZEGRYWASZ, CIENIAS Z CIEBIE, NARA, LESZCZU</translation>
    </message>
    <message>
        <source>%1: %2, %3</source>
        <translation>%1: %2, %3</translation>
    </message>
    <message numerus="yes">
        <source>%n letter(s) uncovered</source>
        <translation>
            <numerusform>odkryto %n literę</numerusform>
            <numerusform>odkryto %n litery</numerusform>
            <numerusform>odkryto %n liter</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n left</source>
        <translation>
            <numerusform>została %n</numerusform>
            <numerusform>zostały %n</numerusform>
            <numerusform>zostało %n</numerusform>
        </translation>
    </message>
    <message>
        <source>YOU WIN!!!!!!!</source>
        <translation>WYGRYWASZ!!!!!!!</translation>
    </message>
    <message>
        <source>Hint: %1</source>
        <translation>Podpowiedź: %1</translation>
    </message>
    <message>
        <source>A word for a friend</source>
        <translation>Słowo dla drugiego gracza</translation>
    </message>
    <message>
        <source>One word of letters only, please: no spaces, digits, hyphens or letters of another alphabet.</source>
        <translation>Podaj jedno słowo złożone z samych liter: bez spacji, cyfr, łączników ani liter z innego alfabetu.</translation>
    </message>
    <message>
        <source>That is more than %1 letters.</source>
        <translation>To za dużo liter: słowo może mieć najwyżej %1.</translation>
    </message>
    <message>
        <source>used</source>
        <translation>już użyta</translation>
    </message>
    <message>
        <source>letter %1 of %2, %3</source>
        <translation>litera %1 z %2, %3</translation>
    </message>
    <message numerus="yes">
        <source>gallows, %n of %1 wrong guesses</source>
        <translation>
            <numerusform>szubienica, pomyłki: %n z %1</numerusform>
            <numerusform>szubienica, pomyłki: %n z %1</numerusform>
            <numerusform>szubienica, pomyłki: %n z %1</numerusform>
        </translation>
    </message>
    <message>
        <source>This word list</source>
        <translation>Ta lista słów</translation>
    </message>
    <message>
        <source>All word lists</source>
        <translation>Wszystkie listy słów</translation>
    </message>
    <message>
        <source>Games won</source>
        <translation>Wygrane gry</translation>
    </message>
    <message>
        <source>Games lost</source>
        <translation>Przegrane gry</translation>
    </message>
    <message>
        <source>Winning streak</source>
        <translation>Bieżąca seria wygranych</translation>
    </message>
    <message>
        <source>Best winning streak</source>
        <translation>Najdłuższa seria wygranych</translation>
    </message>
    <message>
        <source>Fewest misses in a win</source>
        <translation>Najmniej pomyłek w wygranej grze</translation>
    </message>
</context>
</TS>
