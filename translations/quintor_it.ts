<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name>About</name>
    <message>
        <source>Quintor by Ivel Games</source>
        <extracomment>About screen; &quot;Quintor&quot; and &quot;Ivel Games&quot; are names and stay as they are.</extracomment>
        <translation>Quintor di Ivel Games</translation>
    </message>
    <message>
        <source>Copyright © 2026 Ivel Games</source>
        <extracomment>About screen; the year and the name stay as they are.</extracomment>
        <translation>Copyright © 2026 Ivel Games</translation>
    </message>
    <message>
        <source>Version %1</source>
        <extracomment>About screen; %1 is the version number.</extracomment>
        <translation>Versione %1</translation>
    </message>
    <message>
        <source>F1: keys and rules</source>
        <extracomment>About screen: the F1 key opens the help page.</extracomment>
        <translation>F1: tasti e regole</translation>
    </message>
</context>
<context>
    <name>Accessible</name>
    <message>
        <source>Total</source>
        <extracomment>The score card&apos;s last row, as a screen reader names it.</extracomment>
        <translation>Totale</translation>
    </message>
    <message>
        <source>one</source>
        <extracomment>A die&apos;s face as a screen reader says it (&quot;Die 2: five&quot;).</extracomment>
        <translation>uno</translation>
    </message>
    <message>
        <source>two</source>
        <translation>due</translation>
    </message>
    <message>
        <source>three</source>
        <translation>tre</translation>
    </message>
    <message>
        <source>four</source>
        <translation>quattro</translation>
    </message>
    <message>
        <source>five</source>
        <translation>cinque</translation>
    </message>
    <message>
        <source>six</source>
        <translation>sei</translation>
    </message>
    <message>
        <source>not thrown</source>
        <extracomment>Said of a die before the turn&apos;s throw, in place of its face.</extracomment>
        <translation>non lanciato</translation>
    </message>
    <message>
        <source>rolling</source>
        <extracomment>Said of a die while the dice fly, in place of its face.</extracomment>
        <translation>in movimento</translation>
    </message>
    <message>
        <source>Die %1: %2</source>
        <extracomment>A die as a screen reader names it: %1 its number from the left (the key that holds it), %2 its face (&quot;five&quot;), &quot;rolling&quot; or &quot;not thrown&quot;.</extracomment>
        <translation>Dado %1: %2</translation>
    </message>
    <message>
        <source>Player %1 name</source>
        <extracomment>The box a player&apos;s name is typed in, as a screen reader names it; %1 the player&apos;s number.</extracomment>
        <translation>Nome del giocatore %1</translation>
    </message>
    <message>
        <source>Computer plays Player %1</source>
        <extracomment>The set-up&apos;s check box that lets the computer play for a player, as a screen reader names it; %1 the player&apos;s number.</extracomment>
        <translation>Il computer gioca per il giocatore %1</translation>
    </message>
    <message>
        <source>Results</source>
        <extracomment>The score card as a table a screen reader reads: in play, and once the game has ended.</extracomment>
        <translation>Risultati</translation>
    </message>
    <message>
        <source>Score card</source>
        <translation>Segnapunti</translation>
    </message>
    <message>
        <source>%1 if recorded now</source>
        <extracomment>A free cell of the score card, as a screen reader describes it: what recording it would score with the dice shown.</extracomment>
        <translation>%1 se segnato ora</translation>
    </message>
    <message>
        <source>Dice tray</source>
        <extracomment>The tray the dice are thrown into, as a screen reader names it.</extracomment>
        <translation>Vassoio dei dadi</translation>
    </message>
    <message>
        <source>Throw</source>
        <extracomment>The tray&apos;s action for a screen reader: throws the dice, as a click in the tray does.</extracomment>
        <translation>Lancia</translation>
    </message>
    <message>
        <source>Record</source>
        <extracomment>A free row&apos;s action for a screen reader: records the dice in it, as a click on the row does.</extracomment>
        <translation>Segna</translation>
    </message>
    <message>
        <source>%1&apos;s turn (%2)</source>
        <extracomment>Whose turn it is, as a screen reader says it: %1 the player&apos;s name, %2 &quot;Human&quot; or &quot;Computer&quot; as written under it.</extracomment>
        <translation>Tocca a %1 (%2)</translation>
    </message>
    <message>
        <source>Expert plays Player %1</source>
        <extracomment>The set-up&apos;s check box beside a computer switch that makes that computer play perfectly, as a screen reader names it; %1 the player&apos;s number.</extracomment>
        <translation>L’esperto gioca per il giocatore %1</translation>
    </message>
    <message>
        <source>%1 %2, playing</source>
        <extracomment>The standings as a screen reader reads them: %1 the name of the player whose turn it is, %2 their total.</extracomment>
        <translation>%1 %2, di turno</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Standings: %1</source>
        <extracomment>The standings as a screen reader reads them: %1 every player with their total, &quot;Anna 20; Ben 28, playing; Carl 0&quot;.</extracomment>
        <translation>Classifica: %1</translation>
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
        <translation>due</translation>
    </message>
    <message>
        <source>three</source>
        <translation>tre</translation>
    </message>
    <message>
        <source>four</source>
        <translation>quattro</translation>
    </message>
    <message>
        <source>the %1 %2</source>
        <translation>i %1 %2</translation>
    </message>
    <message>
        <source>the %1</source>
        <translation>i %1</translation>
    </message>
    <message>
        <source>Advice: record %1 for %2.</source>
        <translation>Consiglio: segna %2 nella casella %1.</translation>
    </message>
    <message>
        <source>Advice: keep %1 and throw again.</source>
        <translation>Consiglio: tieni %1, poi rilancia.</translation>
    </message>
    <message>
        <source>Record %1 for %2</source>
        <extracomment>Advice of perfect play, the best choice: %1 is the row, %2 what it scores now. About 90 characters of room for the whole line.</extracomment>
        <translation>Segna %1 per %2</translation>
    </message>
    <message>
        <source>Keep %1 for the extra throw</source>
        <extracomment>Advice of perfect play: keep these dice and use the once-per-game third throw; %1 is e.g. &quot;the three ones&quot;.</extracomment>
        <translation>Tieni %1 per il tiro extra</translation>
    </message>
    <message>
        <source>Keep %1 and throw again</source>
        <extracomment>Advice of perfect play: keep these dice and throw the others; %1 is e.g. &quot;the three ones&quot;.</extracomment>
        <translation>Tieni %1 e ritira</translation>
    </message>
    <message>
        <source>recording %1 costs %2</source>
        <extracomment>Advice of perfect play, after the best choice: what recording row %1 instead would cost, %2 points.</extracomment>
        <translation>segnare %1 costa %2</translation>
    </message>
    <message>
        <source>keeping %1 costs %2</source>
        <extracomment>Advice of perfect play: what keeping the dice %1 (e.g. &quot;2-3-4&quot;) and throwing again would cost, %2 points.</extracomment>
        <translation>tenere %1 costa %2</translation>
    </message>
    <message>
        <source>%1: a lead of %2 expected.</source>
        <extracomment>Advice of perfect play in a professional game, with no other choice: %1 the choice, %2 the lead over the other player it is expected to end with.</extracomment>
        <translation>%1: vantaggio atteso %2.</translation>
    </message>
    <message>
        <source>%1: %2 expected.</source>
        <extracomment>Advice of perfect play with no other choice: %1 the choice, %2 the final total expected.</extracomment>
        <translation>%1: %2 attesi.</translation>
    </message>
    <message>
        <source>%1: a lead of %2 expected; %3.</source>
        <extracomment>Advice of perfect play in a professional game: %1 the best choice, %2 the lead over the other player expected at the end with it, %3 what the next best choice costs.</extracomment>
        <translation>%1: vantaggio atteso %2; %3.</translation>
    </message>
    <message>
        <source>%1: %2 expected; %3.</source>
        <extracomment>Advice of perfect play: %1 the best choice, %2 the final total expected with it, %3 what the next best choice costs (&quot;recording Ones costs 1.7&quot;). About 90 characters for the whole line.</extracomment>
        <translation>%1: %2 attesi; %3.</translation>
    </message>
</context>
<context>
    <name>AsideFile</name>
    <message>
        <source>too many damaged files beside it</source>
        <translation>troppi file danneggiati accanto</translation>
    </message>
</context>
<context>
    <name>Category</name>
    <message>
        <source>Ones</source>
        <translation>Uno</translation>
    </message>
    <message>
        <source>Twos</source>
        <translation>Due</translation>
    </message>
    <message>
        <source>Threes</source>
        <translation>Tre</translation>
    </message>
    <message>
        <source>Fours</source>
        <translation>Quattro</translation>
    </message>
    <message>
        <source>Fives</source>
        <translation>Cinque</translation>
    </message>
    <message>
        <source>Sixes</source>
        <translation>Sei</translation>
    </message>
    <message>
        <source>Straight</source>
        <translation>Scala</translation>
    </message>
    <message>
        <source>Three of a kind</source>
        <translation>Tris</translation>
    </message>
    <message>
        <source>Four of a kind</source>
        <translation>Poker</translation>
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
        <translation>Pokerissimo</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>A 3D dice game for one to five players.</source>
        <translation>Un gioco di dadi in 3D da uno a cinque giocatori.</translation>
    </message>
    <message>
        <source>Shows these options and exits.</source>
        <translation>Mostra queste opzioni ed esce.</translation>
    </message>
    <message>
        <source>Shows the version and exits.</source>
        <translation>Mostra la versione ed esce.</translation>
    </message>
    <message>
        <source>Reads the pictures and music from &lt;folder&gt; instead of the installed ones.</source>
        <translation>Legge le immagini e la musica da &lt;cartella&gt; invece di quelle installate.</translation>
    </message>
    <message>
        <source>folder</source>
        <extracomment>--help: the name of an option&apos;s value, written as &lt;folder&gt;.</extracomment>
        <translation>cartella</translation>
    </message>
    <message>
        <source>Starts, draws the first screen into &lt;file&gt; (PNG) and exits.</source>
        <translation>Si avvia, disegna la prima schermata in &lt;file&gt; (PNG) ed esce.</translation>
    </message>
    <message>
        <source>file</source>
        <translation>file</translation>
    </message>
    <message>
        <source>Opens on the options screen instead of the main menu.</source>
        <translation>Si apre sulla schermata delle opzioni invece che sul menu principale.</translation>
    </message>
    <message>
        <source>Prints the best totals and every player&apos;s statistics and exits.</source>
        <translation>Stampa i migliori totali e le statistiche di ogni giocatore ed esce.</translation>
    </message>
    <message>
        <source>Unexpected argument: %1</source>
        <translation>Argomento inatteso: %1</translation>
    </message>
    <message>
        <source>Missing value after &apos;--%1&apos;.</source>
        <translation>Valore mancante dopo «--%1».</translation>
    </message>
    <message>
        <source>cannot write the screenshot &quot;%1&quot;</source>
        <translation>impossibile scrivere lo screenshot «%1»</translation>
    </message>
    <message>
        <source>%1=&quot;%2&quot; is ignored: a scale factor is a number from %3 to %4</source>
        <extracomment>Standard error, when the game starts. %1 is the environment variable&apos;s name (QT_SCALE_FACTOR), %2 what it holds; %3 and %4 are numbers written as the variable needs them, with a point.</extracomment>
        <translation>%1=&quot;%2&quot; viene ignorato: un fattore di scala è un numero da %3 a %4</translation>
    </message>
    <message>
        <source>closing took longer than %1 s and was cut short: the settings or the game in play may not have been saved</source>
        <extracomment>Standard error, when the game was asked to end and its saving hangs. %1 is a number of seconds.</extracomment>
        <translation>la chiusura ha richiesto più di %1 s ed è stata interrotta: le impostazioni o la partita in corso potrebbero non essere state salvate</translation>
    </message>
    <message>
        <source>throw the dice</source>
        <translation>lanciare i dadi</translation>
    </message>
    <message>
        <source>hold a die or put it back, counted from the left</source>
        <translation>tenere un dado o rimetterlo, contando da sinistra</translation>
    </message>
    <message>
        <source>light a free category</source>
        <translation>illuminare una casella libera</translation>
    </message>
    <message>
        <source>record the lit category</source>
        <translation>segnare la casella illuminata</translation>
    </message>
    <message>
        <source>turn the table</source>
        <translation>ruotare il tavolo</translation>
    </message>
    <message>
        <source>look from higher up or lower down</source>
        <translation>guardare da più in alto o da più in basso</translation>
    </message>
    <message>
        <source>zoom in or out</source>
        <translation>avvicinare o allontanare</translation>
    </message>
    <message>
        <source>put the view back as at the first start</source>
        <translation>riportare la vista come al primo avvio</translation>
    </message>
    <message>
        <source>in the computer&apos;s turn: its next step at once</source>
        <translation>nel turno del computer: il suo passo successivo subito</translation>
    </message>
    <message>
        <source>the help page, with every key</source>
        <translation>la pagina di aiuto, con tutti i tasti</translation>
    </message>
    <message>
        <source>Keys in play:</source>
        <extracomment>--help: the heading of the list of keys, after Qt&apos;s &quot;Options:&quot;.</extracomment>
        <translation>Tasti durante la partita:</translation>
    </message>
    <message>
        <source>on the results: each person&apos;s costliest decisions</source>
        <translation>nei risultati: le decisioni più costose di ciascuno</translation>
    </message>
</context>
<context>
    <name>EndGame</name>
    <message>
        <source>End this game? It will not be recorded.</source>
        <extracomment>Asked when End Game is pressed: a game ended before its card is full is not kept in the records.</extracomment>
        <translation>Terminare questa partita? Non verrà registrata.</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <extracomment>Answer to &quot;End this game?&quot;: ends it. The letter after &amp; answers from the keyboard; it must differ from No&apos;s.</extracomment>
        <translation>&amp;Sì</translation>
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
        <translation>il file è troncato: l’intestazione annuncia %1 byte, ne contiene %2</translation>
    </message>
    <message>
        <source>
The game&apos;s data was looked for in:
  </source>
        <translation>
I dati del gioco sono stati cercati in:
  </translation>
    </message>
    <message>
        <source>Cannot open music file &quot;%1&quot;: the file does not exist or cannot be read</source>
        <translation>Impossibile aprire il file musicale «%1»: il file non esiste o non può essere letto</translation>
    </message>
    <message>
        <source>Cannot open music file &quot;%1&quot;: %2</source>
        <translation>Impossibile aprire il file musicale «%1»: %2</translation>
    </message>
    <message>
        <source>Cannot play music file &quot;%1&quot;: the sound could not be decoded</source>
        <translation>Impossibile riprodurre il file musicale «%1»: il suono non può essere decodificato</translation>
    </message>
    <message>
        <source>Cannot read picture &quot;%1&quot;: %2</source>
        <translation>Impossibile leggere l’immagine «%1»: %2</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>non è un file regolare</translation>
    </message>
    <message>
        <source>%1 x %2 pixels is larger than the %3 x %3 allowed</source>
        <translation>%1 x %2 pixel supera il massimo consentito di %3 x %3</translation>
    </message>
    <message>
        <source>it reads as %1 x %2 pixels, its header says %3 x %4</source>
        <translation>risulta di %1 x %2 pixel, l’intestazione dice %3 x %4</translation>
    </message>
    <message>
        <source>the sound is not plain PCM (format %1)</source>
        <translation>il suono non è PCM semplice (formato %1)</translation>
    </message>
    <message>
        <source>%1-bit samples cannot be played</source>
        <translation>i campioni a %1 bit non possono essere riprodotti</translation>
    </message>
    <message>
        <source>%1 channels cannot be played</source>
        <translation>%1 canali non possono essere riprodotti</translation>
    </message>
    <message>
        <source>a sample rate of %1 Hz cannot be played</source>
        <translation>una frequenza di campionamento di %1 Hz non può essere riprodotta</translation>
    </message>
    <message>
        <source>the block size %1 does not match the format</source>
        <translation>la dimensione del blocco %1 non corrisponde al formato</translation>
    </message>
    <message>
        <source>not a WAVE file</source>
        <translation>non è un file WAVE</translation>
    </message>
    <message>
        <source>the chunk &quot;%1&quot; runs past the end of the file</source>
        <translation>il blocco «%1» va oltre la fine del file</translation>
    </message>
    <message>
        <source>the format chunk is too short</source>
        <translation>il blocco del formato è troppo corto</translation>
    </message>
    <message>
        <source>the sound data comes before its format</source>
        <translation>i dati audio vengono prima del loro formato</translation>
    </message>
    <message>
        <source>there is no sound in the file</source>
        <translation>nel file non c’è alcun suono</translation>
    </message>
    <message>
        <source>the file has no format chunk</source>
        <translation>il file non ha un blocco del formato</translation>
    </message>
    <message>
        <source>not an Ogg Vorbis file</source>
        <translation>non è un file Ogg Vorbis</translation>
    </message>
    <message>
        <source>the file is cut short: its last page is missing</source>
        <translation>il file è troncato: manca la sua ultima pagina</translation>
    </message>
</context>
<context>
    <name>Game</name>
    <message>
        <source>You can not record Bonus less than 20 in professional game.</source>
        <extracomment>Bottom left of the game screen, after a click on the Bonus row of a professional game whose value is under 20 while other rows are still free.</extracomment>
        <translation>Nella partita professionale niente Chance sotto 20.</translation>
    </message>
    <message>
        <source>Click on the dice you want to hold and click &quot;Roll Again&quot; button, or record your score.</source>
        <extracomment>Status line after the first throw, 21-pixel font; at most about 760 pixels wide. &quot;Roll Again&quot; is the push button&apos;s caption and should read as that button is translated.</extracomment>
        <translation>Fai clic sui dadi da tenere e poi su «Rilancia», oppure segna il punteggio.</translation>
    </message>
    <message>
        <source>Record your score, or click on the dice you want to hold and click &quot;Roll Again&quot; button.</source>
        <extracomment>Status line after the second throw while the extra throw is left; at most about 760 pixels wide.</extracomment>
        <translation>Segna il punteggio, oppure fai clic sui dadi da tenere e poi su «Rilancia».</translation>
    </message>
    <message>
        <source>Record your score.</source>
        <extracomment>Status line when no throw is left.</extracomment>
        <translation>Segna il punteggio.</translation>
    </message>
    <message>
        <source>Click on the screen to throw.</source>
        <extracomment>Status line at the bottom of the game screen, 21-pixel font; it must stay inside the 800-pixel window.</extracomment>
        <translation>Fai clic sul vassoio per lanciare i dadi.</translation>
    </message>
    <message>
        <source>Drag mouse to rotate screen, hold down Ctrl button to scale.</source>
        <extracomment>Status line while the dice roll, 21-pixel font; at most about 760 pixels wide.</extracomment>
        <translation>Trascina il mouse per ruotare il tavolo, tieni premuto Ctrl per lo zoom.</translation>
    </message>
    <message>
        <source>the dice were still moving %1 s after the throw; they were stopped where they lay</source>
        <extracomment>A notice on standard error; %1 is a number of seconds.</extracomment>
        <translation>i dadi si muovevano ancora %1 s dopo il lancio; sono stati fermati dove si trovavano</translation>
    </message>
    <message>
        <source>Click to quit game.</source>
        <extracomment>Bottom line under the results table: a click ends the game and goes back to the menu.</extracomment>
        <translation>Fai clic per uscire dalla partita.</translation>
    </message>
    <message>
        <source>Computer</source>
        <extracomment>Top left of the game screen, under the player&apos;s name: this player is played by the computer.</extracomment>
        <translation>Computer</translation>
    </message>
    <message>
        <source>Human</source>
        <translation>Umano</translation>
    </message>
    <message>
        <source>Extra throw</source>
        <extracomment>Beside the End Game button, 21-pixel font: the dice show the player&apos;s once-per-game third throw. At most about 620 pixels wide, with &quot;Throw %1 of %2 · extra throw left&quot;.</extracomment>
        <translation>Lancio extra</translation>
    </message>
    <message>
        <source>Throw %1 of %2 · extra throw left</source>
        <extracomment>Beside the End Game button, 21-pixel font: %1 is the throw of this turn (1 or 2), %2 the throws of a turn (2); the player may still throw a third time once in this game. At most about 620 pixels wide.</extracomment>
        <translation>Lancio %1 di %2 · lancio extra ancora disponibile</translation>
    </message>
    <message>
        <source>Throw %1 of %2</source>
        <extracomment>Beside the End Game button, 21-pixel font: %1 is the throw of this turn (1 or 2), %2 the throws of a turn (2); the player&apos;s extra throw is used up. At most about 620 pixels wide.</extracomment>
        <translation>Lancio %1 di %2</translation>
    </message>
    <message>
        <source>%1: %2 %3</source>
        <extracomment>Over the status lines, a moment after a record: %1 the player, %2 the row, %3 its score (&quot;Ben: Full house 35&quot;).</extracomment>
        <translation>%1: %2 %3</translation>
    </message>
    <message>
        <source>%1: %2 %3 · %4&apos;s turn</source>
        <extracomment>Over the status lines after a record, once the turn has passed: %1 the player who recorded, %2 the row, %3 its score, %4 the player whose turn it is now (&quot;Ben: Full house 35 · Anna&apos;s turn&quot;). About 760 pixels at most.</extracomment>
        <translation>%1: %2 %3 · tocca a %4</translation>
    </message>
</context>
<context>
    <name>KeptFile</name>
    <message>
        <source>%1 is in the way of its lock: it is not a regular file</source>
        <translation>%1 intralcia il suo blocco: non è un file normale</translation>
    </message>
    <message>
        <source>the folder %1 does not exist</source>
        <translation>la cartella %1 non esiste</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>il disco è pieno</translation>
    </message>
    <message>
        <source>the disk is read-only</source>
        <translation>il disco è di sola lettura</translation>
    </message>
    <message>
        <source>there is no permission to write there</source>
        <translation>manca il permesso di scrivere lì</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>non è un file normale</translation>
    </message>
    <message>
        <source>another copy of Quintor (process %1 on &quot;%2&quot;) holds its lock &quot;%3&quot;</source>
        <translation>un&apos;altra copia di Quintor (processo %1 su «%2») tiene il suo blocco «%3»</translation>
    </message>
    <message>
        <source>another copy of Quintor holds its lock &quot;%1&quot;</source>
        <translation>un&apos;altra copia di Quintor tiene il suo blocco «%1»</translation>
    </message>
    <message>
        <source>its lock &quot;%1&quot; cannot be made: %2</source>
        <translation>il suo blocco «%1» non può essere creato: %2</translation>
    </message>
    <message>
        <source>the cause is unknown</source>
        <translation>la causa è sconosciuta</translation>
    </message>
    <message>
        <source>the new file reads back different</source>
        <translation>il nuovo file si rilegge diverso</translation>
    </message>
</context>
<context>
    <name>MainForm</name>
    <message>
        <source>Roll Again</source>
        <extracomment>Push button of the game screen, 16-pixel font on a button 120 pixels wide.</extracomment>
        <translation>Rilancia</translation>
    </message>
    <message>
        <source>End Game</source>
        <extracomment>Push button of the game screen: ends the game, once the player says so, and shows the results. Same room as &quot;Roll Again&quot;.</extracomment>
        <translation>Termina</translation>
    </message>
    <message>
        <source>Advice</source>
        <translation>Consiglio</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>Back</source>
        <extracomment>Menu item at the bottom left of a screen, 40-pixel font; about 200 pixels of room.</extracomment>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>Start Game</source>
        <extracomment>Menu item at the bottom right of the set-up screen, 40-pixel font; about 300 pixels of room.</extracomment>
        <translation>Inizia partita</translation>
    </message>
    <message>
        <source>Classic Game</source>
        <extracomment>Main menu item: every player fills a card of their own.</extracomment>
        <translation>Partita classica</translation>
    </message>
    <message>
        <source>Professional Game</source>
        <extracomment>Main menu item: two players share one card. 40-pixel font; at most about 560 pixels wide.</extracomment>
        <translation>Partita professionale</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opzioni</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aiuto</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>Main menu item that closes the program.</extracomment>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Continue</source>
        <extracomment>Main menu item: go on with the game left unfinished.</extracomment>
        <translation>Continua</translation>
    </message>
    <message>
        <source>Records</source>
        <translation>Record</translation>
    </message>
    <message>
        <source>Previous</source>
        <extracomment>Records screen: the page before. 40-pixel font, bottom centre.</extracomment>
        <translation>Precedente</translation>
    </message>
    <message>
        <source>Next</source>
        <extracomment>Records screen: the page after. 40-pixel font, bottom right.</extracomment>
        <translation>Successivo</translation>
    </message>
    <message>
        <source>Reset view</source>
        <extracomment>Options screen item at the bottom right: puts the camera and the score sheet back as at the first start. 40-pixel font; about 300 pixels of room.</extracomment>
        <translation>Vista iniziale</translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <source>Window size</source>
        <extracomment>Options screen: caption before the row of window-size check boxes, 21-pixel font.</extracomment>
        <translation>Dimensione finestra</translation>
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
        <translation>Classico</translation>
    </message>
    <message>
        <source>Stone</source>
        <extracomment>Options screen: the theme of granite dice in a limestone tray.</extracomment>
        <translation>Pietra</translation>
    </message>
    <message>
        <source>Play Sounds</source>
        <extracomment>Options screen: check box for the drop sound of the dice.</extracomment>
        <translation>Riproduci suoni</translation>
    </message>
    <message>
        <source>Play Musics</source>
        <extracomment>Options screen: check box for the background music.</extracomment>
        <translation>Riproduci musica</translation>
    </message>
    <message>
        <source>Draw Shadows</source>
        <extracomment>Options screen: check box for the dice&apos;s shadows on the tray floor.</extracomment>
        <translation>Disegna ombre</translation>
    </message>
    <message>
        <source>Desktop&apos;s language</source>
        <extracomment>Options screen: the language choice that follows the desktop&apos;s language. 25-pixel font.</extracomment>
        <translation>Lingua del sistema</translation>
    </message>
    <message>
        <source>Language</source>
        <extracomment>Options screen: caption before the language choice, 21-pixel font; about 280 pixels of room.</extracomment>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>Fast</source>
        <extracomment>Options screen: the computer&apos;s pace, a quarter of the usual pauses. 25-pixel font; about 200 pixels of room.</extracomment>
        <translation>Veloce</translation>
    </message>
    <message>
        <source>Normal</source>
        <extracomment>Options screen: the computer&apos;s usual pace, a person can follow every step. 25-pixel font; about 200 pixels of room.</extracomment>
        <translation>Normale</translation>
    </message>
    <message>
        <source>Computer speed</source>
        <extracomment>Options screen: caption before the computer&apos;s pace (Normal or Fast), 21-pixel font; about 280 pixels of room.</extracomment>
        <translation>Velocità del computer</translation>
    </message>
    <message>
        <source>View reset.</source>
        <extracomment>Options screen: said over &quot;Reset view&quot; once it is chosen, 21-pixel font, right-aligned; about 240 pixels of room.</extracomment>
        <translation>Vista ripristinata.</translation>
    </message>
</context>
<context>
    <name>Players</name>
    <message>
        <source>Player %1</source>
        <extracomment>The name a player has until it is typed in; %1 is the player&apos;s number. Up to 20 letters.</extracomment>
        <translation>Giocatore %1</translation>
    </message>
</context>
<context>
    <name>Records</name>
    <message>
        <source>This game could not be recorded.</source>
        <translation>Non è stato possibile registrare questa partita nei record.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a text</source>
        <translation>«%1» non è un testo</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a list</source>
        <translation>«%1» non è una lista</translation>
    </message>
    <message>
        <source>an entry of &quot;%1&quot; is not an object</source>
        <translation>una voce di «%1» non è un oggetto</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a whole number from %2 to %3</source>
        <translation>«%1» non è un numero intero da %2 a %3</translation>
    </message>
    <message>
        <source>a player has not twelve categories</source>
        <translation>un giocatore non ha dodici caselle</translation>
    </message>
    <message>
        <source>not JSON (%1 at byte %2)</source>
        <translation>non è JSON (%1 al byte %2)</translation>
    </message>
    <message>
        <source>not a records file</source>
        <translation>non è un file dei record</translation>
    </message>
    <message>
        <source>The records file %1 cannot be read: %2</source>
        <translation>Il file dei record %1 non può essere letto: %2</translation>
    </message>
    <message>
        <source>not a file</source>
        <translation>non è un file</translation>
    </message>
    <message>
        <source>The records file %1 is damaged: %2</source>
        <translation>Il file dei record %1 è danneggiato: %2</translation>
    </message>
    <message>
        <source>it is far too large</source>
        <translation>è decisamente troppo grande</translation>
    </message>
    <message>
        <source>The records file %1 is from a newer version of Quintor and is left as it is</source>
        <translation>Il file dei record %1 proviene da una versione più recente di Quintor e viene lasciato com’è</translation>
    </message>
    <message>
        <source>This game is not recorded: the folder %1 cannot be made</source>
        <translation>Questa partita non viene registrata: la cartella %1 non può essere creata</translation>
    </message>
    <message>
        <source>This game is not recorded: %1</source>
        <translation>Questa partita non viene registrata: %1</translation>
    </message>
    <message>
        <source>This game is not recorded: %1 cannot be written: %2</source>
        <translation>Questa partita non viene registrata: %1 non può essere scritto: %2</translation>
    </message>
    <message>
        <source>best</source>
        <translation>miglior totale</translation>
    </message>
    <message>
        <source>2nd best</source>
        <translation>2º miglior totale</translation>
    </message>
    <message>
        <source>3rd best</source>
        <translation>3º miglior totale</translation>
    </message>
    <message>
        <source>4th best</source>
        <translation>4º miglior totale</translation>
    </message>
    <message>
        <source>5th best</source>
        <translation>5º miglior totale</translation>
    </message>
    <message>
        <source>6th best</source>
        <translation>6º miglior totale</translation>
    </message>
    <message>
        <source>7th best</source>
        <translation>7º miglior totale</translation>
    </message>
    <message>
        <source>8th best</source>
        <translation>8º miglior totale</translation>
    </message>
    <message>
        <source>9th best</source>
        <translation>9º miglior totale</translation>
    </message>
    <message>
        <source>10th best</source>
        <translation>10º miglior totale</translation>
    </message>
    <message>
        <source>a table holds more than %1 places</source>
        <translation>una tabella contiene più di %1 posti</translation>
    </message>
    <message>
        <source>a name in a table is empty or too long</source>
        <translation>un nome in una tabella è vuoto o troppo lungo</translation>
    </message>
    <message>
        <source>a total of %1 is out of range</source>
        <translation>un totale di %1 è fuori dai limiti</translation>
    </message>
    <message>
        <source>a date is not valid</source>
        <translation>una data non è valida</translation>
    </message>
    <message>
        <source>a game of %1 players</source>
        <translation>una partita con %1 giocatori</translation>
    </message>
    <message>
        <source>a table is out of order</source>
        <translation>una tabella non è in ordine</translation>
    </message>
    <message>
        <source>a player&apos;s name is empty or too long</source>
        <translation>il nome di un giocatore è vuoto o troppo lungo</translation>
    </message>
    <message>
        <source>the name &quot;%1&quot; is there twice</source>
        <translation>il nome «%1» compare due volte</translation>
    </message>
    <message>
        <source> for &quot;%1&quot;</source>
        <extracomment>Ends a fault found in a records file, after the fault itself: &quot;a total is out of range for &quot;Anna&quot;&quot;.</extracomment>
        <translation> per «%1»</translation>
    </message>
    <message>
        <source>the games counted do not add up</source>
        <translation>le partite contate non tornano</translation>
    </message>
    <message>
        <source>a total is out of range</source>
        <translation>un totale è fuori dai limiti</translation>
    </message>
    <message>
        <source>more Bonuses or five of a kinds than games</source>
        <translation>più Chance o Pokerissimi che partite</translation>
    </message>
    <message>
        <source>the sums of %1 are out of range</source>
        <translation>le somme della casella %1 sono fuori dai limiti</translation>
    </message>
    <message>
        <source>the last totals do not match the games</source>
        <translation>gli ultimi totali non corrispondono alle partite</translation>
    </message>
    <message>
        <source>a last total is out of range</source>
        <translation>un ultimo totale è fuori dai limiti</translation>
    </message>
    <message>
        <source>Professional</source>
        <translation>professionali</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>classiche</translation>
    </message>
    <message>
        <source>New record: %1 %2 game</source>
        <translation>Nuovo record: %1 nelle partite %2</translation>
    </message>
    <message>
        <source>New record for %1: %2 %3 game</source>
        <translation>Nuovo record per %1: %2 nelle partite %3</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>New records, %1 games: %2</source>
        <translation>Nuovi record nelle partite %1: %2</translation>
    </message>
    <message>
        <source>Best %1 games</source>
        <translation>Partite %1</translation>
    </message>
    <message>
        <source>  No games yet.</source>
        <translation>  Ancora nessuna partita.</translation>
    </message>
    <message>
        <source>%1. %2  %3  %4  players: %5</source>
        <translation>%1. %2  %3  %4  giocatori: %5</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Giocatori</translation>
    </message>
    <message>
        <source>  Games played: %1, won %2 of %3 with others</source>
        <translation>  Partite giocate: %1, vinte %2 su %3 con altri</translation>
    </message>
    <message>
        <source>  Best total: %1, average total: %2</source>
        <translation>  Miglior totale: %1, totale medio: %2</translation>
    </message>
    <message>
        <source>  Bonus reached: %1, five of a kinds: %2</source>
        <translation>  Chance di 20 o più: %1, pokerissimi: %2</translation>
    </message>
    <message>
        <source>  Average of each category:</source>
        <translation>  Media di ogni casella:</translation>
    </message>
    <message>
        <source>  Last totals, oldest first: %1</source>
        <translation>  Ultimi totali, dal più vecchio: %1</translation>
    </message>
    <message>
        <source>No games yet.</source>
        <translation>Ancora nessuna partita.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Totale</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Play a game until its card is full:</source>
        <translation>Gioca una partita fino a riempire il foglio:</translation>
    </message>
    <message>
        <source>the best totals and each player&apos;s statistics will be here.</source>
        <translation>qui compariranno i migliori totali e le statistiche di ogni giocatore.</translation>
    </message>
    <message>
        <source>Games played</source>
        <translation>Partite giocate</translation>
    </message>
    <message>
        <source>Games won</source>
        <translation>Partite vinte</translation>
    </message>
    <message>
        <source>%1 of %2 with others</source>
        <translation>%1 su %2 con altri</translation>
    </message>
    <message>
        <source>Best total</source>
        <translation>Miglior totale</translation>
    </message>
    <message>
        <source>Average total</source>
        <translation>Totale medio</translation>
    </message>
    <message>
        <source>Bonus reached</source>
        <translation>Chance di 20 o più</translation>
    </message>
    <message>
        <source>Five of a kinds</source>
        <translation>Pokerissimi</translation>
    </message>
    <message>
        <source>Recent totals, oldest first</source>
        <translation>Ultimi totali, dal più vecchio</translation>
    </message>
    <message>
        <source>The records file cannot be read, so this game is not recorded; the file is left as it is.</source>
        <translation>Il file dei record non si può leggere, quindi questa partita non viene registrata; il file resta com’è.</translation>
    </message>
    <message>
        <source>This game is not recorded in %1: %2</source>
        <translation>Questa partita non viene registrata in %1: %2</translation>
    </message>
    <message>
        <source>This game is not recorded in %1: the records would not read back: %2</source>
        <translation>Questa partita non viene registrata in %1: i record non si potrebbero rileggere: %2</translation>
    </message>
    <message>
        <source>a name holds a control character</source>
        <translation>un nome contiene un carattere di controllo</translation>
    </message>
    <message>
        <source>the losses to perfect play do not match the games</source>
        <translation>le perdite rispetto al gioco perfetto non corrispondono alle partite</translation>
    </message>
    <message>
        <source>  Lost to perfect play: %1 a game, over %2 games</source>
        <extracomment>quintor --records: %1 the expected points a game lost to perfect play on average, %2 the games reviewed.</extracomment>
        <translation>  Perdita rispetto al gioco perfetto: %1 a partita, su %2 partite</translation>
    </message>
    <message>
        <source>Lost to perfect play</source>
        <extracomment>Records screen, a person&apos;s page: the expected points a game lost to perfect play on average; about 200 pixels of room for the label.</extracomment>
        <translation>Perso al gioco ideale</translation>
    </message>
    <message>
        <source>%1 a game</source>
        <extracomment>Records screen: %1 the average loss, e.g. &quot;9.3 a game&quot;.</extracomment>
        <translation>%1 a partita</translation>
    </message>
</context>
<context>
    <name>Refusal</name>
    <message>
        <source>The computer is playing.</source>
        <translation>Sta giocando il computer.</translation>
    </message>
    <message>
        <source>Throw first, then hold dice.</source>
        <translation>Prima lancia, poi tieni i dadi.</translation>
    </message>
    <message>
        <source>Throw first, then record a score.</source>
        <translation>Prima lancia, poi segna un punteggio.</translation>
    </message>
    <message>
        <source>Wait until the dice rest.</source>
        <translation>Aspetta che i dadi si fermino.</translation>
    </message>
    <message>
        <source>No throws left: record a score.</source>
        <translation>Nessun lancio rimasto: segna un punteggio.</translation>
    </message>
    <message>
        <source>Hold one to four dice first.</source>
        <translation>Prima tieni da uno a quattro dadi.</translation>
    </message>
    <message>
        <source>Leave at least one die to throw.</source>
        <translation>Lascia almeno un dado da lanciare.</translation>
    </message>
    <message>
        <source>That row is already filled.</source>
        <translation>Questa casella è già occupata.</translation>
    </message>
    <message>
        <source>A Bonus under 20 must be the last row.</source>
        <translation>Una Chance inferiore a 20 dev’essere l’ultima casella.</translation>
    </message>
    <message>
        <source>The dice are already thrown.</source>
        <translation>I dadi sono già stati lanciati.</translation>
    </message>
    <message>
        <source>Choose a row with Up and Down first.</source>
        <translation>Prima scegli una casella con le frecce.</translation>
    </message>
    <message>
        <source>Throw first, then ask for advice.</source>
        <translation>Prima lancia, poi chiedi un consiglio.</translation>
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
        <translation>%1 vince con %2</translation>
    </message>
    <message>
        <source>%1 tie with %2</source>
        <extracomment>Above the results table: %1 lists the players who share the highest total %2 (&quot;Anna and Ben&quot;).</extracomment>
        <translation>%1 pareggiano con %2</translation>
    </message>
    <message>
        <source>%1 leads with %2</source>
        <extracomment>Above the results of a game ended early with End Game: %1 had the highest total, %2.</extracomment>
        <translation>%1 è in testa con %2</translation>
    </message>
    <message>
        <source>%1 are level with %2</source>
        <extracomment>Above the results of a game ended early: %1 lists the players level on the highest total %2.</extracomment>
        <translation>%1 sono alla pari con %2</translation>
    </message>
</context>
<context>
    <name>Review</name>
    <message>
        <source>recorded %1</source>
        <extracomment>The results&apos; costliest decisions: what the player did, recorded row %1.</extracomment>
        <translation>segnato %1</translation>
    </message>
    <message>
        <source>kept %1</source>
        <extracomment>The results&apos; costliest decisions: what the player did, kept the dice %1 (e.g. &quot;1-1-3&quot;) and threw again.</extracomment>
        <translation>tenuto %1</translation>
    </message>
    <message>
        <source>best record %1</source>
        <extracomment>The results&apos; costliest decisions: what was best, recording row %1.</extracomment>
        <translation>meglio segnare %1</translation>
    </message>
    <message>
        <source>best keep %1</source>
        <extracomment>The results&apos; costliest decisions: what was best, keeping the dice %1 (e.g. &quot;1-1-3&quot;) and throwing again.</extracomment>
        <translation>meglio tenere %1</translation>
    </message>
    <message>
        <source>%1 lost %2 points to perfect play</source>
        <extracomment>The results: %1 a person&apos;s name, %2 the expected points their decisions lost against the best ones.</extracomment>
        <translation>%1 ha perso %2 punti rispetto al gioco perfetto</translation>
    </message>
    <message>
        <source>Turn %1, %2: %3, %4, cost %5.</source>
        <extracomment>The results&apos; costliest decisions, one line each: %1 the player&apos;s turn, %2 the dice (&quot;1-1-3-5-6&quot;), %3 what was done (&quot;kept 1-1&quot;), %4 what was best (&quot;best record Ones&quot;), %5 the expected points lost. 21-pixel font, about 90 characters of room.</extracomment>
        <translation>Turno %1, %2: %3, %4, costo %5.</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>The results, the list of losses to perfect play of several people: %1 a name, %2 the points lost.</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Lost to perfect play: %1.</source>
        <extracomment>The results, over the table: %1 the people and what each lost, &quot;Ann 10.1, Bob 0.0&quot;.</extracomment>
        <translation>Perdita rispetto al gioco perfetto: %1.</translation>
    </message>
    <message>
        <source>C or a click here: the table again.</source>
        <extracomment>The results, a line to click: back from the costliest decisions to the table. 21-pixel font.</extracomment>
        <translation>C o un clic qui: di nuovo la tabella.</translation>
    </message>
    <message>
        <source>C or a click here: the costliest decisions.</source>
        <extracomment>The results, a line to click: shows the person&apos;s three costliest decisions. 21-pixel font.</extracomment>
        <translation>C o un clic qui: le decisioni più costose.</translation>
    </message>
    <message>
        <source>C or a click here: the costliest decisions of %1.</source>
        <extracomment>The results, a line to click: shows the three costliest decisions of the person named %1. 21-pixel font.</extracomment>
        <translation>C o un clic qui: le decisioni più costose di %1.</translation>
    </message>
</context>
<context>
    <name>SavedGame</name>
    <message>
        <source>the camera is out of range</source>
        <translation>la telecamera è fuori dai limiti</translation>
    </message>
    <message>
        <source>the score sheet lies out of reach</source>
        <translation>il foglio dei punti è fuori portata</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>non è un file regolare</translation>
    </message>
    <message>
        <source>The saved game %1 cannot be continued: %2. It was moved aside to %3.</source>
        <translation>La partita salvata %1 non può essere continuata: %2. È stata spostata in %3.</translation>
    </message>
    <message>
        <source>The saved game %1 cannot be continued: %2. It could not be moved aside: %3.</source>
        <translation>La partita salvata %1 non può essere continuata: %2. Non è stato possibile spostarla: %3.</translation>
    </message>
    <message>
        <source>The game cannot be saved: the folder %1 cannot be made</source>
        <translation>La partita non può essere salvata: la cartella %1 non può essere creata</translation>
    </message>
    <message>
        <source>The game cannot be saved to %1: %2</source>
        <translation>La partita non può essere salvata in %1: %2</translation>
    </message>
    <message>
        <source>This game cannot be saved.</source>
        <translation>Questa partita non può essere salvata.</translation>
    </message>
    <message>
        <source>die %1: </source>
        <translation>dado %1: </translation>
    </message>
    <message>
        <source>it names itself die %1</source>
        <translation>dice di essere il dado %1</translation>
    </message>
    <message>
        <source>its corners do not make a cube</source>
        <translation>i suoi vertici non formano un cubo</translation>
    </message>
    <message>
        <source>it lies out of reach of the tray</source>
        <translation>si trova fuori dal vassoio</translation>
    </message>
    <message>
        <source>it is still moving</source>
        <translation>è ancora in movimento</translation>
    </message>
    <message>
        <source>its motion is out of range</source>
        <translation>il suo movimento è fuori dai limiti</translation>
    </message>
    <message>
        <source>its clock is out of range</source>
        <translation>il suo orologio è fuori dai limiti</translation>
    </message>
    <message>
        <source>it is held but not on its slot</source>
        <translation>è tenuto ma non è al suo posto</translation>
    </message>
    <message>
        <source>player %1 does not play but has scores</source>
        <translation>il giocatore %1 non gioca ma ha dei punteggi</translation>
    </message>
    <message>
        <source>player %1 has %2 in row %3, which the dice cannot give</source>
        <translation>il giocatore %1 ha %2 nella casella %3, che i dadi non possono dare</translation>
    </message>
    <message>
        <source>row %1 of the shared card is taken twice</source>
        <translation>la casella %1 del foglio condiviso è presa due volte</translation>
    </message>
    <message>
        <source>player %1&apos;s total is not the sum of their scores</source>
        <translation>il totale del giocatore %1 non è la somma dei suoi punteggi</translation>
    </message>
    <message>
        <source>the computer waits to pass a turn it has not recorded</source>
        <translation>il computer aspetta di passare un turno che non ha segnato</translation>
    </message>
    <message>
        <source>player %1 has taken %2 turns where the turn order allows %3</source>
        <translation>il giocatore %1 ha giocato %2 turni dove l’ordine dei turni ne consente %3</translation>
    </message>
    <message>
        <source>player %1 has no row left to record</source>
        <translation>al giocatore %1 non resta alcuna casella da segnare</translation>
    </message>
    <message>
        <source>the third throw is used but the turn does not show it</source>
        <translation>il terzo lancio è usato ma il turno non lo mostra</translation>
    </message>
    <message>
        <source>the computer&apos;s next step is missing</source>
        <translation>manca il prossimo passo del computer</translation>
    </message>
    <message>
        <source>a person&apos;s turn holds a computer step</source>
        <translation>il turno di una persona contiene un passo del computer</translation>
    </message>
    <message>
        <source>the computer&apos;s next step is unknown</source>
        <translation>il prossimo passo del computer è sconosciuto</translation>
    </message>
    <message>
        <source>the computer&apos;s next step does not fit the throw</source>
        <translation>il prossimo passo del computer non corrisponde al lancio</translation>
    </message>
    <message>
        <source>a professional game passes the turn at once</source>
        <translation>una partita professionale passa subito il turno</translation>
    </message>
    <message>
        <source>dice are held before the turn&apos;s first throw</source>
        <translation>ci sono dadi tenuti prima del primo lancio del turno</translation>
    </message>
    <message>
        <source>the game holds a player 0</source>
        <translation>la partita contiene un giocatore 0</translation>
    </message>
    <message>
        <source>%1 players is not a game</source>
        <translation>%1 giocatori non formano una partita</translation>
    </message>
    <message>
        <source>a professional game has two players, not %1</source>
        <translation>una partita professionale ha due giocatori, non %1</translation>
    </message>
    <message>
        <source>player %1 cannot be the current player</source>
        <translation>il giocatore %1 non può essere il giocatore di turno</translation>
    </message>
    <message>
        <source>it is not a game in play</source>
        <translation>non è una partita in corso</translation>
    </message>
    <message>
        <source>the name of player %1 is too long or holds control characters</source>
        <translation>il nome del giocatore %1 è troppo lungo o contiene caratteri di controllo</translation>
    </message>
    <message>
        <source>a status line is too long or holds control characters</source>
        <translation>una riga di stato è troppo lunga o contiene caratteri di controllo</translation>
    </message>
    <message>
        <source>the throw&apos;s clock is out of range</source>
        <translation>l’orologio del lancio è fuori dai limiti</translation>
    </message>
    <message>
        <source>the game holds a die 0</source>
        <translation>la partita contiene un dado 0</translation>
    </message>
    <message>
        <source>die %1 is missing</source>
        <translation>manca il dado %1</translation>
    </message>
    <message>
        <source>%1 dice are counted as held, %2 are</source>
        <translation>%1 dadi risultano tenuti, ma lo sono %2</translation>
    </message>
    <message>
        <source>the valuation holds a row 0</source>
        <translation>la valutazione contiene una casella 0</translation>
    </message>
    <message>
        <source>the valuation does not match the dice</source>
        <translation>la valutazione non corrisponde ai dadi</translation>
    </message>
    <message>
        <source>the valuation of row %1 is one the dice cannot give</source>
        <translation>la valutazione della casella %1 non è ottenibile con questi dadi</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is missing</source>
        <translation>manca «%2» (%1)</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is not true or false</source>
        <translation>«%2» (%1) non è né true né false</translation>
    </message>
    <message>
        <source>%1 is not a whole number</source>
        <translation>%1 non è un numero intero</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot;</source>
        <translation>«%2» (%1)</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is not a text</source>
        <translation>«%2» (%1) non è un testo</translation>
    </message>
    <message>
        <source>%1 is not 16 hexadecimal digits</source>
        <translation>%1 non è composto da 16 cifre esadecimali</translation>
    </message>
    <message>
        <source>%1 is not a list of %2</source>
        <translation>%1 non è una lista di %2</translation>
    </message>
    <message>
        <source>%1 is not an object</source>
        <translation>%1 non è un oggetto</translation>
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
        <translation>%1, vertice %2</translation>
    </message>
    <message>
        <source>%1 &quot;firstFaceVisible&quot;</source>
        <translation>«firstFaceVisible» (%1)</translation>
    </message>
    <message>
        <source>%1 &quot;firstFaceVisible&quot; is not true or false</source>
        <translation>«firstFaceVisible» (%1) non è né true né false</translation>
    </message>
    <message>
        <source>%1, row %2</source>
        <translation>%1, casella %2</translation>
    </message>
    <message>
        <source>it is not readable JSON (%1 at byte %2)</source>
        <translation>non è JSON leggibile (%1 al byte %2)</translation>
    </message>
    <message>
        <source>it holds no saved game</source>
        <translation>non contiene alcuna partita salvata</translation>
    </message>
    <message>
        <source>the file&apos;s</source>
        <translation>file</translation>
    </message>
    <message>
        <source>its format version is missing or wrong</source>
        <translation>la versione del formato manca o è errata</translation>
    </message>
    <message>
        <source>it was saved by a newer version of Quintor (format %1; this one reads %2)</source>
        <translation>è stato salvato da una versione più recente di Quintor (formato %1; questa legge il formato %2)</translation>
    </message>
    <message>
        <source>the game&apos;s</source>
        <translation>partita</translation>
    </message>
    <message>
        <source>%1 players with player %2 to play is not a game</source>
        <translation>%1 giocatori con il giocatore %2 di turno non sono una partita</translation>
    </message>
    <message>
        <source>&quot;players&quot;</source>
        <translation>«players»</translation>
    </message>
    <message>
        <source>player %1</source>
        <translation>giocatore %1</translation>
    </message>
    <message>
        <source>%1&apos;s scores</source>
        <translation>punteggi del %1</translation>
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
        <translation>%1 dadi tenuti su cinque</translation>
    </message>
    <message>
        <source>the valuation</source>
        <translation>la valutazione</translation>
    </message>
    <message>
        <source>advice asked for %1 times</source>
        <translation>consiglio chiesto %1 volte</translation>
    </message>
    <message>
        <source>the computer&apos;s step &quot;%1&quot; is unknown</source>
        <translation>il passo del computer «%1» è sconosciuto</translation>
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
        <translation>non può essere letto (%1)</translation>
    </message>
    <message>
        <source>it is in play in another copy of Quintor (process %1)</source>
        <translation>è in corso in un’altra istanza di Quintor (processo %1)</translation>
    </message>
    <message>
        <source>The saved game %1 cannot be continued: %2. It is left as it is.</source>
        <translation>La partita salvata %1 non può essere continuata: %2. Viene lasciata com’è.</translation>
    </message>
    <message>
        <source>the saved game there cannot be read (%1), and it is left as it is</source>
        <translation>la partita salvata lì non può essere letta (%1) e viene lasciata com’è</translation>
    </message>
    <message>
        <source>the saved game there is from a newer version of Quintor, and it is left as it is</source>
        <translation>la partita salvata lì proviene da una versione più recente di Quintor e viene lasciata com’è</translation>
    </message>
    <message>
        <source>the saved game there is not the one this copy read or wrote, and it is kept</source>
        <translation>la partita salvata lì non è quella che questa istanza ha letto o scritto, e viene conservata</translation>
    </message>
    <message>
        <source>another copy of Quintor (process %1) has its unfinished game in play there</source>
        <translation>un’altra istanza di Quintor (processo %1) vi ha in corso la sua partita non finita</translation>
    </message>
    <message>
        <source>dice %1 and %2 lie inside each other</source>
        <translation>i dadi %1 e %2 si trovano uno dentro l’altro</translation>
    </message>
    <message>
        <source>it is larger than a saved game can be (over %1 KiB)</source>
        <translation>è più grande di quanto possa essere una partita salvata (oltre %1 KiB)</translation>
    </message>
    <message>
        <source>%1 message is not one the game shows there</source>
        <translation>il messaggio (%1) non è tra quelli che il gioco mostra lì</translation>
    </message>
    <message>
        <source>the prompt&apos;s</source>
        <translation>riga di richiesta</translation>
    </message>
    <message>
        <source>the hint&apos;s</source>
        <translation>riga di suggerimento</translation>
    </message>
    <message>
        <source>%1 message &quot;%2&quot; is unknown</source>
        <translation>il messaggio «%2» (%1) è sconosciuto</translation>
    </message>
    <message>
        <source>%1 message is unknown</source>
        <translation>il messaggio (%1) è sconosciuto</translation>
    </message>
    <message>
        <source>player %1 plays perfectly but is no computer</source>
        <translation>il giocatore %1 gioca alla perfezione ma non è il computer</translation>
    </message>
    <message>
        <source>%1 records no row</source>
        <translation>%1 non segna alcuna riga</translation>
    </message>
    <message>
        <source>%1 &quot;keep&quot; is not true or false</source>
        <translation>%1 &quot;keep&quot; non è vero o falso</translation>
    </message>
    <message>
        <source>the review is not a list</source>
        <translation>la revisione non è un elenco</translation>
    </message>
    <message>
        <source>the review holds more decisions than a game takes</source>
        <translation>la revisione contiene più decisioni di quante ne abbia una partita</translation>
    </message>
    <message>
        <source>decision %1</source>
        <translation>decisione %1</translation>
    </message>
    <message>
        <source>%1 is not one a game can take</source>
        <translation>%1 non può capitare in nessuna partita</translation>
    </message>
    <message>
        <source>the last record&apos;s</source>
        <translation>ultima registrazione</translation>
    </message>
</context>
<context>
    <name>ScoreSheet</name>
    <message>
        <source>Total</source>
        <extracomment>The score sheet&apos;s last row, the sum of a player&apos;s scores; written in the label column (about 96 pixels at a 21-pixel font), like the category names.</extracomment>
        <translation>Totale</translation>
    </message>
    <message>
        <source>Score</source>
        <extracomment>The score sheet&apos;s title in its header bar, 19-pixel font; about 60 pixels of room.</extracomment>
        <translation>Punti</translation>
    </message>
</context>
<context>
    <name>SetUp</name>
    <message>
        <source>Player %1</source>
        <extracomment>Set-up screen: caption beside a player&apos;s name box; %1 is the player&apos;s number.</extracomment>
        <translation>Giocatore %1</translation>
    </message>
    <message>
        <source>Computer</source>
        <extracomment>Set-up screen: caption beside the check box that lets the computer play for this player.</extracomment>
        <translation>Computer</translation>
    </message>
    <message>
        <source>Expert</source>
        <extracomment>Set-up screen: caption beside the check box, shown while the computer plays this player, that makes it play perfectly. 21-pixel font; about 120 pixels of room.</extracomment>
        <translation>Esperto</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Failed to get data for &apos;%1&apos;</source>
        <translation>Impossibile ottenere i dati per «%1»</translation>
    </message>
    <message>
        <source>Invalid data type for &apos;%1&apos;</source>
        <translation>Tipo di dati non valido per «%1»</translation>
    </message>
    <message>
        <source>Settings will not be saved: %1</source>
        <translation>Le impostazioni non verranno salvate: %1</translation>
    </message>
    <message>
        <source>there is no configuration folder</source>
        <translation>non esiste una cartella di configurazione</translation>
    </message>
    <message>
        <source>%1 is a link to a file that does not exist</source>
        <translation>%1 è un collegamento a un file che non esiste</translation>
    </message>
    <message>
        <source>%1 is not a regular file</source>
        <translation>%1 non è un file regolare</translation>
    </message>
    <message>
        <source>%1 is read-only</source>
        <translation>%1 è di sola lettura</translation>
    </message>
    <message>
        <source>%1 does not exist</source>
        <translation>%1 non esiste</translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 non è una cartella</translation>
    </message>
    <message>
        <source>the folder %1 cannot be made</source>
        <translation>la cartella %1 non può essere creata</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>%1 non può essere letto: %2</translation>
    </message>
    <message>
        <source>a new copy of %1 cannot be made beside it: %2</source>
        <translation>una nuova copia di %1 non può essere creata accanto: %2</translation>
    </message>
    <message>
        <source>%1 could not be written in full: %2</source>
        <translation>%1 non è stato scritto per intero: %2</translation>
    </message>
    <message>
        <source>the new copy cannot be written</source>
        <translation>la nuova copia non può essere scritta</translation>
    </message>
    <message>
        <source>the new copy reads back different</source>
        <translation>la nuova copia riletta è diversa</translation>
    </message>
    <message>
        <source>Unsupported window size %1 % for &apos;%2&apos;; the window keeps 100 %</source>
        <translation>Dimensione della finestra %1% non supportata per «%2»; la finestra resta al 100%</translation>
    </message>
    <message>
        <source>The settings file %1 cannot be used: %2. It was moved aside to %3, and the game starts with the default settings.</source>
        <translation>Il file delle impostazioni %1 non può essere usato: %2. È stato spostato in %3, e il gioco parte con le impostazioni predefinite.</translation>
    </message>
    <message>
        <source>The settings file %1 cannot be used: %2. It could not be moved aside: %3. The game starts with the default settings.</source>
        <translation>Il file delle impostazioni %1 non può essere usato: %2. Non è stato possibile spostarlo: %3. Il gioco parte con le impostazioni predefinite.</translation>
    </message>
    <message>
        <source>it holds %1 bytes, far more than any settings file of the game</source>
        <translation>contiene %1 byte, molto più di qualsiasi file di impostazioni del gioco</translation>
    </message>
    <message>
        <source>it is not in the settings format</source>
        <translation>non è nel formato delle impostazioni</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2</source>
        <translation>%1 non può essere scritto: %2</translation>
    </message>
    <message>
        <source>%1 is kept as it is: %2</source>
        <translation>%1 viene lasciato com’è: %2</translation>
    </message>
    <message>
        <source>the folder %1 cannot be written: %2</source>
        <translation>la cartella %1 non è scrivibile: %2</translation>
    </message>
    <message>
        <source>Unsupported window side %1 for &apos;%2&apos;; the window opens at its chosen size</source>
        <extracomment>A settings value out of range, when the game starts. %1 is the number stored, %2 the value&apos;s name.</extracomment>
        <translation>Lato della finestra %1 non supportato per '%2'; la finestra si apre alla dimensione scelta</translation>
    </message>
</context>
</TS>
