// The program in the desktop's language, as main() runs it, in a real X server: its menu, PLAY
// AGAIN, the box of a loss and of a list with no word, a line on standard error, --help, Qt's own
// texts, the list a player of that language meets first, and the list they chose, at the next
// run. Run once for each language the environment names (LANGUAGE, LC_ALL, LC_MESSAGES, LANG,
// the first of them set deciding): French, German, Spanish and Dutch, a language the game does
// not speak (English), and C (English, exactly as ever).
#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <iostream>
#include <iterator>
#include <map>
#include <sstream>

#include "board.h"
#include "platform/messagebox.h"
#include "program.h"

namespace {

// What the player reads, in each language: the language as its translation's file names it ("fr",
// "pt_BR"), which the environment's name of it starts with, picks the row; English is the last.
struct Texts {
    const char* language;
    QStringList menu;  // the first commands and the last
    const char* again;
    const char* loss;
    const char* noWord;    // the start of the box of a list with no word
    const char* skipped;   // the start of the line about skipped lines
    const char* tooLarge;  // a file of 100,000,000 bytes, against the limit, in its numbers
    const char* usage;     // the first word of --help
    const char* list;      // the list played with none chosen, as the record names it
    const char* listName;  // and as the menu names it
    QStringList told;      // what a screen reader hears of "ox": the new word, O, then X
    // Qt's own texts: the file dialog's Cancel and its "Look in:", a message box's OK.
    const char* qtCancel;
    const char* qtLookIn;
    const char* qtOk;
    const char* openKeys;  // Ctrl+O, as the menu writes it
};

const Texts kTexts[] = {
    {"fr",
     {"Nouvelle partie", "Ouvrir une liste de mots…", "Catégories", "Afficher l’indice",
      "Faire deviner un mot…", "Statistiques", "À propos de Scrivlet", "Quitter"},
     "REJOUER",
     "PARTIE TERMINÉE, T’AS PERDU, LA HONTE, CIAO LA QUICHE",
     "La liste de mots ",
     "scrivlet: 1 ligne de ",
     "le fichier fait 95,4\u00a0Mio, au-delà des 64\u00a0Mio autorisés",
     "Utilisation\u00a0:",
     "built-in:fr",
     "Français",
     {"un nouveau mot de 2 lettres", "O\u00a0: 1 lettre découverte, il en reste 1",
      "X\u00a0: 1 lettre découverte, il en reste 0"},
     "Annuler",
     "Voir dans :",
     "OK",
     "Ctrl+O"},
    {"de",
     {"Neues Spiel", "Wortliste öffnen…", "Kategorien", "Hinweis anzeigen", "Wort vorgeben…",
      "Statistik", "Über Scrivlet", "Beenden"},
     "NOCHMAL",
     "AUS UND VORBEI, DU HAST VERLOREN, DU FLASCHE, HAU REIN, ALTER",
     "Die Wortliste ",
     "scrivlet: 1 Zeile in ",
     "die Datei ist 95,4\u00a0MiB groß, mehr als die erlaubten 64\u00a0MiB",
     "Aufruf:",
     "built-in:de",
     "Deutsch",
     {"ein neues Wort mit 2 Buchstaben", "O: 1 Buchstabe aufgedeckt, 1 offen",
      "X: 1 Buchstabe aufgedeckt, 0 offen"},
     "Abbrechen",
     "Suchen in:",
     "OK",
     "Strg+O"},
    {"es",
     {"Nueva partida", "Abrir lista de palabras…", "Categorías", "Mostrar la pista",
      "Proponer una palabra…", "Estadísticas", "Acerca de Scrivlet", "Salir"},
     "OTRA VEZ",
     "FIN DEL JUEGO, HAS PERDIDO, ERES MALÍSIMO, ¡CHAO, PAYASO!",
     "La lista de palabras ",
     "scrivlet: se ha omitido 1 línea de ",
     "el archivo ocupa 95,4\u00a0MiB, más de los 64\u00a0MiB permitidos",
     "Uso:",
     "built-in:es",
     "Español",
     {"una palabra nueva de 2 letras", "O: 1 letra descubierta, queda 1",
      "X: 1 letra descubierta, quedan 0"},
     "Cancelar",
     "Ver en:",
     "Aceptar",
     "Control+O"},
    {"it",
     {"Nuova partita", "Apri elenco di parole…", "Categorie", "Mostra l’indizio",
      "Fai indovinare una parola…", "Statistiche", "Informazioni su Scrivlet", "Esci"},
     "RIGIOCA",
     "PARTITA FINITA, HAI PERSO, SEI UNA SCHIAPPA, CIAONE, POLLO",
     "L’elenco di parole ",
     "scrivlet: 1 riga di ",
     "il file occupa 95,4\u00a0MiB, oltre i 64\u00a0MiB consentiti",
     "Uso:",
     "built-in",
     "English, medium",
     {"una nuova parola di 2 lettere", "O: 1 lettera scoperta, ne resta 1",
      "X: 1 lettera scoperta, ne restano 0"},
     "Annulla",
     "Cerca in:",
     "OK",
     "Ctrl+O"},
    {"pt_BR",
     {"Nova partida", "Abrir lista de palavras…", "Categorias", "Mostrar dica",
      "Desafiar um amigo…", "Estatísticas", "Sobre o Scrivlet", "Sair"},
     "DE NOVO",
     "FIM DE JOGO, VOCÊ PERDEU, SEU PERNA DE PAU, TCHAUZINHO, MANÉ",
     "A lista de palavras ",
     "scrivlet: 1 linha de ",
     "o arquivo tem 95,4\u00a0MiB, mais que os 64\u00a0MiB permitidos",
     "Uso:",
     "built-in",
     "English, medium",
     {"uma nova palavra de 2 letras", "O: 1 letra revelada, 1 a descobrir",
      "X: 1 letra revelada, 0 a descobrir"},
     "Cancelar",
     "Procurar em:",
     "OK",
     "Ctrl+O"},
    {"nl",
     {"Nieuw spel", "Woordenlijst openen…", "Categorieën", "Hint tonen", "Een woord laten raden…",
      "Statistieken", "Over Scrivlet", "Afsluiten"},
     "OPNIEUW",
     "GAME OVER, JE HEBT VERLOREN, JE BAKT ER NIKS VAN, DOEI DOEI, SUKKEL",
     "De woordenlijst ",
     "scrivlet: 1 regel in ",
     "het bestand is 95,4\u00a0MiB groot, meer dan de toegestane 64\u00a0MiB",
     "Gebruik:",
     "built-in",
     "English, medium",
     {"een nieuw woord van 2 letters", "O: 1 letter onthuld, nog 1 te raden",
      "X: 1 letter onthuld, nog 0 te raden"},
     "Annuleren",
     "Zoeken in:",
     "OK",
     "Ctrl+O"},
    {"pl",
     {"Nowa gra", "Otwórz listę słów…", "Kategorie", "Pokaż podpowiedź",
      "Słowo dla drugiego gracza…", "Statystyki", "O programie Scrivlet", "Zakończ"},
     "OD NOWA",
     "KONIEC GRY, PRZEGRYWASZ, CIENIAS Z CIEBIE, NARA, LESZCZU",
     "Lista słów ",
     "scrivlet: w pliku ",
     "plik ma 95,4\u00a0MiB, więcej niż dozwolone 64\u00a0MiB",
     "Składnia:",
     "built-in",
     "English, medium",
     {"nowe słowo, 2 litery", "O: odkryto 1 literę, została 1", "X: odkryto 1 literę, zostało 0"},
     "Anuluj",
     "Szukaj w:",
     "OK",
     "Ctrl+O"},
    {"ru",
     {"Новая игра", "Открыть список слов…", "Категории", "Показать подсказку",
      "Загадать слово другу…", "Статистика", "О программе Scrivlet", "Выход"},
     "ЕЩЁ РАЗ",
     "ИГРА ОКОНЧЕНА, ТЫ В ПРОЛЁТЕ, ТЫ СЛАБАК, ЧАО-КАКАО, ЧУВАК",
     "В списке слов ",
     "scrivlet: пропущена 1 строка в ",
     "размер файла 95,4\u00a0МиБ превышает допустимые 64\u00a0МиБ",
     "Использование:",
     "built-in",
     "English, medium",
     {"новое слово из 2 букв", "O: открыта 1 буква, осталась 1", "X: открыта 1 буква, осталось 0"},
     "Отмена",
     "Перейти к:",
     "OK",
     "Ctrl+O"},
    {"uk",
     {"Нова гра", "Відкрити список слів…", "Категорії", "Показати підказку", "Загадати слово…",
      "Статистика", "Про Scrivlet", "Вийти"},
     "ЩЕ РАЗ",
     "КІНЕЦЬ ГРИ, ТИ ПРОДУВ, НУ ТИ Й СЛАБАК, ЧАО, ЧУВАЧЕ",
     "У списку слів ",
     "scrivlet: пропущено 1 рядок у ",
     "файл має розмір 95,4\u00a0МіБ, що перевищує дозволені 64\u00a0МіБ",
     "Використання:",
     "built-in",
     "English, medium",
     {"нове слово з 2 літер", "O: відкрито 1 літеру, залишилася 1",
      "X: відкрито 1 літеру, залишилося 0"},
     "Скасувати",
     "Перегляд в:",
     "OK",
     "Ctrl+O"},
    {"el",
     {"Νέο παιχνίδι", "Άνοιγμα λίστας λέξεων…", "Κατηγορίες", "Εμφάνιση υπόδειξης",
      "Λέξη για φίλο…", "Στατιστικά", "Σχετικά με το Scrivlet", "Έξοδος"},
     "ΠΑΜΕ ΠΑΛΙ",
     "ΤΕΛΟΣ ΤΟ ΠΑΙΧΝΙΔΙ, ΕΧΑΣΕΣ, ΕΙΣΑΙ ΓΙΑ ΤΑ ΠΑΝΙΑ, ΑΝΤΕ ΓΕΙΑ, ΑΣΧΕΤΕ",
     "Η λίστα λέξεων ",
     "scrivlet: παραλείφθηκε 1 γραμμή από το ",
     "το αρχείο έχει μέγεθος 95,4\u00a0MiB, μεγαλύτερο από τα 64\u00a0MiB που επιτρέπονται",
     "Χρήση:",
     "built-in",
     "English, medium",
     {"νέα λέξη με 2 γράμματα", "O: 1 γράμμα αποκαλύφθηκε, απομένει 1",
      "X: 1 γράμμα αποκαλύφθηκε, απομένουν 0"},
     "Cancel",
     "Look in:",
     "OK",
     "Ctrl+O"},
    {"sv",
     {"Nytt spel", "Öppna ordlista…", "Kategorier", "Visa ledtråden",
      "Ge en vän ett ord att gissa…", "Statistik", "Om Scrivlet", "Avsluta"},
     "KÖR IGEN",
     "SPELET ÄR SLUT, DU FÖRLORADE, DU ÄR SÄMST, HA DE, TÖNTEN",
     "Ordlistan ",
     "scrivlet: hoppade över 1 rad i ",
     "filen är på 95,4\u00a0MiB, men högst 64\u00a0MiB är tillåtet",
     "Användning:",
     "built-in",
     "English, medium",
     {"ett nytt ord på 2 bokstäver", "O: 1 bokstav avslöjad, 1 kvar",
      "X: 1 bokstav avslöjad, 0 kvar"},
     "Cancel",
     "Look in:",
     "OK",
     "Ctrl+O"},
    {"da",
     {"Nyt spil", "Åbn ordliste…", "Kategorier", "Vis ledetråden",
      "Giv en ven et ord at gætte…", "Statistik", "Om Scrivlet", "Afslut"},
     "SPIL IGEN",
     "SPILLET ER UDE, DU TABTE, DU ER FOR DÅRLIG, HEJ HEJ, DIN TABER",
     "Ordlisten ",
     "scrivlet: 1 linje i ",
     "filen fylder 95,4\u00a0MiB, mere end de tilladte 64\u00a0MiB",
     "Brug:",
     "built-in",
     "English, medium",
     {"et nyt ord på 2 bogstaver", "O: 1 bogstav afsløret, 1 tilbage",
      "X: 1 bogstav afsløret, 0 tilbage"},
     "Annuller",
     "Kig i:",
     "OK",
     "Ctrl+O"},
    {"ca",
     {"Partida nova", "Obre una llista de paraules…", "Categories", "Mostra la pista",
      "Fes endevinar una paraula…", "Estadístiques", "Quant a Scrivlet", "Surt"},
     "TORNA-HI",
     "FI DEL JOC, HAS PERDUT, ETS UN PAQUET, APA, ADÉU, BABAU!",
     "La llista de paraules ",
     "scrivlet: s’ha omès 1 línia de ",
     "el fitxer ocupa 95,4\u00a0MiB i supera els 64\u00a0MiB permesos",
     "Ús:",
     "built-in",
     "English, medium",
     {"una paraula nova de 2 lletres", "O: 1 lletra descoberta, en queda 1",
      "X: 1 lletra descoberta, en queden 0"},
     "Cancel·la",
     "Cerca a:",
     "D'acord",
     "Ctrl+O"},
    {"en",
     {"New game", "Open word list…", "Categories", "Show the hint", "A word for a friend…",
      "Statistics", "About Scrivlet", "Quit"},
     "PLAY AGAIN",
     "GAME OVER YOU LOSE YOU SUCK PEACE OUT FOO'",
     "The word list ",
     "scrivlet: skipped 1 line of ",
     "it is 95.4 MiB, larger than the 64 MiB allowed",
     "Usage:",
     "built-in",
     "English, medium",
     {"a new word of 2 letters", "O: 1 letter uncovered, 1 left", "X: 1 letter uncovered, 0 left"},
     "Cancel",
     "Look in:",
     "OK",
     "Ctrl+O"},
};

// The row of the language this run is in: of the first variable set of LANGUAGE, LC_ALL,
// LC_MESSAGES and LANG, the first language the game speaks (LANGUAGE may name several, in the
// player's order: "ja:fr" is French); English, the last row, for any other language, and for C.
const Texts& texts() {
    QByteArray asked;
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (asked.isEmpty()) {
            asked = qgetenv(variable);
        }
    }
    for (const QByteArray& language : asked.split(':')) {
        for (const Texts& t : kTexts) {
            if (language.startsWith(t.language)) {
                return t;
            }
        }
    }
    return kTexts[std::size(kTexts) - 1];  // English, the last row
}

// Standard output or error, kept while it lives.
class Captured {
public:
    explicit Captured(std::ostream& stream)
        : stream_(stream), saved_(stream.rdbuf(text_.rdbuf())) {}
    ~Captured() { stream_.rdbuf(saved_); }
    QString text() const { return QString::fromStdString(text_.str()); }

private:
    std::ostream& stream_;
    std::ostringstream text_;
    std::streambuf* saved_;
};

// The built-in lists, each of one word of its own length, so that the tiles of a game tell the
// list it is played on.
const std::map<QString, int> kListLength = {{"English, easy", 2}, {"English, medium", 3},
                                            {"English, hard", 4}, {"Français", 5},
                                            {"Deutsch", 6},       {"Español", 7}};

void writeBuiltInLists(const QTemporaryDir& dir) {
    writeFile(dir.filePath("words/en-easy.txt"), "ox\n");
    writeFile(dir.filePath("words.txt"), "cat\n");
    writeFile(dir.filePath("words/en-hard.txt"), "frog\n");
    writeFile(dir.filePath("words/fr.txt"), "pomme\n");
    writeFile(dir.filePath("words/de.txt"), "garten\n");
    writeFile(dir.filePath("words/es.txt"), "ventana\n");
}

// The game's window, once the program shows it.
QWidget* gameWindow() {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && window->objectName() == "frmScrivlet") {
            return window;
        }
    }
    return nullptr;
}

// The window's command or choice of that text.
QAction* commandOf(const QWidget* window, const QString& text) {
    QList<QAction*> actions = window->actions();
    if (const auto* choices = window->findChild<QActionGroup*>("choices")) {
        actions += choices->actions();
    }
    for (QAction* action : actions) {
        if (action->text() == text) {
            return action;
        }
    }
    return nullptr;
}

// The choices that show a check mark.
QStringList checkedIn(const QWidget* window) {
    QStringList on;
    if (const auto* choices = window->findChild<QActionGroup*>("choices")) {
        for (const QAction* action : choices->actions()) {
            if (action->isChecked()) {
                on << action->text();
            }
        }
    }
    return on;
}

// The tiles of the word in play.
int tilesOf(const QWidget* window) {
    int tiles = 0;
    for (const QWidget* child : window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        tiles += child->objectName().startsWith("imgSpace(") && !child->isHidden();
    }
    return tiles;
}

// What a run of the program in folder shows as its window opens: the list the menu marks and
// the tiles of the word; and how the run ended, the window closed at once.
struct Shown {
    QStringList marked;
    int tiles = 0;
    int status = -1;
};

Shown runAndLook(const QString& folder) {
    Shown shown;
    whenStarted = [&] {
        QTimer::singleShot(0, [&] {
            if (QWidget* window = gameWindow()) {
                shown.marked = checkedIn(window);
                shown.tiles = tilesOf(window);
            }
            QApplication::closeAllWindows();
        });
    };
    shown.status = runProgram(folder);
    return shown;
}

}  // namespace

class TestLanguages : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { configHome = qgetenv("XDG_CONFIG_HOME"); }

    void cleanup() {
        platform::setMessageHook({});
        whenStarted = {};
        qputenv("XDG_CONFIG_HOME", configHome);
    }

    // The menu and PLAY AGAIN in the player's language, and the box of a lost game; the
    // window's caption stays the game's name.
    void theGameSpeaksTheLanguage() {
        QTemporaryDir dir;
        writeBuiltInLists(dir);
        // A list is chosen below: the choice is remembered in a record of this test's own.
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir.filePath("config")));
        writeFile(dir.filePath("mine.txt"), "ox\n");
        // One vocabulary installed, so that the menu has its submenu of themes.
        writeFile(dir.filePath("share/apps/kvtml/en/pets.kvtml"),
                  "<?xml version=\"1.0\"?><kvtml version=\"2.0\"><information><title>Pets</title>"
                  "</information><identifiers><identifier id=\"0\"><locale>en</locale>"
                  "</identifier></identifiers><entries><entry id=\"0\"><translation id=\"0\">"
                  "<text>cat</text></translation></entry></entries></kvtml>\n");
        qputenv("XDG_DATA_DIRS", QFile::encodeName(dir.filePath("share")));
        QStringList menu, told;
        QString again, title, newGameKeys, notice;
        double againSize = 0, boardSize = 0;
        platform::setMessageHook(
            [&](const std::string& text) { told << QString::fromStdString(text); });
        whenStarted = [&] {
            QTimer::singleShot(0, [&] {
                for (QWidget* window : QApplication::topLevelWidgets()) {
                    if (!window->isVisible()) {
                        continue;
                    }
                    title = window->windowTitle();
                    QAction* aList = nullptr;
                    for (QAction* action : window->actions()) {
                        if (!action->isSeparator() && !action->isCheckable()) {
                            menu << action->text();
                        }
                        if (newGameKeys.isEmpty() && !action->shortcut().isEmpty()) {
                            newGameKeys = action->shortcut().toString(QKeySequence::NativeText);
                        }
                        if (aList == nullptr && action->isCheckable() && !action->isChecked()) {
                            aList = action;
                        }
                    }
                    // A list chosen mid-game: the notice names New game's keys as the menu does.
                    aList->trigger();
                    notice = window->findChild<QLabel*>("lblNotice")->text();
                    // Z, Y, W, V, U and T are not in OX: six misses.
                    for (char c : {'Z', 'Y', 'W', 'V', 'U', 'T'}) {
                        QTest::mouseClick(
                            window->findChild<QWidget*>(QString("imgLetter(%1)").arg(c - 'A')),
                            Qt::LeftButton);
                    }
                    const auto* button = window->findChild<QPushButton*>("cmdAgain");
                    again = button->text();
                    // Its caption fits at the board's own size, as English's does: never a
                    // smaller font than the window's.
                    againSize = button->font().pointSizeF();
                    boardSize = window->font().pointSizeF();
                }
                QApplication::closeAllWindows();
            });
        };
        QCOMPARE(runProgram(dir.path(), {dir.filePath("mine.txt")}), 0);
        QCOMPARE(title, QString("Scrivlet"));
        QCOMPARE(menu, texts().menu);
        QCOMPARE(again, QString(texts().again));
        QCOMPARE(againSize, boardSize);
        QCOMPARE(told, QStringList{texts().loss});
        QVERIFY2(notice.contains("(" + newGameKeys + ")"),
                 qPrintable(notice + " does not name " + newGameKeys));
    }

    // A screen reader hears the counts in the language's own plural forms: one letter, two
    // letters, none left.
    void countsInTheLanguagesPlurals() {
        QTemporaryDir dir;
        writeFile(dir.filePath("mine.txt"), "ox\n");
        QStringList heard;
        platform::setMessageHook([](const std::string&) {});
        whenStarted = [&] {
            QTimer::singleShot(0, [&] {
                for (QWidget* window : QApplication::topLevelWidgets()) {
                    if (!window->isVisible()) {
                        continue;
                    }
                    heard << window->accessibleDescription();
                    for (char c : {'O', 'X'}) {
                        QTest::mouseClick(
                            window->findChild<QWidget*>(QString("imgLetter(%1)").arg(c - 'A')),
                            Qt::LeftButton);
                        heard << window->accessibleDescription();
                    }
                }
                QApplication::closeAllWindows();
            });
        };
        QCOMPARE(runProgram(dir.path(), {dir.filePath("mine.txt")}), 0);
        QCOMPARE(heard, texts().told);
    }

    // With no list chosen or named, a player meets the list of their language: the record names
    // it once a game on it has ended.
    void theFirstListIsTheLanguages() {
        QTemporaryDir dir;
        copyBuiltInLists(dir.path());
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir.filePath("config")));
        platform::setMessageHook([](const std::string&) {});
        whenStarted = [&] {
            QTimer::singleShot(0, [&] {
                for (QWidget* window : QApplication::topLevelWidgets()) {
                    for (int k = 0; window->isVisible() && k < 26; ++k) {
                        QTest::mouseClick(
                            window->findChild<QWidget*>(QString("imgLetter(%1)").arg(k)),
                            Qt::LeftButton);
                    }
                }
                QApplication::closeAllWindows();
            });
        };
        QCOMPARE(runProgram(dir.path()), 0);
        QSettings record(dir.filePath("config/scrivlet/scrivlet.ini"), QSettings::IniFormat);
        QCOMPARE(record.value("lists/1/name").toString(), QString(texts().list));
    }

    // A list with no word at start-up: its box, and the line about its skipped lines, in the
    // player's language.
    void errorsInTheLanguage() {
        QTemporaryDir dir;
        writeFile(dir.filePath("words.txt"), "r2d2\n");
        QStringList told;
        platform::setMessageHook(
            [&](const std::string& text) { told << QString::fromStdString(text); });
        Captured errors(std::cerr);
        QCOMPARE(runProgram(dir.path(), {dir.filePath("words.txt")}), 1);
        QCOMPARE(told.size(), 1);
        QVERIFY2(told[0].startsWith(texts().noWord), qPrintable(told[0]));
        QVERIFY2(errors.text().startsWith(texts().skipped), qPrintable(errors.text()));

        // A file too large to be a list (sparse: it costs no disk), its size in the language's
        // numbers and units.
        QFile large(dir.filePath("large.txt"));
        QVERIFY(large.open(QIODevice::WriteOnly) && large.resize(100'000'000));
        large.close();
        told.clear();
        QCOMPARE(runProgram(dir.path(), {large.fileName()}), 1);
        QCOMPARE(told.size(), 1);
        QVERIFY2(told[0].endsWith(texts().tooLarge), qPrintable(told[0]));
    }

    // Qt's own texts, in its file dialog and on the standard buttons of its boxes, are in the
    // language the game speaks, from Debian's translations of Qt.
    void qtsOwnTextsInTheLanguage() {
        QTemporaryDir dir;
        writeFile(dir.filePath("mine.txt"), "ox\n");
        QString cancel, lookIn, ok;
        whenStarted = [&] {
            QTimer::singleShot(0, [&] {
                if (QWidget* window = gameWindow()) {
                    {
                        ModalAnswerer answerer({[&](QWidget* dialog) {
                            if (auto* buttons = dialog->findChild<QDialogButtonBox*>()) {
                                cancel = buttons->button(QDialogButtonBox::Cancel)->text();
                            }
                            if (auto* label = dialog->findChild<QLabel*>("lookInLabel")) {
                                lookIn = label->text();
                            }
                            QTest::keyClick(dialog, Qt::Key_Escape);
                        }});
                        if (QAction* open = commandOf(window, texts().menu[1])) {
                            open->trigger();
                        }
                    }
                    ModalAnswerer answerer({[&](QWidget* box) {
                        if (auto* message = qobject_cast<QMessageBox*>(box)) {
                            ok = message->buttons().value(0)->text();
                        }
                        QTest::keyClick(box, Qt::Key_Return);
                    }});
                    // Z, Y, W, V, U and T are not in OX: a loss, and its box.
                    for (char c : {'Z', 'Y', 'W', 'V', 'U', 'T'}) {
                        QTest::mouseClick(
                            window->findChild<QWidget*>(QString("imgLetter(%1)").arg(c - 'A')),
                            Qt::LeftButton);
                    }
                }
                QApplication::closeAllWindows();
            });
        };
        QCOMPARE(runProgram(dir.path(), {dir.filePath("mine.txt")}), 0);
        QCOMPARE(cancel, QString(texts().qtCancel));
        QCOMPARE(lookIn, QString(texts().qtLookIn));
        QCOMPARE(ok, QString(texts().qtOk));
    }

    // The list a player chose is the one played at the next run, and marked there, whatever
    // their language: English, medium too for a player of French, German or Spanish, whose
    // list with none chosen is their language's.
    void theListChosenComesBack_data() {
        QTest::addColumn<QString>("list");
        for (const char* list : {"English, medium", "English, hard", "Français", "Deutsch"}) {
            QTest::newRow(list) << list;
        }
    }

    void theListChosenComesBack() {
        QFETCH(QString, list);
        QTemporaryDir dir;
        writeBuiltInLists(dir);
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir.filePath("config")));
        QStringList told;
        platform::setMessageHook(
            [&](const std::string& text) { told << QString::fromStdString(text); });
        whenStarted = [&] {
            QTimer::singleShot(0, [&] {
                if (QWidget* window = gameWindow(); window && commandOf(window, list)) {
                    commandOf(window, list)->trigger();
                }
                QApplication::closeAllWindows();
            });
        };
        QCOMPARE(runProgram(dir.path()), 0);
        const Shown shown = runAndLook(dir.path());
        QCOMPARE(shown.status, 0);
        QCOMPARE(told, QStringList());
        QCOMPARE(shown.marked, QStringList{list});
        QCOMPARE(shown.tiles, kListLength.at(list));
    }

    // A remembered list that cannot be read at start-up is told, and the list of the player's
    // language is played in its place, and marked as the list played.
    void aListGoneGivesWayToTheLanguages() {
        QTemporaryDir dir;
        writeBuiltInLists(dir);
        writeFile(
            dir.filePath("config/scrivlet/scrivlet.ini"),
            "[scrivlet]\nformat=1\nwordList=" + QFile::encodeName(dir.filePath("gone.txt")) + "\n");
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir.filePath("config")));
        QStringList told;
        platform::setMessageHook(
            [&](const std::string& text) { told << QString::fromStdString(text); });
        const Shown shown = runAndLook(dir.path());
        QCOMPARE(shown.status, 0);
        QCOMPARE(told.size(), 1);
        QVERIFY2(told[0].contains(dir.filePath("gone.txt")) && told[0].contains(texts().listName),
                 qPrintable(told[0]));
        QCOMPARE(shown.marked, QStringList{texts().listName});
        QCOMPARE(shown.tiles, kListLength.at(texts().listName));
        // Told once: the language's list is the one played at the next run, which says nothing.
        const Shown next = runAndLook(dir.path());
        QCOMPARE(told.size(), 1);
        QCOMPARE(next.marked, QStringList{texts().listName});
        QCOMPARE(next.tiles, kListLength.at(texts().listName));
    }

    // The Themes submenu holds the vocabularies installed for the player's language, then,
    // apart, those for English; a player of English, or of a language the game does not speak
    // with none installed, sees English's alone.
    void themesOfTheLanguageThenEnglish() {
        QTemporaryDir dir;
        writeFile(dir.filePath("mine.txt"), "ox\n");
        const std::map<QString, QString> animals = {
            {"en", "Animals"},  {"fr", "Animaux"}, {"de", "Tiere"},  {"es", "Animales"},
            {"it", "Animali"},  {"pt", "Animais"}, {"nl", "Dieren"}, {"pl", "Zwierzęta"},
            {"ru", "Животные"}, {"uk", "Тварини"}, {"el", "Ζώα"},    {"sv", "Djur"},
            {"da", "Dyr"},      {"ca", "Animals"}};
        for (const auto& [language, title] : animals) {
            writeFile(dir.filePath("share/apps/kvtml/" + language + "/animals.kvtml"),
                      "<?xml version=\"1.0\"?><kvtml version=\"2.0\"><information><title>" +
                          title.toUtf8() +
                          "</title></information><identifiers><identifier id=\"0\"><locale>" +
                          language.toUtf8() +
                          "</locale></identifier></identifiers><entries><entry id=\"0\">"
                          "<translation id=\"0\"><text>ours</text></translation></entry>"
                          "</entries></kvtml>\n");
        }
        qputenv("XDG_DATA_DIRS", QFile::encodeName(dir.filePath("share")));
        QStringList themes;
        whenStarted = [&] {
            QTimer::singleShot(0, [&] {
                if (const QAction* submenu =
                        gameWindow() ? commandOf(gameWindow(), texts().menu[2]) : nullptr;
                    submenu && submenu->menu()) {
                    Q_EMIT submenu->menu()->aboutToShow();  // it fills as the player opens it
                    for (const QAction* theme : submenu->menu()->actions()) {
                        themes << (theme->isSeparator() ? "-" : theme->text());
                    }
                }
                QApplication::closeAllWindows();
            });
        };
        QCOMPARE(runProgram(dir.path(), {dir.filePath("mine.txt")}), 0);
        // The folders of themes go by the language alone, as the desktop's languages do: "pt"
        // for a player of pt_BR.
        const QString language = QString(texts().language).left(2);
        const QStringList expected = language == "en"
                                         ? QStringList{"Animals"}
                                         : QStringList{animals.at(language), "-", "Animals"};
        QCOMPARE(themes, expected);
    }

    void helpInTheLanguage() {
        Captured out(std::cout);
        QCOMPARE(runProgram(QDir::tempPath(), {"--help"}), 0);
        QVERIFY2(out.text().startsWith(texts().usage), qPrintable(out.text()));
        // Every line fits a terminal of 80 columns, and Open's keys are written as the menu
        // writes them in the language, which Qt's catalogue gives.
        for (const QString& line : out.text().split('\n')) {
            QVERIFY2(line.toUcs4().size() <= 80, qPrintable(line));
        }
        QVERIFY2(out.text().contains(texts().openKeys), qPrintable(out.text()));
    }

private:
    QByteArray configHome;  // the tests' own, as the run began
};

QTEST_APPLESS_MAIN(TestLanguages)
#include "tst_languages.moc"
