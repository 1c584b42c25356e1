// What a game start costs, as ratios to baselines measured in the same run. See README,
// "Performance". Started by bench/run; with "--child ..." it is one measured start-up.
#include <benchmark/benchmark.h>

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "board.h"
#include "firstpaint.h"
#include "game/frmscrivlet.h"
#include "game/record.h"
#include "game/wordlistfile.h"
#include "keypaint.h"
#include "platform/files.h"
#include "platform/messagebox.h"
#include "platform/program.h"
#include "platform/random.h"
#include "platform/settings.h"

namespace {

// Word lists of realistic words, made once from the shipped list.
class Lists {
public:
    static const Lists& get() {
        static const Lists lists;
        return lists;
    }
    // A folder holding words.txt of that many lines, as the game expects it.
    std::string folder(int lines) const {
        return dir_.filePath(QString::number(lines)).toStdString();
    }
    std::string path(int lines) const { return folder(lines) + "/words.txt"; }
    QByteArray bytes(int lines) const { return bytes_.at(lines); }

private:
    Lists() {
        QFile shipped(SCRIVLET_WORDS);
        shipped.open(QIODevice::ReadOnly);
        const QList<QByteArray> words = shipped.readAll().split('\n');
        for (int lines : {45'000, 450'000}) {
            QByteArray bytes;
            for (int i = 0; i < lines; ++i) {
                bytes += words[i % (words.size() - 1)].trimmed() + "\r\n";
            }
            QDir(dir_.path()).mkdir(QString::number(lines));
            QFile file(QString::fromStdString(path(lines)));
            file.open(QIODevice::WriteOnly);
            file.write(bytes);
            bytes_[lines] = bytes;
        }
    }
    QTemporaryDir dir_;
    std::map<int, QByteArray> bytes_;
};

// The whole file in one string, read through the same calls the game uses.
class WholeFile final : public platform::FileSink {
public:
    void expect(std::size_t bytes) override { bytes_.resize(bytes + 1); }
    std::span<char> space() override {
        if (used_ == bytes_.size()) {
            bytes_.resize(2 * used_);
        }
        return {bytes_.data() + used_, bytes_.size() - used_};
    }
    void filled(std::size_t n) override { used_ += n; }
    std::string_view text() const { return {bytes_.data(), used_}; }

private:
    std::string bytes_;
    std::size_t used_ = 0;
};

// The floor: the file read whole and its lines counted.
void BM_ReadAndCountLines(benchmark::State& state) {
    const std::string path = Lists::get().path(int(state.range(0)));
    for (auto _ : state) {
        WholeFile file;
        platform::readFile(path, file, kMaxWordListBytes);
        std::size_t lines = 0;
        const char* p = file.text().data();
        const char* end = p + file.text().size();
        while ((p = static_cast<const char*>(std::memchr(p, '\n', std::size_t(end - p)))) !=
               nullptr) {
            ++lines;
            ++p;
        }
        benchmark::DoNotOptimize(lines);
    }
}

void BM_ReadAndPick(benchmark::State& state) {
    const std::string path = Lists::get().path(int(state.range(0)));
    double r = 0.0;
    for (auto _ : state) {
        const WordListFile file = readWordListFile(path);
        std::string word = file.words.pick(r);
        benchmark::DoNotOptimize(word);
        r = r + 0.37 < 1.0 ? r + 0.37 : r + 0.37 - 1.0;
    }
}

// Debian's Ukrainian word list (1.5 million lines, 35 MB of Cyrillic): every letter goes through
// its alphabet's table, none through the reader's run of A to Z. Its floor is the same file read
// and its lines counted.
constexpr const char* kCyrillicList = "/usr/share/dict/ukrainian";

void BM_ReadAndCountCyrillic(benchmark::State& state) {
    for (auto _ : state) {
        WholeFile file;
        platform::readFile(kCyrillicList, file, kMaxWordListBytes);
        benchmark::DoNotOptimize(std::count(file.text().begin(), file.text().end(), '\n'));
    }
}

void BM_ReadAndPickCyrillic(benchmark::State& state) {
    for (auto _ : state) {
        const WordListFile file = readWordListFile(kCyrillicList);
        if (file.words.empty()) {
            state.SkipWithError("needs Debian's wukrainian");
            return;
        }
        benchmark::DoNotOptimize(file.words.pick(0.37));
    }
}

// A teacher's vocabulary as the game reads it at a game start: KDE Edu's English animals, read
// as XML, against the same file read as lines.
constexpr const char* kVocabulary = "/usr/share/apps/kvtml/en/animals.kvtml";

void BM_ReadVocabulary(benchmark::State& state) {
    for (auto _ : state) {
        const WordListFile file = readWordListFile(kVocabulary);
        if (file.words.empty()) {
            state.SkipWithError("needs Debian's kdeedu-kvtml-data");
            return;
        }
        benchmark::DoNotOptimize(file.words.pick(0.37));
    }
}

void BM_ReadVocabularyAsLines(benchmark::State& state) {
    for (auto _ : state) {
        WholeFile file;
        platform::readFile(kVocabulary, file, kMaxWordListBytes);
        benchmark::DoNotOptimize(std::count(file.text().begin(), file.text().end(), '\n'));
    }
}

// One "PLAY AGAIN" through the real window: destroy the board, read the list, pick, lay out.
void BM_PlayAgainCycle(benchmark::State& state) {
    GameFixture fixture(Lists::get().bytes(45'000), {0.5});
    // Each game's end saves the record, outside the timed part; kept in memory here so that the
    // disk's writing it back does not land in the timing. Its own cost is the next row.
    QTemporaryDir inMemory("/dev/shm/scrivlet-bench-XXXXXX");
    fixture.useConfigHome(inMemory.path());
    fixture.restart();
    fixture.game().Load();
    fixture.game().Show();
    if (!QTest::qWaitForWindowExposed(fixture.window())) {
        state.SkipWithError("the window never showed");
        return;
    }
    double r = 0.0;
    for (auto _ : state) {
        state.PauseTiming();
        win(fixture);  // so that "PLAY AGAIN" shows
        r = r + 0.37 < 1.0 ? r + 0.37 : r + 0.37 - 1.0;
        fixture.random().queue(r);
        QCoreApplication::processEvents();
        state.ResumeTiming();

        fixture.clickAgain();
    }
}

// The record saved at a game's end, on a disk, as the player waits for the box: read again,
// counted, written to a new file and renamed over the old. The baseline writes the same bytes
// to a new file and renames it with Qt's QSaveFile alone.
void BM_RecordSave(benchmark::State& state) {
    QTemporaryDir dir;
    platform::SettingsFile file((dir.path() + "/scrivlet/scrivlet.ini").toStdString());
    Record record(file);
    record.load();
    for (int i = 0; i < 20; ++i) {
        record.addGame("built-in", true, 1);  // a record of some games, on two lists
        record.addGame("/home/me/spelling.txt", false, 6);
    }
    record.waitForSaves();
    for (auto _ : state) {
        record.addGame("built-in", true, 2);
        record.waitForSaves();  // saved on a thread of its own, timed to the end
    }
}

void BM_SaveFileBaseline(benchmark::State& state) {
    QTemporaryDir dir;
    const QString path = dir.path() + "/scrivlet.ini";
    QByteArray bytes(400, 'x');  // about the size of the record above
    for (auto _ : state) {
        QSaveFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(bytes);
        file.commit();
    }
}

// Resident memory that is not a file's pages: what the program itself has allocated. The rest
// is mostly code and data of the program and its libraries, paged in when first used.
long anonymousBytes() {
    std::ifstream statm("/proc/self/statm");
    long size = 0, resident = 0, fileBacked = 0;
    statm >> size >> resident >> fileBacked;
    return (resident - fileBacked) * sysconf(_SC_PAGESIZE);
}

// Stops the event loop at the window's first paint.
class QuitAtFirstPaint : public QObject {
public:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            // exit(), not quit(), which would close the window as well.
            QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
        }
        return false;
    }
};

constexpr int kSettledAfter = 100;

// Where the children draw: the X server of the run. The benchmarks measured in this process keep
// to the offscreen platform, as they always have.
std::string& childPlatform() {
    static std::string platform = "offscreen";
    return platform;
}

// One start-up in this process, as the program does it: from the application object to the first
// paint of the window, for the game with the words in folder or for a bare window of the same
// size. Prints seconds and resident bytes, and with games > 100 the resident bytes again after
// 100 games, when what a game's end uses has been paged in and made once, and after all of them.
int child(const std::string& what, const std::string& folder, int games) {
    const auto start = std::chrono::steady_clock::now();
    int argc = 1;
    char name[] = "scrivlet_bench";
    char* argv[] = {name, nullptr};
    platform::Application app(argc, argv);
    QuitAtFirstPaint firstPaint;
    platform::ClockRandom random;
    std::unique_ptr<frmScrivlet> game;
    std::unique_ptr<QWidget> bare;
    QWidget* window = nullptr;
    if (what == "game") {
        game = std::make_unique<frmScrivlet>(folder, random);
        if (!game->Load()) {
            return 1;
        }
        window = game->window().widget();
        window->installEventFilter(&firstPaint);
        game->Show();
    } else {
        bare = std::make_unique<QWidget>();
        bare->setGeometry(155, 140, 427, 169);
        window = bare.get();
        window->installEventFilter(&firstPaint);
        bare->show();
    }
    app.run();
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    window->removeEventFilter(&firstPaint);
    const long atStart = residentBytes(), anonymousAtStart = anonymousBytes();
    long settled = atStart, anonymousSettled = anonymousAtStart;
    long afterGames = atStart, anonymousAfterGames = anonymousAtStart;
    if (game && games > 0) {
        // Through the real message box, answered with Enter once it shows, as a player would.
        platform::setMessageHook({});
        BoxAnswerer answerer;
        auto* again = window->findChild<QPushButton*>("cmdAgain");
        for (int i = 0; i < games; ++i) {
            for (char c : std::string("ETAOINSHRDLUCMFWYPVBGKQJXZ")) {
                auto* button = window->findChild<QWidget*>(QString("imgLetter(%1)").arg(c - 'A'));
                if (!again->isHidden()) {
                    break;
                }
                QTest::mouseClick(button, Qt::LeftButton);
            }
            QTest::mouseClick(again, Qt::LeftButton);
            answerer.texts.clear();
            QCoreApplication::processEvents();
            if (i + 1 == kSettledAfter) {
                settled = residentBytes();
                anonymousSettled = anonymousBytes();
            }
        }
        afterGames = residentBytes();
        anonymousAfterGames = anonymousBytes();
    }
    std::printf("%.9f %ld %ld %ld %ld %ld %ld\n", seconds, atStart, settled, afterGames,
                anonymousAtStart, anonymousSettled, anonymousAfterGames);
    return 0;
}

// The game measured from outside: the one built here, or another build named in
// SCRIVLET_BENCH_GAME (the program before a change, say) for a side-by-side run.
std::string gameProgram() {
    const char* other = std::getenv("SCRIVLET_BENCH_GAME");
    return other != nullptr && *other != '\0' ? other : SCRIVLET_GAME;
}

// Rounds of the players' waits: 100 unless SCRIVLET_BENCH_ROUNDS says otherwise. A 95th
// percentile of 100 waits rests on their five longest, which a busy shared machine moves from run
// to run.
int rounds() {
    const char* asked = std::getenv("SCRIVLET_BENCH_ROUNDS");
    const int n = asked != nullptr ? std::atoi(asked) : 0;
    return n > 0 ? n : 100;
}

// Start-ups of each program: a quarter of the rounds, as each costs a second's wait for memory.
int startUps() { return std::max(25, rounds() / 4); }

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

double percentile(std::vector<double> values, double p) {
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[std::size_t(p * double(values.size() - 1) + 0.5)];
}

struct ChildResult {
    double seconds = 0;
    long resident = 0;
    long settled = 0;
    long afterGames = 0;
    long anonymous = 0;
    long anonymousSettled = 0;
    long anonymousAfterGames = 0;
};

ChildResult runChild(const std::string& what, int games) {
    char self[4096] = {};
    const ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
    ChildResult result;
    if (n <= 0) {
        return result;
    }
    const std::string command = "QT_QPA_PLATFORM=" + childPlatform() + " '" + self + "' --child " +
                                what + " '" + Lists::get().folder(45'000) + "' " +
                                std::to_string(games);
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr ||
        std::fscanf(pipe, "%lf %ld %ld %ld %ld %ld %ld", &result.seconds, &result.resident,
                    &result.settled, &result.afterGames, &result.anonymous,
                    &result.anonymousSettled, &result.anonymousAfterGames) != 7) {
        result = {};
    }
    if (pipe != nullptr) {
        pclose(pipe);
    }
    return result;
}

// Start-up as the player waits for it: the whole process, from exec to the first window showing
// painted pixels on a real X server, for the game and for a bare Qt window with a label, one after
// the other so that both meet the same machine, each first in turn; and resident memory a second
// after each. With a ratio, both draw on a screen of that many device pixels to a pixel
// (QT_SCALE_FACTOR), as on a high-density screen.
void startUps(benchmark::State& state, const char* ratio) {
    std::vector<std::string> environment;
    if (ratio != nullptr) {
        environment.push_back(std::string("QT_SCALE_FACTOR=") + ratio);
    }
    std::vector<double> game, bare, gameMemory, bareMemory;
    for (auto _ : state) {
        for (int run = 0; run < startUps(); ++run) {
            // Each goes first in every other pair: the second of a pair meets the first's
            // files already in memory and the window manager just done with a window.
            FirstPaint g, b;
            if (run % 2 == 0) {
                g = measureFirstPaint(gameProgram(), environment);
                b = measureFirstPaint(SCRIVLET_BARE, environment);
            } else {
                b = measureFirstPaint(SCRIVLET_BARE, environment);
                g = measureFirstPaint(gameProgram(), environment);
            }
            if (g.seconds <= 0 || b.seconds <= 0) {
                state.SkipWithError("a program never painted (is DISPLAY an X server?)");
                return;
            }
            game.push_back(g.seconds);
            bare.push_back(b.seconds);
            gameMemory.push_back(double(g.residentBytes));
            bareMemory.push_back(double(b.residentBytes));
        }
        state.SetIterationTime(median(game));
    }
    state.counters["game_ms"] = median(game) * 1e3;
    state.counters["bare_ms"] = median(bare) * 1e3;
    state.counters["game_rss_MiB"] = median(gameMemory) / 1048576;
    state.counters["bare_rss_MiB"] = median(bareMemory) / 1048576;
}

void BM_ProcessStartUp(benchmark::State& state) { startUps(state, nullptr); }

void BM_ProcessStartUpAtRatio(benchmark::State& state, const char* ratio) {
    startUps(state, ratio);
}

// The steps of a zoom, as the player drags the window's corner: from the board's own size to
// twice it, 2.5% at a time, so that every step is a size the board has not been drawn at yet.
constexpr int kZoomSteps = 40;

// One zoom in this process, on the X server of the run: the game's first board, then each step
// timed from the window's resize until it has painted itself again. Prints a step's seconds a
// line.
int zoomChild(const std::string& folder) {
    int argc = 1;
    char name[] = "scrivlet_bench";
    char* argv[] = {name, nullptr};
    platform::Application app(argc, argv);
    platform::ClockRandom random;
    frmScrivlet game(folder, random);
    if (!game.Load()) {
        return 1;
    }
    game.Show();
    QWidget* window = game.window().widget();
    if (!QTest::qWaitForWindowExposed(window)) {
        return 1;
    }
    const QSizeF own(427, 169);
    for (int step = 1; step <= kZoomSteps; ++step) {
        QCoreApplication::processEvents();
        const auto start = std::chrono::steady_clock::now();
        window->resize((own * (1 + 0.025 * step)).toSize());
        window->repaint();
        std::printf(
            "%.9f\n",
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    return 0;
}

// Zooms of the game in fresh processes, on a screen of that many device pixels to a pixel: the
// median and the 95th percentile of their steps.
void BM_ZoomStep(benchmark::State& state, const char* ratio) {
    char self[4096] = {};
    if (readlink("/proc/self/exe", self, sizeof self - 1) <= 0) {
        state.SkipWithError("cannot find this program");
        return;
    }
    const std::string command = std::string("QT_SCALE_FACTOR=") + ratio +
                                " QT_QPA_PLATFORM=" + childPlatform() + " '" + self + "' --zoom '" +
                                Lists::get().folder(45'000) + "'";
    std::vector<double> steps;
    for (auto _ : state) {
        for (int zoom = 0; zoom < 5; ++zoom) {
            FILE* pipe = popen(command.c_str(), "r");
            double seconds = 0;
            while (pipe != nullptr && std::fscanf(pipe, "%lf", &seconds) == 1) {
                steps.push_back(seconds);
            }
            if (pipe == nullptr || pclose(pipe) != 0) {
                state.SkipWithError("the zoom's process failed (is DISPLAY an X server?)");
                return;
            }
        }
        state.SetIterationTime(median(steps));
    }
    state.counters["median_ms"] = median(steps) * 1e3;
    state.counters["p95_ms"] = percentile(steps, 0.95) * 1e3;
}

void BM_Memory(benchmark::State& state, const std::string& what) {
    ChildResult run;
    for (auto _ : state) {
        run = runChild(what, what == "game" ? 1000 : 0);
        if (run.resident <= 0) {
            state.SkipWithError("the child process failed");
            break;
        }
        state.SetIterationTime(run.seconds);
    }
    state.counters["rss_MiB"] = double(run.resident) / 1048576;
    state.counters["rss_after_100_MiB"] = double(run.settled) / 1048576;
    state.counters["rss_after_1000_MiB"] = double(run.afterGames) / 1048576;
    state.counters["anon_MiB"] = double(run.anonymous) / 1048576;
    state.counters["anon_after_100_MiB"] = double(run.anonymousSettled) / 1048576;
    state.counters["anon_after_1000_MiB"] = double(run.anonymousAfterGames) / 1048576;
}

// Another process writing to the disk the record is on, in its own process group, bounded in
// size (64 MiB, written again and again) and gone with this object.
class BusyDisk {
public:
    explicit BusyDisk(const QString& folder) {
        const std::string script = "while :; do dd if=/dev/zero of='" + folder.toStdString() +
                                   "/busy' bs=1M count=64 oflag=direct conv=notrunc "
                                   "status=none; done";
        const char* argv[] = {"sh", "-c", script.c_str(), nullptr};
        posix_spawnattr_t attributes;
        posix_spawnattr_init(&attributes);
        posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
        posix_spawnattr_setpgroup(&attributes, 0);
        if (posix_spawn(&pid_, "/bin/sh", nullptr, &attributes, const_cast<char**>(argv),
                        environ) != 0) {
            pid_ = 0;
        }
        posix_spawnattr_destroy(&attributes);
    }
    ~BusyDisk() {
        if (pid_ > 0) {
            kill(-pid_, SIGTERM);
            waitpid(pid_, nullptr, 0);
        }
    }

private:
    pid_t pid_ = 0;
};

const char* const kRows[] = {"hit", "miss", "box after the sixth miss", "box after the win",
                             "PLAY AGAIN"};

// The waits a player meets in a game, key to painted pixels in a real X server, for the game
// and for a bare Qt program doing the same thing, a round of each in turn: a game lost to six
// misses and a game won, each with its box answered and PLAY AGAIN pressed, all with the keys.
void BM_PlayersWaits(benchmark::State& state, bool busyDisk) {
    QTemporaryDir dir(QDir::currentPath() + "/scrivlet-waits-XXXXXX");  // on a disk, not in memory
    const QString list = dir.filePath("quiz.txt");
    QFile file(list);
    file.open(QIODevice::WriteOnly);
    file.write("quiz\n");
    file.close();
    using S = KeyStep;
    Program game{
        {gameProgram(), list.toStdString()},
        // In English, whatever the machine's language, so that its boxes say what
        // the bare program's do.
        {"XDG_CONFIG_HOME=" + dir.filePath("config").toStdString(), "LC_ALL=C.UTF-8", "LANGUAGE="},
        {{"hit", "q"},
         {"miss", "a"},
         {"hit", "u"},
         {"miss", "b"},
         {"hit", "i"},
         {"miss", "c"},
         {"miss", "d"},
         {"miss", "e"},
         {"box after the sixth miss", "f", S::NewWindow},
         {"", "Return"},
         {"PLAY AGAIN", "Return"},
         {"hit", "q"},
         {"hit", "u"},
         {"hit", "i"},
         {"box after the win", "z", S::NewWindow},
         {"", "Return"},
         {"PLAY AGAIN", "Return"}}};
    // The bare program's boxes say what the game's say, in the same turn: a box's size follows
    // its text, and so does the time to frame and paint it.
    Program bare{
        {SCRIVLET_BARE, "--keys", "GAME OVER YOU LOSE YOU SUCK PEACE OUT FOO'", "YOU WIN!!!!!!!"},
        {},
        {}};
    for (const KeyStep& step : game.round) {
        bare.round.push_back(step.answer == S::NewWindow ? S{step.row, "b", S::NewWindow}
                             : step.key == "Return"      ? S{step.row, "Return"}
                                                         : S{step.row, "l"});
    }
    std::pair<Waits, Waits> waits;
    for (auto _ : state) {
        std::optional<BusyDisk> busy;
        if (busyDisk) {
            busy.emplace(dir.path());
        }
        waits = measureKeysToPaint(game, bare, rounds());
    }
    if (waits.first.size() != std::size(kRows) || waits.second.size() != std::size(kRows)) {
        state.SkipWithError("a program did not answer (is DISPLAY an X server?)");
        return;
    }
    for (const char* row : kRows) {
        const std::string name(row);
        state.counters[name + ":game_median_ms"] = median(waits.first[name]) * 1e3;
        state.counters[name + ":bare_median_ms"] = median(waits.second[name]) * 1e3;
        state.counters[name + ":game_p95_ms"] = percentile(waits.first[name], 0.95) * 1e3;
        state.counters[name + ":bare_p95_ms"] = percentile(waits.second[name], 0.95) * 1e3;
    }
}

BENCHMARK(BM_ReadAndCountLines)->Arg(45'000)->Arg(450'000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReadAndPick)->Arg(45'000)->Arg(450'000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReadAndCountCyrillic)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadAndPickCyrillic)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadVocabulary)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReadVocabularyAsLines)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlayAgainCycle)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RecordSave)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SaveFileBaseline)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ProcessStartUp)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ProcessStartUpAtRatio, 2, "2")
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ProcessStartUpAtRatio, 3, "3")
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ZoomStep, 1, "1")
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ZoomStep, 2, "2")
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ZoomStep, 3, "3")
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PlayersWaits, quiet, false)
    ->Iterations(1)
    ->Repetitions(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PlayersWaits, busy_disk, true)
    ->Iterations(1)
    ->Repetitions(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Memory, game, std::string("game"))
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Memory, bare, std::string("bare"))
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

// Keeps each benchmark's median (or single run) and prints the table of ratios at the end.
class TableReporter : public benchmark::ConsoleReporter {
public:
    TableReporter() : ConsoleReporter(OO_Tabular) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.run_type == Run::RT_Iteration && run.repetitions > 1) {
                continue;
            }
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name != "median") {
                continue;
            }
            std::string name = run.run_name.function_name;
            if (!run.run_name.args.empty()) {
                name += "/" + run.run_name.args;
            }
            time_[name] = run.GetAdjustedRealTime();
            unit_[name] = benchmark::GetTimeUnitString(run.time_unit);
            for (const auto& [counter, value] : run.counters) {
                counters_[name + ":" + counter] = value.value;
            }
        }
    }

    void Finalize() override {
        ConsoleReporter::Finalize();
        std::printf(
            "\n| what | median | baseline (median) | ratio | target |\n|---|---|---|---|---|\n");
        row("read + pick, 45,000 lines", "BM_ReadAndPick/45000", "BM_ReadAndCountLines/45000", 2.0);
        row("read + pick, 450,000 lines", "BM_ReadAndPick/450000", "BM_ReadAndPick/45000", 11.0);
        // How the machine itself scales from a file that fits its caches to one that does not,
        // and the reader against that same plain read at the larger size.
        row("(read + count, 450,000 lines)", "BM_ReadAndCountLines/450000",
            "BM_ReadAndCountLines/45000", 0);
        row("(read + pick, 450,000 lines)", "BM_ReadAndPick/450000", "BM_ReadAndCountLines/450000",
            0);
        row("read + pick, Debian's Ukrainian list (Cyrillic, 1.5 million lines)",
            "BM_ReadAndPickCyrillic", "BM_ReadAndCountCyrillic", 0);
        row("read + pick, KDE Edu's English animals (KVTML)", "BM_ReadVocabulary",
            "BM_ReadVocabularyAsLines", 0);
        row("PLAY AGAIN cycle, 45,000 lines", "BM_PlayAgainCycle", "BM_ReadAndPick/45000", 3.0);
        row("record saved at a game's end", "BM_RecordSave", "BM_SaveFileBaseline", 0);
        const double gameMs = counters_["BM_ProcessStartUp:game_ms"],
                     bareMs = counters_["BM_ProcessStartUp:bare_ms"];
        std::printf(
            "| start-up, exec to first painted window (%d runs each) | %.1f ms | bare Qt window "
            "with a label: %.1f ms | %.2fx | 1.00x |\n",
            startUps(), gameMs, bareMs, gameMs / bareMs);
        const double gameRss = counters_["BM_ProcessStartUp:game_rss_MiB"],
                     bareRss = counters_["BM_ProcessStartUp:bare_rss_MiB"];
        std::printf(
            "| resident memory 1 s after the first paint | %.2f MiB | bare Qt window with a "
            "label: %.2f MiB | %.2fx | 1.05x |\n",
            gameRss, bareRss, gameRss / bareRss);
        for (const char* ratio : {"2", "3"}) {
            const std::string key = std::string("BM_ProcessStartUpAtRatio/") + ratio + ":";
            const double g = counters_[key + "game_ms"], b = counters_[key + "bare_ms"];
            std::printf(
                "| start-up at device ratio %s | %.1f ms | bare Qt window with a label: %.1f ms | "
                "%.2fx | - |\n",
                ratio, g, b, g / b);
        }
        const double zoomAtOne = counters_["BM_ZoomStep/1:median_ms"];
        for (const char* ratio : {"1", "2", "3"}) {
            const std::string key = std::string("BM_ZoomStep/") + ratio + ":";
            const double step = counters_[key + "median_ms"], step95 = counters_[key + "p95_ms"];
            std::printf(
                "| zoom step (2.5%%, to a new size) at device ratio %s: median, 95th percentile | "
                "%.2f ms, %.2f ms | the median at ratio 1: %.2f ms | %.2fx | - |\n",
                ratio, step, step95, zoomAtOne, step / zoomAtOne);
        }
        for (const char* disk : {"quiet", "busy_disk"}) {
            for (const char* row : kRows) {
                const std::string key = std::string("BM_PlayersWaits/") + disk + ":" + row + ":";
                const double game = counters_[key + "game_median_ms"],
                             bare = counters_[key + "bare_median_ms"],
                             game95 = counters_[key + "game_p95_ms"],
                             bare95 = counters_[key + "bare_p95_ms"];
                std::printf(
                    "| key to paint, %s%s: median, 95th percentile | %.2f ms, %.2f ms | bare Qt: "
                    "%.2f ms, %.2f ms | %.2fx, %.2fx | 1.05x |\n",
                    row, std::strcmp(disk, "quiet") == 0 ? "" : " (disk busy)", game, game95, bare,
                    bare95, game / bare, game95 / bare95);
            }
        }
        const double game = counters_["BM_Memory/game:rss_MiB"],
                     bare = counters_["BM_Memory/bare:rss_MiB"];
        const double settled = counters_["BM_Memory/game:rss_after_100_MiB"],
                     after = counters_["BM_Memory/game:rss_after_1000_MiB"];
        std::printf("| resident memory after start-up | %.2f MiB | %.2f MiB | %.2fx | 1.25x |\n",
                    game, bare, game / bare);
        std::printf(
            "| resident memory after 1,000 games, real message box | %.2f MiB | after 100 games: "
            "%.2f MiB | %+.2f MiB | no growth |\n",
            after, settled, after - settled);
        const double anonymousSettled = counters_["BM_Memory/game:anon_after_100_MiB"],
                     anonymousAfter = counters_["BM_Memory/game:anon_after_1000_MiB"];
        std::printf(
            "| (of which anonymous, not program code) | %.2f MiB | after 100 games: %.2f MiB | "
            "%+.2f MiB | - |\n",
            anonymousAfter, anonymousSettled, anonymousAfter - anonymousSettled);
    }

private:
    void row(const char* what, const std::string& name, const std::string& baseline,
             double target) {
        char goal[16] = "-";
        if (target > 0) {
            std::snprintf(goal, sizeof goal, "%.1fx", target);
        }
        std::printf("| %s | %.3f %s | %.3f %s | %.2fx | %s |\n", what, time_[name],
                    unit_[name].c_str(), time_[baseline], unit_[baseline].c_str(),
                    time_[name] / time_[baseline], goal);
    }
    std::map<std::string, double> time_;
    std::map<std::string, std::string> unit_;
    std::map<std::string, double> counters_;
};

}  // namespace

int main(int argc, char* argv[]) {
    if (argc == 5 && std::strcmp(argv[1], "--child") == 0) {
        return child(argv[2], argv[3], std::atoi(argv[4]));
    }
    if (argc == 3 && std::strcmp(argv[1], "--zoom") == 0) {
        return zoomChild(argv[2]);
    }
    platform::setMessageHook([](const std::string&) {});
    if (const QByteArray platform = qgetenv("QT_QPA_PLATFORM"); !platform.isEmpty()) {
        childPlatform() = platform.toStdString();
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    platform::Application app(argc, argv);
    Lists::get();
    benchmark::Initialize(&argc, argv);
    TableReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
