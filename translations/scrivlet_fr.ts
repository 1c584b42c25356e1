<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>CommandLine</name>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>option inconnue « %1 »</translation>
    </message>
    <message>
        <source>&apos;--words&apos; needs the name of a word list after it</source>
        <translation>« --words » attend le nom d&apos;une liste de mots</translation>
    </message>
    <message>
        <source>&apos;--help&apos; and &apos;--version&apos; ask for different things</source>
        <translation>« --help » et « --version » demandent deux choses différentes</translation>
    </message>
    <message>
        <source>&apos;%1&apos; takes nothing more: &apos;%2&apos;</source>
        <translation>« %1 » ne prend rien d&apos;autre : « %2 »</translation>
    </message>
    <message>
        <source>one word list at a time: &apos;%1&apos; and &apos;%2&apos;</source>
        <translation>une seule liste de mots à la fois : « %1 » et « %2 »</translation>
    </message>
    <message>
        <source>the word list&apos;s name is empty</source>
        <translation>le nom de la liste de mots est vide</translation>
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
        <translation>Usage : scrivlet [--words FICHIER | FICHIER] [--help] [--version]
Un jeu de lettres : trouvez le mot secret avant que le pendu soit complet.
Les mots viennent de FICHIER, un mot par ligne ; sinon, de la dernière liste
choisie dans le jeu (Ctrl+O), ou à défaut de la liste intégrée de votre langue.

  --words FICHIER  jouer les mots de FICHIER
  -h, --help       afficher ce texte et quitter
  -v, --version    afficher la version et quitter
</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>Text files (*.txt);;All files (*)</source>
        <translation>Fichiers texte (*.txt);;Tous les fichiers (*)</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>%1 MiB</source>
        <translation>%1 Mio</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 octets</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>ce n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>it is %1, larger than the %2 allowed</source>
        <translation>il fait %1, plus que les %2 permis</translation>
    </message>
    <message>
        <source>it grew past the %1 allowed while it was read</source>
        <translation>il a dépassé les %1 permis pendant sa lecture</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>there is no display to open the game window on (neither DISPLAY nor WAYLAND_DISPLAY is set); start it from a desktop session</source>
        <translation>aucun affichage où ouvrir la fenêtre du jeu (ni DISPLAY ni WAYLAND_DISPLAY n&apos;est défini) ; lancez-le depuis une session de bureau</translation>
    </message>
    <message>
        <source>the default window system</source>
        <translation>le système de fenêtres par défaut</translation>
    </message>
    <message>
        <source>cannot open the game window (tried %1): %2</source>
        <translation>impossible d&apos;ouvrir la fenêtre du jeu (essayé : %1) : %2</translation>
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
        <translation>le fichier des scores %1 est abîmé (%2) ; il est gardé sous le nom %3 et de nouveaux scores commencent</translation>
    </message>
    <message>
        <source>the record file %1 is damaged (%2) and cannot be moved aside (%3); a new record starts</source>
        <translation>le fichier des scores %1 est abîmé (%2) et ne peut pas être mis de côté (%3) ; de nouveaux scores commencent</translation>
    </message>
    <message>
        <source>it is not a record of this game</source>
        <translation>ce ne sont pas des scores de ce jeu</translation>
    </message>
    <message>
        <source>a count in it is not a number</source>
        <translation>un des comptes n&apos;est pas un nombre</translation>
    </message>
    <message>
        <source>word list %1 in it is incomplete</source>
        <translation>la liste de mots %1 y est incomplète</translation>
    </message>
    <message>
        <source>cannot save the record to %1: %2</source>
        <translation>impossible d&apos;enregistrer les scores dans %1 : %2</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>it is not a file</source>
        <translation>ce n&apos;est pas un fichier</translation>
    </message>
    <message>
        <source>it is not in the settings format</source>
        <translation>il n&apos;est pas au format des réglages</translation>
    </message>
    <message>
        <source>it cannot be written in %1</source>
        <translation>impossible de l&apos;écrire dans %1</translation>
    </message>
    <message>
        <source>every name for it is taken</source>
        <translation>tous les noms possibles sont déjà pris</translation>
    </message>
</context>
<context>
    <name>WordList</name>
    <message>
        <source>there is not enough memory to read it</source>
        <translation>il n&apos;y a pas assez de mémoire pour la lire</translation>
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
        <source>Until it can be read, the game plays its own list, %1; %2 stays chosen for the next time.</source>
        <translation>En attendant de pouvoir la lire, le jeu prend sa propre liste, %1 ; %2 reste choisie pour la prochaine fois.</translation>
    </message>
    <message>
        <source>blank</source>
        <translation>vide</translation>
    </message>
    <message>
        <source>a new word of %1 letter</source>
        <translation>un nouveau mot de %1 lettre</translation>
    </message>
    <message>
        <source>a new word of %1 letters</source>
        <translation>un nouveau mot de %1 lettres</translation>
    </message>
    <message>
        <source>Cannot read the word list %1: %2</source>
        <translation>Impossible de lire la liste de mots %1 : %2</translation>
    </message>
    <message>
        <source>skipped %1 line(s) of %2 that are not one word of 1 to %3 letters; the first is line %4</source>
        <translation>%1 ligne(s) de %2 ignorée(s), qui ne sont pas un mot de 1 à %3 lettres ; la première est la ligne %4</translation>
    </message>
    <message>
        <source>The word list %1 has no playable word: each line must be one word, of letters only</source>
        <translation>La liste de mots %1 n&apos;a aucun mot jouable : chaque ligne doit être un seul mot, fait de lettres</translation>
    </message>
    <message>
        <source>: played from the next game on</source>
        <translation> : jouée dès la prochaine partie</translation>
    </message>
    <message>
        <source>Open word list</source>
        <translation>Ouvrir une liste de mots</translation>
    </message>
    <message>
        <source>The words of %1 are played from the next game on.</source>
        <translation>Les mots de %1 seront joués dès la prochaine partie.</translation>
    </message>
    <message>
        <source>This word list</source>
        <translation>Cette liste</translation>
    </message>
    <message>
        <source>All word lists</source>
        <translation>Toutes les listes</translation>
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
        <translation>Série de victoires</translation>
    </message>
    <message>
        <source>Best winning streak</source>
        <translation>Meilleure série</translation>
    </message>
    <message>
        <source>Fewest misses in a win</source>
        <translation>Moins d&apos;erreurs dans une victoire</translation>
    </message>
    <message>
        <source>Word list: %1</source>
        <translation>Liste de mots : %1</translation>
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
        <translation>Oublier toutes les parties jouées, sur toutes les listes ? Impossible de revenir en arrière.</translation>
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
        <translation>Un jeu de lettres : trouvez le mot secret avant que le bonhomme soit pendu.</translation>
    </message>
    <message>
        <source>Copyright (c) 2026 The Scrivlet authors. Free software under the MIT licence: use, copy, change and share it freely; it comes with no warranty.</source>
        <translation>Copyright (c) 2026 les auteurs de Scrivlet. Logiciel libre sous licence MIT : utilisez-le, copiez-le, modifiez-le et partagez-le librement ; il est fourni sans aucune garantie.</translation>
    </message>
    <message>
        <source>Words in play: %1.</source>
        <translation>Mots en jeu : %1.</translation>
    </message>
    <message>
        <source>%1: wrong, %2 of %3</source>
        <translation>%1 : raté, %2 sur %3</translation>
    </message>
    <message>
        <source>GAME OVER YOU LOSE YOU SUCK PEACE OUT FOO&apos;</source>
        <translation>T&apos;AS PERDU, T&apos;ES NUL, ALLEZ SALUT LA COMPAGNIE</translation>
    </message>
    <message>
        <source>%1: %2 letter uncovered, %3 left</source>
        <translation>%1 : %2 lettre trouvée, reste %3</translation>
    </message>
    <message>
        <source>%1: %2 letters uncovered, %3 left</source>
        <translation>%1 : %2 lettres trouvées, reste %3</translation>
    </message>
    <message>
        <source>YOU WIN!!!!!!!</source>
        <translation>GAGNÉ !!!!!!!</translation>
    </message>
    <message>
        <source>used</source>
        <translation>déjà jouée</translation>
    </message>
    <message>
        <source>letter %1 of %2, %3</source>
        <translation>lettre %1 sur %2, %3</translation>
    </message>
    <message>
        <source>gallows, %1 of %2 wrong guesses</source>
        <translation>potence, %1 erreur(s) sur %2</translation>
    </message>
    <message>
        <source>Where the words come from: the English lists from WordNet (Princeton University) and SCOWL (Kevin Atkinson), the French list from the Lefff (Benoît Sagot), the German list from german-pos-dict (LanguageTool) and the Spanish list from the RLA-ES dictionary. The words most often said in films&apos; subtitles (OpenSubtitles, from OPUS) were chosen, and reviewers read them so that every word suits a family.</source>
        <translation>D’où viennent les mots&#xa0;: les listes anglaises de WordNet (université de Princeton) et de SCOWL (Kevin Atkinson), la liste française du Lefff (Benoît Sagot), la liste allemande de german-pos-dict (LanguageTool) et la liste espagnole du dictionnaire RLA-ES. Ce sont les mots les plus souvent prononcés dans les sous-titres de films (OpenSubtitles, d’OPUS), et des relecteurs les ont tous lus pour que chacun convienne à toute la famille.</translation>
    </message>
    <message>
        <source>The word lists keep their sources&apos; licences; the file wordlists.COPYRIGHT, installed with the game&apos;s documentation, names each source and its licence in full.</source>
        <translation>Les listes de mots gardent les licences de leurs sources&#x202f;; le fichier wordlists.COPYRIGHT, installé avec la documentation du jeu, nomme chaque source et donne sa licence en entier.</translation>
    </message>
</context>
</TS>
