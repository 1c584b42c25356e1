#include "language.h"

#include <algorithm>

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <QTranslator>
#include <memory>
#include <vector>

namespace platform {

namespace {

struct Translations {
    Translations() { (void)english.load("scrivlet_en", ":/translations"); }

    QTranslator game;
    QTranslator english;  // English's own plural forms, whatever language the texts are in
    QTranslator qt;       // Qt's own texts, from Debian's qt6-translations-l10n
    std::string language = "en";
};

Translations& translations() {
    static Translations loaded;
    return loaded;
}

}  // namespace

void loadTranslations() {
    Translations& t = translations();
    if (!t.game.isEmpty()) {
        return;
    }
    // The first of the player's languages that there is a translation for; English has only its
    // plural forms, which every language falls back on.
    const QLocale locale = QLocale::system();
    if (t.game.load(locale, "scrivlet", "_", ":/translations") &&
        !t.game.language().startsWith("en")) {
        t.language = t.game.language().left(2).toStdString();
        // In the game's language, not the first of the player's that Qt has texts for: with
        // LANGUAGE=it:fr the game speaks French, and so must its file dialog.
        (void)t.qt.load(QLocale(t.game.language()), "qtbase", "_",
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    }
}

std::string translated(const char* context, const char* source) {
    const QString text = translations().game.translate(context, source);
    return text.isEmpty() ? std::string(source) : text.toStdString();
}

std::string translated(const char* context, const char* source, const char* disambiguation, int n) {
    QString text = translations().game.translate(context, source, disambiguation, n);
    if (text.isEmpty()) {
        text = translations().english.translate(context, source, disambiguation, n);
    }
    if (text.isEmpty()) {
        text = QString::fromUtf8(source);
    }
    return text.replace("%n", QString::number(n)).toStdString();
}

std::string fill(const std::string& text, std::initializer_list<std::string> args) {
    // Every %n at once, so that an argument holding "%2" is never taken for one.
    const std::vector<std::string> values(args);
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const std::size_t n = i + 1 < text.size() ? std::size_t(text[i + 1] - '0') : 0;
        if (text[i] == '%' && n >= 1 && n <= 9 && n <= values.size()) {
            out += values[n - 1];
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

// What QKeySequence's native text gives once the application has installed Qt's catalogue, and
// also before: --help is printed before there is an application to install it in.
std::string shortcutText(const std::string& portable) {
    QStringList keys = QString::fromStdString(portable).split('+');
    for (QString& key : keys) {
        if (&key != &keys.back()) {
            const QString native =
                translations().qt.translate("QShortcut", key.toUtf8().constData());
            key = native.isEmpty() ? key : native;
        }
    }
    return keys.join('+').toStdString();
}

std::string language() { return translations().language; }

std::string number(double value, int decimals) {
    return QLocale(QString::fromStdString(language())).toString(value, 'f', decimals).toStdString();
}

std::vector<std::string> desktopLanguages() {
    // Read once: every list read at a game start asks, and the desktop's languages stay.
    static const std::vector<std::string> languages = [] {
        std::vector<std::string> out;
        for (const QString& name : QLocale::system().uiLanguages()) {
            qsizetype end = 0;
            while (end < name.size() && name[end] != u'-' && name[end] != u'_') {
                ++end;
            }
            const std::string two = name.left(end).toLower().toStdString();
            if (!two.empty() && std::find(out.begin(), out.end(), two) == out.end()) {
                out.push_back(two);
            }
        }
        return out;
    }();
    return languages;
}

void installTranslations() {
    // The game's own texts are looked up through translated(); only Qt's own (the file dialog,
    // the boxes' standard buttons) need a translator installed.
    Translations& t = translations();
    if (!t.qt.isEmpty()) {
        QCoreApplication::installTranslator(&t.qt);
    }
}

}  // namespace platform
