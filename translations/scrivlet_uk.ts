<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk" sourcelanguage="en">
<context>
    <name>CommandLine</name>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>невідомий параметр «%1»</translation>
    </message>
    <message>
        <source>&apos;--words&apos; needs the name of a word list after it</source>
        <translation>після «--words» слід указати назву списку слів</translation>
    </message>
    <message>
        <source>&apos;--help&apos; and &apos;--version&apos; ask for different things</source>
        <translation>«--help» і «--version» не можна вказувати разом</translation>
    </message>
    <message>
        <source>&apos;%1&apos; takes nothing more: &apos;%2&apos;</source>
        <translation>з «%1» не можна вказувати нічого іншого: «%2»</translation>
    </message>
    <message>
        <source>one word list at a time: &apos;%1&apos; and &apos;%2&apos;</source>
        <translation>вказано більше одного списку слів: «%1» і «%2»</translation>
    </message>
    <message>
        <source>the word list&apos;s name is empty</source>
        <translation>назва списку слів порожня</translation>
    </message>
    <message>
        <source>Usage: scrivlet [--words FILE | FILE] [--help] [--version]
A letter-guessing game: find the secret word before the figure on the gallows
is complete. The words come from FILE, one word a line; without it, from the
list last chosen in the game (%1), or else from words.txt beside the
program.

  --words FILE   play the words of FILE
  -h, --help     print this text and exit
  -v, --version  print the version and exit
</source>
        <translation>Використання: scrivlet [--words ФАЙЛ | ФАЙЛ] [--help] [--version]
Гра у вгадування літер: відгадайте таємне слово, поки на шибениці не
домальовано чоловічка. Слова беруться з ФАЙЛА, по одному слову в рядку;
без нього — зі списку, вибраного в грі востаннє (%1), а якщо такого
немає, — з words.txt поруч із програмою.

  --words ФАЙЛ   грати словами з ФАЙЛА
  -h, --help     показати цю довідку і завершити роботу
  -v, --version  показати версію і завершити роботу
</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>Word lists (*.txt *.kvtml);;All files (*)</source>
        <translation>Списки слів (*.txt *.kvtml);;Усі файли (*)</translation>
    </message>
    <message>
        <source>The &amp;word to guess:</source>
        <translation>&amp;Загадане слово:</translation>
    </message>
    <message>
        <source>&amp;Show the word</source>
        <translation>Показати &amp;слово</translation>
    </message>
    <message>
        <source>A &amp;hint, if you like:</source>
        <translation>&amp;Підказка (за бажанням):</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Грати</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message numerus="yes">
        <source>%1 byte(s)</source>
        <translation>
            <numerusform>%1&#xa0;байт</numerusform>
            <numerusform>%1&#xa0;байти</numerusform>
            <numerusform>%1&#xa0;байтів</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 MiB</source>
        <translation>%1&#xa0;МіБ</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>це не звичайний файл</translation>
    </message>
    <message>
        <source>it is %1, larger than the %2 allowed</source>
        <translation>файл має розмір %1, що перевищує дозволені %2</translation>
    </message>
    <message>
        <source>it grew past the %1 allowed while it was read</source>
        <translation>під час читання файл виріс понад дозволені %1</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>there is no display to open the game window on (neither DISPLAY nor WAYLAND_DISPLAY is set); start it from a desktop session</source>
        <translation>немає дисплея, на якому можна відкрити вікно гри (не задано ні DISPLAY, ні WAYLAND_DISPLAY); запустіть гру в графічному сеансі</translation>
    </message>
    <message>
        <source>the default window system</source>
        <translation>типова віконна система</translation>
    </message>
    <message>
        <source>cannot open the game window (tried %1): %2</source>
        <translation>не вдалося відкрити вікно гри (спроба: %1): %2</translation>
    </message>
</context>
<context>
    <name>Record</name>
    <message>
        <source>the record file %1 is damaged (%2); it is kept as %3 and a new record starts</source>
        <translation>файл статистики %1 пошкоджено (%2); його збережено як %3, а статистика починається заново</translation>
    </message>
    <message>
        <source>the record file %1 is damaged (%2) and cannot be moved aside (%3); a new record starts</source>
        <translation>файл статистики %1 пошкоджено (%2), і його не вдалося перемістити (%3); статистика починається заново</translation>
    </message>
    <message>
        <source>it is not a record of this game</source>
        <translation>це не файл статистики цієї гри</translation>
    </message>
    <message>
        <source>a count in it is not a number</source>
        <translation>один із лічильників у ньому не є числом</translation>
    </message>
    <message>
        <source>word list %1 in it is incomplete</source>
        <translation>дані списку слів %1 у ньому неповні</translation>
    </message>
    <message>
        <source>cannot save the record to %1: %2</source>
        <translation>не вдалося зберегти статистику в %1: %2</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>it is not a file</source>
        <translation>це не файл</translation>
    </message>
    <message>
        <source>it is not in the settings format</source>
        <translation>файл не у форматі налаштувань</translation>
    </message>
    <message>
        <source>it cannot be written in %1</source>
        <translation>файл не вдалося записати в %1</translation>
    </message>
    <message>
        <source>every name for it is taken</source>
        <translation>усі можливі назви для нього вже зайняті</translation>
    </message>
</context>
<context>
    <name>Sources</name>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>English, easy, medium and hard</source>
        <translation>English, easy, medium і hard</translation>
    </message>
    <message>
        <source>WordNet (Princeton University) and SCOWL (Kevin Atkinson)</source>
        <translation>WordNet (Принстонський університет) і SCOWL (Kevin Atkinson)</translation>
    </message>
    <message>
        <source>Français</source>
        <translation>Français</translation>
    </message>
    <message>
        <source>the Lefff lexicon (Benoît Sagot)</source>
        <translation>лексикон Lefff (Benoît Sagot)</translation>
    </message>
    <message>
        <source>Deutsch</source>
        <translation>Deutsch</translation>
    </message>
    <message>
        <source>german-pos-dict (LanguageTool)</source>
        <translation>german-pos-dict (LanguageTool)</translation>
    </message>
    <message>
        <source>Español</source>
        <translation>Español</translation>
    </message>
    <message>
        <source>the RLA-ES spelling dictionary</source>
        <translation>орфографічний словник RLA-ES</translation>
    </message>
</context>
<context>
    <name>Vocabulary</name>
    <message>
        <source>line %1, column %2: the XML runs on here far longer than any word or hint could</source>
        <translation>рядок %1, стовпчик %2: тут у XML є фрагмент, набагато довший за будь-яке слово чи підказку</translation>
    </message>
    <message>
        <source>line %1, column %2: the file goes on after its XML has ended</source>
        <translation>рядок %1, стовпчик %2: після кінця XML у файлі є ще текст</translation>
    </message>
    <message>
        <source>line %1, column %2: the file ends before its XML does</source>
        <translation>рядок %1, стовпчик %2: файл обривається раніше, ніж закінчується його XML</translation>
    </message>
    <message>
        <source>line %1, column %2: the XML is broken here (%3)</source>
        <translation>рядок %1, стовпчик %2: тут XML пошкоджено (%3)</translation>
    </message>
    <message>
        <source>line %1, column %2: the file defines XML shorthands of its own, which no vocabulary needs and the game does not read</source>
        <translation>рядок %1, стовпчик %2: файл визначає власні скорочення XML, які не потрібні жодному словнику і яких гра не читає</translation>
    </message>
    <message>
        <source>line %1, column %2: “&amp;%3;” stands for text kept outside the file, which the game does not read</source>
        <translation>рядок %1, стовпчик %2: «&amp;%3;» посилається на текст поза файлом, а такого тексту гра не читає</translation>
    </message>
    <message>
        <source>line %1, column %2: the XML nests deeper here than any vocabulary could</source>
        <translation>рядок %1, стовпчик %2: вкладеність XML тут глибша, ніж може бути в будь-якому словнику</translation>
    </message>
    <message>
        <source>the file is XML, but not a vocabulary (KVTML)</source>
        <translation>файл у форматі XML, але це не словник (KVTML)</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>файл порожній</translation>
    </message>
    <message>
        <source>line %1, column %2: the text here is not in UTF-8, the encoding the file is read in</source>
        <translation>рядок %1, стовпчик %2: текст тут не в кодуванні UTF-8, у якому гра читає файл</translation>
    </message>
</context>
<context>
    <name>WordList</name>
    <message>
        <source>there is not enough memory to read it</source>
        <translation>не вистачає пам’яті, щоб прочитати файл</translation>
    </message>
</context>
<context>
    <name>frmScrivlet</name>
    <message>
        <source>Where the words come from:</source>
        <translation>Джерела слів:</translation>
    </message>
    <message>
        <source>A letter-guessing game: find the secret word before the figure on the gallows is complete.</source>
        <translation>Гра у вгадування літер: відгадайте таємне слово, поки на шибениці не домальовано чоловічка.</translation>
    </message>
    <message>
        <source>Copyright (c) 2026 The Scrivlet authors. Free software under the MIT licence: use, copy, change and share it freely; it comes with no warranty.</source>
        <translation>Copyright (c) 2026 автори Scrivlet. Це вільне програмне забезпечення за ліцензією MIT: ви можете використовувати, копіювати, змінювати й поширювати його на свій розсуд; жодних гарантій не надається.</translation>
    </message>
    <message>
        <source>Words in play: %1.</source>
        <translation>Поточний список слів: %1.</translation>
    </message>
    <message>
        <source>Of their words, those people say most often (in films&apos; subtitles, as OpenSubtitles and OPUS count them) were chosen, and reviewers read every one so that it suits a family.</source>
        <translation>З їхніх слів відібрано ті, що люди вживають найчастіше (у субтитрах до фільмів, за підрахунками OpenSubtitles і OPUS), і кожне з них переглянули упорядники, щоб воно годилося для всієї родини.</translation>
    </message>
    <message>
        <source>The word lists keep their sources&apos; licences: the file wordlists.COPYRIGHT, installed with the game&apos;s documentation, names them in full.</source>
        <translation>Списки слів поширюються за ліцензіями своїх джерел; повністю їх наведено у файлі wordlists.COPYRIGHT, що встановлюється разом із документацією гри.</translation>
    </message>
    <message>
        <source>PLAY AGAIN</source>
        <translation>ЩЕ РАЗ</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Нова гра</translation>
    </message>
    <message>
        <source>Open word list…</source>
        <translation>Відкрити список слів…</translation>
    </message>
    <message>
        <source>Show the hint</source>
        <translation>Показати підказку</translation>
    </message>
    <message>
        <source>A word for a friend…</source>
        <translation>Загадати слово…</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Статистика</translation>
    </message>
    <message>
        <source>About Scrivlet</source>
        <translation>Про Scrivlet</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Вийти</translation>
    </message>
    <message>
        <source>From now on the game plays its own list, %1; choose %2 again once it can be read.</source>
        <translation>Відтепер гра використовує свій вбудований список, %1; виберіть %2 знову, коли цей файл можна буде прочитати.</translation>
    </message>
    <message>
        <source>blank</source>
        <translation>порожня</translation>
    </message>
    <message numerus="yes">
        <source>a new word of %n letter(s)</source>
        <translation>
            <numerusform>нове слово з %n літери</numerusform>
            <numerusform>нове слово з %n літер</numerusform>
            <numerusform>нове слово з %n літер</numerusform>
        </translation>
    </message>
    <message>
        <source>Cannot read the word list %1: %2</source>
        <translation>Не вдалося прочитати список слів %1: %2</translation>
    </message>
    <message numerus="yes">
        <source>skipped %n entry(ies) of %1 that are not one word of 1 to %2 letters; the first is entry %3</source>
        <translation>
            <numerusform>пропущено %n запис у %1, що не є одним словом довжиною від 1 до %2 літер; перший — запис %3</numerusform>
            <numerusform>пропущено %n записи у %1, що не є одним словом довжиною від 1 до %2 літер; перший — запис %3</numerusform>
            <numerusform>пропущено %n записів у %1, що не є одним словом довжиною від 1 до %2 літер; перший — запис %3</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>skipped %n line(s) of %1 that are not one word of 1 to %2 letters; the first is line %3</source>
        <translation>
            <numerusform>пропущено %n рядок у %1, що не є одним словом довжиною від 1 до %2 літер; перший — рядок %3</numerusform>
            <numerusform>пропущено %n рядки у %1, що не є одним словом довжиною від 1 до %2 літер; перший — рядок %3</numerusform>
            <numerusform>пропущено %n рядків у %1, що не є одним словом довжиною від 1 до %2 літер; перший — рядок %3</numerusform>
        </translation>
    </message>
    <message>
        <source>The word list %1 has no playable word: each line must be one word, of letters only</source>
        <translation>У списку слів %1 немає жодного слова для гри: кожен рядок має містити одне слово лише з літер</translation>
    </message>
    <message>
        <source>: played from the next game on</source>
        <translation>: діятиме з наступної гри</translation>
    </message>
    <message>
        <source>The next game plays %1; New game (%2) starts one now.</source>
        <translation>Наступна гра буде зі списком %1; щоб почати її зараз, виберіть «Нова гра» (%2).</translation>
    </message>
    <message>
        <source>The next game plays %1.</source>
        <translation>Наступна гра буде зі списком %1.</translation>
    </message>
    <message>
        <source>Open word list</source>
        <translation>Відкрити список слів</translation>
    </message>
    <message>
        <source>The words of %1 are played from the next game on.</source>
        <translation>Слова з %1 використовуватимуться, починаючи з наступної гри.</translation>
    </message>
    <message numerus="yes">
        <source>%n word(s) skipped, the first is entry %1: %2</source>
        <translation>
            <numerusform>Пропущено %n слово, перше — запис %1: %2</numerusform>
            <numerusform>Пропущено %n слова, перше — запис %1: %2</numerusform>
            <numerusform>Пропущено %n слів, перше — запис %1: %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n line(s) skipped, the first is line %1, a blank one</source>
        <translation>
            <numerusform>Пропущено %n рядок, перший — порожній рядок %1</numerusform>
            <numerusform>Пропущено %n рядки, перший — порожній рядок %1</numerusform>
            <numerusform>Пропущено %n рядків, перший — порожній рядок %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n line(s) skipped, the first is line %1: %2</source>
        <translation>
            <numerusform>Пропущено %n рядок, перший — рядок %1: %2</numerusform>
            <numerusform>Пропущено %n рядки, перший — рядок %1: %2</numerusform>
            <numerusform>Пропущено %n рядків, перший — рядок %1: %2</numerusform>
        </translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Категорії</translation>
    </message>
    <message>
        <source>Word list: %1</source>
        <translation>Список слів: %1</translation>
    </message>
    <message>
        <source>Reset…</source>
        <translation>Скинути…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрити</translation>
    </message>
    <message>
        <source>Forget every game played, on every word list? This cannot be undone.</source>
        <translation>Забути всі зіграні ігри з усіма списками слів? Цю дію неможливо скасувати.</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Скинути</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>%1: wrong, %2 of %3</source>
        <translation>%1: помилка, %2 з %3</translation>
    </message>
    <message>
        <source>GAME OVER YOU LOSE YOU SUCK PEACE OUT FOO&apos;</source>
        <translation>КІНЕЦЬ ГРИ, ТИ ПРОДУВ, НУ ТИ Й СЛАБАК, ЧАО, ЧУВАЧЕ</translation>
    </message>
    <message>
        <source>%1: %2, %3</source>
        <translation>%1: %2, %3</translation>
    </message>
    <message numerus="yes">
        <source>%n letter(s) uncovered</source>
        <translation>
            <numerusform>відкрито %n літеру</numerusform>
            <numerusform>відкрито %n літери</numerusform>
            <numerusform>відкрито %n літер</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n left</source>
        <translation>
            <numerusform>залишилася %n</numerusform>
            <numerusform>залишилися %n</numerusform>
            <numerusform>залишилося %n</numerusform>
        </translation>
    </message>
    <message>
        <source>YOU WIN!!!!!!!</source>
        <translation>ПЕРЕМОГА!!!!!!!</translation>
    </message>
    <message>
        <source>Hint: %1</source>
        <translation>Підказка: %1</translation>
    </message>
    <message>
        <source>A word for a friend</source>
        <translation>Загадати слово</translation>
    </message>
    <message>
        <source>One word of letters only, please: no spaces, digits, hyphens or letters of another alphabet.</source>
        <translation>Лише одне слово з літер, будь ласка: без пробілів, цифр, дефісів і літер іншої абетки.</translation>
    </message>
    <message>
        <source>That is more than %1 letters.</source>
        <translation>Забагато літер: понад %1.</translation>
    </message>
    <message>
        <source>used</source>
        <translation>вже використана</translation>
    </message>
    <message>
        <source>letter %1 of %2, %3</source>
        <translation>літера %1 з %2, %3</translation>
    </message>
    <message numerus="yes">
        <source>gallows, %n of %1 wrong guesses</source>
        <translation>
            <numerusform>шибениця, %n помилка з %1</numerusform>
            <numerusform>шибениця, %n помилки з %1</numerusform>
            <numerusform>шибениця, %n помилок з %1</numerusform>
        </translation>
    </message>
    <message>
        <source>This word list</source>
        <translation>Цей список слів</translation>
    </message>
    <message>
        <source>All word lists</source>
        <translation>Усі списки слів</translation>
    </message>
    <message>
        <source>Games won</source>
        <translation>Виграні ігри</translation>
    </message>
    <message>
        <source>Games lost</source>
        <translation>Програні ігри</translation>
    </message>
    <message>
        <source>Winning streak</source>
        <translation>Поточна серія перемог</translation>
    </message>
    <message>
        <source>Best winning streak</source>
        <translation>Найкраща серія перемог</translation>
    </message>
    <message>
        <source>Fewest misses in a win</source>
        <translation>Найменше помилок у виграній грі</translation>
    </message>
</context>
</TS>
