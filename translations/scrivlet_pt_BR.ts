<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name>CommandLine</name>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>opção desconhecida “%1”</translation>
    </message>
    <message>
        <source>&apos;--words&apos; needs the name of a word list after it</source>
        <translation>“--words” precisa ser seguido do nome de uma lista de palavras</translation>
    </message>
    <message>
        <source>&apos;--help&apos; and &apos;--version&apos; ask for different things</source>
        <translation>“--help” e “--version” não podem ser usados juntos</translation>
    </message>
    <message>
        <source>&apos;%1&apos; takes nothing more: &apos;%2&apos;</source>
        <translation>“%1” não aceita outros argumentos: “%2”</translation>
    </message>
    <message>
        <source>one word list at a time: &apos;%1&apos; and &apos;%2&apos;</source>
        <translation>só uma lista de palavras por vez: “%1” e “%2”</translation>
    </message>
    <message>
        <source>the word list&apos;s name is empty</source>
        <translation>o nome da lista de palavras está vazio</translation>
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
        <translation>Uso: scrivlet [--words ARQUIVO | ARQUIVO] [--help] [--version]
Um jogo de adivinhar letras: descubra a palavra secreta antes que o boneco na
forca fique completo. As palavras vêm de ARQUIVO, uma por linha; sem ele, da
última lista escolhida no jogo (%1) ou, se não houver, da lista embutida
do seu idioma (ou da lista em inglês, se o seu idioma não tiver uma).

  --words ARQUIVO  joga com as palavras de ARQUIVO
  -h, --help       mostra este texto e sai
  -v, --version    mostra a versão e sai
</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>Word lists (*.txt *.kvtml);;All files (*)</source>
        <translation>Listas de palavras (*.txt *.kvtml);;Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>The &amp;word to guess:</source>
        <translation>A &amp;palavra a ser adivinhada:</translation>
    </message>
    <message>
        <source>&amp;Show the word</source>
        <translation>&amp;Mostrar a palavra</translation>
    </message>
    <message>
        <source>A &amp;hint, if you like:</source>
        <translation>Uma &amp;dica, se quiser:</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Jogar</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message numerus="yes">
        <source>%1 byte(s)</source>
        <translation>
            <numerusform>%1&#xa0;byte</numerusform>
            <numerusform>%1&#xa0;bytes</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 MiB</source>
        <translation>%1&#xa0;MiB</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>não é um arquivo comum</translation>
    </message>
    <message>
        <source>it is %1, larger than the %2 allowed</source>
        <translation>o arquivo tem %1, mais que os %2 permitidos</translation>
    </message>
    <message>
        <source>it grew past the %1 allowed while it was read</source>
        <translation>o arquivo passou dos %1 permitidos durante a leitura</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>there is no display to open the game window on (neither DISPLAY nor WAYLAND_DISPLAY is set); start it from a desktop session</source>
        <translation>não há nenhuma tela para abrir a janela do jogo (as variáveis DISPLAY e WAYLAND_DISPLAY não estão definidas); inicie o jogo em uma sessão gráfica</translation>
    </message>
    <message>
        <source>the default window system</source>
        <translation>o sistema de janelas padrão</translation>
    </message>
    <message>
        <source>cannot open the game window (tried %1): %2</source>
        <translation>não foi possível abrir a janela do jogo (tentativa com %1): %2</translation>
    </message>
</context>
<context>
    <name>Record</name>
    <message>
        <source>the record file %1 is damaged (%2); it is kept as %3 and a new record starts</source>
        <translation>o arquivo de estatísticas %1 está danificado (%2); foi renomeado para %3 e as estatísticas recomeçam do zero</translation>
    </message>
    <message>
        <source>the record file %1 is damaged (%2) and cannot be moved aside (%3); a new record starts</source>
        <translation>o arquivo de estatísticas %1 está danificado (%2) e não foi possível renomeá-lo (%3); as estatísticas recomeçam do zero</translation>
    </message>
    <message>
        <source>it is not a record of this game</source>
        <translation>não contém estatísticas deste jogo</translation>
    </message>
    <message>
        <source>a count in it is not a number</source>
        <translation>um dos seus contadores não é um número</translation>
    </message>
    <message>
        <source>word list %1 in it is incomplete</source>
        <translation>os dados da lista de palavras %1 estão incompletos</translation>
    </message>
    <message>
        <source>cannot save the record to %1: %2</source>
        <translation>não foi possível salvar as estatísticas em %1: %2</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>it is not a file</source>
        <translation>não é um arquivo</translation>
    </message>
    <message>
        <source>it is not in the settings format</source>
        <translation>não está no formato de um arquivo de configurações</translation>
    </message>
    <message>
        <source>it cannot be written in %1</source>
        <translation>não é possível gravar em %1</translation>
    </message>
    <message>
        <source>every name for it is taken</source>
        <translation>todos os nomes possíveis já estão em uso</translation>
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
        <translation>English, easy, medium e hard</translation>
    </message>
    <message>
        <source>WordNet (Princeton University) and SCOWL (Kevin Atkinson)</source>
        <translation>WordNet (Universidade de Princeton) e SCOWL (Kevin Atkinson)</translation>
    </message>
    <message>
        <source>Français</source>
        <translation>Français</translation>
    </message>
    <message>
        <source>the Lefff lexicon (Benoît Sagot)</source>
        <translation>o léxico Lefff (Benoît Sagot)</translation>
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
        <translation>o dicionário ortográfico RLA-ES</translation>
    </message>
</context>
<context>
    <name>Vocabulary</name>
    <message>
        <source>line %1, column %2: the XML runs on here far longer than any word or hint could</source>
        <translation>linha %1, coluna %2: o XML tem aqui um trecho muito mais longo do que qualquer palavra ou dica poderia ter</translation>
    </message>
    <message>
        <source>line %1, column %2: the file goes on after its XML has ended</source>
        <translation>linha %1, coluna %2: o arquivo continua depois do fim do seu XML</translation>
    </message>
    <message>
        <source>line %1, column %2: the file ends before its XML does</source>
        <translation>linha %1, coluna %2: o arquivo termina antes do fim do seu XML</translation>
    </message>
    <message>
        <source>line %1, column %2: the XML is broken here (%3)</source>
        <translation>linha %1, coluna %2: o XML tem um erro aqui (%3)</translation>
    </message>
    <message>
        <source>line %1, column %2: the file defines XML shorthands of its own, which no vocabulary needs and the game does not read</source>
        <translation>linha %1, coluna %2: o arquivo define abreviações XML próprias, das quais nenhum vocabulário precisa e que o jogo não lê</translation>
    </message>
    <message>
        <source>line %1, column %2: “&amp;%3;” stands for text kept outside the file, which the game does not read</source>
        <translation>linha %1, coluna %2: “&amp;%3;” remete a um texto guardado fora do arquivo, que o jogo não lê</translation>
    </message>
    <message>
        <source>line %1, column %2: the XML nests deeper here than any vocabulary could</source>
        <translation>linha %1, coluna %2: o XML tem aqui mais níveis de aninhamento do que qualquer vocabulário poderia ter</translation>
    </message>
    <message>
        <source>the file is XML, but not a vocabulary (KVTML)</source>
        <translation>o arquivo é XML, mas não é um vocabulário (KVTML)</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>o arquivo está vazio</translation>
    </message>
    <message>
        <source>line %1, column %2: the text here is not in UTF-8, the encoding the file is read in</source>
        <translation>linha %1, coluna %2: o texto aqui não está em UTF-8, a codificação usada para ler o arquivo</translation>
    </message>
</context>
<context>
    <name>WordList</name>
    <message>
        <source>there is not enough memory to read it</source>
        <translation>não há memória suficiente para ler o arquivo</translation>
    </message>
</context>
<context>
    <name>frmScrivlet</name>
    <message>
        <source>Where the words come from:</source>
        <translation>De onde vêm as palavras:</translation>
    </message>
    <message>
        <source>A letter-guessing game: find the secret word before the figure on the gallows is complete.</source>
        <translation>Um jogo de adivinhar letras: descubra a palavra secreta antes que o boneco na forca fique completo.</translation>
    </message>
    <message>
        <source>Copyright (c) 2026 The Scrivlet authors. Free software under the MIT licence: use, copy, change and share it freely; it comes with no warranty.</source>
        <translation>Copyright (c) 2026 Os autores do Scrivlet. Software livre sob a licença MIT: use, copie, modifique e compartilhe à vontade; é distribuído sem nenhuma garantia.</translation>
    </message>
    <message>
        <source>Words in play: %1.</source>
        <translation>Palavras em jogo: %1.</translation>
    </message>
    <message>
        <source>Of their words, those people say most often (in films&apos; subtitles, as OpenSubtitles and OPUS count them) were chosen, and reviewers read every one so that it suits a family.</source>
        <translation>Das palavras dessas fontes, foram escolhidas as que as pessoas mais usam ao falar (nas legendas de filmes, segundo as contagens do OpenSubtitles e do OPUS), e revisores leram uma por uma para garantir que sejam adequadas para toda a família.</translation>
    </message>
    <message>
        <source>The word lists keep their sources&apos; licences: the file wordlists.COPYRIGHT, installed with the game&apos;s documentation, names them in full.</source>
        <translation>As listas de palavras mantêm as licenças das suas fontes: o arquivo wordlists.COPYRIGHT, instalado com a documentação do jogo, traz o texto completo delas.</translation>
    </message>
    <message>
        <source>PLAY AGAIN</source>
        <translation>DE NOVO</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Nova partida</translation>
    </message>
    <message>
        <source>Open word list…</source>
        <translation>Abrir lista de palavras…</translation>
    </message>
    <message>
        <source>Show the hint</source>
        <translation>Mostrar dica</translation>
    </message>
    <message>
        <source>A word for a friend…</source>
        <translation>Desafiar um amigo…</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Estatísticas</translation>
    </message>
    <message>
        <source>About Scrivlet</source>
        <translation>Sobre o Scrivlet</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>From now on the game plays its own list, %1; choose %2 again once it can be read.</source>
        <translation>De agora em diante, o jogo usa a lista embutida %1; escolha %2 de novo quando o arquivo puder ser lido.</translation>
    </message>
    <message>
        <source>blank</source>
        <translation>em branco</translation>
    </message>
    <message numerus="yes">
        <source>a new word of %n letter(s)</source>
        <translation>
            <numerusform>uma nova palavra de %n letra</numerusform>
            <numerusform>uma nova palavra de %n letras</numerusform>
        </translation>
    </message>
    <message>
        <source>Cannot read the word list %1: %2</source>
        <translation>Não foi possível ler a lista de palavras %1: %2</translation>
    </message>
    <message numerus="yes">
        <source>skipped %n entry(ies) of %1 that are not one word of 1 to %2 letters; the first is entry %3</source>
        <translation>
            <numerusform>%n entrada de %1 foi ignorada por não ser uma só palavra de 1 a %2 letras: a entrada %3</numerusform>
            <numerusform>%n entradas de %1 foram ignoradas por não serem uma só palavra de 1 a %2 letras; a primeira é a entrada %3</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>skipped %n line(s) of %1 that are not one word of 1 to %2 letters; the first is line %3</source>
        <translation>
            <numerusform>%n linha de %1 foi ignorada por não ser uma só palavra de 1 a %2 letras: a linha %3</numerusform>
            <numerusform>%n linhas de %1 foram ignoradas por não serem uma só palavra de 1 a %2 letras; a primeira é a linha %3</numerusform>
        </translation>
    </message>
    <message>
        <source>The word list %1 has no playable word: each line must be one word, of letters only</source>
        <translation>A lista de palavras %1 não tem nenhuma palavra jogável: cada linha deve ter uma só palavra, apenas com letras</translation>
    </message>
    <message>
        <source>: played from the next game on</source>
        <translation>: usada a partir da próxima partida</translation>
    </message>
    <message>
        <source>The next game plays %1; New game (%2) starts one now.</source>
        <translation>A próxima partida será com %1; “Nova partida” (%2) começa uma agora.</translation>
    </message>
    <message>
        <source>The next game plays %1.</source>
        <translation>A próxima partida será com %1.</translation>
    </message>
    <message>
        <source>Open word list</source>
        <translation>Abrir lista de palavras</translation>
    </message>
    <message>
        <source>The words of %1 are played from the next game on.</source>
        <translation>As palavras de %1 serão usadas a partir da próxima partida.</translation>
    </message>
    <message numerus="yes">
        <source>%n word(s) skipped, the first is entry %1: %2</source>
        <translation>
            <numerusform>%n palavra ignorada, a entrada %1: %2</numerusform>
            <numerusform>%n palavras ignoradas; a primeira é a entrada %1: %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n line(s) skipped, the first is line %1, a blank one</source>
        <translation>
            <numerusform>%n linha ignorada, a linha %1, que está em branco</numerusform>
            <numerusform>%n linhas ignoradas; a primeira é a linha %1, que está em branco</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n line(s) skipped, the first is line %1: %2</source>
        <translation>
            <numerusform>%n linha ignorada, a linha %1: %2</numerusform>
            <numerusform>%n linhas ignoradas; a primeira é a linha %1: %2</numerusform>
        </translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Categorias</translation>
    </message>
    <message>
        <source>Word list: %1</source>
        <translation>Lista de palavras: %1</translation>
    </message>
    <message>
        <source>Reset…</source>
        <translation>Zerar…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Forget every game played, on every word list? This cannot be undone.</source>
        <translation>Zerar as estatísticas de todas as listas de palavras? Isso não pode ser desfeito.</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zerar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>%1: wrong, %2 of %3</source>
        <translation>%1: erro, %2 de %3</translation>
    </message>
    <message>
        <source>GAME OVER YOU LOSE YOU SUCK PEACE OUT FOO&apos;</source>
        <translation>FIM DE JOGO, VOCÊ PERDEU, SEU PERNA DE PAU, TCHAUZINHO, MANÉ</translation>
    </message>
    <message>
        <source>%1: %2, %3</source>
        <translation>%1: %2, %3</translation>
    </message>
    <message numerus="yes">
        <source>%n letter(s) uncovered</source>
        <translation>
            <numerusform>%n letra revelada</numerusform>
            <numerusform>%n letras reveladas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n left</source>
        <translation>
            <numerusform>%n a descobrir</numerusform>
            <numerusform>%n a descobrir</numerusform>
        </translation>
    </message>
    <message>
        <source>YOU WIN!!!!!!!</source>
        <translation>VOCÊ GANHOU!!!!!!!</translation>
    </message>
    <message>
        <source>Hint: %1</source>
        <translation>Dica: %1</translation>
    </message>
    <message>
        <source>A word for a friend</source>
        <translation>Desafiar um amigo</translation>
    </message>
    <message>
        <source>One word of letters only, please: no spaces, digits, hyphens or letters of another alphabet.</source>
        <translation>Uma só palavra, apenas com letras, por favor: sem espaços, algarismos, hifens nem letras de outro alfabeto.</translation>
    </message>
    <message>
        <source>That is more than %1 letters.</source>
        <translation>A palavra tem mais de %1 letras.</translation>
    </message>
    <message>
        <source>used</source>
        <translation>já usada</translation>
    </message>
    <message>
        <source>letter %1 of %2, %3</source>
        <translation>letra %1 de %2, %3</translation>
    </message>
    <message numerus="yes">
        <source>gallows, %n of %1 wrong guesses</source>
        <translation>
            <numerusform>forca, %n de %1 erros</numerusform>
            <numerusform>forca, %n de %1 erros</numerusform>
        </translation>
    </message>
    <message>
        <source>This word list</source>
        <translation>Esta lista de palavras</translation>
    </message>
    <message>
        <source>All word lists</source>
        <translation>Todas as listas de palavras</translation>
    </message>
    <message>
        <source>Games won</source>
        <translation>Partidas ganhas</translation>
    </message>
    <message>
        <source>Games lost</source>
        <translation>Partidas perdidas</translation>
    </message>
    <message>
        <source>Winning streak</source>
        <translation>Sequência atual de vitórias</translation>
    </message>
    <message>
        <source>Best winning streak</source>
        <translation>Melhor sequência de vitórias</translation>
    </message>
    <message>
        <source>Fewest misses in a win</source>
        <translation>Menos erros numa vitória</translation>
    </message>
</context>
</TS>
