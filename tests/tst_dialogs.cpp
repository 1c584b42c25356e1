// Every dialog and box of the game opens whole on the screen's free area, frame and all, with
// every button where the mouse reaches it: About, Statistics, the reset question, the file
// dialog, the message boxes and the dialog of a word for a friend. Run in a real X server under a
// window manager, on a small screen (800 x 600), at the scale factor QT_SCALE_FACTOR gives and,
// with SCRIVLET_LARGE_FONT, with a large desktop font, in the language the environment names.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QScreen>
#include <QTest>

#include "board.h"
#include "platform/language.h"
#include "platform/messagebox.h"

namespace {

// The window's frame as the window manager has drawn it, in the screen's pixels; its area alone
// until the manager has framed it.
QRect frameOf(QWidget* window) {
    const double ratio = window->devicePixelRatioF();
    const QRect frame = window->frameGeometry();
    return QRect(frame.topLeft() * ratio, frame.size() * ratio);
}

// Fails the running test unless the window lies whole on the screen's free area once the window
// manager has framed it, and every button in it is there to click. Says its size.
void checkWhole(QWidget* modal, const QString& what) {
    // Framed, and where the manager puts it: the same place for a third of a second.
    QRect frame, before;
    int same = 0;
    QTRY_VERIFY2_WITH_TIMEOUT(
        (before = frame, frame = frameOf(modal),
         same = frame != modal->geometry() && frame == before ? same + 1 : 0, same >= 6),
        qPrintable(what + " was never framed"), 10000);
    const double ratio = modal->devicePixelRatioF();
    const QRect free = modal->screen()->availableGeometry();
    const QRect screenFree(free.topLeft() * ratio, free.size() * ratio);
    qInfo("%s: %dx%d, frame %dx%d at %d,%d on %dx%d (in the screen's pixels)", qPrintable(what),
          int(modal->width() * ratio), int(modal->height() * ratio), frame.width(), frame.height(),
          frame.x(), frame.y(), screenFree.width(), screenFree.height());
    QVERIFY2(screenFree.contains(frame),
             qPrintable(QString("%1 lies partly off the screen: %2x%3 at %4,%5")
                            .arg(what)
                            .arg(frame.width())
                            .arg(frame.height())
                            .arg(frame.x())
                            .arg(frame.y())));
    for (QAbstractButton* button : modal->findChildren<QAbstractButton*>()) {
        if (button->isVisible() && !button->text().isEmpty()) {
            const QRect at(button->mapToGlobal(QPoint(0, 0)), button->size());
            QVERIFY2(free.contains(at), qPrintable(what + ": " + button->text()));
        }
    }
    // A box's text shows whole: every line of it inside the box, none running past its edge
    // (a pixel or two of rounding at a scale of 1.5 is no line lost).
    if (auto* text = modal->findChild<QLabel*>("qt_msgbox_label")) {
        const QRect inside = modal->contentsRect();
        QVERIFY2(
            inside.contains(text->geometry()) && text->minimumWidth() <= text->width() &&
                (!text->wordWrap() || text->heightForWidth(text->width()) <= text->height() + 2) &&
                textOverrun(text) <= 2,
            qPrintable(QString("%1: its text, %2x%3 at %4,%5, does not fit the box, %6x%7")
                           .arg(what)
                           .arg(text->width())
                           .arg(text->height())
                           .arg(text->x())
                           .arg(text->y())
                           .arg(inside.width())
                           .arg(inside.height())));
    }
}

ModalAnswerer::Answer look(const QString& what, std::function<void(QWidget*)> then) {
    return [what, then](QWidget* modal) {
        checkWhole(modal, what);
        then(modal);
    };
}

// The game's text in the player's language.
QString said(const char* source) {
    return QString::fromStdString(platform::translated("frmScrivlet", source));
}

auto press(const QString& caption) {
    return [caption](QWidget* modal) { pressButton(modal, caption); };
}

void escape(QWidget* modal) { QTest::keyClick(modal, Qt::Key_Escape); }

}  // namespace

class TestDialogs : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() {
        platform::loadTranslations();
        platform::installTranslations();
        if (qEnvironmentVariableIsSet("SCRIVLET_LARGE_FONT")) {
            QFont font = QApplication::font();
            font.setPointSizeF(font.pointSizeF() * 2);
            QApplication::setFont(font);
        }
    }

    void everyDialogIsWhole() {
        GameFixture fixture("ox\r\n");
        // A list deep in folders with long names, so that its error names a path of about 300
        // characters, which must break at its slashes.
        const QString deep = fixture.folder() + "/Year 4 spelling/Autumn term/" +
                             QString("a folder with a long name/").repeated(8) +
                             QString("a-folder-with-a-long-name-").repeated(2) + "/no words.txt";
        writeFile(deep, "42\n");
        // The same one word in the built-in list of the player's language, which a new player of
        // French, German or Spanish starts on.
        for (const char* list : {"fr", "de", "es"}) {
            writeFile(fixture.folder() + "/words/" + list + ".txt", "ox\r\n");
        }
        QVERIFY(fixture.game().Load());
        fixture.game().Show();
        QVERIFY(QTest::qWaitForWindowExposed(fixture.window(), 20000));
        platform::setMessageHook({});  // the real boxes, answered below
        const auto active = [&] {
            fixture.window()->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(fixture.window()));
        };
        ModalAnswerer answerer({
            look("About", escape),
            look("Statistics", press(said("Reset…"))),
            look("the reset question", press(said("Cancel"))),
            look("Statistics again", press(said("Close"))),
            look("the file dialog",
                 [&](QWidget* modal) {
                     auto* name = modal->findChild<QLineEdit*>("fileNameEdit");
                     name->setText(deep);
                     QTest::keyClick(name, Qt::Key_Return);
                 }),
            look("the box of a list with no word", press(QMessageBox::tr("OK"))),
            look("the box of a win",
                 [](QWidget* modal) {
                     // Room for its caption beside the window manager's buttons.
                     QVERIFY(modal->width() >= 200);
                     press(QMessageBox::tr("OK"))(modal);
                 }),
            look("the box of a loss", press(QMessageBox::tr("OK"))),
            look("a word for a friend", escape),
        });
        fixture.command(said("About Scrivlet"))->trigger();
        fixture.command(said("Statistics"))->trigger();
        active();
        QTest::keyClick(fixture.window(), Qt::Key_O, Qt::ControlModifier);
        active();
        play(fixture, "OX");
        fixture.clickAgain();
        play(fixture, "ABCDEF");
        fixture.command(said("A word for a friend…"))->trigger();
        QCOMPARE(answerer.unexpected, 0);
        QCOMPARE(answerer.answered, 9);
    }
};

QTEST_MAIN(TestDialogs)
#include "tst_dialogs.moc"
