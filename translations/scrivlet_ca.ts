<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ca" sourcelanguage="en">
<context>
    <name>CommandLine</name>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>opció desconeguda «%1»</translation>
    </message>
    <message>
        <source>&apos;--words&apos; needs the name of a word list after it</source>
        <translation>«--words» ha d’anar seguit del nom d’una llista de paraules</translation>
    </message>
    <message>
        <source>&apos;--help&apos; and &apos;--version&apos; ask for different things</source>
        <translation>«--help» i «--version» demanen coses diferents</translation>
    </message>
    <message>
        <source>&apos;%1&apos; takes nothing more: &apos;%2&apos;</source>
        <translation>«%1» no admet res més: «%2»</translation>
    </message>
    <message>
        <source>one word list at a time: &apos;%1&apos; and &apos;%2&apos;</source>
        <translation>només una llista de paraules alhora: «%1» i «%2»</translation>
    </message>
    <message>
        <source>the word list&apos;s name is empty</source>
        <translation>el nom de la llista de paraules és buit</translation>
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
        <translation>Ús: scrivlet [--words FITXER | FITXER] [--help] [--version]
Un joc d’endevinar paraules: descobriu la paraula secreta abans que el ninot
de la forca quedi complet. Les paraules surten de FITXER, una per línia; sense
FITXER, de l’última llista triada al joc (%1) o, si no n’hi ha cap, del
fitxer words.txt de la carpeta del programa.

  --words FITXER  juga amb les paraules de FITXER
  -h, --help      mostra aquest text i surt
  -v, --version   mostra la versió i surt
</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>Word lists (*.txt *.kvtml);;All files (*)</source>
        <translation>Llistes de paraules (*.txt *.kvtml);;Tots els fitxers (*)</translation>
    </message>
    <message>
        <source>The &amp;word to guess:</source>
        <translation>La paraula que cal &amp;endevinar:</translation>
    </message>
    <message>
        <source>&amp;Show the word</source>
        <translation>&amp;Mostra la paraula</translation>
    </message>
    <message>
        <source>A &amp;hint, if you like:</source>
        <translation>Una &amp;pista, si voleu:</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Juga</translation>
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
        <translation>no és un fitxer normal</translation>
    </message>
    <message>
        <source>it is %1, larger than the %2 allowed</source>
        <translation>el fitxer ocupa %1 i supera els %2 permesos</translation>
    </message>
    <message>
        <source>it grew past the %1 allowed while it was read</source>
        <translation>el fitxer ha superat els %1 permesos mentre es llegia</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>there is no display to open the game window on (neither DISPLAY nor WAYLAND_DISPLAY is set); start it from a desktop session</source>
        <translation>no hi ha cap pantalla on obrir la finestra del joc (no s’ha definit ni DISPLAY ni WAYLAND_DISPLAY); inicieu el joc des d’una sessió d’escriptori</translation>
    </message>
    <message>
        <source>the default window system</source>
        <translation>el sistema de finestres predeterminat</translation>
    </message>
    <message>
        <source>cannot open the game window (tried %1): %2</source>
        <translation>no es pot obrir la finestra del joc (s’ha provat: %1): %2</translation>
    </message>
</context>
<context>
    <name>Record</name>
    <message>
        <source>the record file %1 is damaged (%2); it is kept as %3 and a new record starts</source>
        <translation>el fitxer d’estadístiques %1 està malmès (%2); es conserva com a %3 i les estadístiques tornen a començar de zero</translation>
    </message>
    <message>
        <source>the record file %1 is damaged (%2) and cannot be moved aside (%3); a new record starts</source>
        <translation>el fitxer d’estadístiques %1 està malmès (%2) i no se’n pot canviar el nom (%3); les estadístiques tornen a començar de zero</translation>
    </message>
    <message>
        <source>it is not a record of this game</source>
        <translation>no conté estadístiques d’aquest joc</translation>
    </message>
    <message>
        <source>a count in it is not a number</source>
        <translation>un dels seus comptadors no és un nombre</translation>
    </message>
    <message>
        <source>word list %1 in it is incomplete</source>
        <translation>les dades de la llista de paraules %1 són incompletes</translation>
    </message>
    <message>
        <source>cannot save the record to %1: %2</source>
        <translation>no es poden desar les estadístiques a %1: %2</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>it is not a file</source>
        <translation>no és un fitxer</translation>
    </message>
    <message>
        <source>it is not in the settings format</source>
        <translation>no té el format d’un fitxer de configuració</translation>
    </message>
    <message>
        <source>it cannot be written in %1</source>
        <translation>no es pot escriure a %1</translation>
    </message>
    <message>
        <source>every name for it is taken</source>
        <translation>tots els noms possibles ja estan ocupats</translation>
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
        <translation>WordNet (Universitat de Princeton) i SCOWL (Kevin Atkinson)</translation>
    </message>
    <message>
        <source>Français</source>
        <translation>Français</translation>
    </message>
    <message>
        <source>the Lefff lexicon (Benoît Sagot)</source>
        <translation>el lèxic Lefff (Benoît Sagot)</translation>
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
        <translation>el diccionari ortogràfic RLA-ES</translation>
    </message>
</context>
<context>
    <name>Vocabulary</name>
    <message>
        <source>line %1, column %2: the XML runs on here far longer than any word or hint could</source>
        <translation>línia %1, columna %2: aquí l’XML s’allarga molt més del que podria ocupar cap paraula o pista</translation>
    </message>
    <message>
        <source>line %1, column %2: the file goes on after its XML has ended</source>
        <translation>línia %1, columna %2: el fitxer continua després del final del seu XML</translation>
    </message>
    <message>
        <source>line %1, column %2: the file ends before its XML does</source>
        <translation>línia %1, columna %2: el fitxer s’acaba abans que el seu XML</translation>
    </message>
    <message>
        <source>line %1, column %2: the XML is broken here (%3)</source>
        <translation>línia %1, columna %2: aquí l’XML té un error (%3)</translation>
    </message>
    <message>
        <source>line %1, column %2: the file defines XML shorthands of its own, which no vocabulary needs and the game does not read</source>
        <translation>línia %1, columna %2: el fitxer defineix abreviatures XML pròpies, que cap vocabulari no necessita i que el joc no llegeix</translation>
    </message>
    <message>
        <source>line %1, column %2: “&amp;%3;” stands for text kept outside the file, which the game does not read</source>
        <translation>línia %1, columna %2: «&amp;%3;» remet a un text desat fora del fitxer, que el joc no llegeix</translation>
    </message>
    <message>
        <source>line %1, column %2: the XML nests deeper here than any vocabulary could</source>
        <translation>línia %1, columna %2: aquí l’XML té més nivells d’imbricació dels que podria tenir cap vocabulari</translation>
    </message>
    <message>
        <source>the file is XML, but not a vocabulary (KVTML)</source>
        <translation>el fitxer és XML, però no és un vocabulari (KVTML)</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>el fitxer és buit</translation>
    </message>
    <message>
        <source>line %1, column %2: the text here is not in UTF-8, the encoding the file is read in</source>
        <translation>línia %1, columna %2: aquí el text no és en UTF-8, la codificació amb què es llegeix el fitxer</translation>
    </message>
</context>
<context>
    <name>WordList</name>
    <message>
        <source>there is not enough memory to read it</source>
        <translation>no hi ha prou memòria per a llegir el fitxer</translation>
    </message>
</context>
<context>
    <name>frmScrivlet</name>
    <message>
        <source>Where the words come from:</source>
        <translation>D’on surten les paraules:</translation>
    </message>
    <message>
        <source>A letter-guessing game: find the secret word before the figure on the gallows is complete.</source>
        <translation>Un joc d’endevinar paraules: descobriu la paraula secreta abans que el ninot de la forca quedi complet.</translation>
    </message>
    <message>
        <source>Copyright (c) 2026 The Scrivlet authors. Free software under the MIT licence: use, copy, change and share it freely; it comes with no warranty.</source>
        <translation>Copyright (c) 2026 els autors de Scrivlet. Programari lliure amb llicència MIT: podeu usar-lo, copiar-lo, modificar-lo i compartir-lo lliurement; s’ofereix sense cap garantia.</translation>
    </message>
    <message>
        <source>Words in play: %1.</source>
        <translation>Paraules en joc: %1.</translation>
    </message>
    <message>
        <source>Of their words, those people say most often (in films&apos; subtitles, as OpenSubtitles and OPUS count them) were chosen, and reviewers read every one so that it suits a family.</source>
        <translation>D’entre les paraules d’aquestes fonts es van triar les que més es diuen (als subtítols de pel·lícules, segons els recomptes d’OpenSubtitles i OPUS), i uns revisors les van llegir una per una perquè fossin aptes per a tota la família.</translation>
    </message>
    <message>
        <source>The word lists keep their sources&apos; licences: the file wordlists.COPYRIGHT, installed with the game&apos;s documentation, names them in full.</source>
        <translation>Les llistes de paraules mantenen les llicències de les seves fonts: el fitxer wordlists.COPYRIGHT, instal·lat amb la documentació del joc, les recull completes.</translation>
    </message>
    <message>
        <source>PLAY AGAIN</source>
        <translation>TORNA-HI</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Partida nova</translation>
    </message>
    <message>
        <source>Open word list…</source>
        <translation>Obre una llista de paraules…</translation>
    </message>
    <message>
        <source>Show the hint</source>
        <translation>Mostra la pista</translation>
    </message>
    <message>
        <source>A word for a friend…</source>
        <translation>Fes endevinar una paraula…</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Estadístiques</translation>
    </message>
    <message>
        <source>About Scrivlet</source>
        <translation>Quant a Scrivlet</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Surt</translation>
    </message>
    <message>
        <source>From now on the game plays its own list, %1; choose %2 again once it can be read.</source>
        <translation>D’ara endavant, el joc fa servir la seva pròpia llista, %1; torneu a triar %2 quan es pugui llegir.</translation>
    </message>
    <message>
        <source>blank</source>
        <translation>amagada</translation>
    </message>
    <message numerus="yes">
        <source>a new word of %n letter(s)</source>
        <translation>
            <numerusform>una paraula nova de %n lletra</numerusform>
            <numerusform>una paraula nova de %n lletres</numerusform>
        </translation>
    </message>
    <message>
        <source>Cannot read the word list %1: %2</source>
        <translation>No es pot llegir la llista de paraules %1: %2</translation>
    </message>
    <message numerus="yes">
        <source>skipped %n entry(ies) of %1 that are not one word of 1 to %2 letters; the first is entry %3</source>
        <translation>
            <numerusform>s’ha omès %n entrada de %1 que no és una paraula d’1 a %2 lletres; és l’entrada %3</numerusform>
            <numerusform>s’han omès %n entrades de %1 que no són una paraula d’1 a %2 lletres; la primera és l’entrada %3</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>skipped %n line(s) of %1 that are not one word of 1 to %2 letters; the first is line %3</source>
        <translation>
            <numerusform>s’ha omès %n línia de %1 que no és una paraula d’1 a %2 lletres; és la línia %3</numerusform>
            <numerusform>s’han omès %n línies de %1 que no són una paraula d’1 a %2 lletres; la primera és la línia %3</numerusform>
        </translation>
    </message>
    <message>
        <source>The word list %1 has no playable word: each line must be one word, of letters only</source>
        <translation>La llista de paraules %1 no té cap paraula jugable: cada línia ha de ser una sola paraula, només de lletres</translation>
    </message>
    <message>
        <source>: played from the next game on</source>
        <translation>: en joc a partir de la partida següent</translation>
    </message>
    <message>
        <source>The next game plays %1; New game (%2) starts one now.</source>
        <translation>La partida següent es jugarà amb %1; «Partida nova» (%2) en comença una ara.</translation>
    </message>
    <message>
        <source>The next game plays %1.</source>
        <translation>La partida següent es jugarà amb %1.</translation>
    </message>
    <message>
        <source>Open word list</source>
        <translation>Obre una llista de paraules</translation>
    </message>
    <message>
        <source>The words of %1 are played from the next game on.</source>
        <translation>Les paraules de %1 entraran en joc a partir de la partida següent.</translation>
    </message>
    <message numerus="yes">
        <source>%n word(s) skipped, the first is entry %1: %2</source>
        <translation>
            <numerusform>S’ha omès %n paraula, l’entrada %1: %2</numerusform>
            <numerusform>S’han omès %n paraules; la primera és l’entrada %1: %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n line(s) skipped, the first is line %1, a blank one</source>
        <translation>
            <numerusform>S’ha omès %n línia, la línia %1, que és buida</numerusform>
            <numerusform>S’han omès %n línies; la primera és la línia %1, que és buida</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n line(s) skipped, the first is line %1: %2</source>
        <translation>
            <numerusform>S’ha omès %n línia, la línia %1: %2</numerusform>
            <numerusform>S’han omès %n línies; la primera és la línia %1: %2</numerusform>
        </translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Categories</translation>
    </message>
    <message>
        <source>Word list: %1</source>
        <translation>Llista de paraules: %1</translation>
    </message>
    <message>
        <source>Reset…</source>
        <translation>Posa a zero…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Tanca</translation>
    </message>
    <message>
        <source>Forget every game played, on every word list? This cannot be undone.</source>
        <translation>Voleu oblidar totes les partides jugades, en totes les llistes de paraules? Aquesta acció no es pot desfer.</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Posa a zero</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel·la</translation>
    </message>
    <message>
        <source>%1: wrong, %2 of %3</source>
        <translation>%1: error, %2 de %3</translation>
    </message>
    <message>
        <source>GAME OVER YOU LOSE YOU SUCK PEACE OUT FOO&apos;</source>
        <translation>FI DEL JOC, HAS PERDUT, ETS UN PAQUET, APA, ADÉU, BABAU!</translation>
    </message>
    <message>
        <source>%1: %2, %3</source>
        <translation>%1: %2, %3</translation>
    </message>
    <message numerus="yes">
        <source>%n letter(s) uncovered</source>
        <translation>
            <numerusform>%n lletra descoberta</numerusform>
            <numerusform>%n lletres descobertes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n left</source>
        <translation>
            <numerusform>en queda %n</numerusform>
            <numerusform>en queden %n</numerusform>
        </translation>
    </message>
    <message>
        <source>YOU WIN!!!!!!!</source>
        <translation>HEU GUANYAT!!!!!!!</translation>
    </message>
    <message>
        <source>Hint: %1</source>
        <translation>Pista: %1</translation>
    </message>
    <message>
        <source>A word for a friend</source>
        <translation>Fes endevinar una paraula</translation>
    </message>
    <message>
        <source>One word of letters only, please: no spaces, digits, hyphens or letters of another alphabet.</source>
        <translation>Una sola paraula, només de lletres, si us plau: sense espais, xifres, guionets ni lletres d’un altre alfabet.</translation>
    </message>
    <message>
        <source>That is more than %1 letters.</source>
        <translation>La paraula té més de %1 lletres.</translation>
    </message>
    <message>
        <source>used</source>
        <translation>ja provada</translation>
    </message>
    <message>
        <source>letter %1 of %2, %3</source>
        <translation>lletra %1 de %2, %3</translation>
    </message>
    <message numerus="yes">
        <source>gallows, %n of %1 wrong guesses</source>
        <translation>
            <numerusform>forca, %n de %1 errors</numerusform>
            <numerusform>forca, %n de %1 errors</numerusform>
        </translation>
    </message>
    <message>
        <source>This word list</source>
        <translation>Aquesta llista de paraules</translation>
    </message>
    <message>
        <source>All word lists</source>
        <translation>Totes les llistes de paraules</translation>
    </message>
    <message>
        <source>Games won</source>
        <translation>Partides guanyades</translation>
    </message>
    <message>
        <source>Games lost</source>
        <translation>Partides perdudes</translation>
    </message>
    <message>
        <source>Winning streak</source>
        <translation>Ratxa actual de victòries</translation>
    </message>
    <message>
        <source>Best winning streak</source>
        <translation>Millor ratxa de victòries</translation>
    </message>
    <message>
        <source>Fewest misses in a win</source>
        <translation>Mínim d’errors en una victòria</translation>
    </message>
</context>
</TS>
