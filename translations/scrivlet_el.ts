<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="el" sourcelanguage="en">
<context>
    <name>CommandLine</name>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>άγνωστη επιλογή «%1»</translation>
    </message>
    <message>
        <source>&apos;--words&apos; needs the name of a word list after it</source>
        <translation>μετά το «--words» πρέπει να ακολουθεί το όνομα μιας λίστας λέξεων</translation>
    </message>
    <message>
        <source>&apos;--help&apos; and &apos;--version&apos; ask for different things</source>
        <translation>τα «--help» και «--version» ζητούν διαφορετικά πράγματα</translation>
    </message>
    <message>
        <source>&apos;%1&apos; takes nothing more: &apos;%2&apos;</source>
        <translation>το «%1» δεν δέχεται τίποτε άλλο: «%2»</translation>
    </message>
    <message>
        <source>one word list at a time: &apos;%1&apos; and &apos;%2&apos;</source>
        <translation>μόνο μία λίστα λέξεων κάθε φορά: «%1» και «%2»</translation>
    </message>
    <message>
        <source>the word list&apos;s name is empty</source>
        <translation>το όνομα της λίστας λέξεων είναι κενό</translation>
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
        <translation>Χρήση: scrivlet [--words ΑΡΧΕΙΟ | ΑΡΧΕΙΟ] [--help] [--version]
Ένα παιχνίδι με γράμματα: βρείτε τη μυστική λέξη πριν ολοκληρωθεί το ανθρωπάκι
στην κρεμάλα. Οι λέξεις προέρχονται από το ΑΡΧΕΙΟ, μία λέξη ανά γραμμή· χωρίς
αυτό, από τη λίστα που επιλέξατε τελευταία στο παιχνίδι (%1), αλλιώς
από το words.txt στον φάκελο του προγράμματος.

  --words ΑΡΧΕΙΟ  παιχνίδι με τις λέξεις από το ΑΡΧΕΙΟ
  -h, --help      εμφάνιση αυτού του κειμένου και έξοδος
  -v, --version   εμφάνιση της έκδοσης και έξοδος
</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>Word lists (*.txt *.kvtml);;All files (*)</source>
        <translation>Λίστες λέξεων (*.txt *.kvtml);;Όλα τα αρχεία (*)</translation>
    </message>
    <message>
        <source>The &amp;word to guess:</source>
        <translation>Μυστική &amp;λέξη:</translation>
    </message>
    <message>
        <source>&amp;Show the word</source>
        <translation>&amp;Εμφάνιση λέξης</translation>
    </message>
    <message>
        <source>A &amp;hint, if you like:</source>
        <translation>&amp;Υπόδειξη, αν θέλετε:</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Παίξτε</translation>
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
        <translation>δεν είναι κανονικό αρχείο</translation>
    </message>
    <message>
        <source>it is %1, larger than the %2 allowed</source>
        <translation>το αρχείο έχει μέγεθος %1, μεγαλύτερο από τα %2 που επιτρέπονται</translation>
    </message>
    <message>
        <source>it grew past the %1 allowed while it was read</source>
        <translation>το αρχείο ξεπέρασε τα %1 που επιτρέπονται όσο διαβαζόταν</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>there is no display to open the game window on (neither DISPLAY nor WAYLAND_DISPLAY is set); start it from a desktop session</source>
        <translation>δεν υπάρχει οθόνη για να ανοίξει το παράθυρο του παιχνιδιού (δεν έχει οριστεί ούτε DISPLAY ούτε WAYLAND_DISPLAY)· ξεκινήστε το μέσα από μια συνεδρία επιφάνειας εργασίας</translation>
    </message>
    <message>
        <source>the default window system</source>
        <translation>το προεπιλεγμένο σύστημα παραθύρων</translation>
    </message>
    <message>
        <source>cannot open the game window (tried %1): %2</source>
        <translation>δεν είναι δυνατό να ανοίξει το παράθυρο του παιχνιδιού (δοκιμάστηκε: %1): %2</translation>
    </message>
</context>
<context>
    <name>Record</name>
    <message>
        <source>the record file %1 is damaged (%2); it is kept as %3 and a new record starts</source>
        <translation>το αρχείο στατιστικών %1 είναι κατεστραμμένο (%2)· φυλάσσεται ως %3 και τα στατιστικά ξεκινούν από την αρχή</translation>
    </message>
    <message>
        <source>the record file %1 is damaged (%2) and cannot be moved aside (%3); a new record starts</source>
        <translation>το αρχείο στατιστικών %1 είναι κατεστραμμένο (%2) και δεν μπορεί να μετακινηθεί (%3)· τα στατιστικά ξεκινούν από την αρχή</translation>
    </message>
    <message>
        <source>it is not a record of this game</source>
        <translation>δεν είναι αρχείο στατιστικών αυτού του παιχνιδιού</translation>
    </message>
    <message>
        <source>a count in it is not a number</source>
        <translation>ένας από τους μετρητές του δεν είναι αριθμός</translation>
    </message>
    <message>
        <source>word list %1 in it is incomplete</source>
        <translation>τα στοιχεία της λίστας λέξεων %1 είναι ελλιπή</translation>
    </message>
    <message>
        <source>cannot save the record to %1: %2</source>
        <translation>δεν είναι δυνατή η αποθήκευση των στατιστικών στο %1: %2</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>it is not a file</source>
        <translation>δεν είναι αρχείο</translation>
    </message>
    <message>
        <source>it is not in the settings format</source>
        <translation>δεν έχει τη μορφή αρχείου ρυθμίσεων</translation>
    </message>
    <message>
        <source>it cannot be written in %1</source>
        <translation>δεν μπορεί να γραφτεί στον φάκελο %1</translation>
    </message>
    <message>
        <source>every name for it is taken</source>
        <translation>όλα τα πιθανά ονόματα χρησιμοποιούνται ήδη</translation>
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
        <translation>English, easy, medium και hard</translation>
    </message>
    <message>
        <source>WordNet (Princeton University) and SCOWL (Kevin Atkinson)</source>
        <translation>WordNet (Πανεπιστήμιο του Princeton) και SCOWL (Kevin Atkinson)</translation>
    </message>
    <message>
        <source>Français</source>
        <translation>Français</translation>
    </message>
    <message>
        <source>the Lefff lexicon (Benoît Sagot)</source>
        <translation>το λεξικό Lefff (Benoît Sagot)</translation>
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
        <translation>το ορθογραφικό λεξικό RLA-ES</translation>
    </message>
</context>
<context>
    <name>Vocabulary</name>
    <message>
        <source>line %1, column %2: the XML runs on here far longer than any word or hint could</source>
        <translation>γραμμή %1, στήλη %2: το XML συνεχίζεται εδώ πολύ περισσότερο απ’ όσο θα μπορούσε μια λέξη ή μια υπόδειξη</translation>
    </message>
    <message>
        <source>line %1, column %2: the file goes on after its XML has ended</source>
        <translation>γραμμή %1, στήλη %2: το αρχείο συνεχίζει μετά το τέλος του XML του</translation>
    </message>
    <message>
        <source>line %1, column %2: the file ends before its XML does</source>
        <translation>γραμμή %1, στήλη %2: το αρχείο τελειώνει πριν τελειώσει το XML του</translation>
    </message>
    <message>
        <source>line %1, column %2: the XML is broken here (%3)</source>
        <translation>γραμμή %1, στήλη %2: το XML έχει σφάλμα εδώ (%3)</translation>
    </message>
    <message>
        <source>line %1, column %2: the file defines XML shorthands of its own, which no vocabulary needs and the game does not read</source>
        <translation>γραμμή %1, στήλη %2: το αρχείο ορίζει δικές του συντομογραφίες XML, που κανένα λεξιλόγιο δεν χρειάζεται και το παιχνίδι δεν διαβάζει</translation>
    </message>
    <message>
        <source>line %1, column %2: “&amp;%3;” stands for text kept outside the file, which the game does not read</source>
        <translation>γραμμή %1, στήλη %2: το «&amp;%3;» παραπέμπει σε κείμενο έξω από το αρχείο, που το παιχνίδι δεν διαβάζει</translation>
    </message>
    <message>
        <source>line %1, column %2: the XML nests deeper here than any vocabulary could</source>
        <translation>γραμμή %1, στήλη %2: το XML έχει εδώ πιο βαθιά ένθεση απ’ όση θα μπορούσε να έχει οποιοδήποτε λεξιλόγιο</translation>
    </message>
    <message>
        <source>the file is XML, but not a vocabulary (KVTML)</source>
        <translation>το αρχείο είναι XML, αλλά όχι λεξιλόγιο (KVTML)</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>το αρχείο είναι κενό</translation>
    </message>
    <message>
        <source>line %1, column %2: the text here is not in UTF-8, the encoding the file is read in</source>
        <translation>γραμμή %1, στήλη %2: το κείμενο εδώ δεν είναι σε UTF-8, την κωδικοποίηση με την οποία διαβάζεται το αρχείο</translation>
    </message>
</context>
<context>
    <name>WordList</name>
    <message>
        <source>there is not enough memory to read it</source>
        <translation>δεν υπάρχει αρκετή μνήμη για την ανάγνωσή της</translation>
    </message>
</context>
<context>
    <name>frmScrivlet</name>
    <message>
        <source>Where the words come from:</source>
        <translation>Προέλευση των λέξεων:</translation>
    </message>
    <message>
        <source>A letter-guessing game: find the secret word before the figure on the gallows is complete.</source>
        <translation>Ένα παιχνίδι με γράμματα: βρείτε τη μυστική λέξη πριν ολοκληρωθεί το ανθρωπάκι στην κρεμάλα.</translation>
    </message>
    <message>
        <source>Copyright (c) 2026 The Scrivlet authors. Free software under the MIT licence: use, copy, change and share it freely; it comes with no warranty.</source>
        <translation>Copyright (c) 2026 οι δημιουργοί του Scrivlet. Ελεύθερο λογισμικό υπό την άδεια MIT: χρησιμοποιήστε το, αντιγράψτε το, αλλάξτε το και μοιραστείτε το ελεύθερα· παρέχεται χωρίς καμία εγγύηση.</translation>
    </message>
    <message>
        <source>Words in play: %1.</source>
        <translation>Λέξεις σε χρήση: %1.</translation>
    </message>
    <message>
        <source>Of their words, those people say most often (in films&apos; subtitles, as OpenSubtitles and OPUS count them) were chosen, and reviewers read every one so that it suits a family.</source>
        <translation>Από τις λέξεις αυτών των πηγών επιλέχθηκαν όσες λέγονται πιο συχνά (στους υπότιτλους ταινιών, σύμφωνα με τις μετρήσεις των OpenSubtitles και OPUS), και επιμελητές τις διάβασαν μία μία, ώστε να είναι κατάλληλες για όλη την οικογένεια.</translation>
    </message>
    <message>
        <source>The word lists keep their sources&apos; licences: the file wordlists.COPYRIGHT, installed with the game&apos;s documentation, names them in full.</source>
        <translation>Οι λίστες λέξεων διατηρούν τις άδειες των πηγών τους: το αρχείο wordlists.COPYRIGHT, που εγκαθίσταται μαζί με την τεκμηρίωση του παιχνιδιού, τις παραθέτει πλήρως.</translation>
    </message>
    <message>
        <source>PLAY AGAIN</source>
        <translation>ΠΑΜΕ ΠΑΛΙ</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Νέο παιχνίδι</translation>
    </message>
    <message>
        <source>Open word list…</source>
        <translation>Άνοιγμα λίστας λέξεων…</translation>
    </message>
    <message>
        <source>Show the hint</source>
        <translation>Εμφάνιση υπόδειξης</translation>
    </message>
    <message>
        <source>A word for a friend…</source>
        <translation>Λέξη για φίλο…</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Στατιστικά</translation>
    </message>
    <message>
        <source>About Scrivlet</source>
        <translation>Σχετικά με το Scrivlet</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Έξοδος</translation>
    </message>
    <message>
        <source>From now on the game plays its own list, %1; choose %2 again once it can be read.</source>
        <translation>Στο εξής το παιχνίδι θα χρησιμοποιεί την ενσωματωμένη του λίστα, %1. Επιλέξτε ξανά το %2 μόλις μπορεί να διαβαστεί.</translation>
    </message>
    <message>
        <source>blank</source>
        <translation>κενό</translation>
    </message>
    <message numerus="yes">
        <source>a new word of %n letter(s)</source>
        <translation>
            <numerusform>νέα λέξη με %n γράμμα</numerusform>
            <numerusform>νέα λέξη με %n γράμματα</numerusform>
        </translation>
    </message>
    <message>
        <source>Cannot read the word list %1: %2</source>
        <translation>Η λίστα λέξεων %1 δεν μπορεί να διαβαστεί: %2</translation>
    </message>
    <message numerus="yes">
        <source>skipped %n entry(ies) of %1 that are not one word of 1 to %2 letters; the first is entry %3</source>
        <translation>
            <numerusform>παραλείφθηκε %n καταχώριση από το %1 που δεν είναι μία λέξη με 1 έως %2 γράμματα: η καταχώριση %3</numerusform>
            <numerusform>παραλείφθηκαν %n καταχωρίσεις από το %1 που δεν είναι μία λέξη με 1 έως %2 γράμματα· η πρώτη είναι η καταχώριση %3</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>skipped %n line(s) of %1 that are not one word of 1 to %2 letters; the first is line %3</source>
        <translation>
            <numerusform>παραλείφθηκε %n γραμμή από το %1 που δεν είναι μία λέξη με 1 έως %2 γράμματα: η γραμμή %3</numerusform>
            <numerusform>παραλείφθηκαν %n γραμμές από το %1 που δεν είναι μία λέξη με 1 έως %2 γράμματα· η πρώτη είναι η γραμμή %3</numerusform>
        </translation>
    </message>
    <message>
        <source>The word list %1 has no playable word: each line must be one word, of letters only</source>
        <translation>Η λίστα λέξεων %1 δεν έχει καμία λέξη που να μπορεί να παιχτεί: κάθε γραμμή πρέπει να έχει μία λέξη, μόνο με γράμματα</translation>
    </message>
    <message>
        <source>: played from the next game on</source>
        <translation>: σε χρήση από το επόμενο παιχνίδι</translation>
    </message>
    <message>
        <source>The next game plays %1; New game (%2) starts one now.</source>
        <translation>Το επόμενο παιχνίδι θα παιχτεί με τη λίστα %1. Το «Νέο παιχνίδι» (%2) το ξεκινά αμέσως.</translation>
    </message>
    <message>
        <source>The next game plays %1.</source>
        <translation>Το επόμενο παιχνίδι θα παιχτεί με τη λίστα %1.</translation>
    </message>
    <message>
        <source>Open word list</source>
        <translation>Άνοιγμα λίστας λέξεων</translation>
    </message>
    <message>
        <source>The words of %1 are played from the next game on.</source>
        <translation>Οι λέξεις του %1 θα χρησιμοποιούνται από το επόμενο παιχνίδι και μετά.</translation>
    </message>
    <message numerus="yes">
        <source>%n word(s) skipped, the first is entry %1: %2</source>
        <translation>
            <numerusform>Παραλείφθηκε %n λέξη, η καταχώριση %1: %2</numerusform>
            <numerusform>Παραλείφθηκαν %n λέξεις, η πρώτη είναι η καταχώριση %1: %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n line(s) skipped, the first is line %1, a blank one</source>
        <translation>
            <numerusform>Παραλείφθηκε %n γραμμή, η γραμμή %1, που είναι κενή</numerusform>
            <numerusform>Παραλείφθηκαν %n γραμμές, η πρώτη είναι η γραμμή %1, που είναι κενή</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n line(s) skipped, the first is line %1: %2</source>
        <translation>
            <numerusform>Παραλείφθηκε %n γραμμή, η γραμμή %1: %2</numerusform>
            <numerusform>Παραλείφθηκαν %n γραμμές, η πρώτη είναι η γραμμή %1: %2</numerusform>
        </translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Κατηγορίες</translation>
    </message>
    <message>
        <source>Word list: %1</source>
        <translation>Λίστα λέξεων: %1</translation>
    </message>
    <message>
        <source>Reset…</source>
        <translation>Μηδενισμός…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Κλείσιμο</translation>
    </message>
    <message>
        <source>Forget every game played, on every word list? This cannot be undone.</source>
        <translation>Να ξεχαστούν όλα τα παιχνίδια που παίχτηκαν, σε όλες τις λίστες λέξεων; Αυτή η ενέργεια δεν μπορεί να αναιρεθεί.</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Μηδενισμός</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Ακύρωση</translation>
    </message>
    <message>
        <source>%1: wrong, %2 of %3</source>
        <translation>%1: λάθος, %2 από %3</translation>
    </message>
    <message>
        <source>GAME OVER YOU LOSE YOU SUCK PEACE OUT FOO&apos;</source>
        <translation>ΤΕΛΟΣ ΤΟ ΠΑΙΧΝΙΔΙ, ΕΧΑΣΕΣ, ΕΙΣΑΙ ΓΙΑ ΤΑ ΠΑΝΙΑ, ΑΝΤΕ ΓΕΙΑ, ΑΣΧΕΤΕ</translation>
    </message>
    <message>
        <source>%1: %2, %3</source>
        <translation>%1: %2, %3</translation>
    </message>
    <message numerus="yes">
        <source>%n letter(s) uncovered</source>
        <translation>
            <numerusform>%n γράμμα αποκαλύφθηκε</numerusform>
            <numerusform>%n γράμματα αποκαλύφθηκαν</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n left</source>
        <translation>
            <numerusform>απομένει %n</numerusform>
            <numerusform>απομένουν %n</numerusform>
        </translation>
    </message>
    <message>
        <source>YOU WIN!!!!!!!</source>
        <translation>ΚΕΡΔΙΣΑΤΕ!!!!!!!</translation>
    </message>
    <message>
        <source>Hint: %1</source>
        <translation>Υπόδειξη: %1</translation>
    </message>
    <message>
        <source>A word for a friend</source>
        <translation>Λέξη για φίλο</translation>
    </message>
    <message>
        <source>One word of letters only, please: no spaces, digits, hyphens or letters of another alphabet.</source>
        <translation>Μία λέξη μόνο με γράμματα, παρακαλώ: χωρίς κενά, ψηφία, παύλες ή γράμματα άλλου αλφαβήτου.</translation>
    </message>
    <message>
        <source>That is more than %1 letters.</source>
        <translation>Η λέξη έχει πάνω από %1 γράμματα.</translation>
    </message>
    <message>
        <source>used</source>
        <translation>δοκιμάστηκε ήδη</translation>
    </message>
    <message>
        <source>letter %1 of %2, %3</source>
        <translation>γράμμα %1 από %2, %3</translation>
    </message>
    <message numerus="yes">
        <source>gallows, %n of %1 wrong guesses</source>
        <translation>
            <numerusform>κρεμάλα, %n λάθος από %1</numerusform>
            <numerusform>κρεμάλα, %n λάθη από %1</numerusform>
        </translation>
    </message>
    <message>
        <source>This word list</source>
        <translation>Αυτή η λίστα λέξεων</translation>
    </message>
    <message>
        <source>All word lists</source>
        <translation>Όλες οι λίστες λέξεων</translation>
    </message>
    <message>
        <source>Games won</source>
        <translation>Κερδισμένα παιχνίδια</translation>
    </message>
    <message>
        <source>Games lost</source>
        <translation>Χαμένα παιχνίδια</translation>
    </message>
    <message>
        <source>Winning streak</source>
        <translation>Συνεχόμενες νίκες</translation>
    </message>
    <message>
        <source>Best winning streak</source>
        <translation>Ρεκόρ συνεχόμενων νικών</translation>
    </message>
    <message>
        <source>Fewest misses in a win</source>
        <translation>Λιγότερα λάθη σε νίκη</translation>
    </message>
</context>
</TS>
