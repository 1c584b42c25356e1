/*
 * Helpers for the game's tests. GameFixture writes the test's words.txt into a temporary folder,
 * points the XDG configuration and data variables there, and builds the game with a FixedRandom of
 * the test's draws. Through the message hook it records each message together with the board at
 * that moment. board() reads the window back through its children's object names, matching each
 * shown picture against the picture store to recover letters and the gallows stage. The answerers
 * run on zero-interval timers, so they act inside a modal window's own event loop. The remaining
 * functions give expected geometry and measure screenshots.
 */
#include "board.h"

#include <unistd.h>
#include <QActionGroup>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTextDocument>
#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <vector>

#include "pictures/frmimages.h"
#include "platform/controls.h"
#include "platform/messagebox.h"

namespace {

// The letter a control shows, of any of the game's alphabets; "_" for a blank tile.
QString letterShown(const QWidget* control) {
    // No picture at all gives '!', and a picture that matches no letter gives '?', so a board
    // string tells an empty control apart from an unknown picture.
    const platform::Picture* shown = platform::shownPicture(control);
    if (shown == nullptr) {
        return "!";
    }
    if (shown->sameAs(frmImages::store().picBlank())) {
        return "_";
    }
    // Every alphabet is searched, so a control reads the same whatever language the board is in;
    // the first matching letter wins.
    for (const Alphabet* alphabet : alphabets()) {
        for (const char32_t letter : alphabet->letters) {
            if (shown->sameAs(frmImages::store().picLetter(letter))) {
                return QString::fromStdString(utf8(letter));
            }
        }
    }
    return "?";
}

}  // namespace

GameFixture::GameFixture(const QByteArray& words, std::deque<double> draws,
                         std::optional<std::filesystem::path> named)
    : random_(std::move(draws)) {
    writeWords(words);
    // Each message text is kept, with the board as it stood when the message came; the destructor
    // clears the hook.
    platform::setMessageHook([this](const std::string& text) {
        messages.append(text);
        boardsAtMessages.append(board());
    });
    restart(std::move(named));
}

void GameFixture::restart(std::optional<std::filesystem::path> named) {
    // The old game is destroyed before the environment changes and before the new game is built.
    game_.reset();
    // Empty overrides fall back to folders inside the fixture's temporary folder, and all three
    // are set before the new game is constructed.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(configHome()));
    qputenv("XDG_DATA_DIRS",
            QFile::encodeName(dataDirs_.isEmpty() ? dir_.filePath("share") : dataDirs_));
    qputenv("XDG_DATA_HOME",
            QFile::encodeName(dataHome_.isEmpty() ? dir_.filePath("data-home") : dataHome_));
    game_ = std::make_unique<frmScrivlet>(dir_.path().toStdString(), random_, std::move(named));
}

GameFixture::~GameFixture() { platform::setMessageHook({}); }

void GameFixture::writeWords(const QByteArray& words) const {
    QFile file(wordsPath());
    // On failure, QVERIFY and QCOMPARE return from this function and mark the test failed.
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(words), words.size());
}

QWidget* GameFixture::window() const { return game_->window().widget(); }

bool GameFixture::showGame(bool active) {
    // When Load fails, the window is never shown.
    if (!game_->Load()) {
        return false;
    }
    game_->Show();
    return active ? QTest::qWaitForWindowActive(window()) : QTest::qWaitForWindowExposed(window());
}

QAction* GameFixture::command(const QString& text) const {
    for (QAction* action : window()->actions()) {
        if (action->text() == text) {
            return action;
        }
    }
    return nullptr;
}

// Controls are found among the window's direct children by names carrying their index; past the
// last index the lookup gives null, which ends the loops in board() and buttonOf().
QWidget* GameFixture::letterButton(int k) const {
    return window()->findChild<QWidget*>(QString("imgLetter(%1)").arg(k),
                                         Qt::FindDirectChildrenOnly);
}

QWidget* GameFixture::tile(int i) const {
    return window()->findChild<QWidget*>(QString("imgSpace(%1)").arg(i),
                                         Qt::FindDirectChildrenOnly);
}

QWidget* GameFixture::gallows() const { return window()->findChild<QWidget*>("picScrivlet"); }

QWidget* GameFixture::again() const { return window()->findChild<QPushButton*>("cmdAgain"); }

Board GameFixture::board() const {
    Board b;
    for (QWidget* child : window()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        // tileCount counts every imgSpace child, hidden ones too, while tiles below lists only
        // those shown.
        b.tileCount += child->objectName().startsWith("imgSpace(");
    }
    for (int i = 0; QWidget* t = tile(i); ++i) {
        if (!t->isHidden()) {
            b.tiles += letterShown(t);
        }
    }
    // Every button there is: 26 on an English board, as many as its letters on another.
    for (int k = 0; const QWidget* button = letterButton(k); ++k) {
        if (button->isHidden()) {
            b.letters += '-';
        } else if (letterShown(button) != button->accessibleName()) {
            b.letters += '?';
        } else {
            // For example, a board where only E was clicked and then disabled reads
            // "ABCD#FGHIJKLMNOPQRSTUVWXYZ".
            b.letters += button->isEnabled() ? button->accessibleName() : QString('#');
        }
    }
    const platform::Picture* hanging = platform::shownPicture(gallows());
    // When no gallows picture is shown, the stage stays -1.
    for (int s = 0; hanging != nullptr && s < frmImages::kStages; ++s) {
        if (hanging->sameAs(frmImages::store().picHang(s))) {
            b.stage = s;
        }
    }
    b.again = !again()->isHidden();
    return b;
}

void GameFixture::click(char letter) const {
    // letter - 'A' maps 'A' to button 0 and 'Z' to 25, so this suits only boards whose buttons run
    // A to Z; other alphabets go through buttonOf().
    QTest::mouseClick(letterButton(letter - 'A'), Qt::LeftButton);
}

void GameFixture::clickAgain() const { QTest::mouseClick(again(), Qt::LeftButton); }

// Tiles are 16 by 25 pixels and 18 apart, in one row at y 136 starting at x 144: tile 2 lies at
// (180, 136).
QRect tilePlace(int i) { return QRect(144 + 18 * i, 136, 16, 25); }

QRect buttonPlace(int k, int n) {
    // With 26 letters each row holds 13. With 29, the first row at y 16 holds 14, so button 14
    // starts the second row, at x 136 and y 40.
    const int firstRow = n / 2;  // the second row is the longer
    return k < firstRow ? QRect(136 + 18 * k, 16, 16, 23)
                        : QRect(136 + 18 * (k - firstRow), 40, 16, 23);
}

void checkFirstBoard(const GameFixture& fixture, const Alphabet& alphabet) {
    const frmScrivlet& game = fixture.game();
    const int n = int(lettersOf(game.secretWordNow()).size());
    const Board board = fixture.board();
    QString letters;
    for (int k = 0; k < alphabet.size(); ++k) {
        letters += QString::fromStdString(alphabet.letter(k));
    }
    QCOMPARE(board.tiles, QString(n, '_'));
    QCOMPARE(board.tileCount, n);
    QCOMPARE(board.letters, letters);
    QCOMPARE(board.stage, 0);
    QVERIFY(!board.again);
    QCOMPARE(game.lettersLeftNow(), n);
    QCOMPARE(game.missesNow(), 0);
    for (int i = 0; i < n; ++i) {
        QCOMPARE(fixture.tile(i)->geometry(), tilePlace(i));
    }
    for (int k = 0; k < alphabet.size(); ++k) {
        QCOMPARE(fixture.letterButton(k)->geometry(), buttonPlace(k, alphabet.size()));
    }
}

void win(GameFixture& fixture) {
    for (const std::string& letter : lettersOf(fixture.game().secretWordNow())) {
        // Letters go through buttonOf, so this works in any alphabet; a hidden button cannot be
        // clicked and is skipped.
        QWidget* button = fixture.letterButton(fixture.buttonOf(letter));
        if (!button->isHidden()) {
            QTest::mouseClick(button, Qt::LeftButton);
        }
    }
}

int GameFixture::buttonOf(const std::string& letter) const {
    for (int k = 0; QWidget* button = letterButton(k); ++k) {
        // The match is exact, so the letter must be written as the button's accessible name writes
        // it.
        if (button->accessibleName() == QString::fromStdString(letter)) {
            return k;
        }
    }
    return -1;
}

namespace {
// Notes when a box has been painted: a player answers what is on the screen.
class PaintWatch final : public QObject {
public:
    bool painted = false;
    bool eventFilter(QObject*, QEvent* event) override {
        painted = painted || event->type() == QEvent::Paint;
        // Returning false lets the paint still reach the box.
        return false;
    }
};
}  // namespace

BoxAnswerer::BoxAnswerer() : timer_(std::make_unique<QTimer>()) {
    // A box's own event loop runs this; outside a box nothing is modal and it does nothing.
    auto watch = std::make_shared<PaintWatch>();
    // The watch is captured by shared pointer, so it lives as long as the connection does.
    QObject::connect(timer_.get(), &QTimer::timeout, [this, watch] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr || !box->isVisible()) {
            return;
        }
        box->installEventFilter(watch.get());  // installed once however often this runs
        // The first tick after a box appears only installs the filter. Enter is sent on a later
        // tick, once a paint has been seen, and reading the flag also resets it to false.
        if (!std::exchange(watch->painted, false)) {
            return;
        }
        box->removeEventFilter(watch.get());
        texts << box->text();
        QTest::keyClick(box, Qt::Key_Return);
    });
    // A timer with interval 0 fires whenever the event loop is idle, including inside a modal
    // window's nested loop.
    timer_->start(0);
}

BoxAnswerer::~BoxAnswerer() = default;

long residentBytes() {
    std::ifstream statm("/proc/self/statm");
    long size = 0, resident = 0;
    statm >> size >> resident;
    // statm gives sizes in pages, the total first and the resident count second; 5000 resident
    // pages of 4096 bytes give 20480000. An unreadable file leaves both values at 0.
    return resident * sysconf(_SC_PAGESIZE);
}

void play(GameFixture& fixture, const char* letters) {
    for (const char* c = letters; *c != '\0'; ++c) {
        fixture.click(*c);
    }
}

ModalAnswerer::ModalAnswerer(std::deque<Answer> answers)
    : answers_(std::move(answers)), timer_(std::make_unique<QTimer>()) {
    // Runs in the modal window's own event loop; outside one it finds nothing to do.
    QObject::connect(timer_.get(), &QTimer::timeout, [this] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr || !modal->isVisible() || !QTest::qWaitForWindowExposed(modal)) {
            return;
        }
        // Once the answers run out, each further window is closed with Escape and counted, so a
        // test can check that none came unbidden.
        if (answers_.empty()) {
            ++unexpected;
            QTest::keyClick(modal, Qt::Key_Escape);
            return;
        }
        const Answer answer = std::move(answers_.front());
        // The answer leaves the queue before it runs, so any modal window it opens goes to the
        // next answer.
        answers_.pop_front();
        ++answered;
        answer(modal);
    });
    timer_->start(0);
}

ModalAnswerer::~ModalAnswerer() = default;

// Submenus fill as the player first opens them: opened here, as the player would.
void openSubmenus(const GameFixture& fixture) {
    for (QAction* action : fixture.window()->actions()) {
        if (action->menu() != nullptr) {
            // Emitting aboutToShow fills a submenu without showing it, so the choices inside exist
            // before they are searched.
            Q_EMIT action->menu()->aboutToShow();
        }
    }
}

QStringList checkedChoices(const GameFixture& fixture) {
    openSubmenus(fixture);
    QStringList on;
    // One set of choices a window, the themes' submenu included.
    if (const auto* choices = fixture.window()->findChild<QActionGroup*>("choices")) {
        for (const QAction* action : choices->actions()) {
            if (action->isChecked()) {
                on << action->text();
            }
        }
    }
    return on;
}

QAction* choiceNamed(const GameFixture& fixture, const QString& text) {
    openSubmenus(fixture);
    if (const auto* choices = fixture.window()->findChild<QActionGroup*>("choices")) {
        for (QAction* action : choices->actions()) {
            if (action->text() == text) {
                return action;
            }
        }
    }
    return nullptr;
}

// Plain text overhang: a room spanning x 10 to 109, with text drawn from 8 to 114, gives max(0, 2,
// 5) = 5.
int textOverrun(const QLabel* label) {
    // As a label draws plain text: in its contents less its margin, aligned and wrapped as it
    // says, a word too long for a line running on past its edge.
    const int margin = label->margin();
    const QRect room =
        label->contentsRect().marginsRemoved(QMargins(margin, margin, margin, margin));
    if (label->textFormat() == Qt::RichText ||
        (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()))) {
        // Rich text (Statistics' table) is laid out as a document, which wraps where it can.
        QTextDocument document;
        document.setDocumentMargin(0);
        document.setDefaultFont(label->font());
        document.setHtml(label->text());
        // Width -1 lays out unwrapped, so the ideal width is then the longest line.
        document.setTextWidth(label->wordWrap() ? room.width() : -1);
        return std::max(0, int(std::ceil(document.idealWidth())) - room.width());
    }
    const int flags = int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
    const QRect drawn = QFontMetrics(label->font()).boundingRect(room, flags, label->text());
    return std::max({0, room.left() - drawn.left(), drawn.right() - room.right()});
}

void pressButton(QWidget* box, const QString& caption) {
    for (QPushButton* button : box->findChildren<QPushButton*>()) {
        if (button->text() == caption) {
            button->click();
            return;
        }
    }
    // QFAIL fails the test and returns from this function when no button bears that caption.
    QFAIL(qPrintable("no button " + caption));
}

void writeFile(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

void copyBuiltInLists(const QString& folder) {
    const QDir data(SCRIVLET_DATA_DIR);
    // Existing copies are removed first, because QFile::copy will not overwrite a file.
    QFile::remove(folder + "/words.txt");
    QVERIFY(QFile::copy(data.filePath("words.txt"), folder + "/words.txt"));
    QVERIFY(QDir(folder).mkpath("words"));
    for (const QString& name : QDir(data.filePath("words")).entryList(QDir::Files)) {
        QFile::remove(folder + "/words/" + name);
        QVERIFY(QFile::copy(data.filePath("words/" + name), folder + "/words/" + name));
    }
}

double luminance(QColor c) {
    const auto channel = [](double v) {
        v /= 255;
        // Each channel is scaled to 0..1 and linearised with the sRGB curve; the weights then give
        // 1 for white and 0 for black.
        return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.red()) + 0.7152 * channel(c.green()) + 0.0722 * channel(c.blue());
}

double contrast(QColor a, QColor b) {
    const double la = luminance(a), lb = luminance(b);
    // White on black gives 1.05 / 0.05 = 21; two equal colours give 1.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

double distance(const QImage& a, const QImage& b) {
    double sum = 0;
    // Both images are read over a's size, so b must be at least as large as a.
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) +
                   std::abs(qBlue(p) - qBlue(q));
        }
    }
    // For example, two 2 by 1 images that differ only by 30 in one pixel's red give 30 / 2 = 15.
    return sum / (a.width() * a.height());
}

int difference(QColor a, QColor b) {
    // For example, (255, 0, 0) and (200, 10, 0) differ by 55 + 10 + 0 = 65.
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) +
           std::abs(a.blue() - b.blue());
}

QColor mostCommon(const QImage& shot, QRect r) {
    std::map<QRgb, int> count;
    for (int y = r.top(); y <= r.bottom(); ++y) {
        for (int x = r.left(); x <= r.right(); ++x) {
            ++count[shot.pixel(x, y)];
        }
    }
    // Ties keep the colour with the lowest QRgb value, since the map is ordered and max_element
    // returns the first maximum.
    return QColor(std::max_element(count.begin(), count.end(), [](auto& a, auto& b) {
                      return a.second < b.second;
                  })->first);
}

QColor around(const QImage& shot, QRect r, int ring) {
    std::map<QRgb, int> count;
    // The ring is clipped to the image, and pixels inside r are skipped, so only a border ring
    // pixels wide is counted.
    const QRect outer = r.adjusted(-ring, -ring, ring, ring) & shot.rect();
    for (int y = outer.top(); y <= outer.bottom(); ++y) {
        for (int x = outer.left(); x <= outer.right(); ++x) {
            if (!r.contains(x, y)) {
                ++count[shot.pixel(x, y)];
            }
        }
    }
    return QColor(std::max_element(count.begin(), count.end(), [](auto& a, auto& b) {
                      return a.second < b.second;
                  })->first);
}

QColor strokes(const QImage& shot, QRect r, QColor ground, bool core) {
    std::vector<QColor> seen;
    for (int y = r.top(); y <= r.bottom(); ++y) {
        for (int x = r.left(); x <= r.right(); ++x) {
            const QColor c = shot.pixelColor(x, y);
            // A pixel counts as a stroke only when its summed channel difference from the ground
            // exceeds 90.
            if (difference(c, ground) > 90) {
                seen.push_back(c);
            }
        }
    }
    if (seen.empty()) {
        return ground;
    }
    if (core) {
        std::sort(seen.begin(), seen.end(), [ground](QColor a, QColor b) {
            return difference(a, ground) > difference(b, ground);
        });
        // After sorting by distance from the ground, only the farther half is kept, rounded up: of
        // 5 stroke pixels, 3 remain.
        seen.resize((seen.size() + 1) / 2);
    }
    // nth_element places the pixel of middle luminance at index size / 2, which is the upper
    // median when the count is even.
    std::nth_element(seen.begin(), seen.begin() + qsizetype(seen.size() / 2), seen.end(),
                     [](QColor a, QColor b) { return luminance(a) < luminance(b); });
    return seen[seen.size() / 2];
}

QPalette darkPalette(QColor window) {
    QPalette dark;
    const QColor text(230, 230, 230), base(35, 35, 35);
    // Only the Active and Inactive groups are set; the Disabled group keeps QPalette's defaults.
    for (const auto group : {QPalette::Active, QPalette::Inactive}) {
        dark.setColor(group, QPalette::Window, window);
        dark.setColor(group, QPalette::WindowText, text);
        dark.setColor(group, QPalette::Base, base);
        dark.setColor(group, QPalette::AlternateBase, window);
        dark.setColor(group, QPalette::Text, text);
        dark.setColor(group, QPalette::Button, window);
        dark.setColor(group, QPalette::ButtonText, text);
        dark.setColor(group, QPalette::Light, QColor(90, 90, 90));
        dark.setColor(group, QPalette::Midlight, QColor(75, 75, 75));
        dark.setColor(group, QPalette::Mid, QColor(45, 45, 45));
        dark.setColor(group, QPalette::Dark, QColor(25, 25, 25));
        dark.setColor(group, QPalette::Shadow, Qt::black);
        dark.setColor(group, QPalette::Highlight, QColor(42, 130, 218));
        dark.setColor(group, QPalette::HighlightedText, Qt::black);
    }
    return dark;
}
