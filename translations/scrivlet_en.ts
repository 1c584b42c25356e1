<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>Files</name>
    <message numerus="yes">
        <source>%1 byte(s)</source>
        <translation>
            <numerusform>%1 byte</numerusform>
            <numerusform>%1 bytes</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>frmScrivlet</name>
    <message numerus="yes">
        <source>a new word of %n letter(s)</source>
        <translation>
            <numerusform>a new word of %n letter</numerusform>
            <numerusform>a new word of %n letters</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>skipped %n line(s) of %1 that are not one word of 1 to %2 letters; the first is line %3</source>
        <translation>
            <numerusform>skipped %n line of %1 that is not one word of 1 to %2 letters; it is line %3</numerusform>
            <numerusform>skipped %n lines of %1 that are not one word of 1 to %2 letters; the first is line %3</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n letter(s) uncovered</source>
        <translation>
            <numerusform>%n letter uncovered</numerusform>
            <numerusform>%n letters uncovered</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n left</source>
        <translation>
            <numerusform>%n left</numerusform>
            <numerusform>%n left</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>gallows, %n of %1 wrong guesses</source>
        <translation>
            <numerusform>gallows, %n of %1 wrong guesses</numerusform>
            <numerusform>gallows, %n of %1 wrong guesses</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n line(s) skipped, the first is line %1, a blank one</source>
        <translation>
            <numerusform>%n line skipped: line %1, a blank one</numerusform>
            <numerusform>%n lines skipped, the first is line %1, a blank one</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n line(s) skipped, the first is line %1: %2</source>
        <translation>
            <numerusform>%n line skipped: line %1, %2</numerusform>
            <numerusform>%n lines skipped, the first is line %1: %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n word(s) skipped, the first is entry %1: %2</source>
        <translation>
            <numerusform>%n word skipped: entry %1, %2</numerusform>
            <numerusform>%n words skipped, the first is entry %1: %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>skipped %n entry(ies) of %1 that are not one word of 1 to %2 letters; the first is entry %3</source>
        <translation>
            <numerusform>skipped %n entry of %1 that is not one word of 1 to %2 letters; it is entry %3</numerusform>
            <numerusform>skipped %n entries of %1 that are not one word of 1 to %2 letters; the first is entry %3</numerusform>
        </translation>
    </message>
</context>
</TS>
