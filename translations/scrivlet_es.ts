<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>CommandLine</name>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>opción desconocida «%1»</translation>
    </message>
    <message>
        <source>&apos;--words&apos; needs the name of a word list after it</source>
        <translation>«--words» debe ir seguido del nombre de una lista de palabras</translation>
    </message>
    <message>
        <source>&apos;--help&apos; and &apos;--version&apos; ask for different things</source>
        <translation>«--help» y «--version» no se pueden usar a la vez</translation>
    </message>
    <message>
        <source>&apos;%1&apos; takes nothing more: &apos;%2&apos;</source>
        <translation>«%1» no admite más argumentos: «%2»</translation>
    </message>
    <message>
        <source>one word list at a time: &apos;%1&apos; and &apos;%2&apos;</source>
        <translation>solo una lista de palabras a la vez: «%1» y «%2»</translation>
    </message>
    <message>
        <source>the word list&apos;s name is empty</source>
        <translation>el nombre de la lista de palabras está vacío</translation>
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
        <translation>Uso: scrivlet [--words ARCHIVO | ARCHIVO] [--help] [--version]
Un juego de letras: descubre la palabra secreta antes de que el ahorcado esté
completo. Las palabras salen de ARCHIVO, una por línea; sin él, de la última
lista elegida en el juego (%1) o, si no hay ninguna, de la lista
incorporada de tu idioma.

  --words ARCHIVO  jugar con las palabras de ARCHIVO
  -h, --help       mostrar este texto y salir
  -v, --version    mostrar la versión y salir
</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>Word lists (*.txt *.kvtml);;All files (*)</source>
        <translation>Listas de palabras (*.txt *.kvtml);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>The &amp;word to guess:</source>
        <translation>La palabra que hay que &amp;adivinar:</translation>
    </message>
    <message>
        <source>&amp;Show the word</source>
        <translation>&amp;Mostrar la palabra</translation>
    </message>
    <message>
        <source>A &amp;hint, if you like:</source>
        <translation>Una &amp;pista, si quieres:</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Jugar</translation>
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
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>it is %1, larger than the %2 allowed</source>
        <translation>el archivo ocupa %1, más de los %2 permitidos</translation>
    </message>
    <message>
        <source>it grew past the %1 allowed while it was read</source>
        <translation>el archivo superó los %1 permitidos mientras se leía</translation>
    </message>
    <message numerus="yes">
        <source>%1 byte(s)</source>
        <translation>
            <numerusform>%1&#xa0;byte</numerusform>
            <numerusform>%1&#xa0;bytes</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>there is no display to open the game window on (neither DISPLAY nor WAYLAND_DISPLAY is set); start it from a desktop session</source>
        <translation>no hay pantalla en la que abrir la ventana del juego (no está definida ni DISPLAY ni WAYLAND_DISPLAY); ábrelo desde una sesión de escritorio</translation>
    </message>
    <message>
        <source>the default window system</source>
        <translation>el sistema de ventanas predeterminado</translation>
    </message>
    <message>
        <source>cannot open the game window (tried %1): %2</source>
        <translation>no se puede abrir la ventana del juego (probado: %1): %2</translation>
    </message>
</context>
<context>
    <name>Record</name>
    <message>
        <source>the record file %1 is damaged (%2); it is kept as %3 and a new record starts</source>
        <translation>el archivo de estadísticas %1 está dañado (%2); se conserva como %3 y las estadísticas empiezan de cero</translation>
    </message>
    <message>
        <source>the record file %1 is damaged (%2) and cannot be moved aside (%3); a new record starts</source>
        <translation>el archivo de estadísticas %1 está dañado (%2) y no se puede mover a otro sitio (%3); las estadísticas empiezan de cero</translation>
    </message>
    <message>
        <source>it is not a record of this game</source>
        <translation>no son estadísticas de este juego</translation>
    </message>
    <message>
        <source>a count in it is not a number</source>
        <translation>uno de sus contadores no es un número</translation>
    </message>
    <message>
        <source>word list %1 in it is incomplete</source>
        <translation>los datos de la lista de palabras %1 están incompletos</translation>
    </message>
    <message>
        <source>cannot save the record to %1: %2</source>
        <translation>no se pueden guardar las estadísticas en %1: %2</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>it is not a file</source>
        <translation>no es un archivo</translation>
    </message>
    <message>
        <source>it is not in the settings format</source>
        <translation>no tiene el formato de un archivo de ajustes</translation>
    </message>
    <message>
        <source>it cannot be written in %1</source>
        <translation>no se puede escribir en %1</translation>
    </message>
    <message>
        <source>every name for it is taken</source>
        <translation>todos los nombres posibles están ocupados</translation>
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
        <translation>English, easy, medium y hard</translation>
    </message>
    <message>
        <source>WordNet (Princeton University) and SCOWL (Kevin Atkinson)</source>
        <translation>WordNet (Universidad de Princeton) y SCOWL (Kevin Atkinson)</translation>
    </message>
    <message>
        <source>Français</source>
        <translation>Français</translation>
    </message>
    <message>
        <source>the Lefff lexicon (Benoît Sagot)</source>
        <translation>el léxico Lefff (Benoît Sagot)</translation>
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
        <translation>el diccionario ortográfico RLA-ES</translation>
    </message>
</context>
<context>
    <name>Vocabulary</name>
    <message>
        <source>line %1, column %2: the XML runs on here far longer than any word or hint could</source>
        <translation>línea %1, columna %2: el XML tiene aquí un tramo mucho más largo de lo que podría ser una palabra o una pista</translation>
    </message>
    <message>
        <source>line %1, column %2: the file goes on after its XML has ended</source>
        <translation>línea %1, columna %2: el archivo continúa después del final de su XML</translation>
    </message>
    <message>
        <source>line %1, column %2: the file ends before its XML does</source>
        <translation>línea %1, columna %2: el archivo termina antes que su XML</translation>
    </message>
    <message>
        <source>line %1, column %2: the XML is broken here (%3)</source>
        <translation>línea %1, columna %2: el XML tiene un error aquí (%3)</translation>
    </message>
    <message>
        <source>line %1, column %2: the file defines XML shorthands of its own, which no vocabulary needs and the game does not read</source>
        <translation>línea %1, columna %2: el archivo define sus propias abreviaturas XML, que ningún vocabulario necesita y que el juego no lee</translation>
    </message>
    <message>
        <source>line %1, column %2: “&amp;%3;” stands for text kept outside the file, which the game does not read</source>
        <translation>línea %1, columna %2: «&amp;%3;» remite a un texto guardado fuera del archivo, que el juego no lee</translation>
    </message>
    <message>
        <source>line %1, column %2: the XML nests deeper here than any vocabulary could</source>
        <translation>línea %1, columna %2: el XML se anida aquí a más profundidad de la que podría tener un vocabulario</translation>
    </message>
    <message>
        <source>the file is XML, but not a vocabulary (KVTML)</source>
        <translation>el archivo es XML, pero no un vocabulario (KVTML)</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>el archivo está vacío</translation>
    </message>
    <message>
        <source>line %1, column %2: the text here is not in UTF-8, the encoding the file is read in</source>
        <translation>línea %1, columna %2: el texto de aquí no está en UTF-8, la codificación con la que se lee el archivo</translation>
    </message>
</context>
<context>
    <name>WordList</name>
    <message>
        <source>there is not enough memory to read it</source>
        <translation>no hay memoria suficiente para leer el archivo</translation>
    </message>
</context>
<context>
    <name>frmScrivlet</name>
    <message>
        <source>PLAY AGAIN</source>
        <translation>OTRA VEZ</translation>
    </message>
    <message>
        <source>Open word list…</source>
        <translation>Abrir lista de palabras…</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Estadísticas</translation>
    </message>
    <message>
        <source>About Scrivlet</source>
        <translation>Acerca de Scrivlet</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>blank</source>
        <translation>vacía</translation>
    </message>
    <message>
        <source>Cannot read the word list %1: %2</source>
        <translation>No se puede leer la lista de palabras %1: %2</translation>
    </message>
    <message>
        <source>The word list %1 has no playable word: each line must be one word, of letters only</source>
        <translation>La lista de palabras %1 no tiene ninguna palabra jugable: cada línea debe contener una sola palabra, formada solo por letras</translation>
    </message>
    <message>
        <source>: played from the next game on</source>
        <translation>: se jugará a partir de la próxima partida</translation>
    </message>
    <message>
        <source>Open word list</source>
        <translation>Abrir lista de palabras</translation>
    </message>
    <message>
        <source>The words of %1 are played from the next game on.</source>
        <translation>Las palabras de %1 se jugarán a partir de la próxima partida.</translation>
    </message>
    <message>
        <source>This word list</source>
        <translation>Esta lista de palabras</translation>
    </message>
    <message>
        <source>All word lists</source>
        <translation>Todas las listas de palabras</translation>
    </message>
    <message>
        <source>Games won</source>
        <translation>Partidas ganadas</translation>
    </message>
    <message>
        <source>Games lost</source>
        <translation>Partidas perdidas</translation>
    </message>
    <message>
        <source>Winning streak</source>
        <translation>Racha de victorias</translation>
    </message>
    <message>
        <source>Best winning streak</source>
        <translation>Mejor racha de victorias</translation>
    </message>
    <message>
        <source>Fewest misses in a win</source>
        <translation>Menos fallos en una victoria</translation>
    </message>
    <message>
        <source>Word list: %1</source>
        <translation>Lista de palabras: %1</translation>
    </message>
    <message>
        <source>Reset…</source>
        <translation>Restablecer…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Forget every game played, on every word list? This cannot be undone.</source>
        <translation>¿Olvidar todas las partidas jugadas, en todas las listas de palabras? No se puede deshacer.</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>A letter-guessing game: find the secret word before the figure on the gallows is complete.</source>
        <translation>Un juego de letras: descubre la palabra secreta antes de que el ahorcado esté completo.</translation>
    </message>
    <message>
        <source>Copyright (c) 2026 The Scrivlet authors. Free software under the MIT licence: use, copy, change and share it freely; it comes with no warranty.</source>
        <translation>Copyright (c) 2026 los autores de Scrivlet. Software libre con licencia MIT: úsalo, cópialo, modifícalo y compártelo libremente; se ofrece sin ninguna garantía.</translation>
    </message>
    <message>
        <source>Words in play: %1.</source>
        <translation>Palabras en juego: %1.</translation>
    </message>
    <message>
        <source>%1: wrong, %2 of %3</source>
        <translation>%1: fallo, %2 de %3</translation>
    </message>
    <message>
        <source>GAME OVER YOU LOSE YOU SUCK PEACE OUT FOO&apos;</source>
        <translation>FIN DEL JUEGO, HAS PERDIDO, ERES MALÍSIMO, ¡CHAO, PAYASO!</translation>
    </message>
    <message>
        <source>YOU WIN!!!!!!!</source>
        <translation>¡¡¡¡¡¡¡HAS GANADO!!!!!!!</translation>
    </message>
    <message>
        <source>used</source>
        <translation>ya probada</translation>
    </message>
    <message>
        <source>letter %1 of %2, %3</source>
        <translation>letra %1 de %2, %3</translation>
    </message>
    <message numerus="yes">
        <source>a new word of %n letter(s)</source>
        <translation>
            <numerusform>una palabra nueva de %n letra</numerusform>
            <numerusform>una palabra nueva de %n letras</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>skipped %n line(s) of %1 that are not one word of 1 to %2 letters; the first is line %3</source>
        <translation>
            <numerusform>se ha omitido %n línea de %1 que no es una palabra de 1 a %2 letras; es la línea %3</numerusform>
            <numerusform>se han omitido %n líneas de %1 que no son una palabra de 1 a %2 letras; la primera es la línea %3</numerusform>
        </translation>
    </message>
    <message>
        <source>Of their words, those people say most often (in films&apos; subtitles, as OpenSubtitles and OPUS count them) were chosen, and reviewers read every one so that it suits a family.</source>
        <translation>De sus palabras se eligieron las más frecuentes en el habla (en subtítulos de películas, según los recuentos de OpenSubtitles y OPUS), y se revisaron una a una para que sean aptas para toda la familia.</translation>
    </message>
    <message>
        <source>The word lists keep their sources&apos; licences: the file wordlists.COPYRIGHT, installed with the game&apos;s documentation, names them in full.</source>
        <translation>Las listas de palabras conservan las licencias de sus fuentes: el archivo wordlists.COPYRIGHT, que se instala con la documentación del juego, las reproduce completas.</translation>
    </message>
    <message>
        <source>%1: %2, %3</source>
        <translation>%1: %2, %3</translation>
    </message>
    <message numerus="yes">
        <source>%n letter(s) uncovered</source>
        <translation>
            <numerusform>%n letra descubierta</numerusform>
            <numerusform>%n letras descubiertas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n left</source>
        <translation>
            <numerusform>queda %n</numerusform>
            <numerusform>quedan %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>gallows, %n of %1 wrong guesses</source>
        <translation>
            <numerusform>horca, %n de %1 fallos</numerusform>
            <numerusform>horca, %n de %1 fallos</numerusform>
        </translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Nueva partida</translation>
    </message>
    <message numerus="yes">
        <source>%n line(s) skipped, the first is line %1, a blank one</source>
        <translation>
            <numerusform>Se ha omitido %n línea, la %1, que está vacía</numerusform>
            <numerusform>Se han omitido %n líneas; la primera es la línea %1, que está vacía</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n line(s) skipped, the first is line %1: %2</source>
        <translation>
            <numerusform>Se ha omitido %n línea, la %1: %2</numerusform>
            <numerusform>Se han omitido %n líneas; la primera es la línea %1: %2</numerusform>
        </translation>
    </message>
    <message>
        <source>The next game plays %1.</source>
        <translation>La próxima partida se jugará con %1.</translation>
    </message>
    <message>
        <source>Show the hint</source>
        <translation>Mostrar la pista</translation>
    </message>
    <message>
        <source>A word for a friend…</source>
        <translation>Proponer una palabra…</translation>
    </message>
    <message>
        <source>Hint: %1</source>
        <translation>Pista: %1</translation>
    </message>
    <message>
        <source>A word for a friend</source>
        <translation>Proponer una palabra</translation>
    </message>
    <message>
        <source>One word of letters only, please: no spaces, digits, hyphens or letters of another alphabet.</source>
        <translation>Una sola palabra, solo con letras, por favor: sin espacios, números, guiones ni letras de otro alfabeto.</translation>
    </message>
    <message>
        <source>That is more than %1 letters.</source>
        <translation>Son más de %1 letras.</translation>
    </message>
    <message numerus="yes">
        <source>%n word(s) skipped, the first is entry %1: %2</source>
        <translation>
            <numerusform>Se ha omitido %n palabra, la entrada %1: %2</numerusform>
            <numerusform>Se han omitido %n palabras; la primera es la entrada %1: %2</numerusform>
        </translation>
    </message>
    <message>
        <source>From now on the game plays its own list, %1; choose %2 again once it can be read.</source>
        <translation>A partir de ahora, el juego usa su lista incorporada, %1; vuelve a elegir %2 cuando se pueda leer.</translation>
    </message>
    <message numerus="yes">
        <source>skipped %n entry(ies) of %1 that are not one word of 1 to %2 letters; the first is entry %3</source>
        <translation>
            <numerusform>se ha omitido %n entrada de %1 que no es una palabra de 1 a %2 letras; es la entrada %3</numerusform>
            <numerusform>se han omitido %n entradas de %1 que no son una palabra de 1 a %2 letras; la primera es la entrada %3</numerusform>
        </translation>
    </message>
    <message>
        <source>Where the words come from:</source>
        <translation>De dónde vienen las palabras:</translation>
    </message>
    <message>
        <source>The next game plays %1; New game (%2) starts one now.</source>
        <translation>La próxima partida se jugará con %1; puedes empezarla ya con «Nueva partida» (%2).</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Categorías</translation>
    </message>
</context>
</TS>
