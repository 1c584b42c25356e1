// Words of every language in its own letters, played in the real window by mouse and by keyboard.
#include <QApplication>
#include <QTest>

#include "board.h"

namespace {

// A key as a player's keyboard layout sends it: its code and the character it types.
void type(QWidget* window, const QString& text) {
    const auto code = Qt::Key(text.toUpper().toUcs4().front());
    QTest::sendKeyEvent(QTest::Click, window, code, text, Qt::NoModifier);
}

void clickLetter(GameFixture& fixture, const QString& letter) {
    const int k = fixture.buttonOf(letter.toStdString());
    QVERIFY2(k >= 0, qPrintable(letter));
    QTest::mouseClick(fixture.letterButton(k), Qt::LeftButton);
}

// A game on a built-in list of the test's own words, chosen from the menu as a player would.
void chooseBuiltIn(GameFixture& fixture, const QString& file, const QByteArray& words,
                   const QString& menu) {
    writeFile(fixture.folder() + "/" + file, words);
    QVERIFY(fixture.showGame());
    fixture.command(menu)->trigger();
    fixture.command("New game")->trigger();
}

QString lettersOfBoard(const Alphabet& alphabet) {
    QString letters;
    for (int k = 0; k < alphabet.size(); ++k) {
        letters += QString::fromStdString(alphabet.letter(k));
    }
    return letters;
}

}  // namespace

class TestAlphabets : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // German written in capitals: KÖNIG is six tiles, KOENIG, and E uncovers the third; the ä
    // key types two letters, which no one button is.
    void germanPlaysUmlautsAsTwoLetters() {
        GameFixture fixture("ox\n");
        chooseBuiltIn(fixture, "words/de.txt", "König\n", "Deutsch");
        checkFirstBoard(fixture, alphabetOf("de"));
        QCOMPARE(fixture.board().tiles, QString("______"));
        type(fixture.window(), "ä");
        QCOMPARE(fixture.board().tiles, QString("______"));
        QCOMPARE(fixture.game().missesNow(), 0);
        type(fixture.window(), "e");
        QCOMPARE(fixture.board().tiles, QString("__E___"));
        for (const char* key : {"k", "o", "n", "i", "g"}) {
            type(fixture.window(), key);
        }
        QCOMPARE(fixture.messages, QList<std::string>{"YOU WIN!!!!!!!"});
        QCOMPARE(fixture.board().tiles, QString("KOENIG"));
    }

    // Ñ is a letter of its own in Spanish, with its own button after Z in the second row: N
    // uncovers only the N, the ñ key the Ñ.
    void spanishHasItsEnye() {
        GameFixture fixture("ox\n");
        chooseBuiltIn(fixture, "words/es.txt", "niño\n", "Español");
        checkFirstBoard(fixture, alphabetOf("es"));
        QCOMPARE(fixture.board().letters, QString("ABCDEFGHIJKLMNOPQRSTUVWXYZÑ"));
        QCOMPARE(fixture.letterButton(26)->geometry(), QRect(136 + 18 * 13, 40, 16, 23));
        QVERIFY(fixture.window()->rect().contains(fixture.letterButton(26)->geometry()));
        type(fixture.window(), "n");
        QCOMPARE(fixture.board().tiles, QString("N___"));
        type(fixture.window(), "ñ");
        QCOMPARE(fixture.board().tiles, QString("N_Ñ_"));
        clickLetter(fixture, "I");
        clickLetter(fixture, "O");
        QCOMPARE(fixture.messages, QList<std::string>{"YOU WIN!!!!!!!"});
        QCOMPARE(fixture.game().missesNow(), 0);
    }

    // Where the board has no Ñ, the ñ key is the N key and the word plays as its plain letters.
    void englishBoardPlaysEnyeAsN() {
        GameFixture fixture("niño\n");
        QVERIFY(fixture.showGame());
        checkFirstBoard(fixture);
        QCOMPARE(fixture.game().secretWordNow(), std::string("NINO"));
        type(fixture.window(), "ñ");
        QCOMPARE(fixture.board().tiles, QString("N_N_"));
    }

    // French drops its accents in capitals, and the é key is the E key.
    void frenchFoldsAccents() {
        GameFixture fixture("ox\n");
        chooseBuiltIn(fixture, "words/fr.txt", "été\n", "Français");
        checkFirstBoard(fixture);
        QCOMPARE(fixture.game().secretWordNow(), std::string("ETE"));
        type(fixture.window(), "é");
        QCOMPARE(fixture.board().tiles, QString("E_E"));
    }

    // A Russian and a Greek list, each a whole game by mouse, then by keyboard: the board shows
    // the alphabet's letters in two rows, all in the window, each named as its letter; a loss
    // shows the word in the list's letters.
    void wholeGames_data() {
        QTest::addColumn<QByteArray>("list");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("misses");  // six letters the word has not
        QTest::newRow("Russian") << QByteArray("Ёжик\n") << "ru"
                                 << "ЁЖИК"
                                 << "АБВГДЯ";
        QTest::newRow("Ukrainian") << QByteArray("їжак\n") << "uk"
                                   << "ЇЖАК"
                                   << "БВГҐДЯ";
        QTest::newRow("Greek") << QByteArray("λόγος\n") << "el"
                               << "ΛΟΓΟΣ"
                               << "ΑΒΔΕΖΗ";
    }

    void wholeGames() {
        QFETCH(QByteArray, list);
        QFETCH(QString, language);
        QFETCH(QString, word);
        QFETCH(QString, misses);
        const Alphabet& alphabet = alphabetOf(language.toStdString());
        QTemporaryDir dir;
        const QString path = dir.filePath("list.txt");
        writeFile(path, list);
        GameFixture fixture("ox\n", {0.0}, path.toStdString());
        QVERIFY(fixture.showGame());
        checkFirstBoard(fixture, alphabet);
        QCOMPARE(QString::fromStdString(fixture.game().secretWordNow()), word);
        for (int k = 0; k < alphabet.size(); ++k) {
            QWidget* button = fixture.letterButton(k);
            QCOMPARE(button->accessibleName(), QString::fromStdString(alphabet.letter(k)));
            QVERIFY(fixture.window()->rect().contains(button->geometry()));
        }

        // By mouse: a miss, then every letter of the word.
        clickLetter(fixture, misses.left(1));
        QCOMPARE(fixture.game().missesNow(), 1);
        for (const QString& letter : word.split("", Qt::SkipEmptyParts)) {
            if (fixture.letterButton(fixture.buttonOf(letter.toStdString()))->isVisible()) {
                clickLetter(fixture, letter);
            }
        }
        QCOMPARE(fixture.messages, QList<std::string>{"YOU WIN!!!!!!!"});
        QCOMPARE(fixture.board().tiles, word);
        QCOMPARE(fixture.tile(0)->accessibleName(),
                 QString("letter 1 of %1, %2").arg(word.size()).arg(word.left(1)));

        // By keyboard: six misses, typed in small letters, lose and show the word.
        QTest::keyClick(fixture.window(), Qt::Key_Return);
        checkFirstBoard(fixture, alphabet);
        for (const QString& letter : misses.split("", Qt::SkipEmptyParts)) {
            type(fixture.window(), letter.toLower());
        }
        QCOMPARE(fixture.game().missesNow(), 6);
        QCOMPARE(fixture.messages.size(), 2);
        QCOMPARE(fixture.board().tiles, word);
        QCOMPARE(fixture.game().recordNow().of(path.toStdString()).lost, 1);
        QCOMPARE(fixture.game().recordNow().of(path.toStdString()).won, 1);
    }

    // The arrow keys reach every button of a longer alphabet, and Space presses the one marked.
    void arrowsReachEveryButton() {
        QTemporaryDir dir;
        const QString path = dir.filePath("list.txt");
        writeFile(path, "яма\n");
        GameFixture fixture("ox\n", {0.0}, path.toStdString());
        QVERIFY(fixture.showGame(true));
        const int n = alphabetOf("ru").size();
        fixture.letterButton(0)->setFocus(Qt::TabFocusReason);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        for (int k = 0; k < n; ++k) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
        }
        QCOMPARE(QApplication::focusWidget(), fixture.letterButton(n - 1));  // Я, the last
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QCOMPARE(fixture.board().tiles, QString("Я__"));
    }

    // A board's letters follow the list of each game: after a Russian game, an English one has
    // its 26 buttons and no more.
    void boardChangesWithTheList() {
        QTemporaryDir dir;
        const QString path = dir.filePath("list.txt");
        writeFile(path, "кот\n");
        GameFixture fixture("ox\n", {0.0}, path.toStdString());
        QVERIFY(fixture.showGame());
        checkFirstBoard(fixture, alphabetOf("ru"));
        fixture.command("English, medium")->trigger();
        fixture.command("New game")->trigger();
        checkFirstBoard(fixture);
        QVERIFY(fixture.letterButton(26) == nullptr);
        QCOMPARE(lettersOfBoard(alphabetOf("en")), fixture.board().letters);
    }
};

QTEST_MAIN(TestAlphabets)
#include "tst_alphabets.moc"
