<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name>CommandLine</name>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>opzione sconosciuta «%1»</translation>
    </message>
    <message>
        <source>&apos;--words&apos; needs the name of a word list after it</source>
        <translation>«--words» deve essere seguito dal nome di un elenco di parole</translation>
    </message>
    <message>
        <source>&apos;--help&apos; and &apos;--version&apos; ask for different things</source>
        <translation>«--help» e «--version» non si possono usare insieme</translation>
    </message>
    <message>
        <source>&apos;%1&apos; takes nothing more: &apos;%2&apos;</source>
        <translation>«%1» non accetta altri argomenti: «%2»</translation>
    </message>
    <message>
        <source>one word list at a time: &apos;%1&apos; and &apos;%2&apos;</source>
        <translation>un solo elenco di parole alla volta: «%1» e «%2»</translation>
    </message>
    <message>
        <source>the word list&apos;s name is empty</source>
        <translation>il nome dell’elenco di parole è vuoto</translation>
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
        <translation>Uso: scrivlet [--words FILE | FILE] [--help] [--version]
Un gioco di lettere: indovina la parola segreta prima che l’omino sulla forca
sia completo. Le parole vengono da FILE, una per riga; senza FILE,
dall’elenco scelto per ultimo nel gioco (%1), altrimenti da words.txt
accanto al programma.

  --words FILE   usa le parole di FILE
  -h, --help     mostra questo testo ed esce
  -v, --version  mostra la versione ed esce
</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>Word lists (*.txt *.kvtml);;All files (*)</source>
        <translation>Elenchi di parole (*.txt *.kvtml);;Tutti i file (*)</translation>
    </message>
    <message>
        <source>The &amp;word to guess:</source>
        <translation>La &amp;parola da indovinare:</translation>
    </message>
    <message>
        <source>&amp;Show the word</source>
        <translation>&amp;Mostra la parola</translation>
    </message>
    <message>
        <source>A &amp;hint, if you like:</source>
        <translation>Un &amp;indizio, se vuoi:</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Gioca</translation>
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
        <translation>non è un file normale</translation>
    </message>
    <message>
        <source>it is %1, larger than the %2 allowed</source>
        <translation>il file occupa %1, oltre i %2 consentiti</translation>
    </message>
    <message>
        <source>it grew past the %1 allowed while it was read</source>
        <translation>durante la lettura il file ha superato i %1 consentiti</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>there is no display to open the game window on (neither DISPLAY nor WAYLAND_DISPLAY is set); start it from a desktop session</source>
        <translation>non c’è uno schermo su cui aprire la finestra del gioco (non è impostata né DISPLAY né WAYLAND_DISPLAY); avvialo da una sessione desktop</translation>
    </message>
    <message>
        <source>the default window system</source>
        <translation>il sistema di finestre predefinito</translation>
    </message>
    <message>
        <source>cannot open the game window (tried %1): %2</source>
        <translation>impossibile aprire la finestra del gioco (tentativo con %1): %2</translation>
    </message>
</context>
<context>
    <name>Record</name>
    <message>
        <source>the record file %1 is damaged (%2); it is kept as %3 and a new record starts</source>
        <translation>il file delle statistiche %1 è danneggiato (%2); viene conservato come %3 e le statistiche ripartono da zero</translation>
    </message>
    <message>
        <source>the record file %1 is damaged (%2) and cannot be moved aside (%3); a new record starts</source>
        <translation>il file delle statistiche %1 è danneggiato (%2) e non è possibile rinominarlo per conservarlo (%3); le statistiche ripartono da zero</translation>
    </message>
    <message>
        <source>it is not a record of this game</source>
        <translation>non contiene statistiche di questo gioco</translation>
    </message>
    <message>
        <source>a count in it is not a number</source>
        <translation>contiene un conteggio che non è un numero</translation>
    </message>
    <message>
        <source>word list %1 in it is incomplete</source>
        <translation>i dati dell’elenco di parole n. %1 sono incompleti</translation>
    </message>
    <message>
        <source>cannot save the record to %1: %2</source>
        <translation>impossibile salvare le statistiche in %1: %2</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>it is not a file</source>
        <translation>non è un file</translation>
    </message>
    <message>
        <source>it is not in the settings format</source>
        <translation>non è nel formato delle impostazioni</translation>
    </message>
    <message>
        <source>it cannot be written in %1</source>
        <translation>non si può scrivere in %1</translation>
    </message>
    <message>
        <source>every name for it is taken</source>
        <translation>tutti i nomi possibili sono già in uso</translation>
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
        <translation>English, easy, medium e hard</translation>
    </message>
    <message>
        <source>WordNet (Princeton University) and SCOWL (Kevin Atkinson)</source>
        <translation>WordNet (Università di Princeton) e SCOWL (Kevin Atkinson)</translation>
    </message>
    <message>
        <source>Français</source>
        <translation>Français</translation>
    </message>
    <message>
        <source>the Lefff lexicon (Benoît Sagot)</source>
        <translation>il lessico Lefff (Benoît Sagot)</translation>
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
        <translation>il dizionario ortografico RLA-ES</translation>
    </message>
</context>
<context>
    <name>Vocabulary</name>
    <message>
        <source>line %1, column %2: the XML runs on here far longer than any word or hint could</source>
        <translation>riga %1, colonna %2: qui l’XML prosegue molto più a lungo di qualsiasi parola o indizio</translation>
    </message>
    <message>
        <source>line %1, column %2: the file goes on after its XML has ended</source>
        <translation>riga %1, colonna %2: il file continua dopo la fine del suo XML</translation>
    </message>
    <message>
        <source>line %1, column %2: the file ends before its XML does</source>
        <translation>riga %1, colonna %2: il file finisce prima della fine del suo XML</translation>
    </message>
    <message>
        <source>line %1, column %2: the XML is broken here (%3)</source>
        <translation>riga %1, colonna %2: qui l’XML non è valido (%3)</translation>
    </message>
    <message>
        <source>line %1, column %2: the file defines XML shorthands of its own, which no vocabulary needs and the game does not read</source>
        <translation>riga %1, colonna %2: il file definisce abbreviazioni XML proprie, che nessun vocabolario richiede e che il gioco non legge</translation>
    </message>
    <message>
        <source>line %1, column %2: “&amp;%3;” stands for text kept outside the file, which the game does not read</source>
        <translation>riga %1, colonna %2: «&amp;%3;» rimanda a un testo esterno al file, che il gioco non legge</translation>
    </message>
    <message>
        <source>line %1, column %2: the XML nests deeper here than any vocabulary could</source>
        <translation>riga %1, colonna %2: qui l’XML è annidato più in profondità di quanto potrebbe esserlo un vocabolario</translation>
    </message>
    <message>
        <source>the file is XML, but not a vocabulary (KVTML)</source>
        <translation>il file è in XML, ma non è un vocabolario (KVTML)</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>il file è vuoto</translation>
    </message>
    <message>
        <source>line %1, column %2: the text here is not in UTF-8, the encoding the file is read in</source>
        <translation>riga %1, colonna %2: qui il testo non è in UTF-8, la codifica con cui viene letto il file</translation>
    </message>
</context>
<context>
    <name>WordList</name>
    <message>
        <source>there is not enough memory to read it</source>
        <translation>non c’è abbastanza memoria per leggerlo</translation>
    </message>
</context>
<context>
    <name>frmScrivlet</name>
    <message>
        <source>Where the words come from:</source>
        <translation>Da dove vengono le parole:</translation>
    </message>
    <message>
        <source>A letter-guessing game: find the secret word before the figure on the gallows is complete.</source>
        <translation>Un gioco di lettere: indovina la parola segreta prima che l’omino sulla forca sia completo.</translation>
    </message>
    <message>
        <source>Copyright (c) 2026 The Scrivlet authors. Free software under the MIT licence: use, copy, change and share it freely; it comes with no warranty.</source>
        <translation>Copyright (c) 2026 gli autori di Scrivlet. Software libero con licenza MIT: usalo, copialo, modificalo e condividilo liberamente; è fornito senza alcuna garanzia.</translation>
    </message>
    <message>
        <source>Words in play: %1.</source>
        <translation>Parole in gioco: %1.</translation>
    </message>
    <message>
        <source>Of their words, those people say most often (in films&apos; subtitles, as OpenSubtitles and OPUS count them) were chosen, and reviewers read every one so that it suits a family.</source>
        <translation>Tra le parole di queste fonti sono state scelte quelle che si dicono più spesso (nei sottotitoli dei film, secondo i conteggi di OpenSubtitles e OPUS), poi dei revisori le hanno controllate una per una per assicurarsi che siano adatte a tutta la famiglia.</translation>
    </message>
    <message>
        <source>The word lists keep their sources&apos; licences: the file wordlists.COPYRIGHT, installed with the game&apos;s documentation, names them in full.</source>
        <translation>Gli elenchi di parole mantengono le licenze delle loro fonti: il file wordlists.COPYRIGHT, installato con la documentazione del gioco, le riporta per intero.</translation>
    </message>
    <message>
        <source>PLAY AGAIN</source>
        <translation>RIGIOCA</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Nuova partita</translation>
    </message>
    <message>
        <source>Open word list…</source>
        <translation>Apri elenco di parole…</translation>
    </message>
    <message>
        <source>Show the hint</source>
        <translation>Mostra l’indizio</translation>
    </message>
    <message>
        <source>A word for a friend…</source>
        <translation>Fai indovinare una parola…</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistiche</translation>
    </message>
    <message>
        <source>About Scrivlet</source>
        <translation>Informazioni su Scrivlet</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>From now on the game plays its own list, %1; choose %2 again once it can be read.</source>
        <translation>D’ora in poi il gioco usa il proprio elenco integrato, %1; scegli di nuovo %2 quando tornerà leggibile.</translation>
    </message>
    <message>
        <source>blank</source>
        <translation>coperta</translation>
    </message>
    <message numerus="yes">
        <source>a new word of %n letter(s)</source>
        <translation>
            <numerusform>una nuova parola di %n lettera</numerusform>
            <numerusform>una nuova parola di %n lettere</numerusform>
        </translation>
    </message>
    <message>
        <source>Cannot read the word list %1: %2</source>
        <translation>Impossibile leggere l’elenco di parole %1: %2</translation>
    </message>
    <message numerus="yes">
        <source>skipped %n entry(ies) of %1 that are not one word of 1 to %2 letters; the first is entry %3</source>
        <translation>
            <numerusform>%n voce di %1 ignorata perché non contiene esattamente una parola da 1 a %2 lettere: è la voce %3</numerusform>
            <numerusform>%n voci di %1 ignorate perché non contengono esattamente una parola da 1 a %2 lettere; la prima è la voce %3</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>skipped %n line(s) of %1 that are not one word of 1 to %2 letters; the first is line %3</source>
        <translation>
            <numerusform>%n riga di %1 ignorata perché non contiene esattamente una parola da 1 a %2 lettere: è la riga %3</numerusform>
            <numerusform>%n righe di %1 ignorate perché non contengono esattamente una parola da 1 a %2 lettere; la prima è la riga %3</numerusform>
        </translation>
    </message>
    <message>
        <source>The word list %1 has no playable word: each line must be one word, of letters only</source>
        <translation>L’elenco di parole %1 non contiene nessuna parola giocabile: ogni riga deve contenere una sola parola, fatta solo di lettere</translation>
    </message>
    <message>
        <source>: played from the next game on</source>
        <translation>: in gioco dalla prossima partita</translation>
    </message>
    <message>
        <source>The next game plays %1; New game (%2) starts one now.</source>
        <translation>La prossima partita si giocherà con %1; «Nuova partita» (%2) ne inizia una subito.</translation>
    </message>
    <message>
        <source>The next game plays %1.</source>
        <translation>La prossima partita si giocherà con %1.</translation>
    </message>
    <message>
        <source>Open word list</source>
        <translation>Apri elenco di parole</translation>
    </message>
    <message>
        <source>The words of %1 are played from the next game on.</source>
        <translation>Le parole di %1 saranno in gioco dalla prossima partita.</translation>
    </message>
    <message numerus="yes">
        <source>%n word(s) skipped, the first is entry %1: %2</source>
        <translation>
            <numerusform>%n parola ignorata, la voce %1: %2</numerusform>
            <numerusform>%n parole ignorate; la prima è la voce %1: %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n line(s) skipped, the first is line %1, a blank one</source>
        <translation>
            <numerusform>%n riga ignorata: la riga %1, che è vuota</numerusform>
            <numerusform>%n righe ignorate; la prima è la riga %1, che è vuota</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n line(s) skipped, the first is line %1: %2</source>
        <translation>
            <numerusform>%n riga ignorata, la riga %1: %2</numerusform>
            <numerusform>%n righe ignorate; la prima è la riga %1: %2</numerusform>
        </translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Categorie</translation>
    </message>
    <message>
        <source>Word list: %1</source>
        <translation>Elenco di parole: %1</translation>
    </message>
    <message>
        <source>Reset…</source>
        <translation>Azzera…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Forget every game played, on every word list? This cannot be undone.</source>
        <translation>Vuoi azzerare le statistiche di tutte le partite giocate, con qualsiasi elenco di parole? L’operazione non può essere annullata.</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Azzera</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>%1: wrong, %2 of %3</source>
        <translation>%1: errore, %2 su %3</translation>
    </message>
    <message>
        <source>GAME OVER YOU LOSE YOU SUCK PEACE OUT FOO&apos;</source>
        <translation>PARTITA FINITA, HAI PERSO, SEI UNA SCHIAPPA, CIAONE, POLLO</translation>
    </message>
    <message>
        <source>%1: %2, %3</source>
        <translation>%1: %2, %3</translation>
    </message>
    <message numerus="yes">
        <source>%n letter(s) uncovered</source>
        <translation>
            <numerusform>%n lettera scoperta</numerusform>
            <numerusform>%n lettere scoperte</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n left</source>
        <translation>
            <numerusform>ne resta %n</numerusform>
            <numerusform>ne restano %n</numerusform>
        </translation>
    </message>
    <message>
        <source>YOU WIN!!!!!!!</source>
        <translation>HAI VINTO!!!!!!!</translation>
    </message>
    <message>
        <source>Hint: %1</source>
        <translation>Indizio: %1</translation>
    </message>
    <message>
        <source>A word for a friend</source>
        <translation>Fai indovinare una parola</translation>
    </message>
    <message>
        <source>One word of letters only, please: no spaces, digits, hyphens or letters of another alphabet.</source>
        <translation>Una sola parola, fatta solo di lettere: niente spazi, cifre, trattini o lettere di un altro alfabeto.</translation>
    </message>
    <message>
        <source>That is more than %1 letters.</source>
        <translation>Sono più di %1 lettere.</translation>
    </message>
    <message>
        <source>used</source>
        <translation>già provata</translation>
    </message>
    <message>
        <source>letter %1 of %2, %3</source>
        <translation>lettera %1 di %2, %3</translation>
    </message>
    <message numerus="yes">
        <source>gallows, %n of %1 wrong guesses</source>
        <translation>
            <numerusform>forca, %n errore su %1</numerusform>
            <numerusform>forca, %n errori su %1</numerusform>
        </translation>
    </message>
    <message>
        <source>This word list</source>
        <translation>Questo elenco di parole</translation>
    </message>
    <message>
        <source>All word lists</source>
        <translation>Tutti gli elenchi di parole</translation>
    </message>
    <message>
        <source>Games won</source>
        <translation>Partite vinte</translation>
    </message>
    <message>
        <source>Games lost</source>
        <translation>Partite perse</translation>
    </message>
    <message>
        <source>Winning streak</source>
        <translation>Serie di vittorie in corso</translation>
    </message>
    <message>
        <source>Best winning streak</source>
        <translation>Miglior serie di vittorie</translation>
    </message>
    <message>
        <source>Fewest misses in a win</source>
        <translation>Minor numero di errori in una vittoria</translation>
    </message>
</context>
</TS>
