<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="en">
<context>
    <name>About</name>
    <message>
        <source>Quintor by Ivel Games</source>
        <extracomment>About screen; &quot;Quintor&quot; and &quot;Ivel Games&quot; are names and stay as they are.</extracomment>
        <translation>Quintor van Ivel Games</translation>
    </message>
    <message>
        <source>Copyright © 2026 Ivel Games</source>
        <extracomment>About screen; the year and the name stay as they are.</extracomment>
        <translation>Copyright © 2026 Ivel Games</translation>
    </message>
    <message>
        <source>Version %1</source>
        <extracomment>About screen; %1 is the version number.</extracomment>
        <translation>Versie %1</translation>
    </message>
    <message>
        <source>F1: keys and rules</source>
        <extracomment>About screen: the F1 key opens the help page.</extracomment>
        <translation>F1: toetsen en regels</translation>
    </message>
</context>
<context>
    <name>Accessible</name>
    <message>
        <source>Total</source>
        <extracomment>The score card&apos;s last row, as a screen reader names it.</extracomment>
        <translation>Totaal</translation>
    </message>
    <message>
        <source>one</source>
        <extracomment>A die&apos;s face as a screen reader says it (&quot;Die 2: five&quot;).</extracomment>
        <translation>een</translation>
    </message>
    <message>
        <source>two</source>
        <translation>twee</translation>
    </message>
    <message>
        <source>three</source>
        <translation>drie</translation>
    </message>
    <message>
        <source>four</source>
        <translation>vier</translation>
    </message>
    <message>
        <source>five</source>
        <translation>vijf</translation>
    </message>
    <message>
        <source>six</source>
        <translation>zes</translation>
    </message>
    <message>
        <source>not thrown</source>
        <extracomment>Said of a die before the turn&apos;s throw, in place of its face.</extracomment>
        <translation>niet gegooid</translation>
    </message>
    <message>
        <source>rolling</source>
        <extracomment>Said of a die while the dice fly, in place of its face.</extracomment>
        <translation>rolt</translation>
    </message>
    <message>
        <source>Die %1: %2</source>
        <extracomment>A die as a screen reader names it: %1 its number from the left (the key that holds it), %2 its face (&quot;five&quot;), &quot;rolling&quot; or &quot;not thrown&quot;.</extracomment>
        <translation>Dobbelsteen %1: %2</translation>
    </message>
    <message>
        <source>Player %1 name</source>
        <extracomment>The box a player&apos;s name is typed in, as a screen reader names it; %1 the player&apos;s number.</extracomment>
        <translation>Naam van speler %1</translation>
    </message>
    <message>
        <source>Computer plays Player %1</source>
        <extracomment>The set-up&apos;s check box that lets the computer play for a player, as a screen reader names it; %1 the player&apos;s number.</extracomment>
        <translation>Computer speelt voor speler %1</translation>
    </message>
    <message>
        <source>Results</source>
        <extracomment>The score card as a table a screen reader reads: in play, and once the game has ended.</extracomment>
        <translation>Uitslag</translation>
    </message>
    <message>
        <source>Score card</source>
        <translation>Scoreblok</translation>
    </message>
    <message>
        <source>%1 if recorded now</source>
        <extracomment>A free cell of the score card, as a screen reader describes it: what recording it would score with the dice shown.</extracomment>
        <translation>%1 als je het nu invult</translation>
    </message>
    <message>
        <source>Dice tray</source>
        <extracomment>The tray the dice are thrown into, as a screen reader names it.</extracomment>
        <translation>Dobbelbak</translation>
    </message>
    <message>
        <source>Throw</source>
        <extracomment>The tray&apos;s action for a screen reader: throws the dice, as a click in the tray does.</extracomment>
        <translation>Gooien</translation>
    </message>
    <message>
        <source>Record</source>
        <extracomment>A free row&apos;s action for a screen reader: records the dice in it, as a click on the row does.</extracomment>
        <translation>Invullen</translation>
    </message>
    <message>
        <source>%1&apos;s turn (%2)</source>
        <extracomment>Whose turn it is, as a screen reader says it: %1 the player&apos;s name, %2 &quot;Human&quot; or &quot;Computer&quot; as written under it.</extracomment>
        <translation>%1 is aan de beurt (%2)</translation>
    </message>
    <message>
        <source>Expert plays Player %1</source>
        <extracomment>The set-up&apos;s check box beside a computer switch that makes that computer play perfectly, as a screen reader names it; %1 the player&apos;s number.</extracomment>
        <translation>Expert speelt voor speler %1</translation>
    </message>
    <message>
        <source>%1 %2, playing</source>
        <extracomment>The standings as a screen reader reads them: %1 the name of the player whose turn it is, %2 their total.</extracomment>
        <translation>%1 %2, aan de beurt</translation>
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
        <translation>%1 en %2</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>ones</source>
        <translation>enen</translation>
    </message>
    <message>
        <source>twos</source>
        <translation>tweeën</translation>
    </message>
    <message>
        <source>threes</source>
        <translation>drieën</translation>
    </message>
    <message>
        <source>fours</source>
        <translation>vieren</translation>
    </message>
    <message>
        <source>fives</source>
        <translation>vijven</translation>
    </message>
    <message>
        <source>sixes</source>
        <translation>zessen</translation>
    </message>
    <message>
        <source>two</source>
        <translation>twee</translation>
    </message>
    <message>
        <source>three</source>
        <translation>drie</translation>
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
        <translation>de %1</translation>
    </message>
    <message>
        <source>Advice: record %1 for %2.</source>
        <translation>Advies: noteer %1 voor %2.</translation>
    </message>
    <message>
        <source>Advice: keep %1 and throw again.</source>
        <translation>Advies: houd %1 vast en gooi opnieuw.</translation>
    </message>
    <message>
        <source>Record %1 for %2</source>
        <extracomment>Advice of perfect play, the best choice: %1 is the row, %2 what it scores now. About 90 characters of room for the whole line.</extracomment>
        <translation>Noteer %1 voor %2</translation>
    </message>
    <message>
        <source>Keep %1 for the extra throw</source>
        <extracomment>Advice of perfect play: keep these dice and use the once-per-game third throw; %1 is e.g. &quot;the three ones&quot;.</extracomment>
        <translation>Houd %1 voor de extra worp</translation>
    </message>
    <message>
        <source>Keep %1 and throw again</source>
        <extracomment>Advice of perfect play: keep these dice and throw the others; %1 is e.g. &quot;the three ones&quot;.</extracomment>
        <translation>Houd %1 en gooi opnieuw</translation>
    </message>
    <message>
        <source>recording %1 costs %2</source>
        <extracomment>Advice of perfect play, after the best choice: what recording row %1 instead would cost, %2 points.</extracomment>
        <translation>%1 noteren kost %2</translation>
    </message>
    <message>
        <source>keeping %1 costs %2</source>
        <extracomment>Advice of perfect play: what keeping the dice %1 (e.g. &quot;2-3-4&quot;) and throwing again would cost, %2 points.</extracomment>
        <translation>%1 houden kost %2</translation>
    </message>
    <message>
        <source>%1: a lead of %2 expected.</source>
        <extracomment>Advice of perfect play in a professional game, with no other choice: %1 the choice, %2 the lead over the other player it is expected to end with.</extracomment>
        <translation>%1: verwachte voorsprong %2.</translation>
    </message>
    <message>
        <source>%1: %2 expected.</source>
        <extracomment>Advice of perfect play with no other choice: %1 the choice, %2 the final total expected.</extracomment>
        <translation>%1: %2 verwacht.</translation>
    </message>
    <message>
        <source>%1: a lead of %2 expected; %3.</source>
        <extracomment>Advice of perfect play in a professional game: %1 the best choice, %2 the lead over the other player expected at the end with it, %3 what the next best choice costs.</extracomment>
        <translation>%1: verwachte voorsprong %2; %3.</translation>
    </message>
    <message>
        <source>%1: %2 expected; %3.</source>
        <extracomment>Advice of perfect play: %1 the best choice, %2 the final total expected with it, %3 what the next best choice costs (&quot;recording Ones costs 1.7&quot;). About 90 characters for the whole line.</extracomment>
        <translation>%1: %2 verwacht; %3.</translation>
    </message>
</context>
<context>
    <name>AsideFile</name>
    <message>
        <source>too many damaged files beside it</source>
        <translation>te veel beschadigde bestanden ernaast</translation>
    </message>
</context>
<context>
    <name>Category</name>
    <message>
        <source>Ones</source>
        <translation>Enen</translation>
    </message>
    <message>
        <source>Twos</source>
        <translation>Tweeën</translation>
    </message>
    <message>
        <source>Threes</source>
        <translation>Drieën</translation>
    </message>
    <message>
        <source>Fours</source>
        <translation>Vieren</translation>
    </message>
    <message>
        <source>Fives</source>
        <translation>Vijven</translation>
    </message>
    <message>
        <source>Sixes</source>
        <translation>Zessen</translation>
    </message>
    <message>
        <source>Straight</source>
        <translation>Straat</translation>
    </message>
    <message>
        <source>Three of a kind</source>
        <translation>Drie dezelfde</translation>
    </message>
    <message>
        <source>Four of a kind</source>
        <translation>Vier dezelfde</translation>
    </message>
    <message>
        <source>Full house</source>
        <translation>Full house</translation>
    </message>
    <message>
        <source>Bonus</source>
        <translation>Kans</translation>
    </message>
    <message>
        <source>Five of a kind</source>
        <translation>Vijf dezelfde</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>A 3D dice game for one to five players.</source>
        <translation>Een 3D-dobbelspel voor één tot vijf spelers.</translation>
    </message>
    <message>
        <source>Shows these options and exits.</source>
        <translation>Toont deze opties en stopt.</translation>
    </message>
    <message>
        <source>Shows the version and exits.</source>
        <translation>Toont de versie en stopt.</translation>
    </message>
    <message>
        <source>Reads the pictures and music from &lt;folder&gt; instead of the installed ones.</source>
        <translation>Leest de afbeeldingen en muziek uit &lt;map&gt; in plaats van de geïnstalleerde.</translation>
    </message>
    <message>
        <source>folder</source>
        <extracomment>--help: the name of an option&apos;s value, written as &lt;folder&gt;.</extracomment>
        <translation>map</translation>
    </message>
    <message>
        <source>Starts, draws the first screen into &lt;file&gt; (PNG) and exits.</source>
        <translation>Start, tekent het eerste scherm in &lt;bestand&gt; (PNG) en stopt.</translation>
    </message>
    <message>
        <source>file</source>
        <translation>bestand</translation>
    </message>
    <message>
        <source>Opens on the options screen instead of the main menu.</source>
        <translation>Opent met het optiescherm in plaats van het hoofdmenu.</translation>
    </message>
    <message>
        <source>Prints the best totals and every player&apos;s statistics and exits.</source>
        <translation>Toont de beste totalen en de statistieken van elke speler en stopt.</translation>
    </message>
    <message>
        <source>Unexpected argument: %1</source>
        <translation>Onverwacht argument: %1</translation>
    </message>
    <message>
        <source>Missing value after &apos;--%1&apos;.</source>
        <translation>Ontbrekende waarde na ‘--%1’.</translation>
    </message>
    <message>
        <source>cannot write the screenshot &quot;%1&quot;</source>
        <translation>kan de schermafbeelding ‘%1’ niet schrijven</translation>
    </message>
    <message>
        <source>%1=&quot;%2&quot; is ignored: a scale factor is a number from %3 to %4</source>
        <extracomment>Standard error, when the game starts. %1 is the environment variable&apos;s name (QT_SCALE_FACTOR), %2 what it holds; %3 and %4 are numbers written as the variable needs them, with a point.</extracomment>
        <translation>%1=&quot;%2&quot; wordt genegeerd: een schaalfactor is een getal van %3 tot %4</translation>
    </message>
    <message>
        <source>closing took longer than %1 s and was cut short: the settings or the game in play may not have been saved</source>
        <extracomment>Standard error, when the game was asked to end and its saving hangs. %1 is a number of seconds.</extracomment>
        <translation>het afsluiten duurde langer dan %1 s en is afgebroken: de instellingen of het lopende spel zijn mogelijk niet opgeslagen</translation>
    </message>
    <message>
        <source>throw the dice</source>
        <translation>de stenen gooien</translation>
    </message>
    <message>
        <source>hold a die or put it back, counted from the left</source>
        <translation>een steen vasthouden of terugleggen, van links geteld</translation>
    </message>
    <message>
        <source>light a free category</source>
        <translation>een vrij vak laten oplichten</translation>
    </message>
    <message>
        <source>record the lit category</source>
        <translation>het oplichtende vak invullen</translation>
    </message>
    <message>
        <source>turn the table</source>
        <translation>de tafel draaien</translation>
    </message>
    <message>
        <source>look from higher up or lower down</source>
        <translation>van hoger of lager kijken</translation>
    </message>
    <message>
        <source>zoom in or out</source>
        <translation>in- of uitzoomen</translation>
    </message>
    <message>
        <source>put the view back as at the first start</source>
        <translation>het beeld terugzetten zoals bij de eerste start</translation>
    </message>
    <message>
        <source>in the computer&apos;s turn: its next step at once</source>
        <translation>in de beurt van de computer: meteen zijn volgende stap</translation>
    </message>
    <message>
        <source>the help page, with every key</source>
        <translation>de helppagina, met alle toetsen</translation>
    </message>
    <message>
        <source>Keys in play:</source>
        <extracomment>--help: the heading of the list of keys, after Qt&apos;s &quot;Options:&quot;.</extracomment>
        <translation>Toetsen tijdens het spel:</translation>
    </message>
    <message>
        <source>on the results: each person&apos;s costliest decisions</source>
        <translation>bij de uitslag: ieders duurste beslissingen</translation>
    </message>
</context>
<context>
    <name>EndGame</name>
    <message>
        <source>End this game? It will not be recorded.</source>
        <extracomment>Asked when End Game is pressed: a game ended before its card is full is not kept in the records.</extracomment>
        <translation>Dit spel beëindigen? Het wordt niet bijgehouden.</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <extracomment>Answer to &quot;End this game?&quot;: ends it. The letter after &amp; answers from the keyboard; it must differ from No&apos;s.</extracomment>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <extracomment>Answer to &quot;End this game?&quot;: goes on playing. The letter after &amp; answers from the keyboard.</extracomment>
        <translation>&amp;Nee</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>the file is cut short: its header announces %1 bytes, it holds %2</source>
        <translation>het bestand is te kort: de header vermeldt %1 bytes, het bevat er %2</translation>
    </message>
    <message>
        <source>
The game&apos;s data was looked for in:
  </source>
        <translation>
De gegevens van het spel zijn gezocht in:
  </translation>
    </message>
    <message>
        <source>Cannot open music file &quot;%1&quot;: the file does not exist or cannot be read</source>
        <translation>Kan muziekbestand ‘%1’ niet openen: het bestand bestaat niet of kan niet worden gelezen</translation>
    </message>
    <message>
        <source>Cannot open music file &quot;%1&quot;: %2</source>
        <translation>Kan muziekbestand ‘%1’ niet openen: %2</translation>
    </message>
    <message>
        <source>Cannot play music file &quot;%1&quot;: the sound could not be decoded</source>
        <translation>Kan muziekbestand ‘%1’ niet afspelen: het geluid kon niet worden gedecodeerd</translation>
    </message>
    <message>
        <source>Cannot read picture &quot;%1&quot;: %2</source>
        <translation>Kan afbeelding ‘%1’ niet lezen: %2</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>geen gewoon bestand</translation>
    </message>
    <message>
        <source>%1 x %2 pixels is larger than the %3 x %3 allowed</source>
        <translation>%1 × %2 pixels is groter dan de toegestane %3 × %3</translation>
    </message>
    <message>
        <source>it reads as %1 x %2 pixels, its header says %3 x %4</source>
        <translation>ze is %1 × %2 pixels, de header zegt %3 × %4</translation>
    </message>
    <message>
        <source>the sound is not plain PCM (format %1)</source>
        <translation>het geluid is geen gewone PCM (formaat %1)</translation>
    </message>
    <message>
        <source>%1-bit samples cannot be played</source>
        <translation>%1-bits samples kunnen niet worden afgespeeld</translation>
    </message>
    <message>
        <source>%1 channels cannot be played</source>
        <translation>%1 kanalen kunnen niet worden afgespeeld</translation>
    </message>
    <message>
        <source>a sample rate of %1 Hz cannot be played</source>
        <translation>een samplefrequentie van %1 Hz kan niet worden afgespeeld</translation>
    </message>
    <message>
        <source>the block size %1 does not match the format</source>
        <translation>de blokgrootte %1 past niet bij het formaat</translation>
    </message>
    <message>
        <source>not a WAVE file</source>
        <translation>geen WAVE-bestand</translation>
    </message>
    <message>
        <source>the chunk &quot;%1&quot; runs past the end of the file</source>
        <translation>het blok ‘%1’ loopt tot voorbij het einde van het bestand</translation>
    </message>
    <message>
        <source>the format chunk is too short</source>
        <translation>het formaatblok is te kort</translation>
    </message>
    <message>
        <source>the sound data comes before its format</source>
        <translation>de geluidsgegevens staan vóór hun formaat</translation>
    </message>
    <message>
        <source>there is no sound in the file</source>
        <translation>er staat geen geluid in het bestand</translation>
    </message>
    <message>
        <source>the file has no format chunk</source>
        <translation>het bestand heeft geen formaatblok</translation>
    </message>
    <message>
        <source>not an Ogg Vorbis file</source>
        <translation>geen Ogg Vorbis-bestand</translation>
    </message>
    <message>
        <source>the file is cut short: its last page is missing</source>
        <translation>het bestand is afgebroken: de laatste pagina ontbreekt</translation>
    </message>
</context>
<context>
    <name>Game</name>
    <message>
        <source>You can not record Bonus less than 20 in professional game.</source>
        <extracomment>Bottom left of the game screen, after a click on the Bonus row of a professional game whose value is under 20 while other rows are still free.</extracomment>
        <translation>In het professionele spel geen Kans onder de 20 noteren.</translation>
    </message>
    <message>
        <source>Click on the dice you want to hold and click &quot;Roll Again&quot; button, or record your score.</source>
        <extracomment>Status line after the first throw, 21-pixel font; at most about 760 pixels wide. &quot;Roll Again&quot; is the push button&apos;s caption and should read as that button is translated.</extracomment>
        <translation>Klik op de stenen die je wilt vasthouden en klik dan op ‘Opnieuw’, of noteer je score.</translation>
    </message>
    <message>
        <source>Record your score, or click on the dice you want to hold and click &quot;Roll Again&quot; button.</source>
        <extracomment>Status line after the second throw while the extra throw is left; at most about 760 pixels wide.</extracomment>
        <translation>Noteer je score, of klik op de stenen die je wilt vasthouden en klik dan op ‘Opnieuw’.</translation>
    </message>
    <message>
        <source>Record your score.</source>
        <extracomment>Status line when no throw is left.</extracomment>
        <translation>Noteer je score.</translation>
    </message>
    <message>
        <source>Click on the screen to throw.</source>
        <extracomment>Status line at the bottom of the game screen, 21-pixel font; it must stay inside the 800-pixel window.</extracomment>
        <translation>Klik in de bak om te gooien.</translation>
    </message>
    <message>
        <source>Drag mouse to rotate screen, hold down Ctrl button to scale.</source>
        <extracomment>Status line while the dice roll, 21-pixel font; at most about 760 pixels wide.</extracomment>
        <translation>Sleep met de muis om de tafel te draaien, houd Ctrl ingedrukt om te zoomen.</translation>
    </message>
    <message>
        <source>the dice were still moving %1 s after the throw; they were stopped where they lay</source>
        <extracomment>A notice on standard error; %1 is a number of seconds.</extracomment>
        <translation>de stenen bewogen %1 s na de worp nog; ze zijn stilgezet waar ze lagen</translation>
    </message>
    <message>
        <source>Click to quit game.</source>
        <extracomment>Bottom line under the results table: a click ends the game and goes back to the menu.</extracomment>
        <translation>Klik om het spel te verlaten.</translation>
    </message>
    <message>
        <source>Computer</source>
        <extracomment>Top left of the game screen, under the player&apos;s name: this player is played by the computer.</extracomment>
        <translation>Computer</translation>
    </message>
    <message>
        <source>Human</source>
        <translation>Mens</translation>
    </message>
    <message>
        <source>Extra throw</source>
        <extracomment>Beside the End Game button, 21-pixel font: the dice show the player&apos;s once-per-game third throw. At most about 620 pixels wide, with &quot;Throw %1 of %2 · extra throw left&quot;.</extracomment>
        <translation>Extra worp</translation>
    </message>
    <message>
        <source>Throw %1 of %2 · extra throw left</source>
        <extracomment>Beside the End Game button, 21-pixel font: %1 is the throw of this turn (1 or 2), %2 the throws of a turn (2); the player may still throw a third time once in this game. At most about 620 pixels wide.</extracomment>
        <translation>Worp %1 van %2 · extra worp nog over</translation>
    </message>
    <message>
        <source>Throw %1 of %2</source>
        <extracomment>Beside the End Game button, 21-pixel font: %1 is the throw of this turn (1 or 2), %2 the throws of a turn (2); the player&apos;s extra throw is used up. At most about 620 pixels wide.</extracomment>
        <translation>Worp %1 van %2</translation>
    </message>
    <message>
        <source>%1: %2 %3</source>
        <extracomment>Over the status lines, a moment after a record: %1 the player, %2 the row, %3 its score (&quot;Ben: Full house 35&quot;).</extracomment>
        <translation>%1: %2 %3</translation>
    </message>
    <message>
        <source>%1: %2 %3 · %4&apos;s turn</source>
        <extracomment>Over the status lines after a record, once the turn has passed: %1 the player who recorded, %2 the row, %3 its score, %4 the player whose turn it is now (&quot;Ben: Full house 35 · Anna&apos;s turn&quot;). About 760 pixels at most.</extracomment>
        <translation>%1: %2 %3 · %4 is aan de beurt</translation>
    </message>
</context>
<context>
    <name>KeptFile</name>
    <message>
        <source>%1 is in the way of its lock: it is not a regular file</source>
        <translation>%1 staat de vergrendeling in de weg: het is geen gewoon bestand</translation>
    </message>
    <message>
        <source>the folder %1 does not exist</source>
        <translation>de map %1 bestaat niet</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>de schijf is vol</translation>
    </message>
    <message>
        <source>the disk is read-only</source>
        <translation>de schijf is alleen-lezen</translation>
    </message>
    <message>
        <source>there is no permission to write there</source>
        <translation>er is geen toestemming om daar te schrijven</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>het is geen gewoon bestand</translation>
    </message>
    <message>
        <source>another copy of Quintor (process %1 on &quot;%2&quot;) holds its lock &quot;%3&quot;</source>
        <translation>een ander exemplaar van Quintor (proces %1 op ‘%2’) houdt de vergrendeling ‘%3’ vast</translation>
    </message>
    <message>
        <source>another copy of Quintor holds its lock &quot;%1&quot;</source>
        <translation>een ander exemplaar van Quintor houdt de vergrendeling ‘%1’ vast</translation>
    </message>
    <message>
        <source>its lock &quot;%1&quot; cannot be made: %2</source>
        <translation>de vergrendeling ‘%1’ kan niet worden gemaakt: %2</translation>
    </message>
    <message>
        <source>the cause is unknown</source>
        <translation>de oorzaak is onbekend</translation>
    </message>
    <message>
        <source>the new file reads back different</source>
        <translation>het nieuwe bestand leest anders terug</translation>
    </message>
</context>
<context>
    <name>MainForm</name>
    <message>
        <source>Roll Again</source>
        <extracomment>Push button of the game screen, 16-pixel font on a button 120 pixels wide.</extracomment>
        <translation>Opnieuw</translation>
    </message>
    <message>
        <source>End Game</source>
        <extracomment>Push button of the game screen: ends the game, once the player says so, and shows the results. Same room as &quot;Roll Again&quot;.</extracomment>
        <translation>Beëindigen</translation>
    </message>
    <message>
        <source>Advice</source>
        <translation>Advies</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>Back</source>
        <extracomment>Menu item at the bottom left of a screen, 40-pixel font; about 200 pixels of room.</extracomment>
        <translation>Terug</translation>
    </message>
    <message>
        <source>Start Game</source>
        <extracomment>Menu item at the bottom right of the set-up screen, 40-pixel font; about 300 pixels of room.</extracomment>
        <translation>Spel starten</translation>
    </message>
    <message>
        <source>Classic Game</source>
        <extracomment>Main menu item: every player fills a card of their own.</extracomment>
        <translation>Klassiek spel</translation>
    </message>
    <message>
        <source>Professional Game</source>
        <extracomment>Main menu item: two players share one card. 40-pixel font; at most about 560 pixels wide.</extracomment>
        <translation>Professioneel spel</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opties</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Over</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>Main menu item that closes the program.</extracomment>
        <translation>Afsluiten</translation>
    </message>
    <message>
        <source>Continue</source>
        <extracomment>Main menu item: go on with the game left unfinished.</extracomment>
        <translation>Verder spelen</translation>
    </message>
    <message>
        <source>Records</source>
        <translation>Records</translation>
    </message>
    <message>
        <source>Previous</source>
        <extracomment>Records screen: the page before. 40-pixel font, bottom centre.</extracomment>
        <translation>Vorige</translation>
    </message>
    <message>
        <source>Next</source>
        <extracomment>Records screen: the page after. 40-pixel font, bottom right.</extracomment>
        <translation>Volgende</translation>
    </message>
    <message>
        <source>Reset view</source>
        <extracomment>Options screen item at the bottom right: puts the camera and the score sheet back as at the first start. 40-pixel font; about 300 pixels of room.</extracomment>
        <translation>Beginbeeld</translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <source>Window size</source>
        <extracomment>Options screen: caption before the row of window-size check boxes, 21-pixel font.</extracomment>
        <translation>Venstergrootte</translation>
    </message>
    <message>
        <source>%1 %</source>
        <extracomment>Options screen: a window size; %1 is the percentage (100, 150, 200).</extracomment>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Theme</source>
        <extracomment>Options screen: caption before the two theme radio buttons, 21-pixel font.</extracomment>
        <translation>Thema</translation>
    </message>
    <message>
        <source>Classic</source>
        <extracomment>Options screen: the theme of wooden dice and a green tray.</extracomment>
        <translation>Klassiek</translation>
    </message>
    <message>
        <source>Stone</source>
        <extracomment>Options screen: the theme of granite dice in a limestone tray.</extracomment>
        <translation>Steen</translation>
    </message>
    <message>
        <source>Play Sounds</source>
        <extracomment>Options screen: check box for the drop sound of the dice.</extracomment>
        <translation>Geluiden afspelen</translation>
    </message>
    <message>
        <source>Play Musics</source>
        <extracomment>Options screen: check box for the background music.</extracomment>
        <translation>Muziek afspelen</translation>
    </message>
    <message>
        <source>Draw Shadows</source>
        <extracomment>Options screen: check box for the dice&apos;s shadows on the tray floor.</extracomment>
        <translation>Schaduwen tekenen</translation>
    </message>
    <message>
        <source>Desktop&apos;s language</source>
        <extracomment>Options screen: the language choice that follows the desktop&apos;s language. 25-pixel font.</extracomment>
        <translation>Systeemtaal</translation>
    </message>
    <message>
        <source>Language</source>
        <extracomment>Options screen: caption before the language choice, 21-pixel font; about 280 pixels of room.</extracomment>
        <translation>Taal</translation>
    </message>
    <message>
        <source>Fast</source>
        <extracomment>Options screen: the computer&apos;s pace, a quarter of the usual pauses. 25-pixel font; about 200 pixels of room.</extracomment>
        <translation>Snel</translation>
    </message>
    <message>
        <source>Normal</source>
        <extracomment>Options screen: the computer&apos;s usual pace, a person can follow every step. 25-pixel font; about 200 pixels of room.</extracomment>
        <translation>Normaal</translation>
    </message>
    <message>
        <source>Computer speed</source>
        <extracomment>Options screen: caption before the computer&apos;s pace (Normal or Fast), 21-pixel font; about 280 pixels of room.</extracomment>
        <translation>Snelheid computer</translation>
    </message>
    <message>
        <source>View reset.</source>
        <extracomment>Options screen: said over &quot;Reset view&quot; once it is chosen, 21-pixel font, right-aligned; about 240 pixels of room.</extracomment>
        <translation>Beeld hersteld.</translation>
    </message>
</context>
<context>
    <name>Players</name>
    <message>
        <source>Player %1</source>
        <extracomment>The name a player has until it is typed in; %1 is the player&apos;s number. Up to 20 letters.</extracomment>
        <translation>Speler %1</translation>
    </message>
</context>
<context>
    <name>Records</name>
    <message>
        <source>This game could not be recorded.</source>
        <translation>Dit spel kon niet worden bijgehouden.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a text</source>
        <translation>‘%1’ is geen tekst</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a list</source>
        <translation>‘%1’ is geen lijst</translation>
    </message>
    <message>
        <source>an entry of &quot;%1&quot; is not an object</source>
        <translation>een item van ‘%1’ is geen object</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a whole number from %2 to %3</source>
        <translation>‘%1’ is geen geheel getal van %2 tot en met %3</translation>
    </message>
    <message>
        <source>a player has not twelve categories</source>
        <translation>een speler heeft geen twaalf vakken</translation>
    </message>
    <message>
        <source>not JSON (%1 at byte %2)</source>
        <translation>geen JSON (%1 bij byte %2)</translation>
    </message>
    <message>
        <source>not a records file</source>
        <translation>geen recordbestand</translation>
    </message>
    <message>
        <source>The records file %1 cannot be read: %2</source>
        <translation>Het recordbestand %1 kan niet worden gelezen: %2</translation>
    </message>
    <message>
        <source>not a file</source>
        <translation>geen bestand</translation>
    </message>
    <message>
        <source>The records file %1 is damaged: %2</source>
        <translation>Het recordbestand %1 is beschadigd: %2</translation>
    </message>
    <message>
        <source>it is far too large</source>
        <translation>het is veel te groot</translation>
    </message>
    <message>
        <source>The records file %1 is from a newer version of Quintor and is left as it is</source>
        <translation>Het recordbestand %1 komt van een nieuwere versie van Quintor en blijft ongewijzigd</translation>
    </message>
    <message>
        <source>This game is not recorded: the folder %1 cannot be made</source>
        <translation>Dit spel wordt niet bijgehouden: de map %1 kan niet worden aangemaakt</translation>
    </message>
    <message>
        <source>This game is not recorded: %1</source>
        <translation>Dit spel wordt niet bijgehouden: %1</translation>
    </message>
    <message>
        <source>This game is not recorded: %1 cannot be written: %2</source>
        <translation>Dit spel wordt niet bijgehouden: %1 kan niet worden geschreven: %2</translation>
    </message>
    <message>
        <source>best</source>
        <translation>plaats 1</translation>
    </message>
    <message>
        <source>2nd best</source>
        <translation>plaats 2</translation>
    </message>
    <message>
        <source>3rd best</source>
        <translation>plaats 3</translation>
    </message>
    <message>
        <source>4th best</source>
        <translation>plaats 4</translation>
    </message>
    <message>
        <source>5th best</source>
        <translation>plaats 5</translation>
    </message>
    <message>
        <source>6th best</source>
        <translation>plaats 6</translation>
    </message>
    <message>
        <source>7th best</source>
        <translation>plaats 7</translation>
    </message>
    <message>
        <source>8th best</source>
        <translation>plaats 8</translation>
    </message>
    <message>
        <source>9th best</source>
        <translation>plaats 9</translation>
    </message>
    <message>
        <source>10th best</source>
        <translation>plaats 10</translation>
    </message>
    <message>
        <source>a table holds more than %1 places</source>
        <translation>een tabel heeft meer dan %1 plaatsen</translation>
    </message>
    <message>
        <source>a name in a table is empty or too long</source>
        <translation>een naam in een tabel is leeg of te lang</translation>
    </message>
    <message>
        <source>a total of %1 is out of range</source>
        <translation>een totaal van %1 valt buiten het bereik</translation>
    </message>
    <message>
        <source>a date is not valid</source>
        <translation>een datum is ongeldig</translation>
    </message>
    <message>
        <source>a game of %1 players</source>
        <translation>een spel met %1 spelers</translation>
    </message>
    <message>
        <source>a table is out of order</source>
        <translation>een tabel staat niet op volgorde</translation>
    </message>
    <message>
        <source>a player&apos;s name is empty or too long</source>
        <translation>een spelersnaam is leeg of te lang</translation>
    </message>
    <message>
        <source>the name &quot;%1&quot; is there twice</source>
        <translation>de naam ‘%1’ komt twee keer voor</translation>
    </message>
    <message>
        <source> for &quot;%1&quot;</source>
        <extracomment>Ends a fault found in a records file, after the fault itself: &quot;a total is out of range for &quot;Anna&quot;&quot;.</extracomment>
        <translation> bij ‘%1’</translation>
    </message>
    <message>
        <source>the games counted do not add up</source>
        <translation>de getelde spellen kloppen niet</translation>
    </message>
    <message>
        <source>a total is out of range</source>
        <translation>een totaal valt buiten het bereik</translation>
    </message>
    <message>
        <source>more Bonuses or five of a kinds than games</source>
        <translation>vaker Kans 20 of vijf dezelfde dan er spellen zijn</translation>
    </message>
    <message>
        <source>the sums of %1 are out of range</source>
        <translation>de sommen van %1 vallen buiten het bereik</translation>
    </message>
    <message>
        <source>the last totals do not match the games</source>
        <translation>de laatste totalen passen niet bij de spellen</translation>
    </message>
    <message>
        <source>a last total is out of range</source>
        <translation>een van de laatste totalen valt buiten het bereik</translation>
    </message>
    <message>
        <source>Professional</source>
        <translation>professionele</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>klassieke</translation>
    </message>
    <message>
        <source>New record: %1 %2 game</source>
        <translation>Nieuw record: %1 bij de %2 spellen</translation>
    </message>
    <message>
        <source>New record for %1: %2 %3 game</source>
        <translation>Nieuw record voor %1: %2 bij de %3 spellen</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 op %2</translation>
    </message>
    <message>
        <source>New records, %1 games: %2</source>
        <translation>Nieuwe records bij de %1 spellen: %2</translation>
    </message>
    <message>
        <source>Best %1 games</source>
        <translation>Beste %1 spellen</translation>
    </message>
    <message>
        <source>  No games yet.</source>
        <translation>  Nog geen spellen.</translation>
    </message>
    <message>
        <source>%1. %2  %3  %4  players: %5</source>
        <translation>%1. %2  %3  %4  spelers: %5</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Spelers</translation>
    </message>
    <message>
        <source>  Games played: %1, won %2 of %3 with others</source>
        <translation>  Gespeelde spellen: %1, gewonnen %2 van %3 met anderen</translation>
    </message>
    <message>
        <source>  Best total: %1, average total: %2</source>
        <translation>  Beste totaal: %1, gemiddeld totaal: %2</translation>
    </message>
    <message>
        <source>  Bonus reached: %1, five of a kinds: %2</source>
        <translation>  Kans 20 gehaald: %1, vijf dezelfde: %2</translation>
    </message>
    <message>
        <source>  Average of each category:</source>
        <translation>  Gemiddelde per vak:</translation>
    </message>
    <message>
        <source>  Last totals, oldest first: %1</source>
        <translation>  Laatste totalen, oudste eerst: %1</translation>
    </message>
    <message>
        <source>No games yet.</source>
        <translation>Nog geen spellen.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Totaal</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Play a game until its card is full:</source>
        <translation>Speel een spel tot het scoreblad vol is:</translation>
    </message>
    <message>
        <source>the best totals and each player&apos;s statistics will be here.</source>
        <translation>dan staan hier de beste totalen en de statistieken van elke speler.</translation>
    </message>
    <message>
        <source>Games played</source>
        <translation>Gespeelde spellen</translation>
    </message>
    <message>
        <source>Games won</source>
        <translation>Gewonnen spellen</translation>
    </message>
    <message>
        <source>%1 of %2 with others</source>
        <translation>%1 van %2 met anderen</translation>
    </message>
    <message>
        <source>Best total</source>
        <translation>Beste totaal</translation>
    </message>
    <message>
        <source>Average total</source>
        <translation>Gemiddeld totaal</translation>
    </message>
    <message>
        <source>Bonus reached</source>
        <translation>Kans 20 gehaald</translation>
    </message>
    <message>
        <source>Five of a kinds</source>
        <translation>Vijf dezelfde</translation>
    </message>
    <message>
        <source>Recent totals, oldest first</source>
        <translation>Laatste totalen, oudste eerst</translation>
    </message>
    <message>
        <source>The records file cannot be read, so this game is not recorded; the file is left as it is.</source>
        <translation>Het recordbestand kan niet worden gelezen, dus dit spel wordt niet bijgehouden; het bestand blijft zoals het is.</translation>
    </message>
    <message>
        <source>This game is not recorded in %1: %2</source>
        <translation>Dit spel wordt niet vastgelegd in %1: %2</translation>
    </message>
    <message>
        <source>This game is not recorded in %1: the records would not read back: %2</source>
        <translation>Dit spel wordt niet bijgehouden in %1: de records zouden niet terug te lezen zijn: %2</translation>
    </message>
    <message>
        <source>a name holds a control character</source>
        <translation>een naam bevat een stuurteken</translation>
    </message>
    <message>
        <source>the losses to perfect play do not match the games</source>
        <translation>de verliezen op perfect spel kloppen niet met de spellen</translation>
    </message>
    <message>
        <source>  Lost to perfect play: %1 a game, over %2 games</source>
        <extracomment>quintor --records: %1 the expected points a game lost to perfect play on average, %2 the games reviewed.</extracomment>
        <translation>  Verlies op perfect spel: %1 per spel, over %2 spellen</translation>
    </message>
    <message>
        <source>Lost to perfect play</source>
        <extracomment>Records screen, a person&apos;s page: the expected points a game lost to perfect play on average; about 200 pixels of room for the label.</extracomment>
        <translation>Verlies op perfect</translation>
    </message>
    <message>
        <source>%1 a game</source>
        <extracomment>Records screen: %1 the average loss, e.g. &quot;9.3 a game&quot;.</extracomment>
        <translation>%1 per spel</translation>
    </message>
</context>
<context>
    <name>Refusal</name>
    <message>
        <source>The computer is playing.</source>
        <translation>De computer is aan de beurt.</translation>
    </message>
    <message>
        <source>Throw first, then hold dice.</source>
        <translation>Eerst gooien, dan stenen vasthouden.</translation>
    </message>
    <message>
        <source>Throw first, then record a score.</source>
        <translation>Eerst gooien, dan een score noteren.</translation>
    </message>
    <message>
        <source>Wait until the dice rest.</source>
        <translation>Wacht tot de stenen stilliggen.</translation>
    </message>
    <message>
        <source>No throws left: record a score.</source>
        <translation>Geen worpen meer: noteer een score.</translation>
    </message>
    <message>
        <source>Hold one to four dice first.</source>
        <translation>Houd eerst één tot vier stenen vast.</translation>
    </message>
    <message>
        <source>Leave at least one die to throw.</source>
        <translation>Laat minstens één steen over om te gooien.</translation>
    </message>
    <message>
        <source>That row is already filled.</source>
        <translation>Dat vak is al gevuld.</translation>
    </message>
    <message>
        <source>A Bonus under 20 must be the last row.</source>
        <translation>Een Kans onder de 20 moet het laatste vak zijn.</translation>
    </message>
    <message>
        <source>The dice are already thrown.</source>
        <translation>De stenen zijn al gegooid.</translation>
    </message>
    <message>
        <source>Choose a row with Up and Down first.</source>
        <translation>Kies eerst een vak met pijl omhoog/omlaag.</translation>
    </message>
    <message>
        <source>Throw first, then ask for advice.</source>
        <translation>Eerst gooien, dan om advies vragen.</translation>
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
        <translation>%1 en %2</translation>
    </message>
    <message>
        <source>%1 wins with %2</source>
        <extracomment>Above the results table: %1 is the winner&apos;s name, %2 the winning total.</extracomment>
        <translation>%1 wint met %2</translation>
    </message>
    <message>
        <source>%1 tie with %2</source>
        <extracomment>Above the results table: %1 lists the players who share the highest total %2 (&quot;Anna and Ben&quot;).</extracomment>
        <translation>%1 spelen gelijk met %2</translation>
    </message>
    <message>
        <source>%1 leads with %2</source>
        <extracomment>Above the results of a game ended early with End Game: %1 had the highest total, %2.</extracomment>
        <translation>%1 staat voor met %2</translation>
    </message>
    <message>
        <source>%1 are level with %2</source>
        <extracomment>Above the results of a game ended early: %1 lists the players level on the highest total %2.</extracomment>
        <translation>%1 staan gelijk met %2</translation>
    </message>
</context>
<context>
    <name>Review</name>
    <message>
        <source>recorded %1</source>
        <extracomment>The results&apos; costliest decisions: what the player did, recorded row %1.</extracomment>
        <translation>%1 genoteerd</translation>
    </message>
    <message>
        <source>kept %1</source>
        <extracomment>The results&apos; costliest decisions: what the player did, kept the dice %1 (e.g. &quot;1-1-3&quot;) and threw again.</extracomment>
        <translation>%1 gehouden</translation>
    </message>
    <message>
        <source>best record %1</source>
        <extracomment>The results&apos; costliest decisions: what was best, recording row %1.</extracomment>
        <translation>beter %1 noteren</translation>
    </message>
    <message>
        <source>best keep %1</source>
        <extracomment>The results&apos; costliest decisions: what was best, keeping the dice %1 (e.g. &quot;1-1-3&quot;) and throwing again.</extracomment>
        <translation>beter %1 houden</translation>
    </message>
    <message>
        <source>%1 lost %2 points to perfect play</source>
        <extracomment>The results: %1 a person&apos;s name, %2 the expected points their decisions lost against the best ones.</extracomment>
        <translation>%1 verloor %2 punten op perfect spel</translation>
    </message>
    <message>
        <source>Turn %1, %2: %3, %4, cost %5.</source>
        <extracomment>The results&apos; costliest decisions, one line each: %1 the player&apos;s turn, %2 the dice (&quot;1-1-3-5-6&quot;), %3 what was done (&quot;kept 1-1&quot;), %4 what was best (&quot;best record Ones&quot;), %5 the expected points lost. 21-pixel font, about 90 characters of room.</extracomment>
        <translation>Beurt %1, %2: %3, %4, kost %5.</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>The results, the list of losses to perfect play of several people: %1 a name, %2 the points lost.</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Lost to perfect play: %1.</source>
        <extracomment>The results, over the table: %1 the people and what each lost, &quot;Ann 10.1, Bob 0.0&quot;.</extracomment>
        <translation>Verlies op perfect spel: %1.</translation>
    </message>
    <message>
        <source>C or a click here: the table again.</source>
        <extracomment>The results, a line to click: back from the costliest decisions to the table. 21-pixel font.</extracomment>
        <translation>C of een klik hier: weer de tabel.</translation>
    </message>
    <message>
        <source>C or a click here: the costliest decisions.</source>
        <extracomment>The results, a line to click: shows the person&apos;s three costliest decisions. 21-pixel font.</extracomment>
        <translation>C of een klik hier: de duurste beslissingen.</translation>
    </message>
    <message>
        <source>C or a click here: the costliest decisions of %1.</source>
        <extracomment>The results, a line to click: shows the three costliest decisions of the person named %1. 21-pixel font.</extracomment>
        <translation>C of een klik hier: de duurste beslissingen van %1.</translation>
    </message>
</context>
<context>
    <name>SavedGame</name>
    <message>
        <source>the camera is out of range</source>
        <translation>de camera staat buiten het bereik</translation>
    </message>
    <message>
        <source>the score sheet lies out of reach</source>
        <translation>het scoreblad ligt buiten bereik</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>het is geen gewoon bestand</translation>
    </message>
    <message>
        <source>The saved game %1 cannot be continued: %2. It was moved aside to %3.</source>
        <translation>Het opgeslagen spel %1 kan niet worden voortgezet: %2. Het is opzijgezet naar %3.</translation>
    </message>
    <message>
        <source>The saved game %1 cannot be continued: %2. It could not be moved aside: %3.</source>
        <translation>Het opgeslagen spel %1 kan niet worden voortgezet: %2. Het kon niet opzij worden gezet: %3.</translation>
    </message>
    <message>
        <source>The game cannot be saved: the folder %1 cannot be made</source>
        <translation>Het spel kan niet worden opgeslagen: de map %1 kan niet worden aangemaakt</translation>
    </message>
    <message>
        <source>The game cannot be saved to %1: %2</source>
        <translation>Het spel kan niet worden opgeslagen in %1: %2</translation>
    </message>
    <message>
        <source>This game cannot be saved.</source>
        <translation>Dit spel kan niet worden opgeslagen.</translation>
    </message>
    <message>
        <source>die %1: </source>
        <translation>steen %1: </translation>
    </message>
    <message>
        <source>it names itself die %1</source>
        <translation>hij noemt zichzelf steen %1</translation>
    </message>
    <message>
        <source>its corners do not make a cube</source>
        <translation>zijn hoeken vormen geen kubus</translation>
    </message>
    <message>
        <source>it lies out of reach of the tray</source>
        <translation>hij ligt buiten de bak</translation>
    </message>
    <message>
        <source>it is still moving</source>
        <translation>hij beweegt nog</translation>
    </message>
    <message>
        <source>its motion is out of range</source>
        <translation>zijn beweging valt buiten het bereik</translation>
    </message>
    <message>
        <source>its clock is out of range</source>
        <translation>zijn klok valt buiten het bereik</translation>
    </message>
    <message>
        <source>it is held but not on its slot</source>
        <translation>hij wordt vastgehouden maar ligt niet op zijn plek</translation>
    </message>
    <message>
        <source>player %1 does not play but has scores</source>
        <translation>speler %1 speelt niet mee maar heeft scores</translation>
    </message>
    <message>
        <source>player %1 has %2 in row %3, which the dice cannot give</source>
        <translation>speler %1 heeft %2 in rij %3, wat de stenen niet kunnen opleveren</translation>
    </message>
    <message>
        <source>row %1 of the shared card is taken twice</source>
        <translation>rij %1 van het gedeelde scoreblad is twee keer genomen</translation>
    </message>
    <message>
        <source>player %1&apos;s total is not the sum of their scores</source>
        <translation>het totaal van speler %1 is niet de som van zijn scores</translation>
    </message>
    <message>
        <source>the computer waits to pass a turn it has not recorded</source>
        <translation>de computer wil een beurt doorgeven waarin hij niets heeft genoteerd</translation>
    </message>
    <message>
        <source>player %1 has taken %2 turns where the turn order allows %3</source>
        <translation>speler %1 heeft %2 beurten gehad waar de volgorde er %3 toestaat</translation>
    </message>
    <message>
        <source>player %1 has no row left to record</source>
        <translation>speler %1 heeft geen vrij vak meer</translation>
    </message>
    <message>
        <source>the third throw is used but the turn does not show it</source>
        <translation>de derde worp is gebruikt maar de beurt toont dat niet</translation>
    </message>
    <message>
        <source>the computer&apos;s next step is missing</source>
        <translation>de volgende stap van de computer ontbreekt</translation>
    </message>
    <message>
        <source>a person&apos;s turn holds a computer step</source>
        <translation>de beurt van een mens bevat een stap van de computer</translation>
    </message>
    <message>
        <source>the computer&apos;s next step is unknown</source>
        <translation>de volgende stap van de computer is onbekend</translation>
    </message>
    <message>
        <source>the computer&apos;s next step does not fit the throw</source>
        <translation>de volgende stap van de computer past niet bij de worp</translation>
    </message>
    <message>
        <source>a professional game passes the turn at once</source>
        <translation>een professioneel spel geeft de beurt meteen door</translation>
    </message>
    <message>
        <source>dice are held before the turn&apos;s first throw</source>
        <translation>er worden stenen vastgehouden vóór de eerste worp van de beurt</translation>
    </message>
    <message>
        <source>the game holds a player 0</source>
        <translation>het spel bevat een speler 0</translation>
    </message>
    <message>
        <source>%1 players is not a game</source>
        <translation>%1 spelers is geen spel</translation>
    </message>
    <message>
        <source>a professional game has two players, not %1</source>
        <translation>een professioneel spel heeft twee spelers, niet %1</translation>
    </message>
    <message>
        <source>player %1 cannot be the current player</source>
        <translation>speler %1 kan niet aan de beurt zijn</translation>
    </message>
    <message>
        <source>it is not a game in play</source>
        <translation>het is geen lopend spel</translation>
    </message>
    <message>
        <source>the name of player %1 is too long or holds control characters</source>
        <translation>de naam van speler %1 is te lang of bevat stuurtekens</translation>
    </message>
    <message>
        <source>a status line is too long or holds control characters</source>
        <translation>een statusregel is te lang of bevat stuurtekens</translation>
    </message>
    <message>
        <source>the throw&apos;s clock is out of range</source>
        <translation>de klok van de worp valt buiten het bereik</translation>
    </message>
    <message>
        <source>the game holds a die 0</source>
        <translation>het spel bevat een steen 0</translation>
    </message>
    <message>
        <source>die %1 is missing</source>
        <translation>steen %1 ontbreekt</translation>
    </message>
    <message>
        <source>%1 dice are counted as held, %2 are</source>
        <translation>%1 stenen tellen als vastgehouden, het zijn er %2</translation>
    </message>
    <message>
        <source>the valuation holds a row 0</source>
        <translation>de waardering bevat een rij 0</translation>
    </message>
    <message>
        <source>the valuation does not match the dice</source>
        <translation>de waardering past niet bij de stenen</translation>
    </message>
    <message>
        <source>the valuation of row %1 is one the dice cannot give</source>
        <translation>de waardering van rij %1 kunnen de stenen niet opleveren</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is missing</source>
        <translation>%1: ‘%2’ ontbreekt</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is not true or false</source>
        <translation>%1: ‘%2’ is niet true of false</translation>
    </message>
    <message>
        <source>%1 is not a whole number</source>
        <translation>%1 is geen geheel getal</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot;</source>
        <translation>%1: ‘%2’</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is not a text</source>
        <translation>%1: ‘%2’ is geen tekst</translation>
    </message>
    <message>
        <source>%1 is not 16 hexadecimal digits</source>
        <translation>%1 bestaat niet uit 16 hexadecimale cijfers</translation>
    </message>
    <message>
        <source>%1 is not a list of %2</source>
        <translation>%1 is geen lijst met %2 elementen</translation>
    </message>
    <message>
        <source>%1 is not an object</source>
        <translation>%1 is geen object</translation>
    </message>
    <message>
        <source>die %1</source>
        <translation>steen %1</translation>
    </message>
    <message>
        <source>%1 &quot;corners&quot;</source>
        <translation>%1: ‘corners’</translation>
    </message>
    <message>
        <source>%1 corner %2</source>
        <translation>%1, hoek %2</translation>
    </message>
    <message>
        <source>%1 &quot;firstFaceVisible&quot;</source>
        <translation>%1: ‘firstFaceVisible’</translation>
    </message>
    <message>
        <source>%1 &quot;firstFaceVisible&quot; is not true or false</source>
        <translation>%1: ‘firstFaceVisible’ is niet true of false</translation>
    </message>
    <message>
        <source>%1, row %2</source>
        <translation>%1, rij %2</translation>
    </message>
    <message>
        <source>it is not readable JSON (%1 at byte %2)</source>
        <translation>het is geen leesbare JSON (%1 bij byte %2)</translation>
    </message>
    <message>
        <source>it holds no saved game</source>
        <translation>het bevat geen opgeslagen spel</translation>
    </message>
    <message>
        <source>the file&apos;s</source>
        <translation>bestand</translation>
    </message>
    <message>
        <source>its format version is missing or wrong</source>
        <translation>de formaatversie ontbreekt of is onjuist</translation>
    </message>
    <message>
        <source>it was saved by a newer version of Quintor (format %1; this one reads %2)</source>
        <translation>het is opgeslagen door een nieuwere versie van Quintor (formaat %1; deze leest %2)</translation>
    </message>
    <message>
        <source>the game&apos;s</source>
        <translation>spel</translation>
    </message>
    <message>
        <source>%1 players with player %2 to play is not a game</source>
        <translation>%1 spelers met speler %2 aan de beurt is geen spel</translation>
    </message>
    <message>
        <source>&quot;players&quot;</source>
        <translation>‘players’</translation>
    </message>
    <message>
        <source>player %1</source>
        <translation>speler %1</translation>
    </message>
    <message>
        <source>%1&apos;s scores</source>
        <translation>scores van %1</translation>
    </message>
    <message>
        <source>&quot;turn&quot;</source>
        <translation>‘turn’</translation>
    </message>
    <message>
        <source>the turn&apos;s</source>
        <translation>beurt</translation>
    </message>
    <message>
        <source>%1 held dice of five</source>
        <translation>%1 vastgehouden stenen van de vijf</translation>
    </message>
    <message>
        <source>the valuation</source>
        <translation>de waardering</translation>
    </message>
    <message>
        <source>advice asked for %1 times</source>
        <translation>%1 keer om advies gevraagd</translation>
    </message>
    <message>
        <source>the computer&apos;s step &quot;%1&quot; is unknown</source>
        <translation>de stap ‘%1’ van de computer is onbekend</translation>
    </message>
    <message>
        <source>&quot;dice&quot;</source>
        <translation>‘dice’</translation>
    </message>
    <message>
        <source>&quot;view&quot;</source>
        <translation>‘view’</translation>
    </message>
    <message>
        <source>the view&apos;s</source>
        <translation>beeld</translation>
    </message>
    <message>
        <source>it cannot be read (%1)</source>
        <translation>het kan niet worden gelezen (%1)</translation>
    </message>
    <message>
        <source>it is in play in another copy of Quintor (process %1)</source>
        <translation>het wordt gespeeld in een ander draaiend Quintor (proces %1)</translation>
    </message>
    <message>
        <source>The saved game %1 cannot be continued: %2. It is left as it is.</source>
        <translation>Het opgeslagen spel %1 kan niet worden voortgezet: %2. Het blijft zoals het is.</translation>
    </message>
    <message>
        <source>the saved game there cannot be read (%1), and it is left as it is</source>
        <translation>het opgeslagen spel daar kan niet worden gelezen (%1) en blijft zoals het is</translation>
    </message>
    <message>
        <source>the saved game there is from a newer version of Quintor, and it is left as it is</source>
        <translation>het opgeslagen spel daar komt van een nieuwere versie van Quintor en blijft zoals het is</translation>
    </message>
    <message>
        <source>the saved game there is not the one this copy read or wrote, and it is kept</source>
        <translation>het opgeslagen spel daar is niet het spel dat dit Quintor heeft gelezen of geschreven, en het blijft bewaard</translation>
    </message>
    <message>
        <source>another copy of Quintor (process %1) has its unfinished game in play there</source>
        <translation>een ander draaiend Quintor (proces %1) speelt daar zijn onvoltooide spel</translation>
    </message>
    <message>
        <source>dice %1 and %2 lie inside each other</source>
        <translation>de stenen %1 en %2 liggen in elkaar</translation>
    </message>
    <message>
        <source>it is larger than a saved game can be (over %1 KiB)</source>
        <translation>het is groter dan een opgeslagen spel kan zijn (meer dan %1 KiB)</translation>
    </message>
    <message>
        <source>%1 message is not one the game shows there</source>
        <translation>%1: dit bericht toont het spel daar niet</translation>
    </message>
    <message>
        <source>the prompt&apos;s</source>
        <translation>aanwijzingsregel</translation>
    </message>
    <message>
        <source>the hint&apos;s</source>
        <translation>hintregel</translation>
    </message>
    <message>
        <source>%1 message &quot;%2&quot; is unknown</source>
        <translation>%1: bericht ‘%2’ is onbekend</translation>
    </message>
    <message>
        <source>%1 message is unknown</source>
        <translation>%1: het bericht is onbekend</translation>
    </message>
    <message>
        <source>player %1 plays perfectly but is no computer</source>
        <translation>speler %1 speelt perfect maar is geen computer</translation>
    </message>
    <message>
        <source>%1 records no row</source>
        <translation>%1 noteert geen rij</translation>
    </message>
    <message>
        <source>%1 &quot;keep&quot; is not true or false</source>
        <translation>%1 &quot;keep&quot; is niet waar of onwaar</translation>
    </message>
    <message>
        <source>the review is not a list</source>
        <translation>de beoordeling is geen lijst</translation>
    </message>
    <message>
        <source>the review holds more decisions than a game takes</source>
        <translation>de beoordeling bevat meer beslissingen dan een spel telt</translation>
    </message>
    <message>
        <source>decision %1</source>
        <translation>beslissing %1</translation>
    </message>
    <message>
        <source>%1 is not one a game can take</source>
        <translation>%1 kan in geen spel voorkomen</translation>
    </message>
    <message>
        <source>the last record&apos;s</source>
        <translation>laatste notering</translation>
    </message>
</context>
<context>
    <name>ScoreSheet</name>
    <message>
        <source>Total</source>
        <extracomment>The score sheet&apos;s last row, the sum of a player&apos;s scores; written in the label column (about 96 pixels at a 21-pixel font), like the category names.</extracomment>
        <translation>Totaal</translation>
    </message>
    <message>
        <source>Score</source>
        <extracomment>The score sheet&apos;s title in its header bar, 19-pixel font; about 60 pixels of room.</extracomment>
        <translation>Punten</translation>
    </message>
</context>
<context>
    <name>SetUp</name>
    <message>
        <source>Player %1</source>
        <extracomment>Set-up screen: caption beside a player&apos;s name box; %1 is the player&apos;s number.</extracomment>
        <translation>Speler %1</translation>
    </message>
    <message>
        <source>Computer</source>
        <extracomment>Set-up screen: caption beside the check box that lets the computer play for this player.</extracomment>
        <translation>Computer</translation>
    </message>
    <message>
        <source>Expert</source>
        <extracomment>Set-up screen: caption beside the check box, shown while the computer plays this player, that makes it play perfectly. 21-pixel font; about 120 pixels of room.</extracomment>
        <translation>Expert</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Failed to get data for &apos;%1&apos;</source>
        <translation>Geen gegevens gekregen voor ‘%1’</translation>
    </message>
    <message>
        <source>Invalid data type for &apos;%1&apos;</source>
        <translation>Ongeldig gegevenstype voor ‘%1’</translation>
    </message>
    <message>
        <source>Settings will not be saved: %1</source>
        <translation>De instellingen worden niet opgeslagen: %1</translation>
    </message>
    <message>
        <source>there is no configuration folder</source>
        <translation>er is geen configuratiemap</translation>
    </message>
    <message>
        <source>%1 is a link to a file that does not exist</source>
        <translation>%1 is een koppeling naar een bestand dat niet bestaat</translation>
    </message>
    <message>
        <source>%1 is not a regular file</source>
        <translation>%1 is geen gewoon bestand</translation>
    </message>
    <message>
        <source>%1 is read-only</source>
        <translation>%1 is alleen-lezen</translation>
    </message>
    <message>
        <source>%1 does not exist</source>
        <translation>%1 bestaat niet</translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 is geen map</translation>
    </message>
    <message>
        <source>the folder %1 cannot be made</source>
        <translation>de map %1 kan niet worden aangemaakt</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>%1 kan niet worden gelezen: %2</translation>
    </message>
    <message>
        <source>a new copy of %1 cannot be made beside it: %2</source>
        <translation>er kan geen nieuwe kopie van %1 naast worden aangemaakt: %2</translation>
    </message>
    <message>
        <source>%1 could not be written in full: %2</source>
        <translation>%1 kon niet volledig worden geschreven: %2</translation>
    </message>
    <message>
        <source>the new copy cannot be written</source>
        <translation>de nieuwe kopie kan niet worden geschreven</translation>
    </message>
    <message>
        <source>the new copy reads back different</source>
        <translation>de nieuwe kopie leest anders terug</translation>
    </message>
    <message>
        <source>Unsupported window size %1 % for &apos;%2&apos;; the window keeps 100 %</source>
        <translation>Niet-ondersteunde venstergrootte %1% voor ‘%2’; het venster blijft op 100%</translation>
    </message>
    <message>
        <source>The settings file %1 cannot be used: %2. It was moved aside to %3, and the game starts with the default settings.</source>
        <translation>Het instellingenbestand %1 kan niet worden gebruikt: %2. Het is opzijgezet naar %3, en het spel start met de standaardinstellingen.</translation>
    </message>
    <message>
        <source>The settings file %1 cannot be used: %2. It could not be moved aside: %3. The game starts with the default settings.</source>
        <translation>Het instellingenbestand %1 kan niet worden gebruikt: %2. Het kon niet opzij worden gezet: %3. Het spel start met de standaardinstellingen.</translation>
    </message>
    <message>
        <source>it holds %1 bytes, far more than any settings file of the game</source>
        <translation>het bevat %1 bytes, veel meer dan welk instellingenbestand van het spel ook</translation>
    </message>
    <message>
        <source>it is not in the settings format</source>
        <translation>het is niet in de opmaak van de instellingen</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2</source>
        <translation>%1 kan niet worden geschreven: %2</translation>
    </message>
    <message>
        <source>%1 is kept as it is: %2</source>
        <translation>%1 blijft zoals het is: %2</translation>
    </message>
    <message>
        <source>the folder %1 cannot be written: %2</source>
        <translation>in de map %1 kan niet worden geschreven: %2</translation>
    </message>
    <message>
        <source>Unsupported window side %1 for &apos;%2&apos;; the window opens at its chosen size</source>
        <extracomment>A settings value out of range, when the game starts. %1 is the number stored, %2 the value&apos;s name.</extracomment>
        <translation>Niet-ondersteunde vensterzijde %1 voor '%2'; het venster opent op de gekozen grootte</translation>
    </message>
</context>
</TS>
