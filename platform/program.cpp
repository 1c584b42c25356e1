#include "program.h"

#include <QApplication>
#include <QIcon>
#include <QStringList>
#include <QTimer>
#include <QWidget>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <utility>

#include "language.h"
#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace platform {

namespace {
bool unset(const char* variable) {
    const char* value = std::getenv(variable);
    return value == nullptr || *value == '\0';
}
}  // namespace

void ignoreClosedOutput() { std::signal(SIGPIPE, SIG_IGN); }

std::optional<std::string> missingDisplay() {
    // Someone who names a platform plugin (offscreen, vnc, ...) knows what they are asking for.
    if (!unset("QT_QPA_PLATFORM")) {
        return std::nullopt;
    }
    if (unset("DISPLAY") && unset("WAYLAND_DISPLAY")) {
        return translated("Program",
                          "there is no display to open the game window on (neither DISPLAY nor "
                          "WAYLAND_DISPLAY is set); start it from a desktop session");
    }
    return std::nullopt;
}

namespace {

// What the toolkit said while it looked for a window system, kept until it is known whether it
// found one: its own answer to none is to abort, with lines a player need not read.
QStringList& startingMessages() {
    static QStringList messages;
    return messages;
}

std::string tried() {
    std::string what;
    for (const char* variable : {"QT_QPA_PLATFORM", "WAYLAND_DISPLAY", "DISPLAY"}) {
        if (!unset(variable)) {
            what += std::string(what.empty() ? "" : ", ") + variable + "=" + std::getenv(variable);
        }
    }
    return what.empty() ? translated("Program", "the default window system") : what;
}

void whileStarting(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type != QtFatalMsg) {
        startingMessages() << message;
        return;
    }
    // The toolkit's first complaint names the cause ("could not connect to display :9"); the
    // fatal one only says that it gives up.
    const QString cause = startingMessages().isEmpty() ? message : startingMessages().first();
    std::fprintf(stderr, "scrivlet: %s\n",
                 fill(translated("Program", "cannot open the game window (tried %1): %2"),
                      {tried(), cause.simplified().toStdString()})
                     .c_str());
    std::_Exit(1);  // stderr is unbuffered: the line is out already
}

// Catches what the toolkit says while the application object is made, and afterwards passes on
// what it said to the handler that was there before.
class StartingMessages {
public:
    StartingMessages() : before_(qInstallMessageHandler(whileStarting)) {}
    void done() {
        qInstallMessageHandler(before_);
        for (const QString& message : std::exchange(startingMessages(), {})) {
            qWarning("%s", qPrintable(message));
        }
    }

private:
    QtMessageHandler before_;
};

}  // namespace

struct Application::Impl {
    Impl(int& argc, char** argv) : app(argc, argv) { messages.done(); }
    StartingMessages messages;
    QApplication app;
};

Application::Application(int& argc, char** argv) : impl_(std::make_unique<Impl>(argc, argv)) {
    QApplication::setApplicationName(QString::fromUtf8(kProgramName));
    installTranslations();
    // The Wayland app id; on X11 the window's class is the program's name, which the launcher
    // names as its StartupWMClass.
    QGuiApplication::setDesktopFileName(QString::fromUtf8(kDesktopId));
#if defined(__GLIBC__)
    // Every new game holds two word lists for a moment, the old and the new. Fixing the threshold
    // keeps such large blocks in their own mappings, handed back to the system when freed, instead
    // of letting the heap grow to that high-water mark after the first new game.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
}

Application::~Application() = default;

namespace {

// Gives every window the icon once the first window has painted: the player waits for the board,
// not for the icon, which the window system shows a moment later.
class IconAfterFirstPaint final : public QObject {
public:
    // Owned by the application, so it goes with it where no window ever painted.
    explicit IconAfterFirstPaint(QStringList files) : QObject(qApp), files_(std::move(files)) {}

    bool eventFilter(QObject* object, QEvent* event) override {
        if (event->type() == QEvent::Paint && object->isWidgetType() &&
            static_cast<QWidget*>(object)->isWindow()) {
            qApp->removeEventFilter(this);
            QTimer::singleShot(0, qApp, [files = files_] {
                QIcon icon;
                for (const QString& file : files) {
                    icon.addFile(file);
                }
                QApplication::setWindowIcon(icon);
            });
            deleteLater();
        }
        return false;
    }

private:
    QStringList files_;
};

}  // namespace

void Application::setIcon(std::initializer_list<const char*> builtInFiles) {
    QStringList files;
    for (const char* file : builtInFiles) {
        files << ":" + QString::fromUtf8(file);
    }
    qApp->installEventFilter(new IconAfterFirstPaint(files));
}

int Application::run() { return QApplication::exec(); }

std::filesystem::path programFolder() {
    // Qt reads /proc/self/exe here, which already has every link resolved.
    return std::filesystem::path(QCoreApplication::applicationDirPath().toStdString());
}

}  // namespace platform
