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
        <translation>«--words» necesita detrás el nombre de una lista de palabras</translation>
    </message>
    <message>
        <source>&apos;--help&apos; and &apos;--version&apos; ask for different things</source>
        <translation>«--help» y «--version» piden cosas distintas</translation>
    </message>
    <message>
        <source>&apos;%1&apos; takes nothing more: &apos;%2&apos;</source>
        <translation>«%1» no admite nada más: «%2»</translation>
    </message>
    <message>
        <source>one word list at a time: &apos;%1&apos; and &apos;%2&apos;</source>
        <translation>una sola lista de palabras cada vez: «%1» y «%2»</translation>
    </message>
    <message>
        <source>the word list&apos;s name is empty</source>
        <translation>el nombre de la lista de palabras está vacío</translation>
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
        <translation>Uso: scrivlet [--words ARCHIVO | ARCHIVO] [--help] [--version]
Un juego de letras: descubre la palabra secreta antes de que el ahorcado esté completo.
Las palabras salen de ARCHIVO, una por línea; si no, de la última lista elegida
en el juego (Ctrl+O), o si no, de la lista incorporada de tu idioma.

  --words ARCHIVO  jugar con las palabras de ARCHIVO
  -h, --help       mostrar este texto y salir
  -v, --version    mostrar la versión y salir
</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>Text files (*.txt);;All files (*)</source>
        <translation>Archivos de texto (*.txt);;Todos los archivos (*)</translation>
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
        <translation>%1 bytes</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>it is %1, larger than the %2 allowed</source>
        <translation>ocupa %1, más de los %2 permitidos</translation>
    </message>
    <message>
        <source>it grew past the %1 allowed while it was read</source>
        <translation>creció más allá de los %1 permitidos mientras se leía</translation>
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
    <name>QMessageBox</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>Record</name>
    <message>
        <source>the record file %1 is damaged (%2); it is kept as %3 and a new record starts</source>
        <translation>el archivo de marcadores %1 está dañado (%2); se guarda como %3 y empiezan marcadores nuevos</translation>
    </message>
    <message>
        <source>the record file %1 is damaged (%2) and cannot be moved aside (%3); a new record starts</source>
        <translation>el archivo de marcadores %1 está dañado (%2) y no se puede apartar (%3); empiezan marcadores nuevos</translation>
    </message>
    <message>
        <source>it is not a record of this game</source>
        <translation>no son marcadores de este juego</translation>
    </message>
    <message>
        <source>a count in it is not a number</source>
        <translation>una de sus cuentas no es un número</translation>
    </message>
    <message>
        <source>word list %1 in it is incomplete</source>
        <translation>la lista de palabras %1 está incompleta</translation>
    </message>
    <message>
        <source>cannot save the record to %1: %2</source>
        <translation>no se pueden guardar los marcadores en %1: %2</translation>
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
        <translation>no tiene el formato de los ajustes</translation>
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
    <name>WordList</name>
    <message>
        <source>there is not enough memory to read it</source>
        <translation>no hay memoria suficiente para leerla</translation>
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
        <source>Until it can be read, the game plays its own list, %1; %2 stays chosen for the next time.</source>
        <translation>Mientras no se pueda leer, el juego usa su propia lista, %1; %2 sigue elegida para la próxima vez.</translation>
    </message>
    <message>
        <source>blank</source>
        <translation>vacía</translation>
    </message>
    <message>
        <source>a new word of %1 letter</source>
        <translation>una palabra nueva de %1 letra</translation>
    </message>
    <message>
        <source>a new word of %1 letters</source>
        <translation>una palabra nueva de %1 letras</translation>
    </message>
    <message>
        <source>Cannot read the word list %1: %2</source>
        <translation>No se puede leer la lista de palabras %1: %2</translation>
    </message>
    <message>
        <source>skipped %1 line(s) of %2 that are not one word of 1 to %3 letters; the first is line %4</source>
        <translation>se han saltado %1 línea(s) de %2 que no son una palabra de 1 a %3 letras; la primera es la línea %4</translation>
    </message>
    <message>
        <source>The word list %1 has no playable word: each line must be one word, of letters only</source>
        <translation>La lista de palabras %1 no tiene ninguna palabra jugable: cada línea debe ser una sola palabra, solo de letras</translation>
    </message>
    <message>
        <source>: played from the next game on</source>
        <translation>: se juega desde la próxima partida</translation>
    </message>
    <message>
        <source>Open word list</source>
        <translation>Abrir lista de palabras</translation>
    </message>
    <message>
        <source>The words of %1 are played from the next game on.</source>
        <translation>Las palabras de %1 se jugarán desde la próxima partida.</translation>
    </message>
    <message>
        <source>This word list</source>
        <translation>Esta lista</translation>
    </message>
    <message>
        <source>All word lists</source>
        <translation>Todas las listas</translation>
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
        <translation>Mejor racha</translation>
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
        <translation>Reiniciar…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Forget every game played, on every word list? This cannot be undone.</source>
        <translation>¿Olvidar todas las partidas jugadas, en todas las listas? No se puede deshacer.</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reiniciar</translation>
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
        <translation>Copyright (c) 2026 los autores de Scrivlet. Software libre bajo la licencia MIT: úsalo, cópialo, cámbialo y compártelo libremente; se ofrece sin ninguna garantía.</translation>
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
        <translation>SE ACABÓ, HAS PERDIDO, ERES UN PAQUETE, ¡HASTA LUEGO, COLEGA!</translation>
    </message>
    <message>
        <source>%1: %2 letter uncovered, %3 left</source>
        <translation>%1: %2 letra descubierta, quedan %3</translation>
    </message>
    <message>
        <source>%1: %2 letters uncovered, %3 left</source>
        <translation>%1: %2 letras descubiertas, quedan %3</translation>
    </message>
    <message>
        <source>YOU WIN!!!!!!!</source>
        <translation>¡¡¡¡¡¡¡HAS GANADO!!!!!!!</translation>
    </message>
    <message>
        <source>used</source>
        <translation>ya jugada</translation>
    </message>
    <message>
        <source>letter %1 of %2, %3</source>
        <translation>letra %1 de %2, %3</translation>
    </message>
    <message>
        <source>gallows, %1 of %2 wrong guesses</source>
        <translation>horca, %1 de %2 fallos</translation>
    </message>
    <message>
        <source>Where the words come from: the English lists from WordNet (Princeton University) and SCOWL (Kevin Atkinson), the French list from the Lefff (Benoît Sagot), the German list from german-pos-dict (LanguageTool) and the Spanish list from the RLA-ES dictionary. The words most often said in films&apos; subtitles (OpenSubtitles, from OPUS) were chosen, and reviewers read them so that every word suits a family.</source>
        <translation>De dónde vienen las palabras: las listas en inglés, de WordNet (Universidad de Princeton) y SCOWL (Kevin Atkinson); la lista en francés, del Lefff (Benoît Sagot); la lista en alemán, de german-pos-dict (LanguageTool), y la lista en español, del diccionario RLA-ES. Se eligieron las palabras que más se dicen en los subtítulos de películas (OpenSubtitles, de OPUS), y unos revisores las leyeron para que todas sean aptas para toda la familia.</translation>
    </message>
    <message>
        <source>The word lists keep their sources&apos; licences; the file wordlists.COPYRIGHT, installed with the game&apos;s documentation, names each source and its licence in full.</source>
        <translation>Las listas de palabras conservan las licencias de sus fuentes; el archivo wordlists.COPYRIGHT, que se instala con la documentación del juego, nombra cada fuente y reproduce su licencia completa.</translation>
    </message>
</context>
</TS>
