#include "dialogs.h"

#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <algorithm>

#include "controls.h"

namespace platform {

namespace {

QString qs(const std::string& text) { return QString::fromStdString(text); }
QString html(const std::string& text) { return qs(text).toHtmlEscaped(); }

}  // namespace

std::optional<std::filesystem::path> chooseFile(const Form& owner, const std::string& caption,
                                                const std::filesystem::path& folder) {
    const QString file =
        QFileDialog::getOpenFileName(owner.widget(), qs(caption), qs(folder.string()),
                                     QFileDialog::tr("Text files (*.txt);;All files (*)"));
    if (file.isEmpty()) {
        return std::nullopt;
    }
    return std::filesystem::path(file.toStdString());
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
    QMessageBox box(QMessageBox::NoIcon, qs(caption), text, QMessageBox::NoButton, owner.widget());
    box.setTextFormat(Qt::RichText);
    std::vector<QPushButton*> pressed;
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        pressed.push_back(box.addButton(qs(buttons[i]), i + 1 == buttons.size()
                                                            ? QMessageBox::RejectRole
                                                            : QMessageBox::ActionRole));
    }
    if (!pressed.empty()) {
        box.setDefaultButton(pressed.back());
        box.setEscapeButton(pressed.back());
    }
    box.exec();
    const auto it = std::find(pressed.begin(), pressed.end(), box.clickedButton());
    return it == pressed.end() ? int(buttons.size()) - 1 : int(it - pressed.begin());
}

bool ask(const Form& owner, const std::string& caption, const std::string& question,
         const std::string& yes, const std::string& no) {
    QMessageBox box(QMessageBox::Question, qs(caption), qs(question), QMessageBox::NoButton,
                    owner.widget());
    box.setTextFormat(Qt::PlainText);
    QPushButton* first = box.addButton(qs(yes), QMessageBox::AcceptRole);
    QPushButton* second = box.addButton(qs(no), QMessageBox::RejectRole);
    // The safe answer is the one Enter gives.
    box.setDefaultButton(second);
    box.setEscapeButton(second);
    box.exec();
    return box.clickedButton() == first;
}

void aboutBox(const Form& owner, const std::string& caption, const std::string& title,
              const std::vector<std::string>& paragraphs) {
    QString text = "<h3>" + html(title) + "</h3>";
    for (const std::string& paragraph : paragraphs) {
        text += "<p>" + html(paragraph) + "</p>";
    }
    QMessageBox::about(owner.widget(), qs(caption), text);
}

}  // namespace platform
