<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name>About</name>
    <message>
        <source>Quintor by Ivel Games</source>
        <extracomment>About screen; &quot;Quintor&quot; and &quot;Ivel Games&quot; are names and stay as they are.</extracomment>
        <translation>Quintor, da Ivel Games</translation>
    </message>
    <message>
        <source>Copyright © 2026 Ivel Games</source>
        <extracomment>About screen; the year and the name stay as they are.</extracomment>
        <translation>Copyright © 2026 Ivel Games</translation>
    </message>
    <message>
        <source>Version %1</source>
        <extracomment>About screen; %1 is the version number.</extracomment>
        <translation>Versão %1</translation>
    </message>
    <message>
        <source>F1: keys and rules</source>
        <extracomment>About screen: the F1 key opens the help page.</extracomment>
        <translation>F1: teclas e regras</translation>
    </message>
</context>
<context>
    <name>Accessible</name>
    <message>
        <source>Total</source>
        <extracomment>The score card&apos;s last row, as a screen reader names it.</extracomment>
        <translation>Total</translation>
    </message>
    <message>
        <source>one</source>
        <extracomment>A die&apos;s face as a screen reader says it (&quot;Die 2: five&quot;).</extracomment>
        <translation>um</translation>
    </message>
    <message>
        <source>two</source>
        <translation>dois</translation>
    </message>
    <message>
        <source>three</source>
        <translation>três</translation>
    </message>
    <message>
        <source>four</source>
        <translation>quatro</translation>
    </message>
    <message>
        <source>five</source>
        <translation>cinco</translation>
    </message>
    <message>
        <source>six</source>
        <translation>seis</translation>
    </message>
    <message>
        <source>not thrown</source>
        <extracomment>Said of a die before the turn&apos;s throw, in place of its face.</extracomment>
        <translation>não lançado</translation>
    </message>
    <message>
        <source>rolling</source>
        <extracomment>Said of a die while the dice fly, in place of its face.</extracomment>
        <translation>rolando</translation>
    </message>
    <message>
        <source>Die %1: %2</source>
        <extracomment>A die as a screen reader names it: %1 its number from the left (the key that holds it), %2 its face (&quot;five&quot;), &quot;rolling&quot; or &quot;not thrown&quot;.</extracomment>
        <translation>Dado %1: %2</translation>
    </message>
    <message>
        <source>Player %1 name</source>
        <extracomment>The box a player&apos;s name is typed in, as a screen reader names it; %1 the player&apos;s number.</extracomment>
        <translation>Nome do jogador %1</translation>
    </message>
    <message>
        <source>Computer plays Player %1</source>
        <extracomment>The set-up&apos;s check box that lets the computer play for a player, as a screen reader names it; %1 the player&apos;s number.</extracomment>
        <translation>O computador joga pelo jogador %1</translation>
    </message>
    <message>
        <source>Results</source>
        <extracomment>The score card as a table a screen reader reads: in play, and once the game has ended.</extracomment>
        <translation>Resultados</translation>
    </message>
    <message>
        <source>Score card</source>
        <translation>Cartela de pontos</translation>
    </message>
    <message>
        <source>%1 if recorded now</source>
        <extracomment>A free cell of the score card, as a screen reader describes it: what recording it would score with the dice shown.</extracomment>
        <translation>%1 se marcado agora</translation>
    </message>
    <message>
        <source>Dice tray</source>
        <extracomment>The tray the dice are thrown into, as a screen reader names it.</extracomment>
        <translation>Bandeja dos dados</translation>
    </message>
    <message>
        <source>Throw</source>
        <extracomment>The tray&apos;s action for a screen reader: throws the dice, as a click in the tray does.</extracomment>
        <translation>Lançar</translation>
    </message>
    <message>
        <source>Record</source>
        <extracomment>A free row&apos;s action for a screen reader: records the dice in it, as a click on the row does.</extracomment>
        <translation>Marcar</translation>
    </message>
    <message>
        <source>%1&apos;s turn (%2)</source>
        <extracomment>Whose turn it is, as a screen reader says it: %1 the player&apos;s name, %2 &quot;Human&quot; or &quot;Computer&quot; as written under it.</extracomment>
        <translation>Vez de %1 (%2)</translation>
    </message>
    <message>
        <source>Expert plays Player %1</source>
        <extracomment>The set-up&apos;s check box beside a computer switch that makes that computer play perfectly, as a screen reader names it; %1 the player&apos;s number.</extracomment>
        <translation>O Mestre joga pelo jogador %1</translation>
    </message>
    <message>
        <source>%1 %2, playing</source>
        <extracomment>The standings as a screen reader reads them: %1 the name of the player whose turn it is, %2 their total.</extracomment>
        <translation>%1 %2, jogando</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Standings: %1</source>
        <extracomment>The standings as a screen reader reads them: %1 every player with their total, &quot;Anna 20; Ben 28, playing; Carl 0&quot;.</extracomment>
        <translation>Placar: %1</translation>
    </message>
</context>
<context>
    <name>Advice</name>
    <message>
        <source>%1 and %2</source>
        <translation>%1 e %2</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>ones</source>
        <translation>1</translation>
    </message>
    <message>
        <source>twos</source>
        <translation>2</translation>
    </message>
    <message>
        <source>threes</source>
        <translation>3</translation>
    </message>
    <message>
        <source>fours</source>
        <translation>4</translation>
    </message>
    <message>
        <source>fives</source>
        <translation>5</translation>
    </message>
    <message>
        <source>sixes</source>
        <translation>6</translation>
    </message>
    <message>
        <source>two</source>
        <translation>o par</translation>
    </message>
    <message>
        <source>three</source>
        <translation>a trinca</translation>
    </message>
    <message>
        <source>four</source>
        <translation>a quadra</translation>
    </message>
    <message>
        <source>the %1 %2</source>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>the %1</source>
        <translation>o %1</translation>
    </message>
    <message>
        <source>Advice: record %1 for %2.</source>
        <translation>Conselho: anote %2 em %1.</translation>
    </message>
    <message>
        <source>Advice: keep %1 and throw again.</source>
        <translation>Conselho: guarde %1 e jogue de novo.</translation>
    </message>
    <message>
        <source>Record %1 for %2</source>
        <extracomment>Advice of perfect play, the best choice: %1 is the row, %2 what it scores now. About 90 characters of room for the whole line.</extracomment>
        <translation>Marque %1 por %2</translation>
    </message>
    <message>
        <source>Keep %1 for the extra throw</source>
        <extracomment>Advice of perfect play: keep these dice and use the once-per-game third throw; %1 is e.g. &quot;the three ones&quot;.</extracomment>
        <translation>Guarde %1 para o lance extra</translation>
    </message>
    <message>
        <source>Keep %1 and throw again</source>
        <extracomment>Advice of perfect play: keep these dice and throw the others; %1 is e.g. &quot;the three ones&quot;.</extracomment>
        <translation>Guarde %1 e jogue de novo</translation>
    </message>
    <message>
        <source>recording %1 costs %2</source>
        <extracomment>Advice of perfect play, after the best choice: what recording row %1 instead would cost, %2 points.</extracomment>
        <translation>marcar %1 custa %2</translation>
    </message>
    <message>
        <source>keeping %1 costs %2</source>
        <extracomment>Advice of perfect play: what keeping the dice %1 (e.g. &quot;2-3-4&quot;) and throwing again would cost, %2 points.</extracomment>
        <translation>guardar %1 custa %2</translation>
    </message>
    <message>
        <source>%1: a lead of %2 expected.</source>
        <extracomment>Advice of perfect play in a professional game, with no other choice: %1 the choice, %2 the lead over the other player it is expected to end with.</extracomment>
        <translation>%1: vantagem esperada %2.</translation>
    </message>
    <message>
        <source>%1: %2 expected.</source>
        <extracomment>Advice of perfect play with no other choice: %1 the choice, %2 the final total expected.</extracomment>
        <translation>%1: %2 esperados.</translation>
    </message>
    <message>
        <source>%1: a lead of %2 expected; %3.</source>
        <extracomment>Advice of perfect play in a professional game: %1 the best choice, %2 the lead over the other player expected at the end with it, %3 what the next best choice costs.</extracomment>
        <translation>%1: vantagem esperada %2; %3.</translation>
    </message>
    <message>
        <source>%1: %2 expected; %3.</source>
        <extracomment>Advice of perfect play: %1 the best choice, %2 the final total expected with it, %3 what the next best choice costs (&quot;recording Ones costs 1.7&quot;). About 90 characters for the whole line.</extracomment>
        <translation>%1: %2 esperados; %3.</translation>
    </message>
</context>
<context>
    <name>AsideFile</name>
    <message>
        <source>too many damaged files beside it</source>
        <translation>há arquivos danificados demais ao lado</translation>
    </message>
</context>
<context>
    <name>Category</name>
    <message>
        <source>Ones</source>
        <translation>Uns</translation>
    </message>
    <message>
        <source>Twos</source>
        <translation>Dois</translation>
    </message>
    <message>
        <source>Threes</source>
        <translation>Três</translation>
    </message>
    <message>
        <source>Fours</source>
        <translation>Quatros</translation>
    </message>
    <message>
        <source>Fives</source>
        <translation>Cincos</translation>
    </message>
    <message>
        <source>Sixes</source>
        <translation>Seis</translation>
    </message>
    <message>
        <source>Straight</source>
        <translation>Sequência</translation>
    </message>
    <message>
        <source>Three of a kind</source>
        <translation>Trinca</translation>
    </message>
    <message>
        <source>Four of a kind</source>
        <translation>Quadra</translation>
    </message>
    <message>
        <source>Full house</source>
        <translation>Full house</translation>
    </message>
    <message>
        <source>Bonus</source>
        <translation>Chance</translation>
    </message>
    <message>
        <source>Five of a kind</source>
        <translation>Quina</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>A 3D dice game for one to five players.</source>
        <translation>Um jogo de dados em 3D para um a cinco jogadores.</translation>
    </message>
    <message>
        <source>Shows these options and exits.</source>
        <translation>Mostra estas opções e sai.</translation>
    </message>
    <message>
        <source>Shows the version and exits.</source>
        <translation>Mostra a versão e sai.</translation>
    </message>
    <message>
        <source>Reads the pictures and music from &lt;folder&gt; instead of the installed ones.</source>
        <translation>Lê as imagens e a música de &lt;pasta&gt; em vez das instaladas.</translation>
    </message>
    <message>
        <source>folder</source>
        <extracomment>--help: the name of an option&apos;s value, written as &lt;folder&gt;.</extracomment>
        <translation>pasta</translation>
    </message>
    <message>
        <source>Starts, draws the first screen into &lt;file&gt; (PNG) and exits.</source>
        <translation>Inicia, desenha a primeira tela em &lt;arquivo&gt; (PNG) e sai.</translation>
    </message>
    <message>
        <source>file</source>
        <translation>arquivo</translation>
    </message>
    <message>
        <source>Opens on the options screen instead of the main menu.</source>
        <translation>Abre na tela de opções em vez do menu principal.</translation>
    </message>
    <message>
        <source>Prints the best totals and every player&apos;s statistics and exits.</source>
        <translation>Mostra os melhores totais e as estatísticas de cada jogador e sai.</translation>
    </message>
    <message>
        <source>Unexpected argument: %1</source>
        <translation>Argumento inesperado: %1</translation>
    </message>
    <message>
        <source>Missing value after &apos;--%1&apos;.</source>
        <translation>Falta um valor depois de “--%1”.</translation>
    </message>
    <message>
        <source>cannot write the screenshot &quot;%1&quot;</source>
        <translation>não é possível gravar a captura de tela “%1”</translation>
    </message>
    <message>
        <source>%1=&quot;%2&quot; is ignored: a scale factor is a number from %3 to %4</source>
        <extracomment>Standard error, when the game starts. %1 is the environment variable&apos;s name (QT_SCALE_FACTOR), %2 what it holds; %3 and %4 are numbers written as the variable needs them, with a point.</extracomment>
        <translation>%1=&quot;%2&quot; é ignorado: um fator de escala é um número de %3 a %4</translation>
    </message>
    <message>
        <source>closing took longer than %1 s and was cut short: the settings or the game in play may not have been saved</source>
        <extracomment>Standard error, when the game was asked to end and its saving hangs. %1 is a number of seconds.</extracomment>
        <translation>o encerramento levou mais de %1 s e foi interrompido: as configurações ou a partida em andamento podem não ter sido salvas</translation>
    </message>
    <message>
        <source>throw the dice</source>
        <translation>joga os dados</translation>
    </message>
    <message>
        <source>hold a die or put it back, counted from the left</source>
        <translation>guarda um dado ou o devolve, contando da esquerda</translation>
    </message>
    <message>
        <source>light a free category</source>
        <translation>acende uma categoria livre</translation>
    </message>
    <message>
        <source>record the lit category</source>
        <translation>marca a categoria acesa</translation>
    </message>
    <message>
        <source>turn the table</source>
        <translation>gira a mesa</translation>
    </message>
    <message>
        <source>look from higher up or lower down</source>
        <translation>olha de mais alto ou de mais baixo</translation>
    </message>
    <message>
        <source>zoom in or out</source>
        <translation>aproxima ou afasta</translation>
    </message>
    <message>
        <source>put the view back as at the first start</source>
        <translation>devolve a vista a como estava na primeira vez</translation>
    </message>
    <message>
        <source>in the computer&apos;s turn: its next step at once</source>
        <translation>na vez do computador: o próximo passo dele na hora</translation>
    </message>
    <message>
        <source>the help page, with every key</source>
        <translation>a página de ajuda, com todas as teclas</translation>
    </message>
    <message>
        <source>Keys in play:</source>
        <extracomment>--help: the heading of the list of keys, after Qt&apos;s &quot;Options:&quot;.</extracomment>
        <translation>Teclas durante o jogo:</translation>
    </message>
    <message>
        <source>on the results: each person&apos;s costliest decisions</source>
        <translation>nos resultados: as decisões mais caras de cada pessoa</translation>
    </message>
</context>
<context>
    <name>EndGame</name>
    <message>
        <source>End this game? It will not be recorded.</source>
        <extracomment>Asked when End Game is pressed: a game ended before its card is full is not kept in the records.</extracomment>
        <translation>Encerrar este jogo? Ele não será registrado.</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <extracomment>Answer to &quot;End this game?&quot;: ends it. The letter after &amp; answers from the keyboard; it must differ from No&apos;s.</extracomment>
        <translation>&amp;Sim</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <extracomment>Answer to &quot;End this game?&quot;: goes on playing. The letter after &amp; answers from the keyboard.</extracomment>
        <translation>&amp;Não</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>the file is cut short: its header announces %1 bytes, it holds %2</source>
        <translation>o arquivo está truncado: o cabeçalho anuncia %1 bytes, mas ele contém %2</translation>
    </message>
    <message>
        <source>
The game&apos;s data was looked for in:
  </source>
        <translation>
Os dados do jogo foram procurados em:
  </translation>
    </message>
    <message>
        <source>Cannot open music file &quot;%1&quot;: the file does not exist or cannot be read</source>
        <translation>Não é possível abrir o arquivo de música “%1”: o arquivo não existe ou não pode ser lido</translation>
    </message>
    <message>
        <source>Cannot open music file &quot;%1&quot;: %2</source>
        <translation>Não é possível abrir o arquivo de música “%1”: %2</translation>
    </message>
    <message>
        <source>Cannot play music file &quot;%1&quot;: the sound could not be decoded</source>
        <translation>Não é possível tocar o arquivo de música “%1”: o som não pôde ser decodificado</translation>
    </message>
    <message>
        <source>Cannot read picture &quot;%1&quot;: %2</source>
        <translation>Não é possível ler a imagem “%1”: %2</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>não é um arquivo comum</translation>
    </message>
    <message>
        <source>%1 x %2 pixels is larger than the %3 x %3 allowed</source>
        <translation>%1 x %2 pixels é maior que o máximo permitido de %3 x %3</translation>
    </message>
    <message>
        <source>it reads as %1 x %2 pixels, its header says %3 x %4</source>
        <translation>a leitura dá %1 x %2 pixels, mas o cabeçalho diz %3 x %4</translation>
    </message>
    <message>
        <source>the sound is not plain PCM (format %1)</source>
        <translation>o som não é PCM simples (formato %1)</translation>
    </message>
    <message>
        <source>%1-bit samples cannot be played</source>
        <translation>amostras de %1 bits não podem ser tocadas</translation>
    </message>
    <message>
        <source>%1 channels cannot be played</source>
        <translation>%1 canais não podem ser tocados</translation>
    </message>
    <message>
        <source>a sample rate of %1 Hz cannot be played</source>
        <translation>uma taxa de amostragem de %1 Hz não pode ser tocada</translation>
    </message>
    <message>
        <source>the block size %1 does not match the format</source>
        <translation>o tamanho de bloco %1 não corresponde ao formato</translation>
    </message>
    <message>
        <source>not a WAVE file</source>
        <translation>não é um arquivo WAVE</translation>
    </message>
    <message>
        <source>the chunk &quot;%1&quot; runs past the end of the file</source>
        <translation>o bloco “%1” ultrapassa o fim do arquivo</translation>
    </message>
    <message>
        <source>the format chunk is too short</source>
        <translation>o bloco de formato é curto demais</translation>
    </message>
    <message>
        <source>the sound data comes before its format</source>
        <translation>os dados de som vêm antes do formato</translation>
    </message>
    <message>
        <source>there is no sound in the file</source>
        <translation>não há som no arquivo</translation>
    </message>
    <message>
        <source>the file has no format chunk</source>
        <translation>o arquivo não tem bloco de formato</translation>
    </message>
    <message>
        <source>not an Ogg Vorbis file</source>
        <translation>não é um arquivo Ogg Vorbis</translation>
    </message>
    <message>
        <source>the file is cut short: its last page is missing</source>
        <translation>o arquivo está cortado: falta sua última página</translation>
    </message>
</context>
<context>
    <name>Game</name>
    <message>
        <source>You can not record Bonus less than 20 in professional game.</source>
        <extracomment>Bottom left of the game screen, after a click on the Bonus row of a professional game whose value is under 20 while other rows are still free.</extracomment>
        <translation>No jogo profissional não se marca Chance menor que 20.</translation>
    </message>
    <message>
        <source>Click on the dice you want to hold and click &quot;Roll Again&quot; button, or record your score.</source>
        <extracomment>Status line after the first throw, 21-pixel font; at most about 760 pixels wide. &quot;Roll Again&quot; is the push button&apos;s caption and should read as that button is translated.</extracomment>
        <translation>Clique nos dados que quer guardar e depois em “Nova jogada”, ou anote o seu resultado.</translation>
    </message>
    <message>
        <source>Record your score, or click on the dice you want to hold and click &quot;Roll Again&quot; button.</source>
        <extracomment>Status line after the second throw while the extra throw is left; at most about 760 pixels wide.</extracomment>
        <translation>Anote o seu resultado, ou clique nos dados que quer guardar e depois em “Nova jogada”.</translation>
    </message>
    <message>
        <source>Record your score.</source>
        <extracomment>Status line when no throw is left.</extracomment>
        <translation>Anote o seu resultado.</translation>
    </message>
    <message>
        <source>Click on the screen to throw.</source>
        <extracomment>Status line at the bottom of the game screen, 21-pixel font; it must stay inside the 800-pixel window.</extracomment>
        <translation>Clique na tela para jogar os dados.</translation>
    </message>
    <message>
        <source>Drag mouse to rotate screen, hold down Ctrl button to scale.</source>
        <extracomment>Status line while the dice roll, 21-pixel font; at most about 760 pixels wide.</extracomment>
        <translation>Arraste o mouse para girar a vista; segure Ctrl para aproximar ou afastar.</translation>
    </message>
    <message>
        <source>the dice were still moving %1 s after the throw; they were stopped where they lay</source>
        <extracomment>A notice on standard error; %1 is a number of seconds.</extracomment>
        <translation>os dados ainda se moviam %1 s depois da jogada; foram parados onde estavam</translation>
    </message>
    <message>
        <source>Click to quit game.</source>
        <extracomment>Bottom line under the results table: a click ends the game and goes back to the menu.</extracomment>
        <translation>Clique para encerrar o jogo.</translation>
    </message>
    <message>
        <source>Computer</source>
        <extracomment>Top left of the game screen, under the player&apos;s name: this player is played by the computer.</extracomment>
        <translation>Computador</translation>
    </message>
    <message>
        <source>Human</source>
        <translation>Humano</translation>
    </message>
    <message>
        <source>Extra throw</source>
        <extracomment>Beside the End Game button, 21-pixel font: the dice show the player&apos;s once-per-game third throw. At most about 620 pixels wide, with &quot;Throw %1 of %2 · extra throw left&quot;.</extracomment>
        <translation>Jogada extra</translation>
    </message>
    <message>
        <source>Throw %1 of %2 · extra throw left</source>
        <extracomment>Beside the End Game button, 21-pixel font: %1 is the throw of this turn (1 or 2), %2 the throws of a turn (2); the player may still throw a third time once in this game. At most about 620 pixels wide.</extracomment>
        <translation>Jogada %1 de %2 · jogada extra ainda disponível</translation>
    </message>
    <message>
        <source>Throw %1 of %2</source>
        <extracomment>Beside the End Game button, 21-pixel font: %1 is the throw of this turn (1 or 2), %2 the throws of a turn (2); the player&apos;s extra throw is used up. At most about 620 pixels wide.</extracomment>
        <translation>Jogada %1 de %2</translation>
    </message>
    <message>
        <source>%1: %2 %3</source>
        <extracomment>Over the status lines, a moment after a record: %1 the player, %2 the row, %3 its score (&quot;Ben: Full house 35&quot;).</extracomment>
        <translation>%1: %2 %3</translation>
    </message>
    <message>
        <source>%1: %2 %3 · %4&apos;s turn</source>
        <extracomment>Over the status lines after a record, once the turn has passed: %1 the player who recorded, %2 the row, %3 its score, %4 the player whose turn it is now (&quot;Ben: Full house 35 · Anna&apos;s turn&quot;). About 760 pixels at most.</extracomment>
        <translation>%1: %2 %3 · vez de %4</translation>
    </message>
</context>
<context>
    <name>KeptFile</name>
    <message>
        <source>%1 is in the way of its lock: it is not a regular file</source>
        <translation>%1 está no lugar da sua trava: não é um arquivo comum</translation>
    </message>
    <message>
        <source>the folder %1 does not exist</source>
        <translation>a pasta %1 não existe</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>o disco está cheio</translation>
    </message>
    <message>
        <source>the disk is read-only</source>
        <translation>o disco é somente leitura</translation>
    </message>
    <message>
        <source>there is no permission to write there</source>
        <translation>não há permissão para gravar ali</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>não é um arquivo comum</translation>
    </message>
    <message>
        <source>another copy of Quintor (process %1 on &quot;%2&quot;) holds its lock &quot;%3&quot;</source>
        <translation>outra cópia do Quintor (processo %1 em “%2”) mantém sua trava “%3”</translation>
    </message>
    <message>
        <source>another copy of Quintor holds its lock &quot;%1&quot;</source>
        <translation>outra cópia do Quintor mantém sua trava “%1”</translation>
    </message>
    <message>
        <source>its lock &quot;%1&quot; cannot be made: %2</source>
        <translation>sua trava “%1” não pode ser criada: %2</translation>
    </message>
    <message>
        <source>the cause is unknown</source>
        <translation>a causa é desconhecida</translation>
    </message>
    <message>
        <source>the new file reads back different</source>
        <translation>o novo arquivo é lido de volta diferente</translation>
    </message>
</context>
<context>
    <name>MainForm</name>
    <message>
        <source>Roll Again</source>
        <extracomment>Push button of the game screen, 16-pixel font on a button 120 pixels wide.</extracomment>
        <translation>Nova jogada</translation>
    </message>
    <message>
        <source>End Game</source>
        <extracomment>Push button of the game screen: ends the game, once the player says so, and shows the results. Same room as &quot;Roll Again&quot;.</extracomment>
        <translation>Encerrar</translation>
    </message>
    <message>
        <source>Advice</source>
        <translation>Conselho</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>Back</source>
        <extracomment>Menu item at the bottom left of a screen, 40-pixel font; about 200 pixels of room.</extracomment>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>Start Game</source>
        <extracomment>Menu item at the bottom right of the set-up screen, 40-pixel font; about 300 pixels of room.</extracomment>
        <translation>Iniciar jogo</translation>
    </message>
    <message>
        <source>Classic Game</source>
        <extracomment>Main menu item: every player fills a card of their own.</extracomment>
        <translation>Jogo clássico</translation>
    </message>
    <message>
        <source>Professional Game</source>
        <extracomment>Main menu item: two players share one card. 40-pixel font; at most about 560 pixels wide.</extracomment>
        <translation>Jogo profissional</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opções</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>Main menu item that closes the program.</extracomment>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Continue</source>
        <extracomment>Main menu item: go on with the game left unfinished.</extracomment>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Records</source>
        <translation>Recordes</translation>
    </message>
    <message>
        <source>Previous</source>
        <extracomment>Records screen: the page before. 40-pixel font, bottom centre.</extracomment>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>Next</source>
        <extracomment>Records screen: the page after. 40-pixel font, bottom right.</extracomment>
        <translation>Próxima</translation>
    </message>
    <message>
        <source>Reset view</source>
        <extracomment>Options screen item at the bottom right: puts the camera and the score sheet back as at the first start. 40-pixel font; about 300 pixels of room.</extracomment>
        <translation>Vista inicial</translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <source>Window size</source>
        <extracomment>Options screen: caption before the row of window-size check boxes, 21-pixel font.</extracomment>
        <translation>Tamanho da janela</translation>
    </message>
    <message>
        <source>%1 %</source>
        <extracomment>Options screen: a window size; %1 is the percentage (100, 150, 200).</extracomment>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Theme</source>
        <extracomment>Options screen: caption before the two theme radio buttons, 21-pixel font.</extracomment>
        <translation>Tema</translation>
    </message>
    <message>
        <source>Classic</source>
        <extracomment>Options screen: the theme of wooden dice and a green tray.</extracomment>
        <translation>Clássico</translation>
    </message>
    <message>
        <source>Stone</source>
        <extracomment>Options screen: the theme of granite dice in a limestone tray.</extracomment>
        <translation>Pedra</translation>
    </message>
    <message>
        <source>Play Sounds</source>
        <extracomment>Options screen: check box for the drop sound of the dice.</extracomment>
        <translation>Tocar sons</translation>
    </message>
    <message>
        <source>Play Musics</source>
        <extracomment>Options screen: check box for the background music.</extracomment>
        <translation>Tocar músicas</translation>
    </message>
    <message>
        <source>Draw Shadows</source>
        <extracomment>Options screen: check box for the dice&apos;s shadows on the tray floor.</extracomment>
        <translation>Desenhar sombras</translation>
    </message>
    <message>
        <source>Language</source>
        <extracomment>Options screen: caption before the language choice, 21-pixel font; about 280 pixels of room.</extracomment>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Desktop&apos;s language</source>
        <extracomment>Options screen: the language choice that follows the desktop&apos;s language. 25-pixel font.</extracomment>
        <translation>Idioma do sistema</translation>
    </message>
    <message>
        <source>Fast</source>
        <extracomment>Options screen: the computer&apos;s pace, a quarter of the usual pauses. 25-pixel font; about 200 pixels of room.</extracomment>
        <translation>Rápida</translation>
    </message>
    <message>
        <source>Normal</source>
        <extracomment>Options screen: the computer&apos;s usual pace, a person can follow every step. 25-pixel font; about 200 pixels of room.</extracomment>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Computer speed</source>
        <extracomment>Options screen: caption before the computer&apos;s pace (Normal or Fast), 21-pixel font; about 280 pixels of room.</extracomment>
        <translation>Velocidade do computador</translation>
    </message>
    <message>
        <source>View reset.</source>
        <extracomment>Options screen: said over &quot;Reset view&quot; once it is chosen, 21-pixel font, right-aligned; about 240 pixels of room.</extracomment>
        <translation>Vista restaurada.</translation>
    </message>
</context>
<context>
    <name>Players</name>
    <message>
        <source>Player %1</source>
        <extracomment>The name a player has until it is typed in; %1 is the player&apos;s number. Up to 20 letters.</extracomment>
        <translation>Jogador %1</translation>
    </message>
</context>
<context>
    <name>Records</name>
    <message>
        <source>This game could not be recorded.</source>
        <translation>Este jogo não pôde ser registrado.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a text</source>
        <translation>“%1” não é um texto</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a list</source>
        <translation>“%1” não é uma lista</translation>
    </message>
    <message>
        <source>an entry of &quot;%1&quot; is not an object</source>
        <translation>uma entrada de “%1” não é um objeto</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a whole number from %2 to %3</source>
        <translation>“%1” não é um número inteiro de %2 a %3</translation>
    </message>
    <message>
        <source>a player has not twelve categories</source>
        <translation>um jogador não tem doze categorias</translation>
    </message>
    <message>
        <source>not JSON (%1 at byte %2)</source>
        <translation>não é JSON (%1 no byte %2)</translation>
    </message>
    <message>
        <source>not a records file</source>
        <translation>não é um arquivo de recordes</translation>
    </message>
    <message>
        <source>The records file %1 cannot be read: %2</source>
        <translation>Não é possível ler o arquivo de recordes %1: %2</translation>
    </message>
    <message>
        <source>not a file</source>
        <translation>não é um arquivo</translation>
    </message>
    <message>
        <source>The records file %1 is damaged: %2</source>
        <translation>O arquivo de recordes %1 está danificado: %2</translation>
    </message>
    <message>
        <source>it is far too large</source>
        <translation>é grande demais</translation>
    </message>
    <message>
        <source>The records file %1 is from a newer version of Quintor and is left as it is</source>
        <translation>O arquivo de recordes %1 é de uma versão mais nova do Quintor e fica como está</translation>
    </message>
    <message>
        <source>This game is not recorded: the folder %1 cannot be made</source>
        <translation>Este jogo não foi registrado: não é possível criar a pasta %1</translation>
    </message>
    <message>
        <source>This game is not recorded: %1</source>
        <translation>Este jogo não foi registrado: %1</translation>
    </message>
    <message>
        <source>This game is not recorded: %1 cannot be written: %2</source>
        <translation>Este jogo não foi registrado: não é possível gravar %1: %2</translation>
    </message>
    <message>
        <source>best</source>
        <translation>o melhor</translation>
    </message>
    <message>
        <source>2nd best</source>
        <translation>o segundo melhor</translation>
    </message>
    <message>
        <source>3rd best</source>
        <translation>o terceiro melhor</translation>
    </message>
    <message>
        <source>4th best</source>
        <translation>o quarto melhor</translation>
    </message>
    <message>
        <source>5th best</source>
        <translation>o quinto melhor</translation>
    </message>
    <message>
        <source>6th best</source>
        <translation>o sexto melhor</translation>
    </message>
    <message>
        <source>7th best</source>
        <translation>o sétimo melhor</translation>
    </message>
    <message>
        <source>8th best</source>
        <translation>o oitavo melhor</translation>
    </message>
    <message>
        <source>9th best</source>
        <translation>o nono melhor</translation>
    </message>
    <message>
        <source>10th best</source>
        <translation>o décimo melhor</translation>
    </message>
    <message>
        <source>a table holds more than %1 places</source>
        <translation>uma tabela tem mais de %1 posições</translation>
    </message>
    <message>
        <source>a name in a table is empty or too long</source>
        <translation>um nome em uma tabela está vazio ou é longo demais</translation>
    </message>
    <message>
        <source>a total of %1 is out of range</source>
        <translation>um total de %1 está fora do intervalo</translation>
    </message>
    <message>
        <source>a date is not valid</source>
        <translation>uma data não é válida</translation>
    </message>
    <message>
        <source>a game of %1 players</source>
        <translation>um jogo de %1 jogadores</translation>
    </message>
    <message>
        <source>a table is out of order</source>
        <translation>uma tabela está fora de ordem</translation>
    </message>
    <message>
        <source>a player&apos;s name is empty or too long</source>
        <translation>o nome de um jogador está vazio ou é longo demais</translation>
    </message>
    <message>
        <source>the name &quot;%1&quot; is there twice</source>
        <translation>o nome “%1” aparece duas vezes</translation>
    </message>
    <message>
        <source> for &quot;%1&quot;</source>
        <extracomment>Ends a fault found in a records file, after the fault itself: &quot;a total is out of range for &quot;Anna&quot;&quot;.</extracomment>
        <translation> para “%1”</translation>
    </message>
    <message>
        <source>the games counted do not add up</source>
        <translation>os jogos contados não batem</translation>
    </message>
    <message>
        <source>a total is out of range</source>
        <translation>um total está fora do intervalo</translation>
    </message>
    <message>
        <source>more Bonuses or five of a kinds than games</source>
        <translation>mais Chances ou Quinas do que jogos</translation>
    </message>
    <message>
        <source>the sums of %1 are out of range</source>
        <translation>as somas de %1 estão fora do intervalo</translation>
    </message>
    <message>
        <source>the last totals do not match the games</source>
        <translation>os últimos totais não correspondem aos jogos</translation>
    </message>
    <message>
        <source>a last total is out of range</source>
        <translation>um dos últimos totais está fora do intervalo</translation>
    </message>
    <message>
        <source>Professional</source>
        <translation>profissional</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>clássico</translation>
    </message>
    <message>
        <source>New record: %1 %2 game</source>
        <translation>Novo recorde: %1 jogo %2</translation>
    </message>
    <message>
        <source>New record for %1: %2 %3 game</source>
        <translation>Novo recorde de %1: %2 jogo %3</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>New records, %1 games: %2</source>
        <translation>Novos recordes no jogo %1: %2</translation>
    </message>
    <message>
        <source>Best %1 games</source>
        <translation>Recordes: jogo %1</translation>
    </message>
    <message>
        <source>  No games yet.</source>
        <translation>  Ainda não há jogos.</translation>
    </message>
    <message>
        <source>%1. %2  %3  %4  players: %5</source>
        <translation>%1. %2  %3  %4  jogadores: %5</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Jogadores</translation>
    </message>
    <message>
        <source>  Games played: %1, won %2 of %3 with others</source>
        <translation>  Jogos jogados: %1, vencidos %2 de %3 com adversários</translation>
    </message>
    <message>
        <source>  Best total: %1, average total: %2</source>
        <translation>  Melhor total: %1, total médio: %2</translation>
    </message>
    <message>
        <source>  Bonus reached: %1, five of a kinds: %2</source>
        <translation>  Chance de 20 ou mais: %1, Quinas: %2</translation>
    </message>
    <message>
        <source>  Average of each category:</source>
        <translation>  Média de cada categoria:</translation>
    </message>
    <message>
        <source>  Last totals, oldest first: %1</source>
        <translation>  Últimos totais, o mais antigo primeiro: %1</translation>
    </message>
    <message>
        <source>No games yet.</source>
        <translation>Ainda não há jogos.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Play a game until its card is full:</source>
        <translation>Jogue um jogo até a cartela ficar cheia:</translation>
    </message>
    <message>
        <source>the best totals and each player&apos;s statistics will be here.</source>
        <translation>aqui vão aparecer os melhores totais e as estatísticas de cada jogador.</translation>
    </message>
    <message>
        <source>Games played</source>
        <translation>Jogos jogados</translation>
    </message>
    <message>
        <source>Games won</source>
        <translation>Jogos vencidos</translation>
    </message>
    <message>
        <source>%1 of %2 with others</source>
        <translation>%1 de %2 com adversários</translation>
    </message>
    <message>
        <source>Best total</source>
        <translation>Melhor total</translation>
    </message>
    <message>
        <source>Average total</source>
        <translation>Total médio</translation>
    </message>
    <message>
        <source>Bonus reached</source>
        <translation>Chance de 20 ou mais</translation>
    </message>
    <message>
        <source>Five of a kinds</source>
        <translation>Quinas</translation>
    </message>
    <message>
        <source>Recent totals, oldest first</source>
        <translation>Últimos totais, o mais antigo primeiro</translation>
    </message>
    <message>
        <source>The records file cannot be read, so this game is not recorded; the file is left as it is.</source>
        <translation>O arquivo de recordes não pode ser lido, então este jogo não foi registrado; o arquivo fica como está.</translation>
    </message>
    <message>
        <source>This game is not recorded in %1: %2</source>
        <translation>Esta partida não é registrada em %1: %2</translation>
    </message>
    <message>
        <source>This game is not recorded in %1: the records would not read back: %2</source>
        <translation>Este jogo não foi registrado em %1: os recordes não poderiam ser lidos de volta: %2</translation>
    </message>
    <message>
        <source>a name holds a control character</source>
        <translation>um nome contém um caractere de controle</translation>
    </message>
    <message>
        <source>the losses to perfect play do not match the games</source>
        <translation>as perdas para o jogo perfeito não batem com as partidas</translation>
    </message>
    <message>
        <source>  Lost to perfect play: %1 a game, over %2 games</source>
        <extracomment>quintor --records: %1 the expected points a game lost to perfect play on average, %2 the games reviewed.</extracomment>
        <translation>  Perda para o jogo perfeito: %1 por partida, em %2 partidas</translation>
    </message>
    <message>
        <source>Lost to perfect play</source>
        <extracomment>Records screen, a person&apos;s page: the expected points a game lost to perfect play on average; about 200 pixels of room for the label.</extracomment>
        <translation>Perda ao jogo ideal</translation>
    </message>
    <message>
        <source>%1 a game</source>
        <extracomment>Records screen: %1 the average loss, e.g. &quot;9.3 a game&quot;.</extracomment>
        <translation>%1 por partida</translation>
    </message>
</context>
<context>
    <name>Refusal</name>
    <message>
        <source>The computer is playing.</source>
        <translation>O computador está jogando.</translation>
    </message>
    <message>
        <source>Throw first, then hold dice.</source>
        <translation>Primeiro jogue, depois guarde dados.</translation>
    </message>
    <message>
        <source>Throw first, then record a score.</source>
        <translation>Primeiro jogue, depois anote um resultado.</translation>
    </message>
    <message>
        <source>Wait until the dice rest.</source>
        <translation>Espere os dados pararem.</translation>
    </message>
    <message>
        <source>No throws left: record a score.</source>
        <translation>Não há mais jogadas: anote um resultado.</translation>
    </message>
    <message>
        <source>Hold one to four dice first.</source>
        <translation>Primeiro guarde de um a quatro dados.</translation>
    </message>
    <message>
        <source>Leave at least one die to throw.</source>
        <translation>Deixe pelo menos um dado para jogar.</translation>
    </message>
    <message>
        <source>That row is already filled.</source>
        <translation>Essa categoria já está preenchida.</translation>
    </message>
    <message>
        <source>A Bonus under 20 must be the last row.</source>
        <translation>Uma Chance menor que 20 deve ser a última categoria.</translation>
    </message>
    <message>
        <source>The dice are already thrown.</source>
        <translation>Os dados já foram jogados.</translation>
    </message>
    <message>
        <source>Choose a row with Up and Down first.</source>
        <translation>Primeiro escolha uma categoria com as setas.</translation>
    </message>
    <message>
        <source>Throw first, then ask for advice.</source>
        <translation>Primeiro jogue, depois peça um conselho.</translation>
    </message>
</context>
<context>
    <name>Results</name>
    <message>
        <source>%1, %2</source>
        <extracomment>The names of players who tie, all but the last two: &quot;Anna, Ben&quot;.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>The last two names of players who tie: &quot;Anna and Ben&quot;, &quot;Anna, Ben and Carl&quot;.</extracomment>
        <translation>%1 e %2</translation>
    </message>
    <message>
        <source>%1 wins with %2</source>
        <extracomment>Above the results table: %1 is the winner&apos;s name, %2 the winning total.</extracomment>
        <translation>%1 vence com %2</translation>
    </message>
    <message>
        <source>%1 tie with %2</source>
        <extracomment>Above the results table: %1 lists the players who share the highest total %2 (&quot;Anna and Ben&quot;).</extracomment>
        <translation>%1 empatam com %2</translation>
    </message>
    <message>
        <source>%1 leads with %2</source>
        <extracomment>Above the results of a game ended early with End Game: %1 had the highest total, %2.</extracomment>
        <translation>%1 lidera com %2</translation>
    </message>
    <message>
        <source>%1 are level with %2</source>
        <extracomment>Above the results of a game ended early: %1 lists the players level on the highest total %2.</extracomment>
        <translation>%1 estão empatados com %2</translation>
    </message>
</context>
<context>
    <name>Review</name>
    <message>
        <source>recorded %1</source>
        <extracomment>The results&apos; costliest decisions: what the player did, recorded row %1.</extracomment>
        <translation>marcou %1</translation>
    </message>
    <message>
        <source>kept %1</source>
        <extracomment>The results&apos; costliest decisions: what the player did, kept the dice %1 (e.g. &quot;1-1-3&quot;) and threw again.</extracomment>
        <translation>guardou %1</translation>
    </message>
    <message>
        <source>best record %1</source>
        <extracomment>The results&apos; costliest decisions: what was best, recording row %1.</extracomment>
        <translation>melhor marcar %1</translation>
    </message>
    <message>
        <source>best keep %1</source>
        <extracomment>The results&apos; costliest decisions: what was best, keeping the dice %1 (e.g. &quot;1-1-3&quot;) and throwing again.</extracomment>
        <translation>melhor guardar %1</translation>
    </message>
    <message>
        <source>%1 lost %2 points to perfect play</source>
        <extracomment>The results: %1 a person&apos;s name, %2 the expected points their decisions lost against the best ones.</extracomment>
        <translation>%1 perdeu %2 pontos para o jogo perfeito</translation>
    </message>
    <message>
        <source>Turn %1, %2: %3, %4, cost %5.</source>
        <extracomment>The results&apos; costliest decisions, one line each: %1 the player&apos;s turn, %2 the dice (&quot;1-1-3-5-6&quot;), %3 what was done (&quot;kept 1-1&quot;), %4 what was best (&quot;best record Ones&quot;), %5 the expected points lost. 21-pixel font, about 90 characters of room.</extracomment>
        <translation>Rodada %1, %2: %3, %4, custo %5.</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>The results, the list of losses to perfect play of several people: %1 a name, %2 the points lost.</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Lost to perfect play: %1.</source>
        <extracomment>The results, over the table: %1 the people and what each lost, &quot;Ann 10.1, Bob 0.0&quot;.</extracomment>
        <translation>Perda para o jogo perfeito: %1.</translation>
    </message>
    <message>
        <source>C or a click here: the table again.</source>
        <extracomment>The results, a line to click: back from the costliest decisions to the table. 21-pixel font.</extracomment>
        <translation>C ou um clique aqui: a tabela de novo.</translation>
    </message>
    <message>
        <source>C or a click here: the costliest decisions.</source>
        <extracomment>The results, a line to click: shows the person&apos;s three costliest decisions. 21-pixel font.</extracomment>
        <translation>C ou um clique aqui: as decisões mais caras.</translation>
    </message>
    <message>
        <source>C or a click here: the costliest decisions of %1.</source>
        <extracomment>The results, a line to click: shows the three costliest decisions of the person named %1. 21-pixel font.</extracomment>
        <translation>C ou um clique aqui: as decisões mais caras de %1.</translation>
    </message>
</context>
<context>
    <name>SavedGame</name>
    <message>
        <source>the camera is out of range</source>
        <translation>a câmera está fora do intervalo</translation>
    </message>
    <message>
        <source>the score sheet lies out of reach</source>
        <translation>a cartela de pontos está fora de alcance</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>não é um arquivo comum</translation>
    </message>
    <message>
        <source>The saved game %1 cannot be continued: %2. It was moved aside to %3.</source>
        <translation>O jogo salvo %1 não pode ser continuado: %2. Ele foi posto de lado como %3.</translation>
    </message>
    <message>
        <source>The saved game %1 cannot be continued: %2. It could not be moved aside: %3.</source>
        <translation>O jogo salvo %1 não pode ser continuado: %2. Ele não pôde ser posto de lado: %3.</translation>
    </message>
    <message>
        <source>The game cannot be saved: the folder %1 cannot be made</source>
        <translation>Não é possível salvar o jogo: não é possível criar a pasta %1</translation>
    </message>
    <message>
        <source>The game cannot be saved to %1: %2</source>
        <translation>Não é possível salvar o jogo em %1: %2</translation>
    </message>
    <message>
        <source>This game cannot be saved.</source>
        <translation>Este jogo não pode ser salvo.</translation>
    </message>
    <message>
        <source>die %1: </source>
        <translation>dado %1: </translation>
    </message>
    <message>
        <source>it names itself die %1</source>
        <translation>ele se identifica como dado %1</translation>
    </message>
    <message>
        <source>its corners do not make a cube</source>
        <translation>os cantos dele não formam um cubo</translation>
    </message>
    <message>
        <source>it lies out of reach of the tray</source>
        <translation>está fora do alcance da bandeja</translation>
    </message>
    <message>
        <source>it is still moving</source>
        <translation>ainda está se movendo</translation>
    </message>
    <message>
        <source>its motion is out of range</source>
        <translation>o movimento dele está fora do intervalo</translation>
    </message>
    <message>
        <source>its clock is out of range</source>
        <translation>o relógio dele está fora do intervalo</translation>
    </message>
    <message>
        <source>it is held but not on its slot</source>
        <translation>está guardado, mas não no seu lugar</translation>
    </message>
    <message>
        <source>player %1 does not play but has scores</source>
        <translation>o jogador %1 não joga, mas tem pontos</translation>
    </message>
    <message>
        <source>player %1 has %2 in row %3, which the dice cannot give</source>
        <translation>o jogador %1 tem %2 na linha %3, um valor que os dados não podem dar</translation>
    </message>
    <message>
        <source>row %1 of the shared card is taken twice</source>
        <translation>a linha %1 da cartela compartilhada está ocupada duas vezes</translation>
    </message>
    <message>
        <source>player %1&apos;s total is not the sum of their scores</source>
        <translation>o total do jogador %1 não é a soma dos seus pontos</translation>
    </message>
    <message>
        <source>the computer waits to pass a turn it has not recorded</source>
        <translation>o computador espera passar uma rodada que não anotou</translation>
    </message>
    <message>
        <source>player %1 has taken %2 turns where the turn order allows %3</source>
        <translation>o jogador %1 jogou %2 rodadas quando a ordem das rodadas permite %3</translation>
    </message>
    <message>
        <source>player %1 has no row left to record</source>
        <translation>o jogador %1 não tem mais nenhuma categoria para anotar</translation>
    </message>
    <message>
        <source>the third throw is used but the turn does not show it</source>
        <translation>a terceira jogada foi usada, mas a rodada não mostra isso</translation>
    </message>
    <message>
        <source>the computer&apos;s next step is missing</source>
        <translation>falta o próximo passo do computador</translation>
    </message>
    <message>
        <source>a person&apos;s turn holds a computer step</source>
        <translation>a rodada de uma pessoa contém um passo do computador</translation>
    </message>
    <message>
        <source>the computer&apos;s next step is unknown</source>
        <translation>o próximo passo do computador é desconhecido</translation>
    </message>
    <message>
        <source>the computer&apos;s next step does not fit the throw</source>
        <translation>o próximo passo do computador não corresponde à jogada</translation>
    </message>
    <message>
        <source>a professional game passes the turn at once</source>
        <translation>um jogo profissional passa a vez imediatamente</translation>
    </message>
    <message>
        <source>dice are held before the turn&apos;s first throw</source>
        <translation>há dados guardados antes da primeira jogada da rodada</translation>
    </message>
    <message>
        <source>the game holds a player 0</source>
        <translation>o jogo contém um jogador 0</translation>
    </message>
    <message>
        <source>%1 players is not a game</source>
        <translation>%1 jogadores não formam um jogo</translation>
    </message>
    <message>
        <source>a professional game has two players, not %1</source>
        <translation>um jogo profissional tem dois jogadores, não %1</translation>
    </message>
    <message>
        <source>player %1 cannot be the current player</source>
        <translation>o jogador %1 não pode ser o jogador atual</translation>
    </message>
    <message>
        <source>it is not a game in play</source>
        <translation>não é um jogo em andamento</translation>
    </message>
    <message>
        <source>the name of player %1 is too long or holds control characters</source>
        <translation>o nome do jogador %1 é longo demais ou contém caracteres de controle</translation>
    </message>
    <message>
        <source>a status line is too long or holds control characters</source>
        <translation>uma linha de status é longa demais ou contém caracteres de controle</translation>
    </message>
    <message>
        <source>the throw&apos;s clock is out of range</source>
        <translation>o relógio da jogada está fora do intervalo</translation>
    </message>
    <message>
        <source>the game holds a die 0</source>
        <translation>o jogo contém um dado 0</translation>
    </message>
    <message>
        <source>die %1 is missing</source>
        <translation>falta o dado %1</translation>
    </message>
    <message>
        <source>%1 dice are counted as held, %2 are</source>
        <translation>%1 dados são contados como guardados, mas há %2</translation>
    </message>
    <message>
        <source>the valuation holds a row 0</source>
        <translation>a avaliação contém uma linha 0</translation>
    </message>
    <message>
        <source>the valuation does not match the dice</source>
        <translation>a avaliação não corresponde aos dados</translation>
    </message>
    <message>
        <source>the valuation of row %1 is one the dice cannot give</source>
        <translation>a avaliação da linha %1 é um valor que os dados não podem dar</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is missing</source>
        <translation>falta “%2” (%1)</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is not true or false</source>
        <translation>“%2” (%1) não é verdadeiro nem falso</translation>
    </message>
    <message>
        <source>%1 is not a whole number</source>
        <translation>%1 não é um número inteiro</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot;</source>
        <translation>“%2” (%1)</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is not a text</source>
        <translation>“%2” (%1) não é um texto</translation>
    </message>
    <message>
        <source>%1 is not 16 hexadecimal digits</source>
        <translation>%1 não são 16 dígitos hexadecimais</translation>
    </message>
    <message>
        <source>%1 is not a list of %2</source>
        <translation>%1 não é uma lista de %2</translation>
    </message>
    <message>
        <source>%1 is not an object</source>
        <translation>%1 não é um objeto</translation>
    </message>
    <message>
        <source>die %1</source>
        <translation>dado %1</translation>
    </message>
    <message>
        <source>%1 &quot;corners&quot;</source>
        <translation>“corners” (%1)</translation>
    </message>
    <message>
        <source>%1 corner %2</source>
        <translation>canto %2 (%1)</translation>
    </message>
    <message>
        <source>%1 &quot;firstFaceVisible&quot;</source>
        <translation>“firstFaceVisible” (%1)</translation>
    </message>
    <message>
        <source>%1 &quot;firstFaceVisible&quot; is not true or false</source>
        <translation>“firstFaceVisible” (%1) não é verdadeiro nem falso</translation>
    </message>
    <message>
        <source>%1, row %2</source>
        <translation>%1, linha %2</translation>
    </message>
    <message>
        <source>it is not readable JSON (%1 at byte %2)</source>
        <translation>não é JSON legível (%1 no byte %2)</translation>
    </message>
    <message>
        <source>it holds no saved game</source>
        <translation>não contém nenhum jogo salvo</translation>
    </message>
    <message>
        <source>the file&apos;s</source>
        <translation>arquivo</translation>
    </message>
    <message>
        <source>its format version is missing or wrong</source>
        <translation>a versão do formato falta ou está errada</translation>
    </message>
    <message>
        <source>it was saved by a newer version of Quintor (format %1; this one reads %2)</source>
        <translation>foi salvo por uma versão mais nova do Quintor (formato %1; esta lê o %2)</translation>
    </message>
    <message>
        <source>the game&apos;s</source>
        <translation>jogo</translation>
    </message>
    <message>
        <source>%1 players with player %2 to play is not a game</source>
        <translation>%1 jogadores com a vez do jogador %2 não formam um jogo</translation>
    </message>
    <message>
        <source>&quot;players&quot;</source>
        <translation>“players”</translation>
    </message>
    <message>
        <source>player %1</source>
        <translation>jogador %1</translation>
    </message>
    <message>
        <source>%1&apos;s scores</source>
        <translation>pontos (%1)</translation>
    </message>
    <message>
        <source>&quot;turn&quot;</source>
        <translation>“turn”</translation>
    </message>
    <message>
        <source>the turn&apos;s</source>
        <translation>rodada</translation>
    </message>
    <message>
        <source>%1 held dice of five</source>
        <translation>%1 dados guardados de cinco</translation>
    </message>
    <message>
        <source>the valuation</source>
        <translation>a avaliação</translation>
    </message>
    <message>
        <source>advice asked for %1 times</source>
        <translation>conselho pedido %1 vezes</translation>
    </message>
    <message>
        <source>the computer&apos;s step &quot;%1&quot; is unknown</source>
        <translation>o passo do computador “%1” é desconhecido</translation>
    </message>
    <message>
        <source>&quot;dice&quot;</source>
        <translation>“dice”</translation>
    </message>
    <message>
        <source>&quot;view&quot;</source>
        <translation>“view”</translation>
    </message>
    <message>
        <source>the view&apos;s</source>
        <translation>vista</translation>
    </message>
    <message>
        <source>it cannot be read (%1)</source>
        <translation>não pode ser lido (%1)</translation>
    </message>
    <message>
        <source>it is in play in another copy of Quintor (process %1)</source>
        <translation>está em andamento em outra cópia do Quintor (processo %1)</translation>
    </message>
    <message>
        <source>The saved game %1 cannot be continued: %2. It is left as it is.</source>
        <translation>O jogo salvo %1 não pode ser continuado: %2. Ele é deixado como está.</translation>
    </message>
    <message>
        <source>the saved game there cannot be read (%1), and it is left as it is</source>
        <translation>o jogo salvo ali não pode ser lido (%1) e é deixado como está</translation>
    </message>
    <message>
        <source>the saved game there is from a newer version of Quintor, and it is left as it is</source>
        <translation>o jogo salvo ali é de uma versão mais nova do Quintor e é deixado como está</translation>
    </message>
    <message>
        <source>the saved game there is not the one this copy read or wrote, and it is kept</source>
        <translation>o jogo salvo ali não é o que esta cópia leu ou gravou, e é mantido</translation>
    </message>
    <message>
        <source>another copy of Quintor (process %1) has its unfinished game in play there</source>
        <translation>outra cópia do Quintor (processo %1) tem ali seu jogo inacabado em andamento</translation>
    </message>
    <message>
        <source>dice %1 and %2 lie inside each other</source>
        <translation>os dados %1 e %2 estão um dentro do outro</translation>
    </message>
    <message>
        <source>it is larger than a saved game can be (over %1 KiB)</source>
        <translation>é maior do que um jogo salvo pode ser (mais de %1 KiB)</translation>
    </message>
    <message>
        <source>%1 message is not one the game shows there</source>
        <translation>a mensagem (%1) não é uma das que o jogo mostra ali</translation>
    </message>
    <message>
        <source>the prompt&apos;s</source>
        <translation>linha de instrução</translation>
    </message>
    <message>
        <source>the hint&apos;s</source>
        <translation>linha de dica</translation>
    </message>
    <message>
        <source>%1 message &quot;%2&quot; is unknown</source>
        <translation>a mensagem “%2” (%1) é desconhecida</translation>
    </message>
    <message>
        <source>%1 message is unknown</source>
        <translation>a mensagem (%1) é desconhecida</translation>
    </message>
    <message>
        <source>player %1 plays perfectly but is no computer</source>
        <translation>o jogador %1 joga perfeitamente mas não é o computador</translation>
    </message>
    <message>
        <source>%1 records no row</source>
        <translation>%1 não marca nenhuma linha</translation>
    </message>
    <message>
        <source>%1 &quot;keep&quot; is not true or false</source>
        <translation>%1 &quot;keep&quot; não é verdadeiro nem falso</translation>
    </message>
    <message>
        <source>the review is not a list</source>
        <translation>a revisão não é uma lista</translation>
    </message>
    <message>
        <source>the review holds more decisions than a game takes</source>
        <translation>a revisão tem mais decisões do que uma partida tem</translation>
    </message>
    <message>
        <source>decision %1</source>
        <translation>decisão %1</translation>
    </message>
    <message>
        <source>%1 is not one a game can take</source>
        <translation>%1 não pode ocorrer em nenhuma partida</translation>
    </message>
    <message>
        <source>the last record&apos;s</source>
        <translation>último registro</translation>
    </message>
</context>
<context>
    <name>ScoreSheet</name>
    <message>
        <source>Total</source>
        <extracomment>The score sheet&apos;s last row, the sum of a player&apos;s scores; written in the label column (about 96 pixels at a 21-pixel font), like the category names.</extracomment>
        <translation>Total</translation>
    </message>
    <message>
        <source>Score</source>
        <extracomment>The score sheet&apos;s title in its header bar, 19-pixel font; about 60 pixels of room.</extracomment>
        <translation>Pontos</translation>
    </message>
</context>
<context>
    <name>SetUp</name>
    <message>
        <source>Player %1</source>
        <extracomment>Set-up screen: caption beside a player&apos;s name box; %1 is the player&apos;s number.</extracomment>
        <translation>Jogador %1</translation>
    </message>
    <message>
        <source>Computer</source>
        <extracomment>Set-up screen: caption beside the check box that lets the computer play for this player.</extracomment>
        <translation>Computador</translation>
    </message>
    <message>
        <source>Expert</source>
        <extracomment>Set-up screen: caption beside the check box, shown while the computer plays this player, that makes it play perfectly. 21-pixel font; about 120 pixels of room.</extracomment>
        <translation>Mestre</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Failed to get data for &apos;%1&apos;</source>
        <translation>Não foi possível obter os dados de “%1”</translation>
    </message>
    <message>
        <source>Invalid data type for &apos;%1&apos;</source>
        <translation>Tipo de dado inválido para “%1”</translation>
    </message>
    <message>
        <source>Settings will not be saved: %1</source>
        <translation>As configurações não serão salvas: %1</translation>
    </message>
    <message>
        <source>there is no configuration folder</source>
        <translation>não há pasta de configuração</translation>
    </message>
    <message>
        <source>%1 is a link to a file that does not exist</source>
        <translation>%1 é um link para um arquivo que não existe</translation>
    </message>
    <message>
        <source>%1 is not a regular file</source>
        <translation>%1 não é um arquivo comum</translation>
    </message>
    <message>
        <source>%1 is read-only</source>
        <translation>%1 é somente leitura</translation>
    </message>
    <message>
        <source>%1 does not exist</source>
        <translation>%1 não existe</translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 não é uma pasta</translation>
    </message>
    <message>
        <source>the folder %1 cannot be made</source>
        <translation>não é possível criar a pasta %1</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>não é possível ler %1: %2</translation>
    </message>
    <message>
        <source>a new copy of %1 cannot be made beside it: %2</source>
        <translation>não é possível criar uma nova cópia de %1 ao lado dele: %2</translation>
    </message>
    <message>
        <source>%1 could not be written in full: %2</source>
        <translation>não foi possível gravar %1 por completo: %2</translation>
    </message>
    <message>
        <source>the new copy cannot be written</source>
        <translation>não é possível gravar a nova cópia</translation>
    </message>
    <message>
        <source>the new copy reads back different</source>
        <translation>a nova cópia lida é diferente da gravada</translation>
    </message>
    <message>
        <source>Unsupported window size %1 % for &apos;%2&apos;; the window keeps 100 %</source>
        <translation>Tamanho de janela %1% não suportado para “%2”; a janela fica em 100%</translation>
    </message>
    <message>
        <source>The settings file %1 cannot be used: %2. It was moved aside to %3, and the game starts with the default settings.</source>
        <translation>O arquivo de configurações %1 não pode ser usado: %2. Ele foi posto de lado como %3, e o jogo começa com as configurações padrão.</translation>
    </message>
    <message>
        <source>The settings file %1 cannot be used: %2. It could not be moved aside: %3. The game starts with the default settings.</source>
        <translation>O arquivo de configurações %1 não pode ser usado: %2. Não foi possível pô-lo de lado: %3. O jogo começa com as configurações padrão.</translation>
    </message>
    <message>
        <source>it holds %1 bytes, far more than any settings file of the game</source>
        <translation>ele tem %1 bytes, muito mais do que qualquer arquivo de configurações do jogo</translation>
    </message>
    <message>
        <source>it is not in the settings format</source>
        <translation>ele não está no formato das configurações</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2</source>
        <translation>não é possível gravar %1: %2</translation>
    </message>
    <message>
        <source>%1 is kept as it is: %2</source>
        <translation>%1 é mantido como está: %2</translation>
    </message>
    <message>
        <source>the folder %1 cannot be written: %2</source>
        <translation>não é possível gravar na pasta %1: %2</translation>
    </message>
    <message>
        <source>Unsupported window side %1 for &apos;%2&apos;; the window opens at its chosen size</source>
        <extracomment>A settings value out of range, when the game starts. %1 is the number stored, %2 the value&apos;s name.</extracomment>
        <translation>Lado de janela %1 não suportado para '%2'; a janela abre no tamanho escolhido</translation>
    </message>
</context>
</TS>
