<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>CommandLine</name>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>option inconnue «&#x202f;%1&#x202f;»</translation>
    </message>
    <message>
        <source>&apos;--words&apos; needs the name of a word list after it</source>
        <translation>«&#x202f;--words&#x202f;» doit être suivi du nom d’une liste de mots</translation>
    </message>
    <message>
        <source>&apos;--help&apos; and &apos;--version&apos; ask for different things</source>
        <translation>«&#x202f;--help&#x202f;» et «&#x202f;--version&#x202f;» demandent deux choses différentes</translation>
    </message>
    <message>
        <source>&apos;%1&apos; takes nothing more: &apos;%2&apos;</source>
        <translation>«&#x202f;%1&#x202f;» n’accepte pas d’autre argument&#xa0;: «&#x202f;%2&#x202f;»</translation>
    </message>
    <message>
        <source>one word list at a time: &apos;%1&apos; and &apos;%2&apos;</source>
        <translation>une seule liste de mots à la fois&#xa0;: «&#x202f;%1&#x202f;» et «&#x202f;%2&#x202f;»</translation>
    </message>
    <message>
        <source>the word list&apos;s name is empty</source>
        <translation>le nom de la liste de mots est vide</translation>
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
        <translation>Utilisation&#xa0;: scrivlet [--words FICHIER | FICHIER] [--help] [--version]
Un jeu de lettres&#xa0;: trouvez le mot secret avant que le pendu soit entièrement
dessiné. Les mots viennent de FICHIER, un mot par ligne&#x202f;; sinon, de la dernière
liste choisie dans le jeu (%1), ou à défaut de la liste intégrée de votre
langue.

  --words FICHIER  jouer avec les mots de FICHIER
  -h, --help       afficher ce texte et quitter
  -v, --version    afficher la version et quitter
</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>Word lists (*.txt *.kvtml);;All files (*)</source>
        <translation>Listes de mots (*.txt *.kvtml);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>The &amp;word to guess:</source>
        <translation>Le &amp;mot à deviner&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Show the word</source>
        <translation>&amp;Afficher le mot</translation>
    </message>
    <message>
        <source>A &amp;hint, if you like:</source>
        <translation>Un &amp;indice, si vous le souhaitez&#xa0;:</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Jouer</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>%1 MiB</source>
        <translation>%1&#xa0;Mio</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>ce n’est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>it is %1, larger than the %2 allowed</source>
        <translation>le fichier fait %1, au-delà des %2 autorisés</translation>
    </message>
    <message>
        <source>it grew past the %1 allowed while it was read</source>
        <translation>le fichier a dépassé les %1 autorisés pendant sa lecture</translation>
    </message>
    <message numerus="yes">
        <source>%1 byte(s)</source>
        <translation>
            <numerusform>%1&#xa0;octet</numerusform>
            <numerusform>%1&#xa0;octets</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>there is no display to open the game window on (neither DISPLAY nor WAYLAND_DISPLAY is set); start it from a desktop session</source>
        <translation>aucun écran où ouvrir la fenêtre du jeu (ni DISPLAY ni WAYLAND_DISPLAY n’est défini)&#x202f;; lancez-le depuis une session de bureau</translation>
    </message>
    <message>
        <source>the default window system</source>
        <translation>le système de fenêtres par défaut</translation>
    </message>
    <message>
        <source>cannot open the game window (tried %1): %2</source>
        <translation>impossible d’ouvrir la fenêtre du jeu (tentative avec %1)&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>Record</name>
    <message>
        <source>the record file %1 is damaged (%2); it is kept as %3 and a new record starts</source>
        <translation>le fichier des statistiques %1 est endommagé (%2)&#x202f;; il est conservé sous le nom %3 et les statistiques repartent de zéro</translation>
    </message>
    <message>
        <source>the record file %1 is damaged (%2) and cannot be moved aside (%3); a new record starts</source>
        <translation>le fichier des statistiques %1 est endommagé (%2) et ne peut pas être mis de côté (%3)&#x202f;; les statistiques repartent de zéro</translation>
    </message>
    <message>
        <source>it is not a record of this game</source>
        <translation>ce ne sont pas des statistiques de ce jeu</translation>
    </message>
    <message>
        <source>a count in it is not a number</source>
        <translation>un de ses compteurs n’est pas un nombre</translation>
    </message>
    <message>
        <source>word list %1 in it is incomplete</source>
        <translation>la liste de mots %1 y est incomplète</translation>
    </message>
    <message>
        <source>cannot save the record to %1: %2</source>
        <translation>impossible d’enregistrer les statistiques dans %1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>it is not a file</source>
        <translation>ce n’est pas un fichier</translation>
    </message>
    <message>
        <source>it is not in the settings format</source>
        <translation>le fichier n’est pas au format des réglages</translation>
    </message>
    <message>
        <source>it cannot be written in %1</source>
        <translation>le fichier ne peut pas être écrit dans %1</translation>
    </message>
    <message>
        <source>every name for it is taken</source>
        <translation>tous les noms possibles sont déjà pris</translation>
    </message>
</context>
<context>
    <name>Sources</name>
    <message>
        <source>%1: %2</source>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>English, easy, medium and hard</source>
        <translation>English, easy, medium et hard</translation>
    </message>
    <message>
        <source>WordNet (Princeton University) and SCOWL (Kevin Atkinson)</source>
        <translation>WordNet (université de Princeton) et SCOWL (Kevin Atkinson)</translation>
    </message>
    <message>
        <source>Français</source>
        <translation>Français</translation>
    </message>
    <message>
        <source>the Lefff lexicon (Benoît Sagot)</source>
        <translation>le lexique Lefff (Benoît Sagot)</translation>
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
        <translation>le dictionnaire orthographique RLA-ES</translation>
    </message>
</context>
<context>
    <name>Vocabulary</name>
    <message>
        <source>line %1, column %2: the XML runs on here far longer than any word or hint could</source>
        <translation>ligne %1, colonne %2&#xa0;: le XML contient ici un passage bien plus long que ne pourrait l’être un mot ou un indice</translation>
    </message>
    <message>
        <source>line %1, column %2: the file goes on after its XML has ended</source>
        <translation>ligne %1, colonne %2&#xa0;: le fichier continue après la fin de son XML</translation>
    </message>
    <message>
        <source>line %1, column %2: the file ends before its XML does</source>
        <translation>ligne %1, colonne %2&#xa0;: le fichier s’arrête avant la fin de son XML</translation>
    </message>
    <message>
        <source>line %1, column %2: the XML is broken here (%3)</source>
        <translation>ligne %1, colonne %2&#xa0;: le XML est défectueux à cet endroit (%3)</translation>
    </message>
    <message>
        <source>line %1, column %2: the file defines XML shorthands of its own, which no vocabulary needs and the game does not read</source>
        <translation>ligne %1, colonne %2&#xa0;: le fichier définit ses propres abréviations XML, dont aucun vocabulaire n’a besoin et que le jeu ne lit pas</translation>
    </message>
    <message>
        <source>line %1, column %2: “&amp;%3;” stands for text kept outside the file, which the game does not read</source>
        <translation>ligne %1, colonne %2&#xa0;: «&#x202f;&amp;%3;&#x202f;» renvoie à un texte conservé hors du fichier, que le jeu ne lit pas</translation>
    </message>
    <message>
        <source>line %1, column %2: the XML nests deeper here than any vocabulary could</source>
        <translation>ligne %1, colonne %2&#xa0;: le XML est ici imbriqué plus profondément que dans n’importe quel vocabulaire</translation>
    </message>
    <message>
        <source>the file is XML, but not a vocabulary (KVTML)</source>
        <translation>le fichier est en XML, mais ce n’est pas un vocabulaire (KVTML)</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>le fichier est vide</translation>
    </message>
    <message>
        <source>line %1, column %2: the text here is not in UTF-8, the encoding the file is read in</source>
        <translation>ligne %1, colonne %2&#xa0;: à cet endroit, le texte n’est pas en UTF-8, l’encodage dans lequel le fichier est lu</translation>
    </message>
</context>
<context>
    <name>WordList</name>
    <message>
        <source>there is not enough memory to read it</source>
        <translation>il n’y a pas assez de mémoire pour lire le fichier</translation>
    </message>
</context>
<context>
    <name>frmScrivlet</name>
    <message>
        <source>PLAY AGAIN</source>
        <translation>REJOUER</translation>
    </message>
    <message>
        <source>Open word list…</source>
        <translation>Ouvrir une liste de mots…</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistiques</translation>
    </message>
    <message>
        <source>About Scrivlet</source>
        <translation>À propos de Scrivlet</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>blank</source>
        <translation>vide</translation>
    </message>
    <message>
        <source>Cannot read the word list %1: %2</source>
        <translation>Impossible de lire la liste de mots %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>The word list %1 has no playable word: each line must be one word, of letters only</source>
        <translation>La liste de mots %1 ne contient aucun mot jouable&#xa0;: chaque ligne doit contenir un seul mot, composé uniquement de lettres</translation>
    </message>
    <message>
        <source>: played from the next game on</source>
        <translation>&#xa0;: en jeu dès la prochaine partie</translation>
    </message>
    <message>
        <source>Open word list</source>
        <translation>Ouvrir une liste de mots</translation>
    </message>
    <message>
        <source>The words of %1 are played from the next game on.</source>
        <translation>Les mots de %1 seront en jeu dès la prochaine partie.</translation>
    </message>
    <message>
        <source>This word list</source>
        <translation>Cette liste de mots</translation>
    </message>
    <message>
        <source>All word lists</source>
        <translation>Toutes les listes de mots</translation>
    </message>
    <message>
        <source>Games won</source>
        <translation>Parties gagnées</translation>
    </message>
    <message>
        <source>Games lost</source>
        <translation>Parties perdues</translation>
    </message>
    <message>
        <source>Winning streak</source>
        <translation>Série de victoires en cours</translation>
    </message>
    <message>
        <source>Best winning streak</source>
        <translation>Meilleure série de victoires</translation>
    </message>
    <message>
        <source>Fewest misses in a win</source>
        <translation>Minimum d’erreurs pour une victoire</translation>
    </message>
    <message>
        <source>Word list: %1</source>
        <translation>Liste de mots&#xa0;: %1</translation>
    </message>
    <message>
        <source>Reset…</source>
        <translation>Remettre à zéro…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Forget every game played, on every word list? This cannot be undone.</source>
        <translation>Effacer toutes les parties jouées, sur toutes les listes de mots&#x202f;? Cette action est irréversible.</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Remettre à zéro</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>A letter-guessing game: find the secret word before the figure on the gallows is complete.</source>
        <translation>Un jeu de lettres&#xa0;: trouvez le mot secret avant que le pendu soit entièrement dessiné.</translation>
    </message>
    <message>
        <source>Copyright (c) 2026 The Scrivlet authors. Free software under the MIT licence: use, copy, change and share it freely; it comes with no warranty.</source>
        <translation>Copyright (c) 2026 les auteurs de Scrivlet. Logiciel libre sous licence MIT&#xa0;: utilisez-le, copiez-le, modifiez-le et partagez-le librement&#x202f;; il est fourni sans aucune garantie.</translation>
    </message>
    <message>
        <source>Words in play: %1.</source>
        <translation>Mots en jeu&#xa0;: %1.</translation>
    </message>
    <message>
        <source>%1: wrong, %2 of %3</source>
        <translation>%1&#xa0;: erreur, %2 sur %3</translation>
    </message>
    <message>
        <source>GAME OVER YOU LOSE YOU SUCK PEACE OUT FOO&apos;</source>
        <translation>PARTIE TERMINÉE, T’AS PERDU, LA HONTE, CIAO LA QUICHE</translation>
    </message>
    <message>
        <source>YOU WIN!!!!!!!</source>
        <translation>GAGNÉ&#x202f;!!!!!!!</translation>
    </message>
    <message>
        <source>used</source>
        <translation>déjà proposée</translation>
    </message>
    <message>
        <source>letter %1 of %2, %3</source>
        <translation>lettre %1 sur %2, %3</translation>
    </message>
    <message numerus="yes">
        <source>a new word of %n letter(s)</source>
        <translation>
            <numerusform>un nouveau mot de %n lettre</numerusform>
            <numerusform>un nouveau mot de %n lettres</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>skipped %n line(s) of %1 that are not one word of 1 to %2 letters; the first is line %3</source>
        <translation>
            <numerusform>%n ligne de %1 ignorée, car elle n’est pas formée d’un seul mot de 1 à %2 lettres&#x202f;; c’est la ligne %3</numerusform>
            <numerusform>%n lignes de %1 ignorées, car elles ne sont pas formées d’un seul mot de 1 à %2 lettres&#x202f;; la première est la ligne %3</numerusform>
        </translation>
    </message>
    <message>
        <source>Of their words, those people say most often (in films&apos; subtitles, as OpenSubtitles and OPUS count them) were chosen, and reviewers read every one so that it suits a family.</source>
        <translation>Parmi les mots de ces sources, on a retenu ceux qu’on emploie le plus souvent (dans les sous-titres de films, d’après les décomptes d’OpenSubtitles et d’OPUS), puis des relecteurs les ont vérifiés un à un pour s’assurer que chacun convient à toute la famille.</translation>
    </message>
    <message>
        <source>The word lists keep their sources&apos; licences: the file wordlists.COPYRIGHT, installed with the game&apos;s documentation, names them in full.</source>
        <translation>Les listes de mots conservent les licences de leurs sources&#xa0;: le fichier wordlists.COPYRIGHT, installé avec la documentation du jeu, les détaille intégralement.</translation>
    </message>
    <message>
        <source>%1: %2, %3</source>
        <translation>%1&#xa0;: %2, %3</translation>
    </message>
    <message numerus="yes">
        <source>%n letter(s) uncovered</source>
        <translation>
            <numerusform>%n lettre découverte</numerusform>
            <numerusform>%n lettres découvertes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n left</source>
        <translation>
            <numerusform>il en reste %n</numerusform>
            <numerusform>il en reste %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>gallows, %n of %1 wrong guesses</source>
        <translation>
            <numerusform>potence, %n erreur sur %1</numerusform>
            <numerusform>potence, %n erreurs sur %1</numerusform>
        </translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Nouvelle partie</translation>
    </message>
    <message numerus="yes">
        <source>%n line(s) skipped, the first is line %1, a blank one</source>
        <translation>
            <numerusform>%n ligne ignorée&#xa0;: la ligne %1, qui est vide</numerusform>
            <numerusform>%n lignes ignorées, dont la première est la ligne %1, qui est vide</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n line(s) skipped, the first is line %1: %2</source>
        <translation>
            <numerusform>%n ligne ignorée, la ligne %1&#xa0;: %2</numerusform>
            <numerusform>%n lignes ignorées, dont la première est la ligne %1&#xa0;: %2</numerusform>
        </translation>
    </message>
    <message>
        <source>The next game plays %1.</source>
        <translation>La prochaine partie se jouera avec %1.</translation>
    </message>
    <message>
        <source>Show the hint</source>
        <translation>Afficher l’indice</translation>
    </message>
    <message>
        <source>A word for a friend…</source>
        <translation>Faire deviner un mot…</translation>
    </message>
    <message>
        <source>Hint: %1</source>
        <translation>Indice&#xa0;: %1</translation>
    </message>
    <message>
        <source>A word for a friend</source>
        <translation>Faire deviner un mot</translation>
    </message>
    <message>
        <source>One word of letters only, please: no spaces, digits, hyphens or letters of another alphabet.</source>
        <translation>Un seul mot, rien que des lettres&#xa0;: ni espace, ni chiffre, ni trait d’union, ni lettre d’un autre alphabet.</translation>
    </message>
    <message>
        <source>That is more than %1 letters.</source>
        <translation>Ce mot a plus de %1 lettres.</translation>
    </message>
    <message numerus="yes">
        <source>%n word(s) skipped, the first is entry %1: %2</source>
        <translation>
            <numerusform>%n mot ignoré, l’entrée %1&#xa0;: %2</numerusform>
            <numerusform>%n mots ignorés, dont le premier est l’entrée %1&#xa0;: %2</numerusform>
        </translation>
    </message>
    <message>
        <source>From now on the game plays its own list, %1; choose %2 again once it can be read.</source>
        <translation>Le jeu utilise désormais sa propre liste, %1&#x202f;; choisissez à nouveau %2 quand elle pourra être lue.</translation>
    </message>
    <message numerus="yes">
        <source>skipped %n entry(ies) of %1 that are not one word of 1 to %2 letters; the first is entry %3</source>
        <translation>
            <numerusform>%n entrée de %1 ignorée, car elle n’est pas formée d’un seul mot de 1 à %2 lettres&#x202f;; c’est l’entrée %3</numerusform>
            <numerusform>%n entrées de %1 ignorées, car elles ne sont pas formées d’un seul mot de 1 à %2 lettres&#x202f;; la première est l’entrée %3</numerusform>
        </translation>
    </message>
    <message>
        <source>Where the words come from:</source>
        <translation>D’où viennent les mots&#xa0;:</translation>
    </message>
    <message>
        <source>The next game plays %1; New game (%2) starts one now.</source>
        <translation>La prochaine partie se jouera avec %1&#x202f;; «&#x202f;Nouvelle partie&#x202f;» (%2) la lance tout de suite.</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Catégories</translation>
    </message>
</context>
</TS>
