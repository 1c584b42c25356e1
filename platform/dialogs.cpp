#include "dialogs.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTreeView>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "boxes.h"
#include "form.h"
#include "language.h"

namespace platform {

namespace {

QString qs(const std::string& text) { return QString::fromStdString(text); }
// A line break in a paragraph's text stays one.
QString html(const std::string& text) { return qs(text).toHtmlEscaped().replace('\n', "<br>"); }

// A dialog that could be larger than the screen's free area is made to fit it, frame and all, and
// Qt places it over its owner and inside that area.
void fitRoom(QWidget& dialog, const QWidget* owner, QSize preferred) {
    dialog.resize(preferred.boundedTo(roomNear(owner)).expandedTo(dialog.minimumSizeHint()));
}

}  // namespace

std::optional<std::filesystem::path> chooseFile(const Form& owner, const std::string& caption,
                                                const std::filesystem::path& folder) {
    Kept<QFileDialog> dialog(
        owner.widget(), qs(caption), folder.empty() ? QDir::homePath() : qs(folder.string()),
        qs(translated("Dialogs", "Word lists (*.txt *.kvtml);;All files (*)")));
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    // Every column as wide as what it shows, so that no size or date is cut short; the view
    // scrolls sideways where they do not all fit.
    if (auto* view = dialog.findChild<QTreeView*>("treeView")) {
        view->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    }
    fitRoom(dialog, owner.widget(), dialog.sizeHint().expandedTo(QSize(720, 480)));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    return std::filesystem::path(dialog.selectedFiles().first().toStdString());
}

int showTable(const Form& owner, const std::string& caption, const std::string& heading,
              const std::vector<std::vector<std::string>>& rows,
              const std::vector<std::string>& buttons) {
    QString text = "<p>" + html(heading) + "</p><table cellspacing=\"0\" cellpadding=\"3\">";
    for (std::size_t r = 0; r < rows.size(); ++r) {
        text += "<tr>";
        for (std::size_t c = 0; c < rows[r].size(); ++c) {
            const QString cell = html(rows[r][c]);
            // Names on the left, numbers to the right of them, headings bold.
            const QString align = c == 0 ? "left" : "right";
            text += r == 0 ? "<th align=\"" + align + "\">" + cell + "</th>"
                           : "<td align=\"" + align + "\">" + cell + "</td>";
        }
        text += "</tr>";
    }
    text += "</table>";
    FittedMessageBox box(QMessageBox::NoIcon, qs(caption), text, QMessageBox::NoButton,
                         owner.widget());
    box.setTextFormat(Qt::RichText);
    std::vector<QPushButton*> pressed;
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        pressed.push_back(box.addButton(qs(buttons[i]), i + 1 == buttons.size()
                                                            ? QMessageBox::RejectRole
                                                            : QMessageBox::ActionRole));
    }
    // The last button, the only one that declines, is the one Enter presses; Escape presses it
    // too, by Qt's rule for a box with one such button.
    if (!pressed.empty()) {
        box.setDefaultButton(pressed.back());
    }
    box.exec();
    const auto it = std::find(pressed.begin(), pressed.end(), box.clickedButton());
    return it == pressed.end() ? int(buttons.size()) - 1 : int(it - pressed.begin());
}

bool ask(const Form& owner, const std::string& caption, const std::string& question,
         const std::string& yes, const std::string& no) {
    FittedMessageBox box(QMessageBox::Question, qs(caption), qs(question), QMessageBox::NoButton,
                         owner.widget());
    box.setTextFormat(Qt::PlainText);
    QPushButton* first = box.addButton(qs(yes), QMessageBox::AcceptRole);
    QPushButton* second = box.addButton(qs(no), QMessageBox::RejectRole);
    // The safe answer is the one Enter gives, and Escape, by Qt's rule for a box with one button
    // that declines.
    box.setDefaultButton(second);
    box.exec();
    return box.clickedButton() == first;
}

// Its text scrolls inside a box that fits the screen, however long the notices it gives.
void aboutBox(const Form& owner, const std::string& caption, const std::string& title,
              const std::vector<std::string>& paragraphs) {
    Kept<QDialog> dialog(owner.widget());
    dialog.setWindowTitle(qs(caption));
    auto* layout = new QVBoxLayout(&dialog);
    auto* text = new QTextBrowser(&dialog);
    QString body = "<h3>" + html(title) + "</h3>";
    for (const std::string& paragraph : paragraphs) {
        body += "<p>" + html(paragraph) + "</p>";
    }
    text->setHtml(body);
    text->setFrameShape(QFrame::NoFrame);
    text->viewport()->setAutoFillBackground(false);
    layout->addWidget(text);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, &dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    layout->addWidget(buttons);
    // The focus starts on OK, which the dialog makes the button Enter presses.
    buttons->button(QDialogButtonBox::Ok)->setFocus();
    const int em = dialog.fontMetrics().averageCharWidth();
    // As tall as its text needs at that width, and no taller; a text taller than the screen
    // scrolls.
    const QMargins around = layout->contentsMargins();
    const int width = 70 * em;
    QTextDocument measured;  // the browser's own lays out at its width of the moment
    measured.setDefaultFont(text->font());
    measured.setDocumentMargin(text->document()->documentMargin());
    measured.setHtml(body);
    measured.setTextWidth(width - around.left() - around.right());
    const int height = int(std::ceil(measured.size().height())) + layout->spacing() +
                       buttons->sizeHint().height() + around.top() + around.bottom();
    fitRoom(dialog, owner.widget(), QSize(width, height));
    dialog.exec();
}

}  // namespace platform

namespace platform {

std::optional<FriendsWord> askFriendsWord(const Form& owner, const std::string& caption,
                                          std::function<std::string(const std::string&)> check) {
    Kept<QDialog> dialog(owner.widget());
    dialog.setWindowTitle(qs(caption));
    auto* layout = new QVBoxLayout(&dialog);

    auto* wordLabel = new QLabel(qs(translated("Dialogs", "The &word to guess:")), &dialog);
    auto* word = new QLineEdit(&dialog);
    word->setObjectName("word");
    // The other player may be watching the screen.
    word->setEchoMode(QLineEdit::Password);
    wordLabel->setBuddy(word);
    auto* show = new QCheckBox(qs(translated("Dialogs", "&Show the word")), &dialog);
    show->setObjectName("show");
    QObject::connect(show, &QCheckBox::toggled, word, [word](bool shown) {
        word->setEchoMode(shown ? QLineEdit::Normal : QLineEdit::Password);
    });
    auto* hintLabel = new QLabel(qs(translated("Dialogs", "A &hint, if you like:")), &dialog);
    auto* hint = new QLineEdit(&dialog);
    hint->setObjectName("hint");
    hint->setMaxLength(200);
    hintLabel->setBuddy(hint);
    auto* reason = new QLabel(&dialog);
    reason->setObjectName("reason");
    reason->setWordWrap(true);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Cancel, &dialog);
    QPushButton* play =
        buttons->addButton(qs(translated("Dialogs", "Play")), QDialogButtonBox::AcceptRole);
    play->setDefault(true);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);

    const auto recheck = [&] {
        const std::string typed = word->text().trimmed().toStdString();
        const std::string why = typed.empty() ? std::string() : check(typed);
        reason->setText(qs(why));
        play->setEnabled(!typed.empty() && why.empty());
        // A screen reader hears why as the field's own description.
        word->setAccessibleDescription(qs(why));
    };
    QObject::connect(word, &QLineEdit::textChanged, &dialog, recheck);
    recheck();

    for (QWidget* each :
         std::initializer_list<QWidget*>{wordLabel, word, show, hintLabel, hint, reason, buttons}) {
        layout->addWidget(each);
    }
    // Room for the longest reason from the start, so that the dialog keeps its size as the
    // player types.
    const int em = dialog.fontMetrics().averageCharWidth();
    reason->setMinimumWidth(50 * em);
    reason->setMinimumHeight(3 * reason->fontMetrics().lineSpacing());
    reason->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    fitRoom(dialog, owner.widget(), dialog.sizeHint());
    if (dialog.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    return FriendsWord{word->text().trimmed().toStdString(), hint->text().trimmed().toStdString()};
}

}  // namespace platform
