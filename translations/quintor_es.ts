<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>About</name>
    <message>
        <source>Quintor by Ivel Games</source>
        <extracomment>About screen; &quot;Quintor&quot; and &quot;Ivel Games&quot; are names and stay as they are.</extracomment>
        <translation>Quintor, de Ivel Games</translation>
    </message>
    <message>
        <source>Copyright © 2026 Ivel Games</source>
        <extracomment>About screen; the year and the name stay as they are.</extracomment>
        <translation>Copyright © 2026 Ivel Games</translation>
    </message>
    <message>
        <source>Version %1</source>
        <extracomment>About screen; %1 is the version number.</extracomment>
        <translation>Versión %1</translation>
    </message>
    <message>
        <source>F1: keys and rules</source>
        <extracomment>About screen: the F1 key opens the help page.</extracomment>
        <translation>F1: teclas y reglas</translation>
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
        <translation>uno</translation>
    </message>
    <message>
        <source>two</source>
        <translation>dos</translation>
    </message>
    <message>
        <source>three</source>
        <translation>tres</translation>
    </message>
    <message>
        <source>four</source>
        <translation>cuatro</translation>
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
        <translation>sin lanzar</translation>
    </message>
    <message>
        <source>rolling</source>
        <extracomment>Said of a die while the dice fly, in place of its face.</extracomment>
        <translation>rodando</translation>
    </message>
    <message>
        <source>Die %1: %2</source>
        <extracomment>A die as a screen reader names it: %1 its number from the left (the key that holds it), %2 its face (&quot;five&quot;), &quot;rolling&quot; or &quot;not thrown&quot;.</extracomment>
        <translation>Dado %1: %2</translation>
    </message>
    <message>
        <source>Player %1 name</source>
        <extracomment>The box a player&apos;s name is typed in, as a screen reader names it; %1 the player&apos;s number.</extracomment>
        <translation>Nombre del jugador %1</translation>
    </message>
    <message>
        <source>Computer plays Player %1</source>
        <extracomment>The set-up&apos;s check box that lets the computer play for a player, as a screen reader names it; %1 the player&apos;s number.</extracomment>
        <translation>El ordenador juega por el jugador %1</translation>
    </message>
    <message>
        <source>Results</source>
        <extracomment>The score card as a table a screen reader reads: in play, and once the game has ended.</extracomment>
        <translation>Resultados</translation>
    </message>
    <message>
        <source>Score card</source>
        <translation>Hoja de puntuación</translation>
    </message>
    <message>
        <source>%1 if recorded now</source>
        <extracomment>A free cell of the score card, as a screen reader describes it: what recording it would score with the dice shown.</extracomment>
        <translation>%1 si se anota ahora</translation>
    </message>
    <message>
        <source>Dice tray</source>
        <extracomment>The tray the dice are thrown into, as a screen reader names it.</extracomment>
        <translation>Bandeja de dados</translation>
    </message>
    <message>
        <source>Throw</source>
        <extracomment>The tray&apos;s action for a screen reader: throws the dice, as a click in the tray does.</extracomment>
        <translation>Lanzar</translation>
    </message>
    <message>
        <source>Record</source>
        <extracomment>A free row&apos;s action for a screen reader: records the dice in it, as a click on the row does.</extracomment>
        <translation>Anotar</translation>
    </message>
    <message>
        <source>%1&apos;s turn (%2)</source>
        <extracomment>Whose turn it is, as a screen reader says it: %1 the player&apos;s name, %2 &quot;Human&quot; or &quot;Computer&quot; as written under it.</extracomment>
        <translation>Turno de %1 (%2)</translation>
    </message>
    <message>
        <source>Expert plays Player %1</source>
        <extracomment>The set-up&apos;s check box beside a computer switch that makes that computer play perfectly, as a screen reader names it; %1 the player&apos;s number.</extracomment>
        <translation>El experto juega por el jugador %1</translation>
    </message>
    <message>
        <source>%1 %2, playing</source>
        <extracomment>The standings as a screen reader reads them: %1 the name of the player whose turn it is, %2 their total.</extracomment>
        <translation>%1 %2, juega</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Standings: %1</source>
        <extracomment>The standings as a screen reader reads them: %1 every player with their total, &quot;Anna 20; Ben 28, playing; Carl 0&quot;.</extracomment>
        <translation>Clasificación: %1</translation>
    </message>
</context>
<context>
    <name>Advice</name>
    <message>
        <source>%1 and %2</source>
        <translation>%1 y %2</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>ones</source>
        <translation>unos</translation>
    </message>
    <message>
        <source>twos</source>
        <translation>doses</translation>
    </message>
    <message>
        <source>threes</source>
        <translation>treses</translation>
    </message>
    <message>
        <source>fours</source>
        <translation>cuatros</translation>
    </message>
    <message>
        <source>fives</source>
        <translation>cincos</translation>
    </message>
    <message>
        <source>sixes</source>
        <translation>seises</translation>
    </message>
    <message>
        <source>two</source>
        <translation>dos</translation>
    </message>
    <message>
        <source>three</source>
        <translation>tres</translation>
    </message>
    <message>
        <source>four</source>
        <translation>cuatro</translation>
    </message>
    <message>
        <source>the %1 %2</source>
        <translation>los %1 %2</translation>
    </message>
    <message>
        <source>the %1</source>
        <translation>el %1</translation>
    </message>
    <message>
        <source>Advice: record %1 for %2.</source>
        <translation>Consejo: anota %2 en %1.</translation>
    </message>
    <message>
        <source>Advice: keep %1 and throw again.</source>
        <translation>Consejo: guarda %1 y vuelve a tirar.</translation>
    </message>
    <message>
        <source>Record %1 for %2</source>
        <extracomment>Advice of perfect play, the best choice: %1 is the row, %2 what it scores now. About 90 characters of room for the whole line.</extracomment>
        <translation>Anota %1 por %2</translation>
    </message>
    <message>
        <source>Keep %1 for the extra throw</source>
        <extracomment>Advice of perfect play: keep these dice and use the once-per-game third throw; %1 is e.g. &quot;the three ones&quot;.</extracomment>
        <translation>Guarda %1 para la tirada extra</translation>
    </message>
    <message>
        <source>Keep %1 and throw again</source>
        <extracomment>Advice of perfect play: keep these dice and throw the others; %1 is e.g. &quot;the three ones&quot;.</extracomment>
        <translation>Guarda %1 y vuelve a tirar</translation>
    </message>
    <message>
        <source>recording %1 costs %2</source>
        <extracomment>Advice of perfect play, after the best choice: what recording row %1 instead would cost, %2 points.</extracomment>
        <translation>anotar %1 cuesta %2</translation>
    </message>
    <message>
        <source>keeping %1 costs %2</source>
        <extracomment>Advice of perfect play: what keeping the dice %1 (e.g. &quot;2-3-4&quot;) and throwing again would cost, %2 points.</extracomment>
        <translation>guardar %1 cuesta %2</translation>
    </message>
    <message>
        <source>%1: a lead of %2 expected.</source>
        <extracomment>Advice of perfect play in a professional game, with no other choice: %1 the choice, %2 the lead over the other player it is expected to end with.</extracomment>
        <translation>%1: ventaja esperada %2.</translation>
    </message>
    <message>
        <source>%1: %2 expected.</source>
        <extracomment>Advice of perfect play with no other choice: %1 the choice, %2 the final total expected.</extracomment>
        <translation>%1: %2 esperados.</translation>
    </message>
    <message>
        <source>%1: a lead of %2 expected; %3.</source>
        <extracomment>Advice of perfect play in a professional game: %1 the best choice, %2 the lead over the other player expected at the end with it, %3 what the next best choice costs.</extracomment>
        <translation>%1: ventaja esperada %2; %3.</translation>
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
        <translation>hay demasiados archivos dañados a su lado</translation>
    </message>
</context>
<context>
    <name>Category</name>
    <message>
        <source>Ones</source>
        <translation>Unos</translation>
    </message>
    <message>
        <source>Twos</source>
        <translation>Doses</translation>
    </message>
    <message>
        <source>Threes</source>
        <translation>Treses</translation>
    </message>
    <message>
        <source>Fours</source>
        <translation>Cuatros</translation>
    </message>
    <message>
        <source>Fives</source>
        <translation>Cincos</translation>
    </message>
    <message>
        <source>Sixes</source>
        <translation>Seises</translation>
    </message>
    <message>
        <source>Straight</source>
        <translation>Escalera</translation>
    </message>
    <message>
        <source>Three of a kind</source>
        <translation>Trío</translation>
    </message>
    <message>
        <source>Four of a kind</source>
        <translation>Póker</translation>
    </message>
    <message>
        <source>Full house</source>
        <translation>Full</translation>
    </message>
    <message>
        <source>Bonus</source>
        <translation>Chance</translation>
    </message>
    <message>
        <source>Five of a kind</source>
        <translation>Repóker</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>A 3D dice game for one to five players.</source>
        <translation>Un juego de dados en 3D para uno a cinco jugadores.</translation>
    </message>
    <message>
        <source>Shows these options and exits.</source>
        <translation>Muestra estas opciones y sale.</translation>
    </message>
    <message>
        <source>Shows the version and exits.</source>
        <translation>Muestra la versión y sale.</translation>
    </message>
    <message>
        <source>Reads the pictures and music from &lt;folder&gt; instead of the installed ones.</source>
        <translation>Lee las imágenes y la música de &lt;carpeta&gt; en lugar de las instaladas.</translation>
    </message>
    <message>
        <source>folder</source>
        <extracomment>--help: the name of an option&apos;s value, written as &lt;folder&gt;.</extracomment>
        <translation>carpeta</translation>
    </message>
    <message>
        <source>Starts, draws the first screen into &lt;file&gt; (PNG) and exits.</source>
        <translation>Arranca, dibuja la primera pantalla en &lt;archivo&gt; (PNG) y sale.</translation>
    </message>
    <message>
        <source>file</source>
        <translation>archivo</translation>
    </message>
    <message>
        <source>Opens on the options screen instead of the main menu.</source>
        <translation>Abre la pantalla de opciones en lugar del menú principal.</translation>
    </message>
    <message>
        <source>Prints the best totals and every player&apos;s statistics and exits.</source>
        <translation>Muestra los mejores totales y las estadísticas de cada jugador y sale.</translation>
    </message>
    <message>
        <source>Unexpected argument: %1</source>
        <translation>Argumento inesperado: %1</translation>
    </message>
    <message>
        <source>Missing value after &apos;--%1&apos;.</source>
        <translation>Falta un valor después de «--%1».</translation>
    </message>
    <message>
        <source>cannot write the screenshot &quot;%1&quot;</source>
        <translation>no se puede escribir la captura de pantalla «%1»</translation>
    </message>
    <message>
        <source>%1=&quot;%2&quot; is ignored: a scale factor is a number from %3 to %4</source>
        <extracomment>Standard error, when the game starts. %1 is the environment variable&apos;s name (QT_SCALE_FACTOR), %2 what it holds; %3 and %4 are numbers written as the variable needs them, with a point.</extracomment>
        <translation>Se ignora %1=&quot;%2&quot;: un factor de escala es un número de %3 a %4</translation>
    </message>
    <message>
        <source>closing took longer than %1 s and was cut short: the settings or the game in play may not have been saved</source>
        <extracomment>Standard error, when the game was asked to end and its saving hangs. %1 is a number of seconds.</extracomment>
        <translation>el cierre tardó más de %1 s y se interrumpió: puede que la configuración o la partida en curso no se hayan guardado</translation>
    </message>
    <message>
        <source>throw the dice</source>
        <translation>tirar los dados</translation>
    </message>
    <message>
        <source>hold a die or put it back, counted from the left</source>
        <translation>guardar un dado o devolverlo, contando desde la izquierda</translation>
    </message>
    <message>
        <source>light a free category</source>
        <translation>iluminar una casilla libre</translation>
    </message>
    <message>
        <source>record the lit category</source>
        <translation>anotar la casilla iluminada</translation>
    </message>
    <message>
        <source>turn the table</source>
        <translation>girar la mesa</translation>
    </message>
    <message>
        <source>look from higher up or lower down</source>
        <translation>mirar desde más arriba o más abajo</translation>
    </message>
    <message>
        <source>zoom in or out</source>
        <translation>acercar o alejar</translation>
    </message>
    <message>
        <source>put the view back as at the first start</source>
        <translation>devolver la vista a como estaba en el primer arranque</translation>
    </message>
    <message>
        <source>in the computer&apos;s turn: its next step at once</source>
        <translation>en el turno del ordenador: su siguiente paso en el acto</translation>
    </message>
    <message>
        <source>the help page, with every key</source>
        <translation>la página de ayuda, con todas las teclas</translation>
    </message>
    <message>
        <source>Keys in play:</source>
        <extracomment>--help: the heading of the list of keys, after Qt&apos;s &quot;Options:&quot;.</extracomment>
        <translation>Teclas durante la partida:</translation>
    </message>
    <message>
        <source>on the results: each person&apos;s costliest decisions</source>
        <translation>en los resultados: las decisiones más caras de cada persona</translation>
    </message>
</context>
<context>
    <name>EndGame</name>
    <message>
        <source>End this game? It will not be recorded.</source>
        <extracomment>Asked when End Game is pressed: a game ended before its card is full is not kept in the records.</extracomment>
        <translation>¿Terminar esta partida? No quedará registrada.</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <extracomment>Answer to &quot;End this game?&quot;: ends it. The letter after &amp; answers from the keyboard; it must differ from No&apos;s.</extracomment>
        <translation>&amp;Sí</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <extracomment>Answer to &quot;End this game?&quot;: goes on playing. The letter after &amp; answers from the keyboard.</extracomment>
        <translation>&amp;No</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>the file is cut short: its header announces %1 bytes, it holds %2</source>
        <translation>el archivo está truncado: su cabecera anuncia %1 bytes y contiene %2</translation>
    </message>
    <message>
        <source>
The game&apos;s data was looked for in:
  </source>
        <translation>
Los datos del juego se buscaron en:
  </translation>
    </message>
    <message>
        <source>Cannot open music file &quot;%1&quot;: the file does not exist or cannot be read</source>
        <translation>No se puede abrir el archivo de música «%1»: el archivo no existe o no se puede leer</translation>
    </message>
    <message>
        <source>Cannot open music file &quot;%1&quot;: %2</source>
        <translation>No se puede abrir el archivo de música «%1»: %2</translation>
    </message>
    <message>
        <source>Cannot play music file &quot;%1&quot;: the sound could not be decoded</source>
        <translation>No se puede reproducir el archivo de música «%1»: no se pudo descodificar el sonido</translation>
    </message>
    <message>
        <source>Cannot read picture &quot;%1&quot;: %2</source>
        <translation>No se puede leer la imagen «%1»: %2</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>%1 x %2 pixels is larger than the %3 x %3 allowed</source>
        <translation>%1 x %2 píxeles supera el máximo permitido de %3 x %3</translation>
    </message>
    <message>
        <source>it reads as %1 x %2 pixels, its header says %3 x %4</source>
        <translation>se lee como %1 x %2 píxeles, pero su cabecera indica %3 x %4</translation>
    </message>
    <message>
        <source>the sound is not plain PCM (format %1)</source>
        <translation>el sonido no es PCM simple (formato %1)</translation>
    </message>
    <message>
        <source>%1-bit samples cannot be played</source>
        <translation>no se pueden reproducir muestras de %1 bits</translation>
    </message>
    <message>
        <source>%1 channels cannot be played</source>
        <translation>no se pueden reproducir %1 canales</translation>
    </message>
    <message>
        <source>a sample rate of %1 Hz cannot be played</source>
        <translation>no se puede reproducir una frecuencia de muestreo de %1 Hz</translation>
    </message>
    <message>
        <source>the block size %1 does not match the format</source>
        <translation>el tamaño de bloque %1 no corresponde al formato</translation>
    </message>
    <message>
        <source>not a WAVE file</source>
        <translation>no es un archivo WAVE</translation>
    </message>
    <message>
        <source>the chunk &quot;%1&quot; runs past the end of the file</source>
        <translation>el bloque «%1» sobrepasa el final del archivo</translation>
    </message>
    <message>
        <source>the format chunk is too short</source>
        <translation>el bloque de formato es demasiado corto</translation>
    </message>
    <message>
        <source>the sound data comes before its format</source>
        <translation>los datos de sonido aparecen antes de su formato</translation>
    </message>
    <message>
        <source>there is no sound in the file</source>
        <translation>el archivo no contiene sonido</translation>
    </message>
    <message>
        <source>the file has no format chunk</source>
        <translation>el archivo no tiene bloque de formato</translation>
    </message>
    <message>
        <source>not an Ogg Vorbis file</source>
        <translation>no es un archivo Ogg Vorbis</translation>
    </message>
    <message>
        <source>the file is cut short: its last page is missing</source>
        <translation>el archivo está cortado: falta su última página</translation>
    </message>
</context>
<context>
    <name>Game</name>
    <message>
        <source>You can not record Bonus less than 20 in professional game.</source>
        <extracomment>Bottom left of the game screen, after a click on the Bonus row of a professional game whose value is under 20 while other rows are still free.</extracomment>
        <translation>En partida profesional no se anota una Chance menor de 20.</translation>
    </message>
    <message>
        <source>Click on the dice you want to hold and click &quot;Roll Again&quot; button, or record your score.</source>
        <extracomment>Status line after the first throw, 21-pixel font; at most about 760 pixels wide. &quot;Roll Again&quot; is the push button&apos;s caption and should read as that button is translated.</extracomment>
        <translation>Haz clic en los dados que quieras guardar y luego en «Otra tirada», o anota tu resultado.</translation>
    </message>
    <message>
        <source>Record your score, or click on the dice you want to hold and click &quot;Roll Again&quot; button.</source>
        <extracomment>Status line after the second throw while the extra throw is left; at most about 760 pixels wide.</extracomment>
        <translation>Anota tu resultado, o haz clic en los dados que quieras guardar y luego en «Otra tirada».</translation>
    </message>
    <message>
        <source>Record your score.</source>
        <extracomment>Status line when no throw is left.</extracomment>
        <translation>Anota tu resultado.</translation>
    </message>
    <message>
        <source>Click on the screen to throw.</source>
        <extracomment>Status line at the bottom of the game screen, 21-pixel font; it must stay inside the 800-pixel window.</extracomment>
        <translation>Haz clic en la pantalla para tirar.</translation>
    </message>
    <message>
        <source>Drag mouse to rotate screen, hold down Ctrl button to scale.</source>
        <extracomment>Status line while the dice roll, 21-pixel font; at most about 760 pixels wide.</extracomment>
        <translation>Arrastra el ratón para girar la vista; mantén pulsado Ctrl para acercar o alejar.</translation>
    </message>
    <message>
        <source>the dice were still moving %1 s after the throw; they were stopped where they lay</source>
        <extracomment>A notice on standard error; %1 is a number of seconds.</extracomment>
        <translation>los dados seguían moviéndose %1 s después de la tirada; se detuvieron donde estaban</translation>
    </message>
    <message>
        <source>Click to quit game.</source>
        <extracomment>Bottom line under the results table: a click ends the game and goes back to the menu.</extracomment>
        <translation>Haz clic para terminar la partida.</translation>
    </message>
    <message>
        <source>Computer</source>
        <extracomment>Top left of the game screen, under the player&apos;s name: this player is played by the computer.</extracomment>
        <translation>Ordenador</translation>
    </message>
    <message>
        <source>Human</source>
        <translation>Humano</translation>
    </message>
    <message>
        <source>Extra throw</source>
        <extracomment>Beside the End Game button, 21-pixel font: the dice show the player&apos;s once-per-game third throw. At most about 620 pixels wide, with &quot;Throw %1 of %2 · extra throw left&quot;.</extracomment>
        <translation>Tirada extra</translation>
    </message>
    <message>
        <source>Throw %1 of %2 · extra throw left</source>
        <extracomment>Beside the End Game button, 21-pixel font: %1 is the throw of this turn (1 or 2), %2 the throws of a turn (2); the player may still throw a third time once in this game. At most about 620 pixels wide.</extracomment>
        <translation>Tirada %1 de %2 · aún queda la tirada extra</translation>
    </message>
    <message>
        <source>Throw %1 of %2</source>
        <extracomment>Beside the End Game button, 21-pixel font: %1 is the throw of this turn (1 or 2), %2 the throws of a turn (2); the player&apos;s extra throw is used up. At most about 620 pixels wide.</extracomment>
        <translation>Tirada %1 de %2</translation>
    </message>
    <message>
        <source>%1: %2 %3</source>
        <extracomment>Over the status lines, a moment after a record: %1 the player, %2 the row, %3 its score (&quot;Ben: Full house 35&quot;).</extracomment>
        <translation>%1: %2 %3</translation>
    </message>
    <message>
        <source>%1: %2 %3 · %4&apos;s turn</source>
        <extracomment>Over the status lines after a record, once the turn has passed: %1 the player who recorded, %2 the row, %3 its score, %4 the player whose turn it is now (&quot;Ben: Full house 35 · Anna&apos;s turn&quot;). About 760 pixels at most.</extracomment>
        <translation>%1: %2 %3 · turno de %4</translation>
    </message>
</context>
<context>
    <name>KeptFile</name>
    <message>
        <source>%1 is in the way of its lock: it is not a regular file</source>
        <translation>%1 estorba a su bloqueo: no es un archivo normal</translation>
    </message>
    <message>
        <source>the folder %1 does not exist</source>
        <translation>la carpeta %1 no existe</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>el disco está lleno</translation>
    </message>
    <message>
        <source>the disk is read-only</source>
        <translation>el disco es de solo lectura</translation>
    </message>
    <message>
        <source>there is no permission to write there</source>
        <translation>no hay permiso para escribir allí</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>another copy of Quintor (process %1 on &quot;%2&quot;) holds its lock &quot;%3&quot;</source>
        <translation>otra copia de Quintor (proceso %1 en «%2») tiene su bloqueo «%3»</translation>
    </message>
    <message>
        <source>another copy of Quintor holds its lock &quot;%1&quot;</source>
        <translation>otra copia de Quintor tiene su bloqueo «%1»</translation>
    </message>
    <message>
        <source>its lock &quot;%1&quot; cannot be made: %2</source>
        <translation>no se puede crear su bloqueo «%1»: %2</translation>
    </message>
    <message>
        <source>the cause is unknown</source>
        <translation>la causa es desconocida</translation>
    </message>
    <message>
        <source>the new file reads back different</source>
        <translation>el archivo nuevo se lee distinto</translation>
    </message>
</context>
<context>
    <name>MainForm</name>
    <message>
        <source>Roll Again</source>
        <extracomment>Push button of the game screen, 16-pixel font on a button 120 pixels wide.</extracomment>
        <translation>Otra tirada</translation>
    </message>
    <message>
        <source>End Game</source>
        <extracomment>Push button of the game screen: ends the game, once the player says so, and shows the results. Same room as &quot;Roll Again&quot;.</extracomment>
        <translation>Terminar</translation>
    </message>
    <message>
        <source>Advice</source>
        <translation>Consejo</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>Back</source>
        <extracomment>Menu item at the bottom left of a screen, 40-pixel font; about 200 pixels of room.</extracomment>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Start Game</source>
        <extracomment>Menu item at the bottom right of the set-up screen, 40-pixel font; about 300 pixels of room.</extracomment>
        <translation>Empezar</translation>
    </message>
    <message>
        <source>Classic Game</source>
        <extracomment>Main menu item: every player fills a card of their own.</extracomment>
        <translation>Partida clásica</translation>
    </message>
    <message>
        <source>Professional Game</source>
        <extracomment>Main menu item: two players share one card. 40-pixel font; at most about 560 pixels wide.</extracomment>
        <translation>Partida profesional</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>Main menu item that closes the program.</extracomment>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Continue</source>
        <extracomment>Main menu item: go on with the game left unfinished.</extracomment>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Records</source>
        <translation>Récords</translation>
    </message>
    <message>
        <source>Previous</source>
        <extracomment>Records screen: the page before. 40-pixel font, bottom centre.</extracomment>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>Next</source>
        <extracomment>Records screen: the page after. 40-pixel font, bottom right.</extracomment>
        <translation>Siguiente</translation>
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
        <translation>Tamaño de ventana</translation>
    </message>
    <message>
        <source>%1 %</source>
        <extracomment>Options screen: a window size; %1 is the percentage (100, 150, 200).</extracomment>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Theme</source>
        <extracomment>Options screen: caption before the two theme radio buttons, 21-pixel font.</extracomment>
        <translation>Tema</translation>
    </message>
    <message>
        <source>Classic</source>
        <extracomment>Options screen: the theme of wooden dice and a green tray.</extracomment>
        <translation>Clásico</translation>
    </message>
    <message>
        <source>Stone</source>
        <extracomment>Options screen: the theme of granite dice in a limestone tray.</extracomment>
        <translation>Piedra</translation>
    </message>
    <message>
        <source>Play Sounds</source>
        <extracomment>Options screen: check box for the drop sound of the dice.</extracomment>
        <translation>Reproducir sonidos</translation>
    </message>
    <message>
        <source>Play Musics</source>
        <extracomment>Options screen: check box for the background music.</extracomment>
        <translation>Reproducir música</translation>
    </message>
    <message>
        <source>Draw Shadows</source>
        <extracomment>Options screen: check box for the dice&apos;s shadows on the tray floor.</extracomment>
        <translation>Dibujar sombras</translation>
    </message>
    <message>
        <source>Language</source>
        <extracomment>Options screen: caption before the language choice, 21-pixel font; about 280 pixels of room.</extracomment>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Desktop&apos;s language</source>
        <extracomment>Options screen: the language choice that follows the desktop&apos;s language. 25-pixel font.</extracomment>
        <translation>Idioma del sistema</translation>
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
        <translation>Velocidad del ordenador</translation>
    </message>
    <message>
        <source>View reset.</source>
        <extracomment>Options screen: said over &quot;Reset view&quot; once it is chosen, 21-pixel font, right-aligned; about 240 pixels of room.</extracomment>
        <translation>Vista restablecida.</translation>
    </message>
</context>
<context>
    <name>Players</name>
    <message>
        <source>Player %1</source>
        <extracomment>The name a player has until it is typed in; %1 is the player&apos;s number. Up to 20 letters.</extracomment>
        <translation>Jugador %1</translation>
    </message>
</context>
<context>
    <name>Records</name>
    <message>
        <source>This game could not be recorded.</source>
        <translation>Esta partida no se pudo registrar.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a text</source>
        <translation>«%1» no es un texto</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a list</source>
        <translation>«%1» no es una lista</translation>
    </message>
    <message>
        <source>an entry of &quot;%1&quot; is not an object</source>
        <translation>una entrada de «%1» no es un objeto</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a whole number from %2 to %3</source>
        <translation>«%1» no es un número entero de %2 a %3</translation>
    </message>
    <message>
        <source>a player has not twelve categories</source>
        <translation>un jugador no tiene doce casillas</translation>
    </message>
    <message>
        <source>not JSON (%1 at byte %2)</source>
        <translation>no es JSON (%1 en el byte %2)</translation>
    </message>
    <message>
        <source>not a records file</source>
        <translation>no es un archivo de récords</translation>
    </message>
    <message>
        <source>The records file %1 cannot be read: %2</source>
        <translation>No se puede leer el archivo de récords %1: %2</translation>
    </message>
    <message>
        <source>not a file</source>
        <translation>no es un archivo</translation>
    </message>
    <message>
        <source>The records file %1 is damaged: %2</source>
        <translation>El archivo de récords %1 está dañado: %2</translation>
    </message>
    <message>
        <source>it is far too large</source>
        <translation>es demasiado grande</translation>
    </message>
    <message>
        <source>The records file %1 is from a newer version of Quintor and is left as it is</source>
        <translation>El archivo de récords %1 es de una versión más reciente de Quintor y se deja como está</translation>
    </message>
    <message>
        <source>This game is not recorded: the folder %1 cannot be made</source>
        <translation>Esta partida no se registra: no se puede crear la carpeta %1</translation>
    </message>
    <message>
        <source>This game is not recorded: %1</source>
        <translation>Esta partida no se registra: %1</translation>
    </message>
    <message>
        <source>This game is not recorded: %1 cannot be written: %2</source>
        <translation>Esta partida no se registra: no se puede escribir %1: %2</translation>
    </message>
    <message>
        <source>best</source>
        <translation>la mejor</translation>
    </message>
    <message>
        <source>2nd best</source>
        <translation>la segunda mejor</translation>
    </message>
    <message>
        <source>3rd best</source>
        <translation>la tercera mejor</translation>
    </message>
    <message>
        <source>4th best</source>
        <translation>la cuarta mejor</translation>
    </message>
    <message>
        <source>5th best</source>
        <translation>la quinta mejor</translation>
    </message>
    <message>
        <source>6th best</source>
        <translation>la sexta mejor</translation>
    </message>
    <message>
        <source>7th best</source>
        <translation>la séptima mejor</translation>
    </message>
    <message>
        <source>8th best</source>
        <translation>la octava mejor</translation>
    </message>
    <message>
        <source>9th best</source>
        <translation>la novena mejor</translation>
    </message>
    <message>
        <source>10th best</source>
        <translation>la décima mejor</translation>
    </message>
    <message>
        <source>a table holds more than %1 places</source>
        <translation>una tabla tiene más de %1 puestos</translation>
    </message>
    <message>
        <source>a name in a table is empty or too long</source>
        <translation>un nombre de una tabla está vacío o es demasiado largo</translation>
    </message>
    <message>
        <source>a total of %1 is out of range</source>
        <translation>un total de %1 está fuera de rango</translation>
    </message>
    <message>
        <source>a date is not valid</source>
        <translation>una fecha no es válida</translation>
    </message>
    <message>
        <source>a game of %1 players</source>
        <translation>una partida de %1 jugadores</translation>
    </message>
    <message>
        <source>a table is out of order</source>
        <translation>una tabla no está ordenada</translation>
    </message>
    <message>
        <source>a player&apos;s name is empty or too long</source>
        <translation>el nombre de un jugador está vacío o es demasiado largo</translation>
    </message>
    <message>
        <source>the name &quot;%1&quot; is there twice</source>
        <translation>el nombre «%1» aparece dos veces</translation>
    </message>
    <message>
        <source> for &quot;%1&quot;</source>
        <extracomment>Ends a fault found in a records file, after the fault itself: &quot;a total is out of range for &quot;Anna&quot;&quot;.</extracomment>
        <translation> para «%1»</translation>
    </message>
    <message>
        <source>the games counted do not add up</source>
        <translation>las partidas contadas no cuadran</translation>
    </message>
    <message>
        <source>a total is out of range</source>
        <translation>un total está fuera de rango</translation>
    </message>
    <message>
        <source>more Bonuses or five of a kinds than games</source>
        <translation>más Chances o Repókers que partidas</translation>
    </message>
    <message>
        <source>the sums of %1 are out of range</source>
        <translation>las sumas de %1 están fuera de rango</translation>
    </message>
    <message>
        <source>the last totals do not match the games</source>
        <translation>los últimos totales no corresponden a las partidas</translation>
    </message>
    <message>
        <source>a last total is out of range</source>
        <translation>uno de los últimos totales está fuera de rango</translation>
    </message>
    <message>
        <source>Professional</source>
        <translation>profesional</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>clásica</translation>
    </message>
    <message>
        <source>New record: %1 %2 game</source>
        <translation>Nuevo récord: %1 partida %2</translation>
    </message>
    <message>
        <source>New record for %1: %2 %3 game</source>
        <translation>Nuevo récord de %1: %2 partida %3</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>New records, %1 games: %2</source>
        <translation>Nuevos récords en partida %1: %2</translation>
    </message>
    <message>
        <source>Best %1 games</source>
        <translation>Récords (%1)</translation>
    </message>
    <message>
        <source>  No games yet.</source>
        <translation>  Aún no hay partidas.</translation>
    </message>
    <message>
        <source>%1. %2  %3  %4  players: %5</source>
        <translation>%1. %2  %3  %4  jugadores: %5</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Jugadores</translation>
    </message>
    <message>
        <source>  Games played: %1, won %2 of %3 with others</source>
        <translation>  Partidas jugadas: %1, ganadas %2 de %3 con rivales</translation>
    </message>
    <message>
        <source>  Best total: %1, average total: %2</source>
        <translation>  Mejor total: %1, total medio: %2</translation>
    </message>
    <message>
        <source>  Bonus reached: %1, five of a kinds: %2</source>
        <translation>  Chance de 20 o más: %1, Repóker: %2</translation>
    </message>
    <message>
        <source>  Average of each category:</source>
        <translation>  Media de cada casilla:</translation>
    </message>
    <message>
        <source>  Last totals, oldest first: %1</source>
        <translation>  Últimos totales, primero el más antiguo: %1</translation>
    </message>
    <message>
        <source>No games yet.</source>
        <translation>Aún no hay partidas.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Play a game until its card is full:</source>
        <translation>Juega una partida hasta llenar la hoja:</translation>
    </message>
    <message>
        <source>the best totals and each player&apos;s statistics will be here.</source>
        <translation>aquí aparecerán los mejores totales y las estadísticas de cada jugador.</translation>
    </message>
    <message>
        <source>Games played</source>
        <translation>Partidas jugadas</translation>
    </message>
    <message>
        <source>Games won</source>
        <translation>Partidas ganadas</translation>
    </message>
    <message>
        <source>%1 of %2 with others</source>
        <translation>%1 de %2 con rivales</translation>
    </message>
    <message>
        <source>Best total</source>
        <translation>Mejor total</translation>
    </message>
    <message>
        <source>Average total</source>
        <translation>Total medio</translation>
    </message>
    <message>
        <source>Bonus reached</source>
        <translation>Chance de 20 o más</translation>
    </message>
    <message>
        <source>Five of a kinds</source>
        <translation>Repóker</translation>
    </message>
    <message>
        <source>Recent totals, oldest first</source>
        <translation>Últimos totales, primero el más antiguo</translation>
    </message>
    <message>
        <source>The records file cannot be read, so this game is not recorded; the file is left as it is.</source>
        <translation>El archivo de récords no se puede leer, así que esta partida no se registra; el archivo se deja como está.</translation>
    </message>
    <message>
        <source>This game is not recorded in %1: %2</source>
        <translation>Esta partida no se registra en %1: %2</translation>
    </message>
    <message>
        <source>This game is not recorded in %1: the records would not read back: %2</source>
        <translation>Esta partida no se registra en %1: los récords no podrían volver a leerse: %2</translation>
    </message>
    <message>
        <source>a name holds a control character</source>
        <translation>un nombre contiene un carácter de control</translation>
    </message>
    <message>
        <source>the losses to perfect play do not match the games</source>
        <translation>las pérdidas frente al juego perfecto no cuadran con las partidas</translation>
    </message>
    <message>
        <source>  Lost to perfect play: %1 a game, over %2 games</source>
        <extracomment>quintor --records: %1 the expected points a game lost to perfect play on average, %2 the games reviewed.</extracomment>
        <translation>  Pérdida frente al juego perfecto: %1 por partida, en %2 partidas</translation>
    </message>
    <message>
        <source>Lost to perfect play</source>
        <extracomment>Records screen, a person&apos;s page: the expected points a game lost to perfect play on average; about 200 pixels of room for the label.</extracomment>
        <translation>Pérdida al juego ideal</translation>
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
        <translation>Está jugando el ordenador.</translation>
    </message>
    <message>
        <source>Throw first, then hold dice.</source>
        <translation>Primero tira y luego guarda dados.</translation>
    </message>
    <message>
        <source>Throw first, then record a score.</source>
        <translation>Primero tira y luego anota un resultado.</translation>
    </message>
    <message>
        <source>Wait until the dice rest.</source>
        <translation>Espera a que los dados se paren.</translation>
    </message>
    <message>
        <source>No throws left: record a score.</source>
        <translation>No quedan tiradas: anota un resultado.</translation>
    </message>
    <message>
        <source>Hold one to four dice first.</source>
        <translation>Primero guarda de uno a cuatro dados.</translation>
    </message>
    <message>
        <source>Leave at least one die to throw.</source>
        <translation>Deja al menos un dado para tirar.</translation>
    </message>
    <message>
        <source>That row is already filled.</source>
        <translation>Esa casilla ya está ocupada.</translation>
    </message>
    <message>
        <source>A Bonus under 20 must be the last row.</source>
        <translation>Una Chance de menos de 20 debe ser la última casilla.</translation>
    </message>
    <message>
        <source>The dice are already thrown.</source>
        <translation>Los dados ya están tirados.</translation>
    </message>
    <message>
        <source>Choose a row with Up and Down first.</source>
        <translation>Primero elige una casilla con las flechas arriba y abajo.</translation>
    </message>
    <message>
        <source>Throw first, then ask for advice.</source>
        <translation>Primero tira y luego pide consejo.</translation>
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
        <translation>%1 y %2</translation>
    </message>
    <message>
        <source>%1 wins with %2</source>
        <extracomment>Above the results table: %1 is the winner&apos;s name, %2 the winning total.</extracomment>
        <translation>%1 gana con %2</translation>
    </message>
    <message>
        <source>%1 tie with %2</source>
        <extracomment>Above the results table: %1 lists the players who share the highest total %2 (&quot;Anna and Ben&quot;).</extracomment>
        <translation>%1 empatan con %2</translation>
    </message>
    <message>
        <source>%1 leads with %2</source>
        <extracomment>Above the results of a game ended early with End Game: %1 had the highest total, %2.</extracomment>
        <translation>%1 va en cabeza con %2</translation>
    </message>
    <message>
        <source>%1 are level with %2</source>
        <extracomment>Above the results of a game ended early: %1 lists the players level on the highest total %2.</extracomment>
        <translation>%1 van igualados con %2</translation>
    </message>
</context>
<context>
    <name>Review</name>
    <message>
        <source>recorded %1</source>
        <extracomment>The results&apos; costliest decisions: what the player did, recorded row %1.</extracomment>
        <translation>anotó %1</translation>
    </message>
    <message>
        <source>kept %1</source>
        <extracomment>The results&apos; costliest decisions: what the player did, kept the dice %1 (e.g. &quot;1-1-3&quot;) and threw again.</extracomment>
        <translation>guardó %1</translation>
    </message>
    <message>
        <source>best record %1</source>
        <extracomment>The results&apos; costliest decisions: what was best, recording row %1.</extracomment>
        <translation>mejor anotar %1</translation>
    </message>
    <message>
        <source>best keep %1</source>
        <extracomment>The results&apos; costliest decisions: what was best, keeping the dice %1 (e.g. &quot;1-1-3&quot;) and throwing again.</extracomment>
        <translation>mejor guardar %1</translation>
    </message>
    <message>
        <source>%1 lost %2 points to perfect play</source>
        <extracomment>The results: %1 a person&apos;s name, %2 the expected points their decisions lost against the best ones.</extracomment>
        <translation>%1 perdió %2 puntos frente al juego perfecto</translation>
    </message>
    <message>
        <source>Turn %1, %2: %3, %4, cost %5.</source>
        <extracomment>The results&apos; costliest decisions, one line each: %1 the player&apos;s turn, %2 the dice (&quot;1-1-3-5-6&quot;), %3 what was done (&quot;kept 1-1&quot;), %4 what was best (&quot;best record Ones&quot;), %5 the expected points lost. 21-pixel font, about 90 characters of room.</extracomment>
        <translation>Turno %1, %2: %3, %4, costó %5.</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>The results, the list of losses to perfect play of several people: %1 a name, %2 the points lost.</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Lost to perfect play: %1.</source>
        <extracomment>The results, over the table: %1 the people and what each lost, &quot;Ann 10.1, Bob 0.0&quot;.</extracomment>
        <translation>Pérdida frente al juego perfecto: %1.</translation>
    </message>
    <message>
        <source>C or a click here: the table again.</source>
        <extracomment>The results, a line to click: back from the costliest decisions to the table. 21-pixel font.</extracomment>
        <translation>C o un clic aquí: volver a la tabla.</translation>
    </message>
    <message>
        <source>C or a click here: the costliest decisions.</source>
        <extracomment>The results, a line to click: shows the person&apos;s three costliest decisions. 21-pixel font.</extracomment>
        <translation>C o un clic aquí: las decisiones más caras.</translation>
    </message>
    <message>
        <source>C or a click here: the costliest decisions of %1.</source>
        <extracomment>The results, a line to click: shows the three costliest decisions of the person named %1. 21-pixel font.</extracomment>
        <translation>C o un clic aquí: las decisiones más caras de %1.</translation>
    </message>
</context>
<context>
    <name>SavedGame</name>
    <message>
        <source>the camera is out of range</source>
        <translation>la cámara está fuera de rango</translation>
    </message>
    <message>
        <source>the score sheet lies out of reach</source>
        <translation>la hoja de puntuación está fuera de alcance</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>The saved game %1 cannot be continued: %2. It was moved aside to %3.</source>
        <translation>La partida guardada %1 no se puede continuar: %2. Se ha apartado como %3.</translation>
    </message>
    <message>
        <source>The saved game %1 cannot be continued: %2. It could not be moved aside: %3.</source>
        <translation>La partida guardada %1 no se puede continuar: %2. No se ha podido apartar: %3.</translation>
    </message>
    <message>
        <source>The game cannot be saved: the folder %1 cannot be made</source>
        <translation>No se puede guardar la partida: no se puede crear la carpeta %1</translation>
    </message>
    <message>
        <source>The game cannot be saved to %1: %2</source>
        <translation>No se puede guardar la partida en %1: %2</translation>
    </message>
    <message>
        <source>This game cannot be saved.</source>
        <translation>Esta partida no se puede guardar.</translation>
    </message>
    <message>
        <source>die %1: </source>
        <translation>dado %1: </translation>
    </message>
    <message>
        <source>it names itself die %1</source>
        <translation>se identifica como dado %1</translation>
    </message>
    <message>
        <source>its corners do not make a cube</source>
        <translation>sus esquinas no forman un cubo</translation>
    </message>
    <message>
        <source>it lies out of reach of the tray</source>
        <translation>está fuera del alcance de la bandeja</translation>
    </message>
    <message>
        <source>it is still moving</source>
        <translation>todavía se mueve</translation>
    </message>
    <message>
        <source>its motion is out of range</source>
        <translation>su movimiento está fuera de rango</translation>
    </message>
    <message>
        <source>its clock is out of range</source>
        <translation>su reloj está fuera de rango</translation>
    </message>
    <message>
        <source>it is held but not on its slot</source>
        <translation>está guardado pero no en su sitio</translation>
    </message>
    <message>
        <source>player %1 does not play but has scores</source>
        <translation>el jugador %1 no juega pero tiene puntuaciones</translation>
    </message>
    <message>
        <source>player %1 has %2 in row %3, which the dice cannot give</source>
        <translation>el jugador %1 tiene %2 en la fila %3, un valor que los dados no pueden dar</translation>
    </message>
    <message>
        <source>row %1 of the shared card is taken twice</source>
        <translation>la fila %1 de la hoja compartida está ocupada dos veces</translation>
    </message>
    <message>
        <source>player %1&apos;s total is not the sum of their scores</source>
        <translation>el total del jugador %1 no es la suma de sus puntuaciones</translation>
    </message>
    <message>
        <source>the computer waits to pass a turn it has not recorded</source>
        <translation>el ordenador espera pasar un turno que no ha anotado</translation>
    </message>
    <message>
        <source>player %1 has taken %2 turns where the turn order allows %3</source>
        <translation>el jugador %1 ha jugado %2 turnos cuando el orden de turnos permite %3</translation>
    </message>
    <message>
        <source>player %1 has no row left to record</source>
        <translation>al jugador %1 no le queda ninguna casilla por anotar</translation>
    </message>
    <message>
        <source>the third throw is used but the turn does not show it</source>
        <translation>la tercera tirada está gastada pero el turno no lo refleja</translation>
    </message>
    <message>
        <source>the computer&apos;s next step is missing</source>
        <translation>falta el siguiente paso del ordenador</translation>
    </message>
    <message>
        <source>a person&apos;s turn holds a computer step</source>
        <translation>el turno de una persona contiene un paso del ordenador</translation>
    </message>
    <message>
        <source>the computer&apos;s next step is unknown</source>
        <translation>el siguiente paso del ordenador es desconocido</translation>
    </message>
    <message>
        <source>the computer&apos;s next step does not fit the throw</source>
        <translation>el siguiente paso del ordenador no corresponde a la tirada</translation>
    </message>
    <message>
        <source>a professional game passes the turn at once</source>
        <translation>una partida profesional pasa el turno de inmediato</translation>
    </message>
    <message>
        <source>dice are held before the turn&apos;s first throw</source>
        <translation>hay dados guardados antes de la primera tirada del turno</translation>
    </message>
    <message>
        <source>the game holds a player 0</source>
        <translation>la partida contiene un jugador 0</translation>
    </message>
    <message>
        <source>%1 players is not a game</source>
        <translation>%1 jugadores no forman una partida</translation>
    </message>
    <message>
        <source>a professional game has two players, not %1</source>
        <translation>una partida profesional tiene dos jugadores, no %1</translation>
    </message>
    <message>
        <source>player %1 cannot be the current player</source>
        <translation>el jugador %1 no puede ser el jugador actual</translation>
    </message>
    <message>
        <source>it is not a game in play</source>
        <translation>no es una partida en curso</translation>
    </message>
    <message>
        <source>the name of player %1 is too long or holds control characters</source>
        <translation>el nombre del jugador %1 es demasiado largo o contiene caracteres de control</translation>
    </message>
    <message>
        <source>a status line is too long or holds control characters</source>
        <translation>una línea de estado es demasiado larga o contiene caracteres de control</translation>
    </message>
    <message>
        <source>the throw&apos;s clock is out of range</source>
        <translation>el reloj de la tirada está fuera de rango</translation>
    </message>
    <message>
        <source>the game holds a die 0</source>
        <translation>la partida contiene un dado 0</translation>
    </message>
    <message>
        <source>die %1 is missing</source>
        <translation>falta el dado %1</translation>
    </message>
    <message>
        <source>%1 dice are counted as held, %2 are</source>
        <translation>se cuentan %1 dados guardados, pero hay %2</translation>
    </message>
    <message>
        <source>the valuation holds a row 0</source>
        <translation>la valoración contiene una fila 0</translation>
    </message>
    <message>
        <source>the valuation does not match the dice</source>
        <translation>la valoración no corresponde a los dados</translation>
    </message>
    <message>
        <source>the valuation of row %1 is one the dice cannot give</source>
        <translation>la valoración de la fila %1 es un valor que los dados no pueden dar</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is missing</source>
        <translation>falta «%2» (%1)</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is not true or false</source>
        <translation>«%2» (%1) no es verdadero ni falso</translation>
    </message>
    <message>
        <source>%1 is not a whole number</source>
        <translation>%1 no es un número entero</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot;</source>
        <translation>«%2» (%1)</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is not a text</source>
        <translation>«%2» (%1) no es un texto</translation>
    </message>
    <message>
        <source>%1 is not 16 hexadecimal digits</source>
        <translation>%1 no son 16 dígitos hexadecimales</translation>
    </message>
    <message>
        <source>%1 is not a list of %2</source>
        <translation>%1 no es una lista de %2</translation>
    </message>
    <message>
        <source>%1 is not an object</source>
        <translation>%1 no es un objeto</translation>
    </message>
    <message>
        <source>die %1</source>
        <translation>dado %1</translation>
    </message>
    <message>
        <source>%1 &quot;corners&quot;</source>
        <translation>«corners» (%1)</translation>
    </message>
    <message>
        <source>%1 corner %2</source>
        <translation>esquina %2 (%1)</translation>
    </message>
    <message>
        <source>%1 &quot;firstFaceVisible&quot;</source>
        <translation>«firstFaceVisible» (%1)</translation>
    </message>
    <message>
        <source>%1 &quot;firstFaceVisible&quot; is not true or false</source>
        <translation>«firstFaceVisible» (%1) no es verdadero ni falso</translation>
    </message>
    <message>
        <source>%1, row %2</source>
        <translation>%1, fila %2</translation>
    </message>
    <message>
        <source>it is not readable JSON (%1 at byte %2)</source>
        <translation>no es JSON legible (%1 en el byte %2)</translation>
    </message>
    <message>
        <source>it holds no saved game</source>
        <translation>no contiene ninguna partida guardada</translation>
    </message>
    <message>
        <source>the file&apos;s</source>
        <translation>archivo</translation>
    </message>
    <message>
        <source>its format version is missing or wrong</source>
        <translation>falta su versión de formato o es incorrecta</translation>
    </message>
    <message>
        <source>it was saved by a newer version of Quintor (format %1; this one reads %2)</source>
        <translation>se guardó con una versión más reciente de Quintor (formato %1; esta lee el %2)</translation>
    </message>
    <message>
        <source>the game&apos;s</source>
        <translation>partida</translation>
    </message>
    <message>
        <source>%1 players with player %2 to play is not a game</source>
        <translation>%1 jugadores con el turno del jugador %2 no forman una partida</translation>
    </message>
    <message>
        <source>&quot;players&quot;</source>
        <translation>«players»</translation>
    </message>
    <message>
        <source>player %1</source>
        <translation>jugador %1</translation>
    </message>
    <message>
        <source>%1&apos;s scores</source>
        <translation>puntuaciones (%1)</translation>
    </message>
    <message>
        <source>&quot;turn&quot;</source>
        <translation>«turn»</translation>
    </message>
    <message>
        <source>the turn&apos;s</source>
        <translation>turno</translation>
    </message>
    <message>
        <source>%1 held dice of five</source>
        <translation>%1 dados guardados de cinco</translation>
    </message>
    <message>
        <source>the valuation</source>
        <translation>la valoración</translation>
    </message>
    <message>
        <source>advice asked for %1 times</source>
        <translation>consejo pedido %1 veces</translation>
    </message>
    <message>
        <source>the computer&apos;s step &quot;%1&quot; is unknown</source>
        <translation>el paso del ordenador «%1» es desconocido</translation>
    </message>
    <message>
        <source>&quot;dice&quot;</source>
        <translation>«dice»</translation>
    </message>
    <message>
        <source>&quot;view&quot;</source>
        <translation>«view»</translation>
    </message>
    <message>
        <source>the view&apos;s</source>
        <translation>vista</translation>
    </message>
    <message>
        <source>it cannot be read (%1)</source>
        <translation>no se puede leer (%1)</translation>
    </message>
    <message>
        <source>it is in play in another copy of Quintor (process %1)</source>
        <translation>se está jugando en otra copia de Quintor (proceso %1)</translation>
    </message>
    <message>
        <source>The saved game %1 cannot be continued: %2. It is left as it is.</source>
        <translation>La partida guardada %1 no se puede continuar: %2. Se deja tal como está.</translation>
    </message>
    <message>
        <source>the saved game there cannot be read (%1), and it is left as it is</source>
        <translation>la partida guardada allí no se puede leer (%1) y se deja tal como está</translation>
    </message>
    <message>
        <source>the saved game there is from a newer version of Quintor, and it is left as it is</source>
        <translation>la partida guardada allí es de una versión más reciente de Quintor y se deja tal como está</translation>
    </message>
    <message>
        <source>the saved game there is not the one this copy read or wrote, and it is kept</source>
        <translation>la partida guardada allí no es la que esta copia leyó o escribió, y se conserva</translation>
    </message>
    <message>
        <source>another copy of Quintor (process %1) has its unfinished game in play there</source>
        <translation>otra copia de Quintor (proceso %1) tiene allí su partida sin terminar en juego</translation>
    </message>
    <message>
        <source>dice %1 and %2 lie inside each other</source>
        <translation>los dados %1 y %2 están uno dentro del otro</translation>
    </message>
    <message>
        <source>it is larger than a saved game can be (over %1 KiB)</source>
        <translation>es más grande de lo que puede ser una partida guardada (más de %1 KiB)</translation>
    </message>
    <message>
        <source>%1 message is not one the game shows there</source>
        <translation>el mensaje (%1) no es de los que el juego muestra ahí</translation>
    </message>
    <message>
        <source>the prompt&apos;s</source>
        <translation>línea de indicación</translation>
    </message>
    <message>
        <source>the hint&apos;s</source>
        <translation>línea de ayuda</translation>
    </message>
    <message>
        <source>%1 message &quot;%2&quot; is unknown</source>
        <translation>el mensaje «%2» (%1) es desconocido</translation>
    </message>
    <message>
        <source>%1 message is unknown</source>
        <translation>el mensaje (%1) es desconocido</translation>
    </message>
    <message>
        <source>player %1 plays perfectly but is no computer</source>
        <translation>el jugador %1 juega perfecto pero no es el ordenador</translation>
    </message>
    <message>
        <source>%1 records no row</source>
        <translation>%1 no anota ninguna fila</translation>
    </message>
    <message>
        <source>%1 &quot;keep&quot; is not true or false</source>
        <translation>%1 &quot;keep&quot; no es verdadero ni falso</translation>
    </message>
    <message>
        <source>the review is not a list</source>
        <translation>la revisión no es una lista</translation>
    </message>
    <message>
        <source>the review holds more decisions than a game takes</source>
        <translation>la revisión tiene más decisiones de las que da una partida</translation>
    </message>
    <message>
        <source>decision %1</source>
        <translation>decisión %1</translation>
    </message>
    <message>
        <source>%1 is not one a game can take</source>
        <translation>%1 no puede darse en ninguna partida</translation>
    </message>
    <message>
        <source>the last record&apos;s</source>
        <translation>última anotación</translation>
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
        <translation>Puntos</translation>
    </message>
</context>
<context>
    <name>SetUp</name>
    <message>
        <source>Player %1</source>
        <extracomment>Set-up screen: caption beside a player&apos;s name box; %1 is the player&apos;s number.</extracomment>
        <translation>Jugador %1</translation>
    </message>
    <message>
        <source>Computer</source>
        <extracomment>Set-up screen: caption beside the check box that lets the computer play for this player.</extracomment>
        <translation>Ordenador</translation>
    </message>
    <message>
        <source>Expert</source>
        <extracomment>Set-up screen: caption beside the check box, shown while the computer plays this player, that makes it play perfectly. 21-pixel font; about 120 pixels of room.</extracomment>
        <translation>Experto</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Failed to get data for &apos;%1&apos;</source>
        <translation>No se pudieron obtener los datos de «%1»</translation>
    </message>
    <message>
        <source>Invalid data type for &apos;%1&apos;</source>
        <translation>Tipo de dato no válido para «%1»</translation>
    </message>
    <message>
        <source>Settings will not be saved: %1</source>
        <translation>La configuración no se guardará: %1</translation>
    </message>
    <message>
        <source>there is no configuration folder</source>
        <translation>no hay carpeta de configuración</translation>
    </message>
    <message>
        <source>%1 is a link to a file that does not exist</source>
        <translation>%1 es un enlace a un archivo que no existe</translation>
    </message>
    <message>
        <source>%1 is not a regular file</source>
        <translation>%1 no es un archivo normal</translation>
    </message>
    <message>
        <source>%1 is read-only</source>
        <translation>%1 es de solo lectura</translation>
    </message>
    <message>
        <source>%1 does not exist</source>
        <translation>%1 no existe</translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 no es una carpeta</translation>
    </message>
    <message>
        <source>the folder %1 cannot be made</source>
        <translation>no se puede crear la carpeta %1</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>no se puede leer %1: %2</translation>
    </message>
    <message>
        <source>a new copy of %1 cannot be made beside it: %2</source>
        <translation>no se puede crear una nueva copia de %1 junto a él: %2</translation>
    </message>
    <message>
        <source>%1 could not be written in full: %2</source>
        <translation>no se pudo escribir %1 por completo: %2</translation>
    </message>
    <message>
        <source>the new copy cannot be written</source>
        <translation>no se puede escribir la nueva copia</translation>
    </message>
    <message>
        <source>the new copy reads back different</source>
        <translation>la nueva copia se lee distinta de lo escrito</translation>
    </message>
    <message>
        <source>Unsupported window size %1 % for &apos;%2&apos;; the window keeps 100 %</source>
        <translation>Tamaño de ventana %1 % no admitido para «%2»; la ventana se queda en 100 %</translation>
    </message>
    <message>
        <source>The settings file %1 cannot be used: %2. It was moved aside to %3, and the game starts with the default settings.</source>
        <translation>El archivo de configuración %1 no se puede usar: %2. Se ha apartado como %3, y el juego empieza con la configuración predeterminada.</translation>
    </message>
    <message>
        <source>The settings file %1 cannot be used: %2. It could not be moved aside: %3. The game starts with the default settings.</source>
        <translation>El archivo de configuración %1 no se puede usar: %2. No se pudo apartar: %3. El juego empieza con la configuración predeterminada.</translation>
    </message>
    <message>
        <source>it holds %1 bytes, far more than any settings file of the game</source>
        <translation>ocupa %1 bytes, mucho más que cualquier archivo de configuración del juego</translation>
    </message>
    <message>
        <source>it is not in the settings format</source>
        <translation>no tiene el formato de la configuración</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2</source>
        <translation>no se puede escribir %1: %2</translation>
    </message>
    <message>
        <source>%1 is kept as it is: %2</source>
        <translation>%1 se deja tal como está: %2</translation>
    </message>
    <message>
        <source>the folder %1 cannot be written: %2</source>
        <translation>no se puede escribir en la carpeta %1: %2</translation>
    </message>
    <message>
        <source>Unsupported window side %1 for &apos;%2&apos;; the window opens at its chosen size</source>
        <extracomment>A settings value out of range, when the game starts. %1 is the number stored, %2 the value&apos;s name.</extracomment>
        <translation>Lado de ventana %1 no admitido para '%2'; la ventana se abre con el tamaño elegido</translation>
    </message>
</context>
</TS>
