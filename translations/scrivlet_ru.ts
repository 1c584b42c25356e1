<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
<context>
    <name>CommandLine</name>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>неизвестный параметр «%1»</translation>
    </message>
    <message>
        <source>&apos;--words&apos; needs the name of a word list after it</source>
        <translation>после «--words» нужно указать имя списка слов</translation>
    </message>
    <message>
        <source>&apos;--help&apos; and &apos;--version&apos; ask for different things</source>
        <translation>«--help» и «--version» нельзя указывать вместе</translation>
    </message>
    <message>
        <source>&apos;%1&apos; takes nothing more: &apos;%2&apos;</source>
        <translation>«%1» не принимает других аргументов: «%2»</translation>
    </message>
    <message>
        <source>one word list at a time: &apos;%1&apos; and &apos;%2&apos;</source>
        <translation>можно указать только один список слов: «%1» и «%2»</translation>
    </message>
    <message>
        <source>the word list&apos;s name is empty</source>
        <translation>пустое имя списка слов</translation>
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
        <translation>Использование: scrivlet [--words ФАЙЛ | ФАЙЛ] [--help] [--version]
Игра на угадывание букв: отгадайте загаданное слово, прежде чем человечек
на виселице будет дорисован. Слова берутся из ФАЙЛА, по одному слову в строке;
без него — из списка, выбранного в игре последним (%1), а если такого
нет — из файла words.txt рядом с программой.

  --words ФАЙЛ   играть со словами из ФАЙЛА
  -h, --help     показать эту справку и выйти
  -v, --version  показать версию и выйти
</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>Word lists (*.txt *.kvtml);;All files (*)</source>
        <translation>Списки слов (*.txt *.kvtml);;Все файлы (*)</translation>
    </message>
    <message>
        <source>The &amp;word to guess:</source>
        <translation>&amp;Загаданное слово:</translation>
    </message>
    <message>
        <source>&amp;Show the word</source>
        <translation>&amp;Показать слово</translation>
    </message>
    <message>
        <source>A &amp;hint, if you like:</source>
        <translation>Под&amp;сказка (по желанию):</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Играть</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message numerus="yes">
        <source>%1 byte(s)</source>
        <translation>
            <numerusform>%1&#xa0;байт</numerusform>
            <numerusform>%1&#xa0;байта</numerusform>
            <numerusform>%1&#xa0;байт</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 MiB</source>
        <translation>%1&#xa0;МиБ</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>это не обычный файл</translation>
    </message>
    <message>
        <source>it is %1, larger than the %2 allowed</source>
        <translation>размер файла %1 превышает допустимые %2</translation>
    </message>
    <message>
        <source>it grew past the %1 allowed while it was read</source>
        <translation>во время чтения размер файла превысил допустимые %1</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>there is no display to open the game window on (neither DISPLAY nor WAYLAND_DISPLAY is set); start it from a desktop session</source>
        <translation>нет дисплея, на котором можно открыть окно игры (не задана ни переменная DISPLAY, ни WAYLAND_DISPLAY); запустите игру из сеанса рабочего стола</translation>
    </message>
    <message>
        <source>the default window system</source>
        <translation>оконная система по умолчанию</translation>
    </message>
    <message>
        <source>cannot open the game window (tried %1): %2</source>
        <translation>не удаётся открыть окно игры (испробовано: %1): %2</translation>
    </message>
</context>
<context>
    <name>Record</name>
    <message>
        <source>the record file %1 is damaged (%2); it is kept as %3 and a new record starts</source>
        <translation>файл статистики %1 повреждён (%2); он сохранён как %3, статистика начинается заново</translation>
    </message>
    <message>
        <source>the record file %1 is damaged (%2) and cannot be moved aside (%3); a new record starts</source>
        <translation>файл статистики %1 повреждён (%2), и его не удаётся сохранить под другим именем (%3); статистика начинается заново</translation>
    </message>
    <message>
        <source>it is not a record of this game</source>
        <translation>это не файл статистики этой игры</translation>
    </message>
    <message>
        <source>a count in it is not a number</source>
        <translation>одно из значений в нём не число</translation>
    </message>
    <message>
        <source>word list %1 in it is incomplete</source>
        <translation>данные о списке слов №&#xa0;%1 в нём неполные</translation>
    </message>
    <message>
        <source>cannot save the record to %1: %2</source>
        <translation>не удаётся сохранить статистику в %1: %2</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>it is not a file</source>
        <translation>это не файл</translation>
    </message>
    <message>
        <source>it is not in the settings format</source>
        <translation>это не файл в формате настроек</translation>
    </message>
    <message>
        <source>it cannot be written in %1</source>
        <translation>файл не удаётся записать в %1</translation>
    </message>
    <message>
        <source>every name for it is taken</source>
        <translation>все возможные имена для него уже заняты</translation>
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
        <translation>English, easy, medium и hard</translation>
    </message>
    <message>
        <source>WordNet (Princeton University) and SCOWL (Kevin Atkinson)</source>
        <translation>WordNet (Принстонский университет) и SCOWL (Kevin Atkinson)</translation>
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
        <translation>орфографический словарь RLA-ES</translation>
    </message>
</context>
<context>
    <name>Vocabulary</name>
    <message>
        <source>line %1, column %2: the XML runs on here far longer than any word or hint could</source>
        <translation>строка %1, столбец %2: фрагмент XML здесь намного длиннее, чем может быть любое слово или подсказка</translation>
    </message>
    <message>
        <source>line %1, column %2: the file goes on after its XML has ended</source>
        <translation>строка %1, столбец %2: файл продолжается после конца XML</translation>
    </message>
    <message>
        <source>line %1, column %2: the file ends before its XML does</source>
        <translation>строка %1, столбец %2: файл обрывается раньше, чем заканчивается XML</translation>
    </message>
    <message>
        <source>line %1, column %2: the XML is broken here (%3)</source>
        <translation>строка %1, столбец %2: здесь ошибка в XML (%3)</translation>
    </message>
    <message>
        <source>line %1, column %2: the file defines XML shorthands of its own, which no vocabulary needs and the game does not read</source>
        <translation>строка %1, столбец %2: в файле определены собственные сокращения XML, которые не нужны ни одному словарю и которые игра не читает</translation>
    </message>
    <message>
        <source>line %1, column %2: “&amp;%3;” stands for text kept outside the file, which the game does not read</source>
        <translation>строка %1, столбец %2: «&amp;%3;» ссылается на текст вне файла, а такой текст игра не читает</translation>
    </message>
    <message>
        <source>line %1, column %2: the XML nests deeper here than any vocabulary could</source>
        <translation>строка %1, столбец %2: вложенность XML здесь глубже, чем может быть в любом словаре</translation>
    </message>
    <message>
        <source>the file is XML, but not a vocabulary (KVTML)</source>
        <translation>файл в формате XML, но это не словарь (KVTML)</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>файл пуст</translation>
    </message>
    <message>
        <source>line %1, column %2: the text here is not in UTF-8, the encoding the file is read in</source>
        <translation>строка %1, столбец %2: текст здесь не в кодировке UTF-8, в которой читается файл</translation>
    </message>
</context>
<context>
    <name>WordList</name>
    <message>
        <source>there is not enough memory to read it</source>
        <translation>недостаточно памяти</translation>
    </message>
</context>
<context>
    <name>frmScrivlet</name>
    <message>
        <source>Where the words come from:</source>
        <translation>Откуда взяты слова:</translation>
    </message>
    <message>
        <source>A letter-guessing game: find the secret word before the figure on the gallows is complete.</source>
        <translation>Игра на угадывание букв: отгадайте загаданное слово, прежде чем человечек на виселице будет дорисован.</translation>
    </message>
    <message>
        <source>Copyright (c) 2026 The Scrivlet authors. Free software under the MIT licence: use, copy, change and share it freely; it comes with no warranty.</source>
        <translation>©&#xa0;Авторы Scrivlet, 2026. Свободная программа под лицензией MIT: используйте, копируйте, изменяйте и распространяйте её свободно; она предоставляется без каких-либо гарантий.</translation>
    </message>
    <message>
        <source>Words in play: %1.</source>
        <translation>Слова в игре: %1.</translation>
    </message>
    <message>
        <source>Of their words, those people say most often (in films&apos; subtitles, as OpenSubtitles and OPUS count them) were chosen, and reviewers read every one so that it suits a family.</source>
        <translation>Из этих источников отобраны слова, которые люди чаще всего произносят (в субтитрах к фильмам, по подсчётам OpenSubtitles и OPUS), и каждое из них проверено вручную: все слова подходят для семейной игры.</translation>
    </message>
    <message>
        <source>The word lists keep their sources&apos; licences: the file wordlists.COPYRIGHT, installed with the game&apos;s documentation, names them in full.</source>
        <translation>На списки слов распространяются лицензии их источников: полностью они перечислены в файле wordlists.COPYRIGHT, который устанавливается вместе с документацией игры.</translation>
    </message>
    <message>
        <source>PLAY AGAIN</source>
        <translation>ЕЩЁ РАЗ</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Новая игра</translation>
    </message>
    <message>
        <source>Open word list…</source>
        <translation>Открыть список слов…</translation>
    </message>
    <message>
        <source>Show the hint</source>
        <translation>Показать подсказку</translation>
    </message>
    <message>
        <source>A word for a friend…</source>
        <translation>Загадать слово другу…</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Статистика</translation>
    </message>
    <message>
        <source>About Scrivlet</source>
        <translation>О программе Scrivlet</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>From now on the game plays its own list, %1; choose %2 again once it can be read.</source>
        <translation>Теперь игра берёт слова из своего встроенного списка «%1»; когда файл %2 снова можно будет прочитать, выберите его ещё раз.</translation>
    </message>
    <message>
        <source>blank</source>
        <translation>не открыта</translation>
    </message>
    <message numerus="yes">
        <source>a new word of %n letter(s)</source>
        <translation>
            <numerusform>новое слово из %n буквы</numerusform>
            <numerusform>новое слово из %n букв</numerusform>
            <numerusform>новое слово из %n букв</numerusform>
        </translation>
    </message>
    <message>
        <source>Cannot read the word list %1: %2</source>
        <translation>Не удаётся прочитать список слов %1: %2</translation>
    </message>
    <message numerus="yes">
        <source>skipped %n entry(ies) of %1 that are not one word of 1 to %2 letters; the first is entry %3</source>
        <translation>
            <numerusform>пропущена %n запись в %1: каждая запись должна быть одним словом длиной от 1 до %2 букв; первая из пропущенных — запись %3</numerusform>
            <numerusform>пропущены %n записи в %1: каждая запись должна быть одним словом длиной от 1 до %2 букв; первая из пропущенных — запись %3</numerusform>
            <numerusform>пропущено %n записей в %1: каждая запись должна быть одним словом длиной от 1 до %2 букв; первая из пропущенных — запись %3</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>skipped %n line(s) of %1 that are not one word of 1 to %2 letters; the first is line %3</source>
        <translation>
            <numerusform>пропущена %n строка в %1: в каждой строке должно быть одно слово длиной от 1 до %2 букв; первая из пропущенных — строка %3</numerusform>
            <numerusform>пропущены %n строки в %1: в каждой строке должно быть одно слово длиной от 1 до %2 букв; первая из пропущенных — строка %3</numerusform>
            <numerusform>пропущено %n строк в %1: в каждой строке должно быть одно слово длиной от 1 до %2 букв; первая из пропущенных — строка %3</numerusform>
        </translation>
    </message>
    <message>
        <source>The word list %1 has no playable word: each line must be one word, of letters only</source>
        <translation>В списке слов %1 нет ни одного подходящего слова: в каждой строке должно быть одно слово, только из букв</translation>
    </message>
    <message>
        <source>: played from the next game on</source>
        <translation>: слова из этого списка будут загадываться со следующей игры</translation>
    </message>
    <message>
        <source>The next game plays %1; New game (%2) starts one now.</source>
        <translation>В следующей игре&#xa0;— слова из списка «%1»; «Новая игра» (%2) начнёт её сразу.</translation>
    </message>
    <message>
        <source>The next game plays %1.</source>
        <translation>В следующей игре&#xa0;— слова из списка «%1».</translation>
    </message>
    <message>
        <source>Open word list</source>
        <translation>Открыть список слов</translation>
    </message>
    <message>
        <source>The words of %1 are played from the next game on.</source>
        <translation>Слова из %1 будут загадываться со следующей игры.</translation>
    </message>
    <message numerus="yes">
        <source>%n word(s) skipped, the first is entry %1: %2</source>
        <translation>
            <numerusform>Пропущено %n слово, первое&#xa0;— запись %1: %2</numerusform>
            <numerusform>Пропущено %n слова, первое из них&#xa0;— запись %1: %2</numerusform>
            <numerusform>Пропущено %n слов, первое из них&#xa0;— запись %1: %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n line(s) skipped, the first is line %1, a blank one</source>
        <translation>
            <numerusform>Пропущена %n строка, первая&#xa0;— строка %1, пустая</numerusform>
            <numerusform>Пропущены %n строки, первая из них&#xa0;— строка %1, пустая</numerusform>
            <numerusform>Пропущено %n строк, первая из них&#xa0;— строка %1, пустая</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n line(s) skipped, the first is line %1: %2</source>
        <translation>
            <numerusform>Пропущена %n строка, первая&#xa0;— строка %1: %2</numerusform>
            <numerusform>Пропущены %n строки, первая из них&#xa0;— строка %1: %2</numerusform>
            <numerusform>Пропущено %n строк, первая из них&#xa0;— строка %1: %2</numerusform>
        </translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Категории</translation>
    </message>
    <message>
        <source>Word list: %1</source>
        <translation>Список слов: %1</translation>
    </message>
    <message>
        <source>Reset…</source>
        <translation>Сбросить…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Forget every game played, on every word list? This cannot be undone.</source>
        <translation>Сбросить статистику по всем спискам слов? Это действие нельзя отменить.</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Сбросить</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>%1: wrong, %2 of %3</source>
        <translation>%1: ошибка, %2 из %3</translation>
    </message>
    <message>
        <source>GAME OVER YOU LOSE YOU SUCK PEACE OUT FOO&apos;</source>
        <translation>ИГРА ОКОНЧЕНА, ТЫ В ПРОЛЁТЕ, ТЫ СЛАБАК, ЧАО-КАКАО, ЧУВАК</translation>
    </message>
    <message>
        <source>%1: %2, %3</source>
        <translation>%1: %2, %3</translation>
    </message>
    <message numerus="yes">
        <source>%n letter(s) uncovered</source>
        <translation>
            <numerusform>открыта %n буква</numerusform>
            <numerusform>открыто %n буквы</numerusform>
            <numerusform>открыто %n букв</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n left</source>
        <translation>
            <numerusform>осталась %n</numerusform>
            <numerusform>осталось %n</numerusform>
            <numerusform>осталось %n</numerusform>
        </translation>
    </message>
    <message>
        <source>YOU WIN!!!!!!!</source>
        <translation>ПОБЕДА!!!!!!!</translation>
    </message>
    <message>
        <source>Hint: %1</source>
        <translation>Подсказка: %1</translation>
    </message>
    <message>
        <source>A word for a friend</source>
        <translation>Загадать слово другу</translation>
    </message>
    <message>
        <source>One word of letters only, please: no spaces, digits, hyphens or letters of another alphabet.</source>
        <translation>Введите, пожалуйста, одно слово только из букв: без пробелов, цифр, дефисов и букв другого алфавита.</translation>
    </message>
    <message>
        <source>That is more than %1 letters.</source>
        <translation>В этом слове больше %1 букв.</translation>
    </message>
    <message>
        <source>used</source>
        <translation>уже названа</translation>
    </message>
    <message>
        <source>letter %1 of %2, %3</source>
        <translation>буква %1 из %2, %3</translation>
    </message>
    <message numerus="yes">
        <source>gallows, %n of %1 wrong guesses</source>
        <translation>
            <numerusform>виселица, %n ошибка из %1</numerusform>
            <numerusform>виселица, %n ошибки из %1</numerusform>
            <numerusform>виселица, %n ошибок из %1</numerusform>
        </translation>
    </message>
    <message>
        <source>This word list</source>
        <translation>Этот список слов</translation>
    </message>
    <message>
        <source>All word lists</source>
        <translation>Все списки слов</translation>
    </message>
    <message>
        <source>Games won</source>
        <translation>Выиграно игр</translation>
    </message>
    <message>
        <source>Games lost</source>
        <translation>Проиграно игр</translation>
    </message>
    <message>
        <source>Winning streak</source>
        <translation>Текущая серия побед</translation>
    </message>
    <message>
        <source>Best winning streak</source>
        <translation>Лучшая серия побед</translation>
    </message>
    <message>
        <source>Fewest misses in a win</source>
        <translation>Меньше всего ошибок в выигранной игре</translation>
    </message>
</context>
</TS>
