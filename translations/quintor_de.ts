<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>About</name>
    <message>
        <source>Quintor by Ivel Games</source>
        <extracomment>About screen; &quot;Quintor&quot; and &quot;Ivel Games&quot; are names and stay as they are.</extracomment>
        <translation>Quintor von Ivel Games</translation>
    </message>
    <message>
        <source>Copyright © 2026 Ivel Games</source>
        <extracomment>About screen; the year and the name stay as they are.</extracomment>
        <translation>Copyright © 2026 Ivel Games</translation>
    </message>
    <message>
        <source>Version %1</source>
        <extracomment>About screen; %1 is the version number.</extracomment>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>F1: keys and rules</source>
        <extracomment>About screen: the F1 key opens the help page.</extracomment>
        <translation>F1: Tasten und Regeln</translation>
    </message>
</context>
<context>
    <name>Accessible</name>
    <message>
        <source>Total</source>
        <extracomment>The score card&apos;s last row, as a screen reader names it.</extracomment>
        <translation>Summe</translation>
    </message>
    <message>
        <source>one</source>
        <extracomment>A die&apos;s face as a screen reader says it (&quot;Die 2: five&quot;).</extracomment>
        <translation>eins</translation>
    </message>
    <message>
        <source>two</source>
        <translation>zwei</translation>
    </message>
    <message>
        <source>three</source>
        <translation>drei</translation>
    </message>
    <message>
        <source>four</source>
        <translation>vier</translation>
    </message>
    <message>
        <source>five</source>
        <translation>fünf</translation>
    </message>
    <message>
        <source>six</source>
        <translation>sechs</translation>
    </message>
    <message>
        <source>not thrown</source>
        <extracomment>Said of a die before the turn&apos;s throw, in place of its face.</extracomment>
        <translation>nicht geworfen</translation>
    </message>
    <message>
        <source>rolling</source>
        <extracomment>Said of a die while the dice fly, in place of its face.</extracomment>
        <translation>rollt</translation>
    </message>
    <message>
        <source>Die %1: %2</source>
        <extracomment>A die as a screen reader names it: %1 its number from the left (the key that holds it), %2 its face (&quot;five&quot;), &quot;rolling&quot; or &quot;not thrown&quot;.</extracomment>
        <translation>Würfel %1: %2</translation>
    </message>
    <message>
        <source>Player %1 name</source>
        <extracomment>The box a player&apos;s name is typed in, as a screen reader names it; %1 the player&apos;s number.</extracomment>
        <translation>Name von Spieler %1</translation>
    </message>
    <message>
        <source>Computer plays Player %1</source>
        <extracomment>The set-up&apos;s check box that lets the computer play for a player, as a screen reader names it; %1 the player&apos;s number.</extracomment>
        <translation>Computer spielt für Spieler %1</translation>
    </message>
    <message>
        <source>Results</source>
        <extracomment>The score card as a table a screen reader reads: in play, and once the game has ended.</extracomment>
        <translation>Ergebnisse</translation>
    </message>
    <message>
        <source>Score card</source>
        <translation>Spielblock</translation>
    </message>
    <message>
        <source>%1 if recorded now</source>
        <extracomment>A free cell of the score card, as a screen reader describes it: what recording it would score with the dice shown.</extracomment>
        <translation>%1, wenn jetzt eingetragen</translation>
    </message>
    <message>
        <source>Dice tray</source>
        <extracomment>The tray the dice are thrown into, as a screen reader names it.</extracomment>
        <translation>Würfelschale</translation>
    </message>
    <message>
        <source>Throw</source>
        <extracomment>The tray&apos;s action for a screen reader: throws the dice, as a click in the tray does.</extracomment>
        <translation>Werfen</translation>
    </message>
    <message>
        <source>Record</source>
        <extracomment>A free row&apos;s action for a screen reader: records the dice in it, as a click on the row does.</extracomment>
        <translation>Eintragen</translation>
    </message>
    <message>
        <source>%1&apos;s turn (%2)</source>
        <extracomment>Whose turn it is, as a screen reader says it: %1 the player&apos;s name, %2 &quot;Human&quot; or &quot;Computer&quot; as written under it.</extracomment>
        <translation>%1 ist am Zug (%2)</translation>
    </message>
    <message>
        <source>Expert plays Player %1</source>
        <extracomment>The set-up&apos;s check box beside a computer switch that makes that computer play perfectly, as a screen reader names it; %1 the player&apos;s number.</extracomment>
        <translation>Experte spielt für Spieler %1</translation>
    </message>
    <message>
        <source>%1 %2, playing</source>
        <extracomment>The standings as a screen reader reads them: %1 the name of the player whose turn it is, %2 their total.</extracomment>
        <translation>%1 %2, am Zug</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Standings: %1</source>
        <extracomment>The standings as a screen reader reads them: %1 every player with their total, &quot;Anna 20; Ben 28, playing; Carl 0&quot;.</extracomment>
        <translation>Stand: %1</translation>
    </message>
</context>
<context>
    <name>Advice</name>
    <message>
        <source>%1 and %2</source>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>ones</source>
        <translation>Einser</translation>
    </message>
    <message>
        <source>twos</source>
        <translation>Zweier</translation>
    </message>
    <message>
        <source>threes</source>
        <translation>Dreier</translation>
    </message>
    <message>
        <source>fours</source>
        <translation>Vierer</translation>
    </message>
    <message>
        <source>fives</source>
        <translation>Fünfer</translation>
    </message>
    <message>
        <source>sixes</source>
        <translation>Sechser</translation>
    </message>
    <message>
        <source>two</source>
        <translation>zwei</translation>
    </message>
    <message>
        <source>three</source>
        <translation>drei</translation>
    </message>
    <message>
        <source>four</source>
        <translation>vier</translation>
    </message>
    <message>
        <source>the %1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>the %1</source>
        <translation>die %1</translation>
    </message>
    <message>
        <source>Advice: record %1 for %2.</source>
        <translation>Rat: Trage %1 für %2 ein.</translation>
    </message>
    <message>
        <source>Advice: keep %1 and throw again.</source>
        <translation>Rat: Behalte %1 und würfle neu.</translation>
    </message>
    <message>
        <source>Record %1 for %2</source>
        <extracomment>Advice of perfect play, the best choice: %1 is the row, %2 what it scores now. About 90 characters of room for the whole line.</extracomment>
        <translation>Trage %1 für %2 ein</translation>
    </message>
    <message>
        <source>Keep %1 for the extra throw</source>
        <extracomment>Advice of perfect play: keep these dice and use the once-per-game third throw; %1 is e.g. &quot;the three ones&quot;.</extracomment>
        <translation>Behalte %1 für den Extrawurf</translation>
    </message>
    <message>
        <source>Keep %1 and throw again</source>
        <extracomment>Advice of perfect play: keep these dice and throw the others; %1 is e.g. &quot;the three ones&quot;.</extracomment>
        <translation>Behalte %1 und würfle neu</translation>
    </message>
    <message>
        <source>recording %1 costs %2</source>
        <extracomment>Advice of perfect play, after the best choice: what recording row %1 instead would cost, %2 points.</extracomment>
        <translation>%1 einzutragen kostet %2</translation>
    </message>
    <message>
        <source>keeping %1 costs %2</source>
        <extracomment>Advice of perfect play: what keeping the dice %1 (e.g. &quot;2-3-4&quot;) and throwing again would cost, %2 points.</extracomment>
        <translation>%1 zu behalten kostet %2</translation>
    </message>
    <message>
        <source>%1: a lead of %2 expected.</source>
        <extracomment>Advice of perfect play in a professional game, with no other choice: %1 the choice, %2 the lead over the other player it is expected to end with.</extracomment>
        <translation>%1: erwarteter Vorsprung %2.</translation>
    </message>
    <message>
        <source>%1: %2 expected.</source>
        <extracomment>Advice of perfect play with no other choice: %1 the choice, %2 the final total expected.</extracomment>
        <translation>%1: %2 erwartet.</translation>
    </message>
    <message>
        <source>%1: a lead of %2 expected; %3.</source>
        <extracomment>Advice of perfect play in a professional game: %1 the best choice, %2 the lead over the other player expected at the end with it, %3 what the next best choice costs.</extracomment>
        <translation>%1: erwarteter Vorsprung %2; %3.</translation>
    </message>
    <message>
        <source>%1: %2 expected; %3.</source>
        <extracomment>Advice of perfect play: %1 the best choice, %2 the final total expected with it, %3 what the next best choice costs (&quot;recording Ones costs 1.7&quot;). About 90 characters for the whole line.</extracomment>
        <translation>%1: %2 erwartet; %3.</translation>
    </message>
</context>
<context>
    <name>AsideFile</name>
    <message>
        <source>too many damaged files beside it</source>
        <translation>zu viele beschädigte Dateien daneben</translation>
    </message>
</context>
<context>
    <name>Category</name>
    <message>
        <source>Ones</source>
        <translation>Einser</translation>
    </message>
    <message>
        <source>Twos</source>
        <translation>Zweier</translation>
    </message>
    <message>
        <source>Threes</source>
        <translation>Dreier</translation>
    </message>
    <message>
        <source>Fours</source>
        <translation>Vierer</translation>
    </message>
    <message>
        <source>Fives</source>
        <translation>Fünfer</translation>
    </message>
    <message>
        <source>Sixes</source>
        <translation>Sechser</translation>
    </message>
    <message>
        <source>Straight</source>
        <translation>Straße</translation>
    </message>
    <message>
        <source>Three of a kind</source>
        <translation>Dreierpasch</translation>
    </message>
    <message>
        <source>Four of a kind</source>
        <translation>Viererpasch</translation>
    </message>
    <message>
        <source>Full house</source>
        <translation>Full House</translation>
    </message>
    <message>
        <source>Bonus</source>
        <translation>Chance</translation>
    </message>
    <message>
        <source>Five of a kind</source>
        <translation>Fünferpasch</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>A 3D dice game for one to five players.</source>
        <translation>Ein 3D-Würfelspiel für einen bis fünf Spieler.</translation>
    </message>
    <message>
        <source>Shows these options and exits.</source>
        <translation>Zeigt diese Optionen an und beendet sich.</translation>
    </message>
    <message>
        <source>Shows the version and exits.</source>
        <translation>Zeigt die Version an und beendet sich.</translation>
    </message>
    <message>
        <source>Reads the pictures and music from &lt;folder&gt; instead of the installed ones.</source>
        <translation>Liest die Bilder und die Musik aus &lt;Ordner&gt; statt der installierten.</translation>
    </message>
    <message>
        <source>folder</source>
        <extracomment>--help: the name of an option&apos;s value, written as &lt;folder&gt;.</extracomment>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>Starts, draws the first screen into &lt;file&gt; (PNG) and exits.</source>
        <translation>Startet, zeichnet den ersten Bildschirm in &lt;Datei&gt; (PNG) und beendet sich.</translation>
    </message>
    <message>
        <source>file</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Opens on the options screen instead of the main menu.</source>
        <translation>Öffnet die Optionen statt des Hauptmenüs.</translation>
    </message>
    <message>
        <source>Prints the best totals and every player&apos;s statistics and exits.</source>
        <translation>Gibt die besten Summen und die Statistik jedes Spielers aus und beendet sich.</translation>
    </message>
    <message>
        <source>Unexpected argument: %1</source>
        <translation>Unerwartetes Argument: %1</translation>
    </message>
    <message>
        <source>Missing value after &apos;--%1&apos;.</source>
        <translation>Fehlender Wert nach „--%1“.</translation>
    </message>
    <message>
        <source>cannot write the screenshot &quot;%1&quot;</source>
        <translation>das Bildschirmfoto „%1“ kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>%1=&quot;%2&quot; is ignored: a scale factor is a number from %3 to %4</source>
        <extracomment>Standard error, when the game starts. %1 is the environment variable&apos;s name (QT_SCALE_FACTOR), %2 what it holds; %3 and %4 are numbers written as the variable needs them, with a point.</extracomment>
        <translation>%1=&quot;%2&quot; wird ignoriert: Ein Skalierungsfaktor ist eine Zahl von %3 bis %4</translation>
    </message>
    <message>
        <source>closing took longer than %1 s and was cut short: the settings or the game in play may not have been saved</source>
        <extracomment>Standard error, when the game was asked to end and its saving hangs. %1 is a number of seconds.</extracomment>
        <translation>das Beenden dauerte länger als %1 s und wurde abgebrochen: Die Einstellungen oder das laufende Spiel wurden möglicherweise nicht gespeichert</translation>
    </message>
    <message>
        <source>throw the dice</source>
        <translation>die Würfel werfen</translation>
    </message>
    <message>
        <source>hold a die or put it back, counted from the left</source>
        <translation>einen Würfel behalten oder zurücklegen, von links gezählt</translation>
    </message>
    <message>
        <source>light a free category</source>
        <translation>ein freies Feld hervorheben</translation>
    </message>
    <message>
        <source>record the lit category</source>
        <translation>das hervorgehobene Feld eintragen</translation>
    </message>
    <message>
        <source>turn the table</source>
        <translation>den Tisch drehen</translation>
    </message>
    <message>
        <source>look from higher up or lower down</source>
        <translation>von weiter oben oder weiter unten schauen</translation>
    </message>
    <message>
        <source>zoom in or out</source>
        <translation>näher heran oder weiter weg</translation>
    </message>
    <message>
        <source>put the view back as at the first start</source>
        <translation>die Ansicht wieder wie beim ersten Start</translation>
    </message>
    <message>
        <source>in the computer&apos;s turn: its next step at once</source>
        <translation>im Zug des Computers: sein nächster Schritt sofort</translation>
    </message>
    <message>
        <source>the help page, with every key</source>
        <translation>die Hilfeseite, mit jeder Taste</translation>
    </message>
    <message>
        <source>Keys in play:</source>
        <extracomment>--help: the heading of the list of keys, after Qt&apos;s &quot;Options:&quot;.</extracomment>
        <translation>Tasten im Spiel:</translation>
    </message>
    <message>
        <source>on the results: each person&apos;s costliest decisions</source>
        <translation>bei den Ergebnissen: die teuersten Entscheidungen jeder Person</translation>
    </message>
</context>
<context>
    <name>EndGame</name>
    <message>
        <source>End this game? It will not be recorded.</source>
        <extracomment>Asked when End Game is pressed: a game ended before its card is full is not kept in the records.</extracomment>
        <translation>Dieses Spiel beenden? Es wird nicht aufgezeichnet.</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <extracomment>Answer to &quot;End this game?&quot;: ends it. The letter after &amp; answers from the keyboard; it must differ from No&apos;s.</extracomment>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <extracomment>Answer to &quot;End this game?&quot;: goes on playing. The letter after &amp; answers from the keyboard.</extracomment>
        <translation>&amp;Nein</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>the file is cut short: its header announces %1 bytes, it holds %2</source>
        <translation>die Datei ist zu kurz: Laut Dateikopf hat sie %1 Bytes, sie enthält aber nur %2</translation>
    </message>
    <message>
        <source>
The game&apos;s data was looked for in:
  </source>
        <translation>
Die Daten des Spiels wurden hier gesucht:
  </translation>
    </message>
    <message>
        <source>Cannot open music file &quot;%1&quot;: the file does not exist or cannot be read</source>
        <translation>Die Musikdatei „%1“ kann nicht geöffnet werden: Die Datei existiert nicht oder ist nicht lesbar</translation>
    </message>
    <message>
        <source>Cannot open music file &quot;%1&quot;: %2</source>
        <translation>Die Musikdatei „%1“ kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>Cannot play music file &quot;%1&quot;: the sound could not be decoded</source>
        <translation>Die Musikdatei „%1“ kann nicht abgespielt werden: Der Klang konnte nicht dekodiert werden</translation>
    </message>
    <message>
        <source>Cannot read picture &quot;%1&quot;: %2</source>
        <translation>Das Bild „%1“ kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>keine normale Datei</translation>
    </message>
    <message>
        <source>%1 x %2 pixels is larger than the %3 x %3 allowed</source>
        <translation>%1 × %2 Pixel sind größer als die erlaubten %3 × %3</translation>
    </message>
    <message>
        <source>it reads as %1 x %2 pixels, its header says %3 x %4</source>
        <translation>es hat %1 × %2 Pixel, laut Dateikopf %3 × %4</translation>
    </message>
    <message>
        <source>the sound is not plain PCM (format %1)</source>
        <translation>der Klang ist kein einfaches PCM (Format %1)</translation>
    </message>
    <message>
        <source>%1-bit samples cannot be played</source>
        <translation>%1-Bit-Samples können nicht abgespielt werden</translation>
    </message>
    <message>
        <source>%1 channels cannot be played</source>
        <translation>%1 Kanäle können nicht abgespielt werden</translation>
    </message>
    <message>
        <source>a sample rate of %1 Hz cannot be played</source>
        <translation>eine Abtastrate von %1 Hz kann nicht abgespielt werden</translation>
    </message>
    <message>
        <source>the block size %1 does not match the format</source>
        <translation>die Blockgröße %1 passt nicht zum Format</translation>
    </message>
    <message>
        <source>not a WAVE file</source>
        <translation>keine WAVE-Datei</translation>
    </message>
    <message>
        <source>the chunk &quot;%1&quot; runs past the end of the file</source>
        <translation>der Chunk „%1“ reicht über das Ende der Datei hinaus</translation>
    </message>
    <message>
        <source>the format chunk is too short</source>
        <translation>der Format-Chunk ist zu kurz</translation>
    </message>
    <message>
        <source>the sound data comes before its format</source>
        <translation>die Klangdaten stehen vor ihrem Format</translation>
    </message>
    <message>
        <source>there is no sound in the file</source>
        <translation>die Datei enthält keinen Klang</translation>
    </message>
    <message>
        <source>the file has no format chunk</source>
        <translation>die Datei hat keinen Format-Chunk</translation>
    </message>
    <message>
        <source>not an Ogg Vorbis file</source>
        <translation>keine Ogg-Vorbis-Datei</translation>
    </message>
    <message>
        <source>the file is cut short: its last page is missing</source>
        <translation>die Datei ist abgeschnitten: ihre letzte Seite fehlt</translation>
    </message>
</context>
<context>
    <name>Game</name>
    <message>
        <source>You can not record Bonus less than 20 in professional game.</source>
        <extracomment>Bottom left of the game screen, after a click on the Bonus row of a professional game whose value is under 20 while other rows are still free.</extracomment>
        <translation>Im professionellen Spiel keine Chance unter 20 eintragen.</translation>
    </message>
    <message>
        <source>Click on the dice you want to hold and click &quot;Roll Again&quot; button, or record your score.</source>
        <extracomment>Status line after the first throw, 21-pixel font; at most about 760 pixels wide. &quot;Roll Again&quot; is the push button&apos;s caption and should read as that button is translated.</extracomment>
        <translation>Klicke die Würfel an, die du behältst, dann „Neu würfeln“ – oder trage dein Ergebnis ein.</translation>
    </message>
    <message>
        <source>Record your score, or click on the dice you want to hold and click &quot;Roll Again&quot; button.</source>
        <extracomment>Status line after the second throw while the extra throw is left; at most about 760 pixels wide.</extracomment>
        <translation>Trage dein Ergebnis ein – oder klicke die Würfel an, die du behältst, dann „Neu würfeln“.</translation>
    </message>
    <message>
        <source>Record your score.</source>
        <extracomment>Status line when no throw is left.</extracomment>
        <translation>Trage dein Ergebnis ein.</translation>
    </message>
    <message>
        <source>Click on the screen to throw.</source>
        <extracomment>Status line at the bottom of the game screen, 21-pixel font; it must stay inside the 800-pixel window.</extracomment>
        <translation>Klicke auf das Brett, um zu würfeln.</translation>
    </message>
    <message>
        <source>Drag mouse to rotate screen, hold down Ctrl button to scale.</source>
        <extracomment>Status line while the dice roll, 21-pixel font; at most about 760 pixels wide.</extracomment>
        <translation>Ziehe mit der Maus, um den Tisch zu drehen; mit gedrückter Strg-Taste zoomst du.</translation>
    </message>
    <message>
        <source>the dice were still moving %1 s after the throw; they were stopped where they lay</source>
        <extracomment>A notice on standard error; %1 is a number of seconds.</extracomment>
        <translation>die Würfel rollten %1 s nach dem Wurf noch; sie wurden dort angehalten, wo sie lagen</translation>
    </message>
    <message>
        <source>Click to quit game.</source>
        <extracomment>Bottom line under the results table: a click ends the game and goes back to the menu.</extracomment>
        <translation>Klicke, um das Spiel zu verlassen.</translation>
    </message>
    <message>
        <source>Computer</source>
        <extracomment>Top left of the game screen, under the player&apos;s name: this player is played by the computer.</extracomment>
        <translation>Computer</translation>
    </message>
    <message>
        <source>Human</source>
        <translation>Mensch</translation>
    </message>
    <message>
        <source>Extra throw</source>
        <extracomment>Beside the End Game button, 21-pixel font: the dice show the player&apos;s once-per-game third throw. At most about 620 pixels wide, with &quot;Throw %1 of %2 · extra throw left&quot;.</extracomment>
        <translation>Extrawurf</translation>
    </message>
    <message>
        <source>Throw %1 of %2 · extra throw left</source>
        <extracomment>Beside the End Game button, 21-pixel font: %1 is the throw of this turn (1 or 2), %2 the throws of a turn (2); the player may still throw a third time once in this game. At most about 620 pixels wide.</extracomment>
        <translation>Wurf %1 von %2 · Extrawurf noch frei</translation>
    </message>
    <message>
        <source>Throw %1 of %2</source>
        <extracomment>Beside the End Game button, 21-pixel font: %1 is the throw of this turn (1 or 2), %2 the throws of a turn (2); the player&apos;s extra throw is used up. At most about 620 pixels wide.</extracomment>
        <translation>Wurf %1 von %2</translation>
    </message>
    <message>
        <source>%1: %2 %3</source>
        <extracomment>Over the status lines, a moment after a record: %1 the player, %2 the row, %3 its score (&quot;Ben: Full house 35&quot;).</extracomment>
        <translation>%1: %2 %3</translation>
    </message>
    <message>
        <source>%1: %2 %3 · %4&apos;s turn</source>
        <extracomment>Over the status lines after a record, once the turn has passed: %1 the player who recorded, %2 the row, %3 its score, %4 the player whose turn it is now (&quot;Ben: Full house 35 · Anna&apos;s turn&quot;). About 760 pixels at most.</extracomment>
        <translation>%1: %2 %3 · %4 ist dran</translation>
    </message>
</context>
<context>
    <name>KeptFile</name>
    <message>
        <source>%1 is in the way of its lock: it is not a regular file</source>
        <translation>%1 steht der Sperrdatei im Weg: Es ist keine normale Datei</translation>
    </message>
    <message>
        <source>the folder %1 does not exist</source>
        <translation>der Ordner %1 existiert nicht</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>der Datenträger ist voll</translation>
    </message>
    <message>
        <source>the disk is read-only</source>
        <translation>der Datenträger ist schreibgeschützt</translation>
    </message>
    <message>
        <source>there is no permission to write there</source>
        <translation>dort fehlt die Schreibberechtigung</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>es ist keine normale Datei</translation>
    </message>
    <message>
        <source>another copy of Quintor (process %1 on &quot;%2&quot;) holds its lock &quot;%3&quot;</source>
        <translation>ein anderes laufendes Quintor (Prozess %1 auf „%2“) hält seine Sperre „%3“</translation>
    </message>
    <message>
        <source>another copy of Quintor holds its lock &quot;%1&quot;</source>
        <translation>ein anderes laufendes Quintor hält seine Sperre „%1“</translation>
    </message>
    <message>
        <source>its lock &quot;%1&quot; cannot be made: %2</source>
        <translation>seine Sperre „%1“ kann nicht angelegt werden: %2</translation>
    </message>
    <message>
        <source>the cause is unknown</source>
        <translation>die Ursache ist unbekannt</translation>
    </message>
    <message>
        <source>the new file reads back different</source>
        <translation>die neue Datei liest sich anders zurück</translation>
    </message>
</context>
<context>
    <name>MainForm</name>
    <message>
        <source>Roll Again</source>
        <extracomment>Push button of the game screen, 16-pixel font on a button 120 pixels wide.</extracomment>
        <translation>Neu würfeln</translation>
    </message>
    <message>
        <source>End Game</source>
        <extracomment>Push button of the game screen: ends the game, once the player says so, and shows the results. Same room as &quot;Roll Again&quot;.</extracomment>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Advice</source>
        <translation>Rat</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>Back</source>
        <extracomment>Menu item at the bottom left of a screen, 40-pixel font; about 200 pixels of room.</extracomment>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Start Game</source>
        <extracomment>Menu item at the bottom right of the set-up screen, 40-pixel font; about 300 pixels of room.</extracomment>
        <translation>Spiel starten</translation>
    </message>
    <message>
        <source>Classic Game</source>
        <extracomment>Main menu item: every player fills a card of their own.</extracomment>
        <translation>Klassisches Spiel</translation>
    </message>
    <message>
        <source>Professional Game</source>
        <extracomment>Main menu item: two players share one card. 40-pixel font; at most about 560 pixels wide.</extracomment>
        <translation>Professionelles Spiel</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>Main menu item that closes the program.</extracomment>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Continue</source>
        <extracomment>Main menu item: go on with the game left unfinished.</extracomment>
        <translation>Weiterspielen</translation>
    </message>
    <message>
        <source>Records</source>
        <translation>Rekorde</translation>
    </message>
    <message>
        <source>Previous</source>
        <extracomment>Records screen: the page before. 40-pixel font, bottom centre.</extracomment>
        <translation>Vorherige</translation>
    </message>
    <message>
        <source>Next</source>
        <extracomment>Records screen: the page after. 40-pixel font, bottom right.</extracomment>
        <translation>Nächste</translation>
    </message>
    <message>
        <source>Reset view</source>
        <extracomment>Options screen item at the bottom right: puts the camera and the score sheet back as at the first start. 40-pixel font; about 300 pixels of room.</extracomment>
        <translation>Startansicht</translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <source>Window size</source>
        <extracomment>Options screen: caption before the row of window-size check boxes, 21-pixel font.</extracomment>
        <translation>Fenstergröße</translation>
    </message>
    <message>
        <source>%1 %</source>
        <extracomment>Options screen: a window size; %1 is the percentage (100, 150, 200).</extracomment>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Theme</source>
        <extracomment>Options screen: caption before the two theme radio buttons, 21-pixel font.</extracomment>
        <translation>Thema</translation>
    </message>
    <message>
        <source>Classic</source>
        <extracomment>Options screen: the theme of wooden dice and a green tray.</extracomment>
        <translation>Klassisch</translation>
    </message>
    <message>
        <source>Stone</source>
        <extracomment>Options screen: the theme of granite dice in a limestone tray.</extracomment>
        <translation>Stein</translation>
    </message>
    <message>
        <source>Play Sounds</source>
        <extracomment>Options screen: check box for the drop sound of the dice.</extracomment>
        <translation>Klänge abspielen</translation>
    </message>
    <message>
        <source>Play Musics</source>
        <extracomment>Options screen: check box for the background music.</extracomment>
        <translation>Musik abspielen</translation>
    </message>
    <message>
        <source>Draw Shadows</source>
        <extracomment>Options screen: check box for the dice&apos;s shadows on the tray floor.</extracomment>
        <translation>Schatten zeichnen</translation>
    </message>
    <message>
        <source>Desktop&apos;s language</source>
        <extracomment>Options screen: the language choice that follows the desktop&apos;s language. 25-pixel font.</extracomment>
        <translation>Systemsprache</translation>
    </message>
    <message>
        <source>Language</source>
        <extracomment>Options screen: caption before the language choice, 21-pixel font; about 280 pixels of room.</extracomment>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Fast</source>
        <extracomment>Options screen: the computer&apos;s pace, a quarter of the usual pauses. 25-pixel font; about 200 pixels of room.</extracomment>
        <translation>Schnell</translation>
    </message>
    <message>
        <source>Normal</source>
        <extracomment>Options screen: the computer&apos;s usual pace, a person can follow every step. 25-pixel font; about 200 pixels of room.</extracomment>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Computer speed</source>
        <extracomment>Options screen: caption before the computer&apos;s pace (Normal or Fast), 21-pixel font; about 280 pixels of room.</extracomment>
        <translation>Computertempo</translation>
    </message>
    <message>
        <source>View reset.</source>
        <extracomment>Options screen: said over &quot;Reset view&quot; once it is chosen, 21-pixel font, right-aligned; about 240 pixels of room.</extracomment>
        <translation>Ansicht zurückgesetzt.</translation>
    </message>
</context>
<context>
    <name>Players</name>
    <message>
        <source>Player %1</source>
        <extracomment>The name a player has until it is typed in; %1 is the player&apos;s number. Up to 20 letters.</extracomment>
        <translation>Spieler %1</translation>
    </message>
</context>
<context>
    <name>Records</name>
    <message>
        <source>This game could not be recorded.</source>
        <translation>Dieses Spiel konnte nicht aufgezeichnet werden.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a text</source>
        <translation>„%1“ ist kein Text</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a list</source>
        <translation>„%1“ ist keine Liste</translation>
    </message>
    <message>
        <source>an entry of &quot;%1&quot; is not an object</source>
        <translation>ein Eintrag in „%1“ ist kein Objekt</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a whole number from %2 to %3</source>
        <translation>„%1“ ist keine ganze Zahl von %2 bis %3</translation>
    </message>
    <message>
        <source>a player has not twelve categories</source>
        <translation>ein Spieler hat nicht zwölf Felder</translation>
    </message>
    <message>
        <source>not JSON (%1 at byte %2)</source>
        <translation>kein JSON (%1 bei Byte %2)</translation>
    </message>
    <message>
        <source>not a records file</source>
        <translation>keine Rekorddatei</translation>
    </message>
    <message>
        <source>The records file %1 cannot be read: %2</source>
        <translation>Die Rekorddatei %1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>not a file</source>
        <translation>keine Datei</translation>
    </message>
    <message>
        <source>The records file %1 is damaged: %2</source>
        <translation>Die Rekorddatei %1 ist beschädigt: %2</translation>
    </message>
    <message>
        <source>it is far too large</source>
        <translation>sie ist viel zu groß</translation>
    </message>
    <message>
        <source>The records file %1 is from a newer version of Quintor and is left as it is</source>
        <translation>Die Rekorddatei %1 stammt von einer neueren Version von Quintor und bleibt unverändert</translation>
    </message>
    <message>
        <source>This game is not recorded: the folder %1 cannot be made</source>
        <translation>Dieses Spiel wird nicht aufgezeichnet: Der Ordner %1 kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>This game is not recorded: %1</source>
        <translation>Dieses Spiel wird nicht aufgezeichnet: %1</translation>
    </message>
    <message>
        <source>This game is not recorded: %1 cannot be written: %2</source>
        <translation>Dieses Spiel wird nicht aufgezeichnet: %1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>best</source>
        <translation>Platz 1</translation>
    </message>
    <message>
        <source>2nd best</source>
        <translation>Platz 2</translation>
    </message>
    <message>
        <source>3rd best</source>
        <translation>Platz 3</translation>
    </message>
    <message>
        <source>4th best</source>
        <translation>Platz 4</translation>
    </message>
    <message>
        <source>5th best</source>
        <translation>Platz 5</translation>
    </message>
    <message>
        <source>6th best</source>
        <translation>Platz 6</translation>
    </message>
    <message>
        <source>7th best</source>
        <translation>Platz 7</translation>
    </message>
    <message>
        <source>8th best</source>
        <translation>Platz 8</translation>
    </message>
    <message>
        <source>9th best</source>
        <translation>Platz 9</translation>
    </message>
    <message>
        <source>10th best</source>
        <translation>Platz 10</translation>
    </message>
    <message>
        <source>a table holds more than %1 places</source>
        <translation>eine Tabelle hat mehr als %1 Plätze</translation>
    </message>
    <message>
        <source>a name in a table is empty or too long</source>
        <translation>ein Name in einer Tabelle ist leer oder zu lang</translation>
    </message>
    <message>
        <source>a total of %1 is out of range</source>
        <translation>eine Summe von %1 liegt außerhalb des Bereichs</translation>
    </message>
    <message>
        <source>a date is not valid</source>
        <translation>ein Datum ist ungültig</translation>
    </message>
    <message>
        <source>a game of %1 players</source>
        <translation>ein Spiel mit %1 Spielern</translation>
    </message>
    <message>
        <source>a table is out of order</source>
        <translation>eine Tabelle ist falsch sortiert</translation>
    </message>
    <message>
        <source>a player&apos;s name is empty or too long</source>
        <translation>ein Spielername ist leer oder zu lang</translation>
    </message>
    <message>
        <source>the name &quot;%1&quot; is there twice</source>
        <translation>der Name „%1“ kommt zweimal vor</translation>
    </message>
    <message>
        <source> for &quot;%1&quot;</source>
        <extracomment>Ends a fault found in a records file, after the fault itself: &quot;a total is out of range for &quot;Anna&quot;&quot;.</extracomment>
        <translation> bei „%1“</translation>
    </message>
    <message>
        <source>the games counted do not add up</source>
        <translation>die gezählten Spiele gehen nicht auf</translation>
    </message>
    <message>
        <source>a total is out of range</source>
        <translation>eine Summe liegt außerhalb des Bereichs</translation>
    </message>
    <message>
        <source>more Bonuses or five of a kinds than games</source>
        <translation>mehr Chancen ab 20 oder Fünferpasche als Spiele</translation>
    </message>
    <message>
        <source>the sums of %1 are out of range</source>
        <translation>die Summen für %1 liegen außerhalb des Bereichs</translation>
    </message>
    <message>
        <source>the last totals do not match the games</source>
        <translation>die letzten Summen passen nicht zu den Spielen</translation>
    </message>
    <message>
        <source>a last total is out of range</source>
        <translation>eine der letzten Summen liegt außerhalb des Bereichs</translation>
    </message>
    <message>
        <source>Professional</source>
        <translation>professionell</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>klassisch</translation>
    </message>
    <message>
        <source>New record: %1 %2 game</source>
        <translation>Neuer Rekord: %1 der Bestenliste (%2)</translation>
    </message>
    <message>
        <source>New record for %1: %2 %3 game</source>
        <translation>Neuer Rekord für %1: %2 der Bestenliste (%3)</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 auf %2</translation>
    </message>
    <message>
        <source>New records, %1 games: %2</source>
        <translation>Neue Rekorde in der Bestenliste (%1): %2</translation>
    </message>
    <message>
        <source>Best %1 games</source>
        <translation>Bestenliste (%1)</translation>
    </message>
    <message>
        <source>  No games yet.</source>
        <translation>  Noch keine Spiele.</translation>
    </message>
    <message>
        <source>%1. %2  %3  %4  players: %5</source>
        <translation>%1. %2  %3  %4  Spieler: %5</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Spieler</translation>
    </message>
    <message>
        <source>  Games played: %1, won %2 of %3 with others</source>
        <translation>  Gespielte Spiele: %1, gewonnen %2 von %3 mit anderen</translation>
    </message>
    <message>
        <source>  Best total: %1, average total: %2</source>
        <translation>  Beste Summe: %1, durchschnittliche Summe: %2</translation>
    </message>
    <message>
        <source>  Bonus reached: %1, five of a kinds: %2</source>
        <translation>  Chance 20 erreicht: %1, Fünferpasche: %2</translation>
    </message>
    <message>
        <source>  Average of each category:</source>
        <translation>  Durchschnitt je Feld:</translation>
    </message>
    <message>
        <source>  Last totals, oldest first: %1</source>
        <translation>  Letzte Summen, älteste zuerst: %1</translation>
    </message>
    <message>
        <source>No games yet.</source>
        <translation>Noch keine Spiele.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Summe</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Play a game until its card is full:</source>
        <translation>Spiele ein Spiel, bis der Block voll ist:</translation>
    </message>
    <message>
        <source>the best totals and each player&apos;s statistics will be here.</source>
        <translation>Dann stehen hier die besten Summen und die Statistik jedes Spielers.</translation>
    </message>
    <message>
        <source>Games played</source>
        <translation>Gespielte Spiele</translation>
    </message>
    <message>
        <source>Games won</source>
        <translation>Gewonnene Spiele</translation>
    </message>
    <message>
        <source>%1 of %2 with others</source>
        <translation>%1 von %2 mit anderen</translation>
    </message>
    <message>
        <source>Best total</source>
        <translation>Beste Summe</translation>
    </message>
    <message>
        <source>Average total</source>
        <translation>Durchschnittliche Summe</translation>
    </message>
    <message>
        <source>Bonus reached</source>
        <translation>Chance 20 erreicht</translation>
    </message>
    <message>
        <source>Five of a kinds</source>
        <translation>Fünferpasche</translation>
    </message>
    <message>
        <source>Recent totals, oldest first</source>
        <translation>Letzte Summen, älteste zuerst</translation>
    </message>
    <message>
        <source>The records file cannot be read, so this game is not recorded; the file is left as it is.</source>
        <translation>Die Rekorddatei kann nicht gelesen werden, daher wird dieses Spiel nicht aufgezeichnet; die Datei bleibt, wie sie ist.</translation>
    </message>
    <message>
        <source>This game is not recorded in %1: %2</source>
        <translation>Dieses Spiel wird nicht in %1 eingetragen: %2</translation>
    </message>
    <message>
        <source>This game is not recorded in %1: the records would not read back: %2</source>
        <translation>Dieses Spiel wird nicht in %1 aufgezeichnet: Die Rekorde ließen sich nicht wieder lesen: %2</translation>
    </message>
    <message>
        <source>a name holds a control character</source>
        <translation>ein Name enthält ein Steuerzeichen</translation>
    </message>
    <message>
        <source>the losses to perfect play do not match the games</source>
        <translation>die Verluste gegenüber perfektem Spiel passen nicht zu den Spielen</translation>
    </message>
    <message>
        <source>  Lost to perfect play: %1 a game, over %2 games</source>
        <extracomment>quintor --records: %1 the expected points a game lost to perfect play on average, %2 the games reviewed.</extracomment>
        <translation>  Verlust gegenüber perfektem Spiel: %1 je Spiel, über %2 Spiele</translation>
    </message>
    <message>
        <source>Lost to perfect play</source>
        <extracomment>Records screen, a person&apos;s page: the expected points a game lost to perfect play on average; about 200 pixels of room for the label.</extracomment>
        <translation>Verlust zu perfekt</translation>
    </message>
    <message>
        <source>%1 a game</source>
        <extracomment>Records screen: %1 the average loss, e.g. &quot;9.3 a game&quot;.</extracomment>
        <translation>%1 je Spiel</translation>
    </message>
</context>
<context>
    <name>Refusal</name>
    <message>
        <source>The computer is playing.</source>
        <translation>Der Computer ist am Zug.</translation>
    </message>
    <message>
        <source>Throw first, then hold dice.</source>
        <translation>Erst würfeln, dann Würfel behalten.</translation>
    </message>
    <message>
        <source>Throw first, then record a score.</source>
        <translation>Erst würfeln, dann eintragen.</translation>
    </message>
    <message>
        <source>Wait until the dice rest.</source>
        <translation>Warte, bis die Würfel liegen.</translation>
    </message>
    <message>
        <source>No throws left: record a score.</source>
        <translation>Kein Wurf mehr übrig: Trage ein Ergebnis ein.</translation>
    </message>
    <message>
        <source>Hold one to four dice first.</source>
        <translation>Behalte erst einen bis vier Würfel.</translation>
    </message>
    <message>
        <source>Leave at least one die to throw.</source>
        <translation>Lass mindestens einen Würfel zum Werfen übrig.</translation>
    </message>
    <message>
        <source>That row is already filled.</source>
        <translation>Dieses Feld ist schon belegt.</translation>
    </message>
    <message>
        <source>A Bonus under 20 must be the last row.</source>
        <translation>Eine Chance unter 20 muss das letzte Feld sein.</translation>
    </message>
    <message>
        <source>The dice are already thrown.</source>
        <translation>Die Würfel sind schon geworfen.</translation>
    </message>
    <message>
        <source>Choose a row with Up and Down first.</source>
        <translation>Wähle erst mit Pfeil hoch/runter ein Feld.</translation>
    </message>
    <message>
        <source>Throw first, then ask for advice.</source>
        <translation>Erst würfeln, dann um Rat fragen.</translation>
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
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>%1 wins with %2</source>
        <extracomment>Above the results table: %1 is the winner&apos;s name, %2 the winning total.</extracomment>
        <translation>%1 gewinnt mit %2</translation>
    </message>
    <message>
        <source>%1 tie with %2</source>
        <extracomment>Above the results table: %1 lists the players who share the highest total %2 (&quot;Anna and Ben&quot;).</extracomment>
        <translation>%1 spielen unentschieden mit %2</translation>
    </message>
    <message>
        <source>%1 leads with %2</source>
        <extracomment>Above the results of a game ended early with End Game: %1 had the highest total, %2.</extracomment>
        <translation>%1 führt mit %2</translation>
    </message>
    <message>
        <source>%1 are level with %2</source>
        <extracomment>Above the results of a game ended early: %1 lists the players level on the highest total %2.</extracomment>
        <translation>%1 liegen gleichauf mit %2</translation>
    </message>
</context>
<context>
    <name>Review</name>
    <message>
        <source>recorded %1</source>
        <extracomment>The results&apos; costliest decisions: what the player did, recorded row %1.</extracomment>
        <translation>%1 eingetragen</translation>
    </message>
    <message>
        <source>kept %1</source>
        <extracomment>The results&apos; costliest decisions: what the player did, kept the dice %1 (e.g. &quot;1-1-3&quot;) and threw again.</extracomment>
        <translation>%1 behalten</translation>
    </message>
    <message>
        <source>best record %1</source>
        <extracomment>The results&apos; costliest decisions: what was best, recording row %1.</extracomment>
        <translation>besser %1 eintragen</translation>
    </message>
    <message>
        <source>best keep %1</source>
        <extracomment>The results&apos; costliest decisions: what was best, keeping the dice %1 (e.g. &quot;1-1-3&quot;) and throwing again.</extracomment>
        <translation>besser %1 behalten</translation>
    </message>
    <message>
        <source>%1 lost %2 points to perfect play</source>
        <extracomment>The results: %1 a person&apos;s name, %2 the expected points their decisions lost against the best ones.</extracomment>
        <translation>%1 verlor %2 Punkte gegenüber perfektem Spiel</translation>
    </message>
    <message>
        <source>Turn %1, %2: %3, %4, cost %5.</source>
        <extracomment>The results&apos; costliest decisions, one line each: %1 the player&apos;s turn, %2 the dice (&quot;1-1-3-5-6&quot;), %3 what was done (&quot;kept 1-1&quot;), %4 what was best (&quot;best record Ones&quot;), %5 the expected points lost. 21-pixel font, about 90 characters of room.</extracomment>
        <translation>Zug %1, %2: %3, %4, kostete %5.</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>The results, the list of losses to perfect play of several people: %1 a name, %2 the points lost.</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Lost to perfect play: %1.</source>
        <extracomment>The results, over the table: %1 the people and what each lost, &quot;Ann 10.1, Bob 0.0&quot;.</extracomment>
        <translation>Verlust gegenüber perfektem Spiel: %1.</translation>
    </message>
    <message>
        <source>C or a click here: the table again.</source>
        <extracomment>The results, a line to click: back from the costliest decisions to the table. 21-pixel font.</extracomment>
        <translation>C oder ein Klick hier: wieder die Tabelle.</translation>
    </message>
    <message>
        <source>C or a click here: the costliest decisions.</source>
        <extracomment>The results, a line to click: shows the person&apos;s three costliest decisions. 21-pixel font.</extracomment>
        <translation>C oder ein Klick hier: die teuersten Entscheidungen.</translation>
    </message>
    <message>
        <source>C or a click here: the costliest decisions of %1.</source>
        <extracomment>The results, a line to click: shows the three costliest decisions of the person named %1. 21-pixel font.</extracomment>
        <translation>C oder ein Klick hier: die teuersten Entscheidungen von %1.</translation>
    </message>
</context>
<context>
    <name>SavedGame</name>
    <message>
        <source>the camera is out of range</source>
        <translation>die Kamera steht außerhalb des Bereichs</translation>
    </message>
    <message>
        <source>the score sheet lies out of reach</source>
        <translation>der Spielblock liegt außer Reichweite</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>es ist keine normale Datei</translation>
    </message>
    <message>
        <source>The saved game %1 cannot be continued: %2. It was moved aside to %3.</source>
        <translation>Das gespeicherte Spiel %1 kann nicht fortgesetzt werden: %2. Es wurde nach %3 beiseitegelegt.</translation>
    </message>
    <message>
        <source>The saved game %1 cannot be continued: %2. It could not be moved aside: %3.</source>
        <translation>Das gespeicherte Spiel %1 kann nicht fortgesetzt werden: %2. Es konnte nicht beiseitegelegt werden: %3.</translation>
    </message>
    <message>
        <source>The game cannot be saved: the folder %1 cannot be made</source>
        <translation>Das Spiel kann nicht gespeichert werden: Der Ordner %1 kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>The game cannot be saved to %1: %2</source>
        <translation>Das Spiel kann nicht in %1 gespeichert werden: %2</translation>
    </message>
    <message>
        <source>This game cannot be saved.</source>
        <translation>Dieses Spiel kann nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>die %1: </source>
        <translation>Würfel %1: </translation>
    </message>
    <message>
        <source>it names itself die %1</source>
        <translation>er nennt sich Würfel %1</translation>
    </message>
    <message>
        <source>its corners do not make a cube</source>
        <translation>seine Ecken bilden keinen Würfel</translation>
    </message>
    <message>
        <source>it lies out of reach of the tray</source>
        <translation>er liegt außerhalb des Bretts</translation>
    </message>
    <message>
        <source>it is still moving</source>
        <translation>er rollt noch</translation>
    </message>
    <message>
        <source>its motion is out of range</source>
        <translation>seine Bewegung liegt außerhalb des Bereichs</translation>
    </message>
    <message>
        <source>its clock is out of range</source>
        <translation>seine Uhr liegt außerhalb des Bereichs</translation>
    </message>
    <message>
        <source>it is held but not on its slot</source>
        <translation>er wird behalten, liegt aber nicht auf seinem Platz</translation>
    </message>
    <message>
        <source>player %1 does not play but has scores</source>
        <translation>Spieler %1 spielt nicht mit, hat aber Punkte</translation>
    </message>
    <message>
        <source>player %1 has %2 in row %3, which the dice cannot give</source>
        <translation>Spieler %1 hat %2 in Zeile %3, was die Würfel nicht ergeben können</translation>
    </message>
    <message>
        <source>row %1 of the shared card is taken twice</source>
        <translation>Zeile %1 des gemeinsamen Blocks ist doppelt belegt</translation>
    </message>
    <message>
        <source>player %1&apos;s total is not the sum of their scores</source>
        <translation>die Summe von Spieler %1 ist nicht die Summe seiner Punkte</translation>
    </message>
    <message>
        <source>the computer waits to pass a turn it has not recorded</source>
        <translation>der Computer will einen Zug abgeben, in dem er nichts eingetragen hat</translation>
    </message>
    <message>
        <source>player %1 has taken %2 turns where the turn order allows %3</source>
        <translation>Spieler %1 hat %2 Züge gemacht, wo die Reihenfolge %3 erlaubt</translation>
    </message>
    <message>
        <source>player %1 has no row left to record</source>
        <translation>Spieler %1 hat kein freies Feld mehr</translation>
    </message>
    <message>
        <source>the third throw is used but the turn does not show it</source>
        <translation>der dritte Wurf ist verbraucht, aber der Zug zeigt ihn nicht</translation>
    </message>
    <message>
        <source>the computer&apos;s next step is missing</source>
        <translation>der nächste Schritt des Computers fehlt</translation>
    </message>
    <message>
        <source>a person&apos;s turn holds a computer step</source>
        <translation>der Zug eines Menschen enthält einen Schritt des Computers</translation>
    </message>
    <message>
        <source>the computer&apos;s next step is unknown</source>
        <translation>der nächste Schritt des Computers ist unbekannt</translation>
    </message>
    <message>
        <source>the computer&apos;s next step does not fit the throw</source>
        <translation>der nächste Schritt des Computers passt nicht zum Wurf</translation>
    </message>
    <message>
        <source>a professional game passes the turn at once</source>
        <translation>ein professionelles Spiel gibt den Zug sofort weiter</translation>
    </message>
    <message>
        <source>dice are held before the turn&apos;s first throw</source>
        <translation>Würfel werden vor dem ersten Wurf des Zuges behalten</translation>
    </message>
    <message>
        <source>the game holds a player 0</source>
        <translation>das Spiel enthält einen Spieler 0</translation>
    </message>
    <message>
        <source>%1 players is not a game</source>
        <translation>%1 Spieler sind kein Spiel</translation>
    </message>
    <message>
        <source>a professional game has two players, not %1</source>
        <translation>ein professionelles Spiel hat zwei Spieler, nicht %1</translation>
    </message>
    <message>
        <source>player %1 cannot be the current player</source>
        <translation>Spieler %1 kann nicht am Zug sein</translation>
    </message>
    <message>
        <source>it is not a game in play</source>
        <translation>es ist kein laufendes Spiel</translation>
    </message>
    <message>
        <source>the name of player %1 is too long or holds control characters</source>
        <translation>der Name von Spieler %1 ist zu lang oder enthält Steuerzeichen</translation>
    </message>
    <message>
        <source>a status line is too long or holds control characters</source>
        <translation>eine Statuszeile ist zu lang oder enthält Steuerzeichen</translation>
    </message>
    <message>
        <source>the throw&apos;s clock is out of range</source>
        <translation>die Uhr des Wurfs liegt außerhalb des Bereichs</translation>
    </message>
    <message>
        <source>the game holds a die 0</source>
        <translation>das Spiel enthält einen Würfel 0</translation>
    </message>
    <message>
        <source>die %1 is missing</source>
        <translation>Würfel %1 fehlt</translation>
    </message>
    <message>
        <source>%1 dice are counted as held, %2 are</source>
        <translation>%1 Würfel gelten als behalten, tatsächlich sind es %2</translation>
    </message>
    <message>
        <source>the valuation holds a row 0</source>
        <translation>die Bewertung enthält eine Zeile 0</translation>
    </message>
    <message>
        <source>the valuation does not match the dice</source>
        <translation>die Bewertung passt nicht zu den Würfeln</translation>
    </message>
    <message>
        <source>the valuation of row %1 is one the dice cannot give</source>
        <translation>die Bewertung von Zeile %1 können die Würfel nicht ergeben</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is missing</source>
        <translation>%1: „%2“ fehlt</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is not true or false</source>
        <translation>%1: „%2“ ist weder true noch false</translation>
    </message>
    <message>
        <source>%1 is not a whole number</source>
        <translation>%1 ist keine ganze Zahl</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot;</source>
        <translation>%1: „%2“</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is not a text</source>
        <translation>%1: „%2“ ist kein Text</translation>
    </message>
    <message>
        <source>%1 is not 16 hexadecimal digits</source>
        <translation>%1 besteht nicht aus 16 Hexadezimalziffern</translation>
    </message>
    <message>
        <source>%1 is not a list of %2</source>
        <translation>%1 ist keine Liste mit %2 Einträgen</translation>
    </message>
    <message>
        <source>%1 is not an object</source>
        <translation>%1 ist kein Objekt</translation>
    </message>
    <message>
        <source>die %1</source>
        <translation>Würfel %1</translation>
    </message>
    <message>
        <source>%1 &quot;corners&quot;</source>
        <translation>%1: „corners“</translation>
    </message>
    <message>
        <source>%1 corner %2</source>
        <translation>%1, Ecke %2</translation>
    </message>
    <message>
        <source>%1 &quot;firstFaceVisible&quot;</source>
        <translation>%1: „firstFaceVisible“</translation>
    </message>
    <message>
        <source>%1 &quot;firstFaceVisible&quot; is not true or false</source>
        <translation>%1: „firstFaceVisible“ ist weder true noch false</translation>
    </message>
    <message>
        <source>%1, row %2</source>
        <translation>%1, Zeile %2</translation>
    </message>
    <message>
        <source>it is not readable JSON (%1 at byte %2)</source>
        <translation>es ist kein lesbares JSON (%1 bei Byte %2)</translation>
    </message>
    <message>
        <source>it holds no saved game</source>
        <translation>es enthält kein gespeichertes Spiel</translation>
    </message>
    <message>
        <source>the file&apos;s</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>its format version is missing or wrong</source>
        <translation>seine Formatversion fehlt oder ist falsch</translation>
    </message>
    <message>
        <source>it was saved by a newer version of Quintor (format %1; this one reads %2)</source>
        <translation>es wurde von einer neueren Version von Quintor gespeichert (Format %1; diese liest %2)</translation>
    </message>
    <message>
        <source>the game&apos;s</source>
        <translation>Spiel</translation>
    </message>
    <message>
        <source>%1 players with player %2 to play is not a game</source>
        <translation>%1 Spieler mit Spieler %2 am Zug sind kein Spiel</translation>
    </message>
    <message>
        <source>&quot;players&quot;</source>
        <translation>„players“</translation>
    </message>
    <message>
        <source>player %1</source>
        <translation>Spieler %1</translation>
    </message>
    <message>
        <source>%1&apos;s scores</source>
        <translation>Punktliste von %1</translation>
    </message>
    <message>
        <source>&quot;turn&quot;</source>
        <translation>„turn“</translation>
    </message>
    <message>
        <source>the turn&apos;s</source>
        <translation>Zug</translation>
    </message>
    <message>
        <source>%1 held dice of five</source>
        <translation>%1 behaltene Würfel von fünf</translation>
    </message>
    <message>
        <source>the valuation</source>
        <translation>die Bewertung</translation>
    </message>
    <message>
        <source>advice asked for %1 times</source>
        <translation>%1-mal um Rat gefragt</translation>
    </message>
    <message>
        <source>the computer&apos;s step &quot;%1&quot; is unknown</source>
        <translation>der Schritt „%1“ des Computers ist unbekannt</translation>
    </message>
    <message>
        <source>&quot;dice&quot;</source>
        <translation>„dice“</translation>
    </message>
    <message>
        <source>&quot;view&quot;</source>
        <translation>„view“</translation>
    </message>
    <message>
        <source>the view&apos;s</source>
        <translation>Ansicht</translation>
    </message>
    <message>
        <source>it cannot be read (%1)</source>
        <translation>es kann nicht gelesen werden (%1)</translation>
    </message>
    <message>
        <source>it is in play in another copy of Quintor (process %1)</source>
        <translation>es wird in einem anderen laufenden Quintor gespielt (Prozess %1)</translation>
    </message>
    <message>
        <source>The saved game %1 cannot be continued: %2. It is left as it is.</source>
        <translation>Das gespeicherte Spiel %1 kann nicht fortgesetzt werden: %2. Es bleibt, wie es ist.</translation>
    </message>
    <message>
        <source>the saved game there cannot be read (%1), and it is left as it is</source>
        <translation>das dort gespeicherte Spiel kann nicht gelesen werden (%1) und bleibt, wie es ist</translation>
    </message>
    <message>
        <source>the saved game there is from a newer version of Quintor, and it is left as it is</source>
        <translation>das dort gespeicherte Spiel stammt von einer neueren Version von Quintor und bleibt, wie es ist</translation>
    </message>
    <message>
        <source>the saved game there is not the one this copy read or wrote, and it is kept</source>
        <translation>das dort gespeicherte Spiel ist nicht das, welches dieses Quintor gelesen oder geschrieben hat, und bleibt erhalten</translation>
    </message>
    <message>
        <source>another copy of Quintor (process %1) has its unfinished game in play there</source>
        <translation>ein anderes laufendes Quintor (Prozess %1) hat dort sein unvollendetes Spiel in Gang</translation>
    </message>
    <message>
        <source>dice %1 and %2 lie inside each other</source>
        <translation>die Würfel %1 und %2 liegen ineinander</translation>
    </message>
    <message>
        <source>it is larger than a saved game can be (over %1 KiB)</source>
        <translation>es ist größer, als ein gespeichertes Spiel sein kann (über %1 KiB)</translation>
    </message>
    <message>
        <source>%1 message is not one the game shows there</source>
        <translation>%1: diese Meldung zeigt das Spiel dort nicht</translation>
    </message>
    <message>
        <source>the prompt&apos;s</source>
        <translation>Aufforderungszeile</translation>
    </message>
    <message>
        <source>the hint&apos;s</source>
        <translation>Hinweiszeile</translation>
    </message>
    <message>
        <source>%1 message &quot;%2&quot; is unknown</source>
        <translation>%1: Meldung „%2“ ist unbekannt</translation>
    </message>
    <message>
        <source>%1 message is unknown</source>
        <translation>%1: die Meldung ist unbekannt</translation>
    </message>
    <message>
        <source>player %1 plays perfectly but is no computer</source>
        <translation>Spieler %1 spielt perfekt, ist aber kein Computer</translation>
    </message>
    <message>
        <source>%1 records no row</source>
        <translation>%1 trägt keine Zeile ein</translation>
    </message>
    <message>
        <source>%1 &quot;keep&quot; is not true or false</source>
        <translation>%1 &quot;keep&quot; ist nicht wahr oder falsch</translation>
    </message>
    <message>
        <source>the review is not a list</source>
        <translation>die Auswertung ist keine Liste</translation>
    </message>
    <message>
        <source>the review holds more decisions than a game takes</source>
        <translation>die Auswertung enthält mehr Entscheidungen, als ein Spiel hat</translation>
    </message>
    <message>
        <source>decision %1</source>
        <translation>Entscheidung %1</translation>
    </message>
    <message>
        <source>%1 is not one a game can take</source>
        <translation>%1 kann in keinem Spiel vorkommen</translation>
    </message>
    <message>
        <source>the last record&apos;s</source>
        <translation>letzter Eintrag</translation>
    </message>
</context>
<context>
    <name>ScoreSheet</name>
    <message>
        <source>Total</source>
        <extracomment>The score sheet&apos;s last row, the sum of a player&apos;s scores; written in the label column (about 96 pixels at a 21-pixel font), like the category names.</extracomment>
        <translation>Summe</translation>
    </message>
    <message>
        <source>Score</source>
        <extracomment>The score sheet&apos;s title in its header bar, 19-pixel font; about 60 pixels of room.</extracomment>
        <translation>Punkte</translation>
    </message>
</context>
<context>
    <name>SetUp</name>
    <message>
        <source>Player %1</source>
        <extracomment>Set-up screen: caption beside a player&apos;s name box; %1 is the player&apos;s number.</extracomment>
        <translation>Spieler %1</translation>
    </message>
    <message>
        <source>Computer</source>
        <extracomment>Set-up screen: caption beside the check box that lets the computer play for this player.</extracomment>
        <translation>Computer</translation>
    </message>
    <message>
        <source>Expert</source>
        <extracomment>Set-up screen: caption beside the check box, shown while the computer plays this player, that makes it play perfectly. 21-pixel font; about 120 pixels of room.</extracomment>
        <translation>Experte</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Failed to get data for &apos;%1&apos;</source>
        <translation>Keine Daten für „%1“ erhalten</translation>
    </message>
    <message>
        <source>Invalid data type for &apos;%1&apos;</source>
        <translation>Ungültiger Datentyp für „%1“</translation>
    </message>
    <message>
        <source>Settings will not be saved: %1</source>
        <translation>Die Einstellungen werden nicht gespeichert: %1</translation>
    </message>
    <message>
        <source>there is no configuration folder</source>
        <translation>es gibt keinen Konfigurationsordner</translation>
    </message>
    <message>
        <source>%1 is a link to a file that does not exist</source>
        <translation>%1 ist ein Link auf eine Datei, die es nicht gibt</translation>
    </message>
    <message>
        <source>%1 is not a regular file</source>
        <translation>%1 ist keine normale Datei</translation>
    </message>
    <message>
        <source>%1 is read-only</source>
        <translation>%1 ist schreibgeschützt</translation>
    </message>
    <message>
        <source>%1 does not exist</source>
        <translation>%1 existiert nicht</translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 ist kein Ordner</translation>
    </message>
    <message>
        <source>the folder %1 cannot be made</source>
        <translation>der Ordner %1 kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>%1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>a new copy of %1 cannot be made beside it: %2</source>
        <translation>eine neue Kopie von %1 kann daneben nicht angelegt werden: %2</translation>
    </message>
    <message>
        <source>%1 could not be written in full: %2</source>
        <translation>%1 konnte nicht vollständig geschrieben werden: %2</translation>
    </message>
    <message>
        <source>the new copy cannot be written</source>
        <translation>die neue Kopie kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>the new copy reads back different</source>
        <translation>die neue Kopie weicht beim Zurücklesen ab</translation>
    </message>
    <message>
        <source>Unsupported window size %1 % for &apos;%2&apos;; the window keeps 100 %</source>
        <translation>Nicht unterstützte Fenstergröße %1 % für „%2“; das Fenster bleibt bei 100 %</translation>
    </message>
    <message>
        <source>The settings file %1 cannot be used: %2. It was moved aside to %3, and the game starts with the default settings.</source>
        <translation>Die Einstellungsdatei %1 kann nicht verwendet werden: %2. Sie wurde nach %3 beiseitegelegt, und das Spiel startet mit den Standardeinstellungen.</translation>
    </message>
    <message>
        <source>The settings file %1 cannot be used: %2. It could not be moved aside: %3. The game starts with the default settings.</source>
        <translation>Die Einstellungsdatei %1 kann nicht verwendet werden: %2. Sie konnte nicht beiseitegelegt werden: %3. Das Spiel startet mit den Standardeinstellungen.</translation>
    </message>
    <message>
        <source>it holds %1 bytes, far more than any settings file of the game</source>
        <translation>sie enthält %1 Bytes, weit mehr als jede Einstellungsdatei des Spiels</translation>
    </message>
    <message>
        <source>it is not in the settings format</source>
        <translation>sie liegt nicht im Format der Einstellungen vor</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>%1 is kept as it is: %2</source>
        <translation>%1 bleibt unverändert: %2</translation>
    </message>
    <message>
        <source>the folder %1 cannot be written: %2</source>
        <translation>in den Ordner %1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Unsupported window side %1 for &apos;%2&apos;; the window opens at its chosen size</source>
        <extracomment>A settings value out of range, when the game starts. %1 is the number stored, %2 the value&apos;s name.</extracomment>
        <translation>Nicht unterstützte Fensterseite %1 für '%2'; das Fenster öffnet sich in seiner gewählten Größe</translation>
    </message>
</context>
</TS>
