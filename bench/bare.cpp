// The baselines: a bare Qt window with a label, of the game window's size and place. Started
// with --keys, it also answers keys as plainly as Qt allows: a letter changes the label's text,
// B opens a message box, and Enter remakes a handful of widgets. The texts after --keys are what
// its boxes say, one after the other in turn, so that a box says what the game's says there,
// and it is as wide.
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QMessageBox>
#include <QTextDocument>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

namespace {

class Keys final : public QLabel {
public:
    explicit Keys(QStringList texts) : QLabel("Scrivlet"), texts_(std::move(texts)) {
        if (texts_.isEmpty()) {
            texts_.append("A message box");
        }
        remake();
    }

protected:
    void keyPressEvent(QKeyEvent* event) override {
        if (event->key() == Qt::Key_B) {
            QMessageBox box(QMessageBox::NoIcon, "Scrivlet", texts_[next_], QMessageBox::Ok, this);
            next_ = (next_ + 1) % texts_.size();
            asWideAsTheGames(box);
            box.exec();
        } else if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
            remake();
        } else if (event->key() >= Qt::Key_A && event->key() <= Qt::Key_Z) {
            setText(text() == "Scrivlet" ? event->text() : "Scrivlet");
        }
    }

private:
    // The game keeps room in a short box for its title and does not wrap a long text; a bigger
    // box takes longer to frame and paint, so this box is given the same width.
    static void asWideAsTheGames(QMessageBox& box) {
        auto* label = box.findChild<QLabel*>("qt_msgbox_label");
        if (label == nullptr || box.layout() == nullptr) {
            return;
        }
        const QFontMetrics metrics(box.font());
        const QMargins margins = box.layout()->contentsMargins();
        const int around = margins.left() + margins.right() + metrics.averageCharWidth();
        QTextDocument text;
        text.setDefaultFont(box.font());
        text.setPlainText(box.text());
        const int title = std::max(metrics.horizontalAdvance(box.windowTitle()) * 3 / 2 + 150,
                                   metrics.averageCharWidth() * 30);
        label->setMinimumWidth(std::max(int(std::ceil(text.idealWidth())), title - around));
    }

    // As many widgets as a new game's letters and tiles.
    void remake() {
        widgets_.clear();
        for (int i = 0; i < 30; ++i) {
            auto label = std::make_unique<QLabel>(QString(QChar('A' + i % 26)), this);
            label->setGeometry(136 + 18 * (i % 13), 16 + 24 * (i / 13), 16, 23);
            label->show();
            widgets_.push_back(std::move(label));
        }
    }

    std::vector<std::unique_ptr<QLabel>> widgets_;
    QStringList texts_;
    qsizetype next_ = 0;
};

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    std::unique_ptr<QLabel> window;
    if (argc > 1 && std::strcmp(argv[1], "--keys") == 0) {
        window = std::make_unique<Keys>(QApplication::arguments().mid(2));
    } else {
        window = std::make_unique<QLabel>("Scrivlet");
    }
    window->setGeometry(155, 140, 427, 169);
    window->show();
    return QApplication::exec();
}
