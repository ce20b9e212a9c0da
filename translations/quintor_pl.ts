<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="en">
<context>
    <name>About</name>
    <message>
        <source>Quintor by Ivel Games</source>
        <extracomment>About screen; &quot;Quintor&quot; and &quot;Ivel Games&quot; are names and stay as they are.</extracomment>
        <translation>Quintor autorstwa Ivel Games</translation>
    </message>
    <message>
        <source>Copyright © 2026 Ivel Games</source>
        <extracomment>About screen; the year and the name stay as they are.</extracomment>
        <translation>Copyright © 2026 Ivel Games</translation>
    </message>
    <message>
        <source>Version %1</source>
        <extracomment>About screen; %1 is the version number.</extracomment>
        <translation>Wersja %1</translation>
    </message>
    <message>
        <source>F1: keys and rules</source>
        <extracomment>About screen: the F1 key opens the help page.</extracomment>
        <translation>F1: klawisze i zasady</translation>
    </message>
</context>
<context>
    <name>Accessible</name>
    <message>
        <source>Total</source>
        <extracomment>The score card&apos;s last row, as a screen reader names it.</extracomment>
        <translation>Suma</translation>
    </message>
    <message>
        <source>one</source>
        <extracomment>A die&apos;s face as a screen reader says it (&quot;Die 2: five&quot;).</extracomment>
        <translation>jeden</translation>
    </message>
    <message>
        <source>two</source>
        <translation>dwa</translation>
    </message>
    <message>
        <source>three</source>
        <translation>trzy</translation>
    </message>
    <message>
        <source>four</source>
        <translation>cztery</translation>
    </message>
    <message>
        <source>five</source>
        <translation>pięć</translation>
    </message>
    <message>
        <source>six</source>
        <translation>sześć</translation>
    </message>
    <message>
        <source>not thrown</source>
        <extracomment>Said of a die before the turn&apos;s throw, in place of its face.</extracomment>
        <translation>nierzucona</translation>
    </message>
    <message>
        <source>rolling</source>
        <extracomment>Said of a die while the dice fly, in place of its face.</extracomment>
        <translation>toczy się</translation>
    </message>
    <message>
        <source>Die %1: %2</source>
        <extracomment>A die as a screen reader names it: %1 its number from the left (the key that holds it), %2 its face (&quot;five&quot;), &quot;rolling&quot; or &quot;not thrown&quot;.</extracomment>
        <translation>Kość %1: %2</translation>
    </message>
    <message>
        <source>Player %1 name</source>
        <extracomment>The box a player&apos;s name is typed in, as a screen reader names it; %1 the player&apos;s number.</extracomment>
        <translation>Imię gracza %1</translation>
    </message>
    <message>
        <source>Computer plays Player %1</source>
        <extracomment>The set-up&apos;s check box that lets the computer play for a player, as a screen reader names it; %1 the player&apos;s number.</extracomment>
        <translation>Komputer gra za gracza %1</translation>
    </message>
    <message>
        <source>Results</source>
        <extracomment>The score card as a table a screen reader reads: in play, and once the game has ended.</extracomment>
        <translation>Wyniki</translation>
    </message>
    <message>
        <source>Score card</source>
        <translation>Karta wyników</translation>
    </message>
    <message>
        <source>%1 if recorded now</source>
        <extracomment>A free cell of the score card, as a screen reader describes it: what recording it would score with the dice shown.</extracomment>
        <translation>%1, jeśli zapiszesz teraz</translation>
    </message>
    <message>
        <source>Dice tray</source>
        <extracomment>The tray the dice are thrown into, as a screen reader names it.</extracomment>
        <translation>Taca na kości</translation>
    </message>
    <message>
        <source>Throw</source>
        <extracomment>The tray&apos;s action for a screen reader: throws the dice, as a click in the tray does.</extracomment>
        <translation>Rzuć</translation>
    </message>
    <message>
        <source>Record</source>
        <extracomment>A free row&apos;s action for a screen reader: records the dice in it, as a click on the row does.</extracomment>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>%1&apos;s turn (%2)</source>
        <extracomment>Whose turn it is, as a screen reader says it: %1 the player&apos;s name, %2 &quot;Human&quot; or &quot;Computer&quot; as written under it.</extracomment>
        <translation>Kolej: %1 (%2)</translation>
    </message>
    <message>
        <source>Expert plays Player %1</source>
        <extracomment>The set-up&apos;s check box beside a computer switch that makes that computer play perfectly, as a screen reader names it; %1 the player&apos;s number.</extracomment>
        <translation>Ekspert gra za gracza %1</translation>
    </message>
    <message>
        <source>%1 %2, playing</source>
        <extracomment>The standings as a screen reader reads them: %1 the name of the player whose turn it is, %2 their total.</extracomment>
        <translation>%1 %2, teraz gra</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Standings: %1</source>
        <extracomment>The standings as a screen reader reads them: %1 every player with their total, &quot;Anna 20; Ben 28, playing; Carl 0&quot;.</extracomment>
        <translation>Wyniki: %1</translation>
    </message>
</context>
<context>
    <name>Advice</name>
    <message>
        <source>%1 and %2</source>
        <translation>%1 oraz %2</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>ones</source>
        <translation>jedynki</translation>
    </message>
    <message>
        <source>twos</source>
        <translation>dwójki</translation>
    </message>
    <message>
        <source>threes</source>
        <translation>trójki</translation>
    </message>
    <message>
        <source>fours</source>
        <translation>czwórki</translation>
    </message>
    <message>
        <source>fives</source>
        <translation>piątki</translation>
    </message>
    <message>
        <source>sixes</source>
        <translation>szóstki</translation>
    </message>
    <message>
        <source>two</source>
        <translation>dwie</translation>
    </message>
    <message>
        <source>three</source>
        <translation>trzy</translation>
    </message>
    <message>
        <source>four</source>
        <translation>cztery</translation>
    </message>
    <message>
        <source>the %1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>the %1</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>Advice: record %1 for %2.</source>
        <translation>Porada: zapisz %2 pkt w rubryce %1.</translation>
    </message>
    <message>
        <source>Advice: keep %1 and throw again.</source>
        <translation>Porada: zatrzymaj %1 i rzuć znowu.</translation>
    </message>
    <message>
        <source>Record %1 for %2</source>
        <extracomment>Advice of perfect play, the best choice: %1 is the row, %2 what it scores now. About 90 characters of room for the whole line.</extracomment>
        <translation>Zapisz %1 za %2</translation>
    </message>
    <message>
        <source>Keep %1 for the extra throw</source>
        <extracomment>Advice of perfect play: keep these dice and use the once-per-game third throw; %1 is e.g. &quot;the three ones&quot;.</extracomment>
        <translation>Zostaw %1 na rzut dodatkowy</translation>
    </message>
    <message>
        <source>Keep %1 and throw again</source>
        <extracomment>Advice of perfect play: keep these dice and throw the others; %1 is e.g. &quot;the three ones&quot;.</extracomment>
        <translation>Zostaw %1 i rzuć ponownie</translation>
    </message>
    <message>
        <source>recording %1 costs %2</source>
        <extracomment>Advice of perfect play, after the best choice: what recording row %1 instead would cost, %2 points.</extracomment>
        <translation>zapis %1 kosztuje %2</translation>
    </message>
    <message>
        <source>keeping %1 costs %2</source>
        <extracomment>Advice of perfect play: what keeping the dice %1 (e.g. &quot;2-3-4&quot;) and throwing again would cost, %2 points.</extracomment>
        <translation>zostawienie %1 kosztuje %2</translation>
    </message>
    <message>
        <source>%1: a lead of %2 expected.</source>
        <extracomment>Advice of perfect play in a professional game, with no other choice: %1 the choice, %2 the lead over the other player it is expected to end with.</extracomment>
        <translation>%1: oczekiwana przewaga %2.</translation>
    </message>
    <message>
        <source>%1: %2 expected.</source>
        <extracomment>Advice of perfect play with no other choice: %1 the choice, %2 the final total expected.</extracomment>
        <translation>%1: oczekiwane %2.</translation>
    </message>
    <message>
        <source>%1: a lead of %2 expected; %3.</source>
        <extracomment>Advice of perfect play in a professional game: %1 the best choice, %2 the lead over the other player expected at the end with it, %3 what the next best choice costs.</extracomment>
        <translation>%1: oczekiwana przewaga %2; %3.</translation>
    </message>
    <message>
        <source>%1: %2 expected; %3.</source>
        <extracomment>Advice of perfect play: %1 the best choice, %2 the final total expected with it, %3 what the next best choice costs (&quot;recording Ones costs 1.7&quot;). About 90 characters for the whole line.</extracomment>
        <translation>%1: oczekiwane %2; %3.</translation>
    </message>
</context>
<context>
    <name>AsideFile</name>
    <message>
        <source>too many damaged files beside it</source>
        <translation>obok leży już zbyt wiele uszkodzonych plików</translation>
    </message>
</context>
<context>
    <name>Category</name>
    <message>
        <source>Ones</source>
        <translation>Jedynki</translation>
    </message>
    <message>
        <source>Twos</source>
        <translation>Dwójki</translation>
    </message>
    <message>
        <source>Threes</source>
        <translation>Trójki</translation>
    </message>
    <message>
        <source>Fours</source>
        <translation>Czwórki</translation>
    </message>
    <message>
        <source>Fives</source>
        <translation>Piątki</translation>
    </message>
    <message>
        <source>Sixes</source>
        <translation>Szóstki</translation>
    </message>
    <message>
        <source>Straight</source>
        <translation>Strit</translation>
    </message>
    <message>
        <source>Three of a kind</source>
        <translation>3 jednakowe</translation>
    </message>
    <message>
        <source>Four of a kind</source>
        <translation>4 jednakowe</translation>
    </message>
    <message>
        <source>Full house</source>
        <translation>Full</translation>
    </message>
    <message>
        <source>Bonus</source>
        <translation>Szansa</translation>
    </message>
    <message>
        <source>Five of a kind</source>
        <translation>Poker</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>A 3D dice game for one to five players.</source>
        <translation>Gra w kości 3D dla jednego do pięciu graczy.</translation>
    </message>
    <message>
        <source>Shows these options and exits.</source>
        <translation>Wyświetla te opcje i kończy działanie.</translation>
    </message>
    <message>
        <source>Shows the version and exits.</source>
        <translation>Wyświetla wersję i kończy działanie.</translation>
    </message>
    <message>
        <source>Reads the pictures and music from &lt;folder&gt; instead of the installed ones.</source>
        <translation>Wczytuje obrazy i muzykę z katalogu &lt;katalog&gt; zamiast zainstalowanych.</translation>
    </message>
    <message>
        <source>folder</source>
        <extracomment>--help: the name of an option&apos;s value, written as &lt;folder&gt;.</extracomment>
        <translation>katalog</translation>
    </message>
    <message>
        <source>Starts, draws the first screen into &lt;file&gt; (PNG) and exits.</source>
        <translation>Uruchamia grę, zapisuje pierwszy ekran do pliku &lt;plik&gt; (PNG) i kończy działanie.</translation>
    </message>
    <message>
        <source>file</source>
        <translation>plik</translation>
    </message>
    <message>
        <source>Opens on the options screen instead of the main menu.</source>
        <translation>Otwiera ekran opcji zamiast menu głównego.</translation>
    </message>
    <message>
        <source>Prints the best totals and every player&apos;s statistics and exits.</source>
        <translation>Wypisuje najlepsze sumy i statystyki każdego gracza, po czym kończy działanie.</translation>
    </message>
    <message>
        <source>Unexpected argument: %1</source>
        <translation>Nieoczekiwany argument: %1</translation>
    </message>
    <message>
        <source>Missing value after &apos;--%1&apos;.</source>
        <translation>Brak wartości po „--%1”.</translation>
    </message>
    <message>
        <source>cannot write the screenshot &quot;%1&quot;</source>
        <translation>nie można zapisać zrzutu ekranu „%1”</translation>
    </message>
    <message>
        <source>%1=&quot;%2&quot; is ignored: a scale factor is a number from %3 to %4</source>
        <extracomment>Standard error, when the game starts. %1 is the environment variable&apos;s name (QT_SCALE_FACTOR), %2 what it holds; %3 and %4 are numbers written as the variable needs them, with a point.</extracomment>
        <translation>%1=&quot;%2&quot; zostaje pominięte: współczynnik skali to liczba od %3 do %4</translation>
    </message>
    <message>
        <source>closing took longer than %1 s and was cut short: the settings or the game in play may not have been saved</source>
        <extracomment>Standard error, when the game was asked to end and its saving hangs. %1 is a number of seconds.</extracomment>
        <translation>zamykanie trwało dłużej niż %1 s i zostało przerwane: ustawienia lub trwająca gra mogły nie zostać zapisane</translation>
    </message>
    <message>
        <source>throw the dice</source>
        <translation>rzuca kośćmi</translation>
    </message>
    <message>
        <source>hold a die or put it back, counted from the left</source>
        <translation>zatrzymuje kość lub ją odkłada, licząc od lewej</translation>
    </message>
    <message>
        <source>light a free category</source>
        <translation>podświetla wolną rubrykę</translation>
    </message>
    <message>
        <source>record the lit category</source>
        <translation>zapisuje podświetloną rubrykę</translation>
    </message>
    <message>
        <source>turn the table</source>
        <translation>obraca stół</translation>
    </message>
    <message>
        <source>look from higher up or lower down</source>
        <translation>patrzy z wyższa lub z niższa</translation>
    </message>
    <message>
        <source>zoom in or out</source>
        <translation>przybliża lub oddala</translation>
    </message>
    <message>
        <source>put the view back as at the first start</source>
        <translation>przywraca widok z pierwszego uruchomienia</translation>
    </message>
    <message>
        <source>in the computer&apos;s turn: its next step at once</source>
        <translation>w kolejce komputera: od razu jego następny krok</translation>
    </message>
    <message>
        <source>the help page, with every key</source>
        <translation>strona pomocy ze wszystkimi klawiszami</translation>
    </message>
    <message>
        <source>Keys in play:</source>
        <extracomment>--help: the heading of the list of keys, after Qt&apos;s &quot;Options:&quot;.</extracomment>
        <translation>Klawisze w grze:</translation>
    </message>
    <message>
        <source>on the results: each person&apos;s costliest decisions</source>
        <translation>w wynikach: najdroższe decyzje każdej osoby</translation>
    </message>
</context>
<context>
    <name>EndGame</name>
    <message>
        <source>End this game? It will not be recorded.</source>
        <extracomment>Asked when End Game is pressed: a game ended before its card is full is not kept in the records.</extracomment>
        <translation>Zakończyć tę grę? Nie zostanie zapisana w rekordach.</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <extracomment>Answer to &quot;End this game?&quot;: ends it. The letter after &amp; answers from the keyboard; it must differ from No&apos;s.</extracomment>
        <translation>&amp;Tak</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <extracomment>Answer to &quot;End this game?&quot;: goes on playing. The letter after &amp; answers from the keyboard.</extracomment>
        <translation>&amp;Nie</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>the file is cut short: its header announces %1 bytes, it holds %2</source>
        <translation>plik jest ucięty: nagłówek podaje %1 B, a plik ma %2 B</translation>
    </message>
    <message>
        <source>
The game&apos;s data was looked for in:
  </source>
        <translation>
Szukano danych gry w:
  </translation>
    </message>
    <message>
        <source>Cannot open music file &quot;%1&quot;: the file does not exist or cannot be read</source>
        <translation>Nie można otworzyć pliku muzyki „%1”: plik nie istnieje lub nie można go odczytać</translation>
    </message>
    <message>
        <source>Cannot open music file &quot;%1&quot;: %2</source>
        <translation>Nie można otworzyć pliku muzyki „%1”: %2</translation>
    </message>
    <message>
        <source>Cannot play music file &quot;%1&quot;: the sound could not be decoded</source>
        <translation>Nie można odtworzyć pliku muzyki „%1”: nie udało się zdekodować dźwięku</translation>
    </message>
    <message>
        <source>Cannot read picture &quot;%1&quot;: %2</source>
        <translation>Nie można wczytać obrazu „%1”: %2</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>to nie jest zwykły plik</translation>
    </message>
    <message>
        <source>%1 x %2 pixels is larger than the %3 x %3 allowed</source>
        <translation>%1 × %2 px to więcej niż dozwolone %3 × %3 px</translation>
    </message>
    <message>
        <source>it reads as %1 x %2 pixels, its header says %3 x %4</source>
        <translation>odczytany obraz ma %1 × %2 px, a nagłówek podaje %3 × %4 px</translation>
    </message>
    <message>
        <source>the sound is not plain PCM (format %1)</source>
        <translation>dźwięk nie jest zwykłym PCM (format %1)</translation>
    </message>
    <message>
        <source>%1-bit samples cannot be played</source>
        <translation>nie można odtworzyć próbek %1-bitowych</translation>
    </message>
    <message>
        <source>%1 channels cannot be played</source>
        <translation>nie można odtworzyć dźwięku o liczbie kanałów %1</translation>
    </message>
    <message>
        <source>a sample rate of %1 Hz cannot be played</source>
        <translation>nie można odtworzyć dźwięku o częstotliwości próbkowania %1 Hz</translation>
    </message>
    <message>
        <source>the block size %1 does not match the format</source>
        <translation>rozmiar bloku %1 nie zgadza się z formatem</translation>
    </message>
    <message>
        <source>not a WAVE file</source>
        <translation>to nie jest plik WAVE</translation>
    </message>
    <message>
        <source>the chunk &quot;%1&quot; runs past the end of the file</source>
        <translation>sekcja „%1” wykracza poza koniec pliku</translation>
    </message>
    <message>
        <source>the format chunk is too short</source>
        <translation>sekcja formatu jest za krótka</translation>
    </message>
    <message>
        <source>the sound data comes before its format</source>
        <translation>dane dźwięku poprzedzają sekcję formatu</translation>
    </message>
    <message>
        <source>there is no sound in the file</source>
        <translation>plik nie zawiera dźwięku</translation>
    </message>
    <message>
        <source>the file has no format chunk</source>
        <translation>plik nie ma sekcji formatu</translation>
    </message>
    <message>
        <source>not an Ogg Vorbis file</source>
        <translation>to nie jest plik Ogg Vorbis</translation>
    </message>
    <message>
        <source>the file is cut short: its last page is missing</source>
        <translation>plik jest ucięty: brakuje jego ostatniej strony</translation>
    </message>
</context>
<context>
    <name>Game</name>
    <message>
        <source>You can not record Bonus less than 20 in professional game.</source>
        <extracomment>Bottom left of the game screen, after a click on the Bonus row of a professional game whose value is under 20 while other rows are still free.</extracomment>
        <translation>W grze profesjonalnej nie można zapisać Szansy poniżej 20.</translation>
    </message>
    <message>
        <source>Click on the dice you want to hold and click &quot;Roll Again&quot; button, or record your score.</source>
        <extracomment>Status line after the first throw, 21-pixel font; at most about 760 pixels wide. &quot;Roll Again&quot; is the push button&apos;s caption and should read as that button is translated.</extracomment>
        <translation>Kliknij kości, które chcesz zatrzymać, i kliknij „Rzuć znowu” albo zapisz wynik.</translation>
    </message>
    <message>
        <source>Record your score, or click on the dice you want to hold and click &quot;Roll Again&quot; button.</source>
        <extracomment>Status line after the second throw while the extra throw is left; at most about 760 pixels wide.</extracomment>
        <translation>Zapisz wynik albo kliknij kości, które chcesz zatrzymać, i kliknij „Rzuć znowu”.</translation>
    </message>
    <message>
        <source>Record your score.</source>
        <extracomment>Status line when no throw is left.</extracomment>
        <translation>Zapisz wynik.</translation>
    </message>
    <message>
        <source>Click on the screen to throw.</source>
        <extracomment>Status line at the bottom of the game screen, 21-pixel font; it must stay inside the 800-pixel window.</extracomment>
        <translation>Kliknij ekran, aby rzucić kośćmi.</translation>
    </message>
    <message>
        <source>Drag mouse to rotate screen, hold down Ctrl button to scale.</source>
        <extracomment>Status line while the dice roll, 21-pixel font; at most about 760 pixels wide.</extracomment>
        <translation>Przeciągaj myszą, by obracać stół, a z klawiszem Ctrl – by przybliżać.</translation>
    </message>
    <message>
        <source>the dice were still moving %1 s after the throw; they were stopped where they lay</source>
        <extracomment>A notice on standard error; %1 is a number of seconds.</extracomment>
        <translation>kości wciąż się toczyły %1 s po rzucie; zatrzymano je tam, gdzie leżały</translation>
    </message>
    <message>
        <source>Click to quit game.</source>
        <extracomment>Bottom line under the results table: a click ends the game and goes back to the menu.</extracomment>
        <translation>Kliknij, aby zakończyć grę.</translation>
    </message>
    <message>
        <source>Computer</source>
        <extracomment>Top left of the game screen, under the player&apos;s name: this player is played by the computer.</extracomment>
        <translation>Komputer</translation>
    </message>
    <message>
        <source>Human</source>
        <translation>Człowiek</translation>
    </message>
    <message>
        <source>Extra throw</source>
        <extracomment>Beside the End Game button, 21-pixel font: the dice show the player&apos;s once-per-game third throw. At most about 620 pixels wide, with &quot;Throw %1 of %2 · extra throw left&quot;.</extracomment>
        <translation>Dodatkowy rzut</translation>
    </message>
    <message>
        <source>Throw %1 of %2 · extra throw left</source>
        <extracomment>Beside the End Game button, 21-pixel font: %1 is the throw of this turn (1 or 2), %2 the throws of a turn (2); the player may still throw a third time once in this game. At most about 620 pixels wide.</extracomment>
        <translation>Rzut %1 z %2 · dodatkowy rzut jeszcze dostępny</translation>
    </message>
    <message>
        <source>Throw %1 of %2</source>
        <extracomment>Beside the End Game button, 21-pixel font: %1 is the throw of this turn (1 or 2), %2 the throws of a turn (2); the player&apos;s extra throw is used up. At most about 620 pixels wide.</extracomment>
        <translation>Rzut %1 z %2</translation>
    </message>
    <message>
        <source>%1: %2 %3</source>
        <extracomment>Over the status lines, a moment after a record: %1 the player, %2 the row, %3 its score (&quot;Ben: Full house 35&quot;).</extracomment>
        <translation>%1: %2 %3</translation>
    </message>
    <message>
        <source>%1: %2 %3 · %4&apos;s turn</source>
        <extracomment>Over the status lines after a record, once the turn has passed: %1 the player who recorded, %2 the row, %3 its score, %4 the player whose turn it is now (&quot;Ben: Full house 35 · Anna&apos;s turn&quot;). About 760 pixels at most.</extracomment>
        <translation>%1: %2 %3 · kolej: %4</translation>
    </message>
</context>
<context>
    <name>KeptFile</name>
    <message>
        <source>%1 is in the way of its lock: it is not a regular file</source>
        <translation>%1 blokuje miejsce blokady: to nie jest zwykły plik</translation>
    </message>
    <message>
        <source>the folder %1 does not exist</source>
        <translation>folder %1 nie istnieje</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>dysk jest pełny</translation>
    </message>
    <message>
        <source>the disk is read-only</source>
        <translation>dysk jest tylko do odczytu</translation>
    </message>
    <message>
        <source>there is no permission to write there</source>
        <translation>brak uprawnień do zapisu w tym miejscu</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>to nie jest zwykły plik</translation>
    </message>
    <message>
        <source>another copy of Quintor (process %1 on &quot;%2&quot;) holds its lock &quot;%3&quot;</source>
        <translation>inna kopia Quintora (proces %1 na „%2”) trzyma jego blokadę „%3”</translation>
    </message>
    <message>
        <source>another copy of Quintor holds its lock &quot;%1&quot;</source>
        <translation>inna kopia Quintora trzyma jego blokadę „%1”</translation>
    </message>
    <message>
        <source>its lock &quot;%1&quot; cannot be made: %2</source>
        <translation>nie można utworzyć jego blokady „%1”: %2</translation>
    </message>
    <message>
        <source>the cause is unknown</source>
        <translation>przyczyna jest nieznana</translation>
    </message>
    <message>
        <source>the new file reads back different</source>
        <translation>nowy plik odczytuje się inaczej</translation>
    </message>
</context>
<context>
    <name>MainForm</name>
    <message>
        <source>Roll Again</source>
        <extracomment>Push button of the game screen, 16-pixel font on a button 120 pixels wide.</extracomment>
        <translation>Rzuć znowu</translation>
    </message>
    <message>
        <source>End Game</source>
        <extracomment>Push button of the game screen: ends the game, once the player says so, and shows the results. Same room as &quot;Roll Again&quot;.</extracomment>
        <translation>Zakończ grę</translation>
    </message>
    <message>
        <source>Advice</source>
        <translation>Porada</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>Back</source>
        <extracomment>Menu item at the bottom left of a screen, 40-pixel font; about 200 pixels of room.</extracomment>
        <translation>Wstecz</translation>
    </message>
    <message>
        <source>Start Game</source>
        <extracomment>Menu item at the bottom right of the set-up screen, 40-pixel font; about 300 pixels of room.</extracomment>
        <translation>Rozpocznij grę</translation>
    </message>
    <message>
        <source>Classic Game</source>
        <extracomment>Main menu item: every player fills a card of their own.</extracomment>
        <translation>Gra klasyczna</translation>
    </message>
    <message>
        <source>Professional Game</source>
        <extracomment>Main menu item: two players share one card. 40-pixel font; at most about 560 pixels wide.</extracomment>
        <translation>Gra profesjonalna</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opcje</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>About</source>
        <translation>O grze</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>Main menu item that closes the program.</extracomment>
        <translation>Wyjście</translation>
    </message>
    <message>
        <source>Continue</source>
        <extracomment>Main menu item: go on with the game left unfinished.</extracomment>
        <translation>Kontynuuj</translation>
    </message>
    <message>
        <source>Records</source>
        <translation>Rekordy</translation>
    </message>
    <message>
        <source>Previous</source>
        <extracomment>Records screen: the page before. 40-pixel font, bottom centre.</extracomment>
        <translation>Poprzednia</translation>
    </message>
    <message>
        <source>Next</source>
        <extracomment>Records screen: the page after. 40-pixel font, bottom right.</extracomment>
        <translation>Następna</translation>
    </message>
    <message>
        <source>Reset view</source>
        <extracomment>Options screen item at the bottom right: puts the camera and the score sheet back as at the first start. 40-pixel font; about 300 pixels of room.</extracomment>
        <translation>Resetuj widok</translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <source>Desktop&apos;s language</source>
        <extracomment>Options screen: the language choice that follows the desktop&apos;s language. 25-pixel font.</extracomment>
        <translation>Język systemu</translation>
    </message>
    <message>
        <source>Window size</source>
        <extracomment>Options screen: caption before the row of window-size check boxes, 21-pixel font.</extracomment>
        <translation>Rozmiar okna</translation>
    </message>
    <message>
        <source>%1 %</source>
        <extracomment>Options screen: a window size; %1 is the percentage (100, 150, 200).</extracomment>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Theme</source>
        <extracomment>Options screen: caption before the two theme radio buttons, 21-pixel font.</extracomment>
        <translation>Motyw</translation>
    </message>
    <message>
        <source>Classic</source>
        <extracomment>Options screen: the theme of wooden dice and a green tray.</extracomment>
        <translation>Klasyczny</translation>
    </message>
    <message>
        <source>Stone</source>
        <extracomment>Options screen: the theme of granite dice in a limestone tray.</extracomment>
        <translation>Kamień</translation>
    </message>
    <message>
        <source>Play Sounds</source>
        <extracomment>Options screen: check box for the drop sound of the dice.</extracomment>
        <translation>Odtwarzaj dźwięki</translation>
    </message>
    <message>
        <source>Play Musics</source>
        <extracomment>Options screen: check box for the background music.</extracomment>
        <translation>Odtwarzaj muzykę</translation>
    </message>
    <message>
        <source>Draw Shadows</source>
        <extracomment>Options screen: check box for the dice&apos;s shadows on the tray floor.</extracomment>
        <translation>Rysuj cienie</translation>
    </message>
    <message>
        <source>Language</source>
        <extracomment>Options screen: caption before the language choice, 21-pixel font; about 280 pixels of room.</extracomment>
        <translation>Język</translation>
    </message>
    <message>
        <source>Fast</source>
        <extracomment>Options screen: the computer&apos;s pace, a quarter of the usual pauses. 25-pixel font; about 200 pixels of room.</extracomment>
        <translation>Szybkie</translation>
    </message>
    <message>
        <source>Normal</source>
        <extracomment>Options screen: the computer&apos;s usual pace, a person can follow every step. 25-pixel font; about 200 pixels of room.</extracomment>
        <translation>Normalne</translation>
    </message>
    <message>
        <source>Computer speed</source>
        <extracomment>Options screen: caption before the computer&apos;s pace (Normal or Fast), 21-pixel font; about 280 pixels of room.</extracomment>
        <translation>Tempo komputera</translation>
    </message>
    <message>
        <source>View reset.</source>
        <extracomment>Options screen: said over &quot;Reset view&quot; once it is chosen, 21-pixel font, right-aligned; about 240 pixels of room.</extracomment>
        <translation>Widok przywrócony.</translation>
    </message>
</context>
<context>
    <name>Players</name>
    <message>
        <source>Player %1</source>
        <extracomment>The name a player has until it is typed in; %1 is the player&apos;s number. Up to 20 letters.</extracomment>
        <translation>Gracz %1</translation>
    </message>
</context>
<context>
    <name>Records</name>
    <message>
        <source>This game could not be recorded.</source>
        <translation>Nie udało się zapisać gry w rekordach.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a text</source>
        <translation>„%1” nie jest tekstem</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a list</source>
        <translation>„%1” nie jest listą</translation>
    </message>
    <message>
        <source>an entry of &quot;%1&quot; is not an object</source>
        <translation>element listy „%1” nie jest obiektem</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a whole number from %2 to %3</source>
        <translation>„%1” nie jest liczbą całkowitą od %2 do %3</translation>
    </message>
    <message>
        <source>a player has not twelve categories</source>
        <translation>gracz nie ma dwunastu rubryk</translation>
    </message>
    <message>
        <source>not JSON (%1 at byte %2)</source>
        <translation>to nie jest JSON (%1 w bajcie %2)</translation>
    </message>
    <message>
        <source>not a records file</source>
        <translation>to nie jest plik rekordów</translation>
    </message>
    <message>
        <source>The records file %1 cannot be read: %2</source>
        <translation>Nie można odczytać pliku rekordów %1: %2</translation>
    </message>
    <message>
        <source>not a file</source>
        <translation>to nie jest plik</translation>
    </message>
    <message>
        <source>The records file %1 is damaged: %2</source>
        <translation>Plik rekordów %1 jest uszkodzony: %2</translation>
    </message>
    <message>
        <source>it is far too large</source>
        <translation>jest o wiele za duży</translation>
    </message>
    <message>
        <source>The records file %1 is from a newer version of Quintor and is left as it is</source>
        <translation>Plik rekordów %1 pochodzi z nowszej wersji gry Quintor i pozostaje bez zmian</translation>
    </message>
    <message>
        <source>This game is not recorded: the folder %1 cannot be made</source>
        <translation>Gra nie została zapisana w rekordach: nie można utworzyć katalogu %1</translation>
    </message>
    <message>
        <source>This game is not recorded: %1</source>
        <translation>Gra nie została zapisana w rekordach: %1</translation>
    </message>
    <message>
        <source>This game is not recorded: %1 cannot be written: %2</source>
        <translation>Gra nie została zapisana w rekordach: nie można zapisać %1: %2</translation>
    </message>
    <message>
        <source>best</source>
        <translation>1. miejsce</translation>
    </message>
    <message>
        <source>2nd best</source>
        <translation>2. miejsce</translation>
    </message>
    <message>
        <source>3rd best</source>
        <translation>3. miejsce</translation>
    </message>
    <message>
        <source>4th best</source>
        <translation>4. miejsce</translation>
    </message>
    <message>
        <source>5th best</source>
        <translation>5. miejsce</translation>
    </message>
    <message>
        <source>6th best</source>
        <translation>6. miejsce</translation>
    </message>
    <message>
        <source>7th best</source>
        <translation>7. miejsce</translation>
    </message>
    <message>
        <source>8th best</source>
        <translation>8. miejsce</translation>
    </message>
    <message>
        <source>9th best</source>
        <translation>9. miejsce</translation>
    </message>
    <message>
        <source>10th best</source>
        <translation>10. miejsce</translation>
    </message>
    <message>
        <source>a table holds more than %1 places</source>
        <translation>tabela ma więcej niż %1 miejsc</translation>
    </message>
    <message>
        <source>a name in a table is empty or too long</source>
        <translation>imię w tabeli jest puste lub za długie</translation>
    </message>
    <message>
        <source>a total of %1 is out of range</source>
        <translation>suma %1 jest poza zakresem</translation>
    </message>
    <message>
        <source>a date is not valid</source>
        <translation>data jest nieprawidłowa</translation>
    </message>
    <message>
        <source>a game of %1 players</source>
        <translation>nieprawidłowa liczba graczy: %1</translation>
    </message>
    <message>
        <source>a table is out of order</source>
        <translation>tabela nie jest uporządkowana</translation>
    </message>
    <message>
        <source>a player&apos;s name is empty or too long</source>
        <translation>imię gracza jest puste lub za długie</translation>
    </message>
    <message>
        <source>the name &quot;%1&quot; is there twice</source>
        <translation>imię „%1” występuje dwa razy</translation>
    </message>
    <message>
        <source> for &quot;%1&quot;</source>
        <extracomment>Ends a fault found in a records file, after the fault itself: &quot;a total is out of range for &quot;Anna&quot;&quot;.</extracomment>
        <translation> (gracz „%1”)</translation>
    </message>
    <message>
        <source>the games counted do not add up</source>
        <translation>liczby gier się nie zgadzają</translation>
    </message>
    <message>
        <source>a total is out of range</source>
        <translation>suma jest poza zakresem</translation>
    </message>
    <message>
        <source>more Bonuses or five of a kinds than games</source>
        <translation>więcej Szans co najmniej 20 lub pokerów niż gier</translation>
    </message>
    <message>
        <source>the sums of %1 are out of range</source>
        <translation>sumy rubryki %1 są poza zakresem</translation>
    </message>
    <message>
        <source>the last totals do not match the games</source>
        <translation>ostatnie sumy nie zgadzają się z liczbą gier</translation>
    </message>
    <message>
        <source>a last total is out of range</source>
        <translation>jedna z ostatnich sum jest poza zakresem</translation>
    </message>
    <message>
        <source>Professional</source>
        <translation>profesjonalna</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>klasyczna</translation>
    </message>
    <message>
        <source>New record: %1 %2 game</source>
        <translation>Nowy rekord: %1 (gra %2)</translation>
    </message>
    <message>
        <source>New record for %1: %2 %3 game</source>
        <translation>Nowy rekord – %1: %2 (gra %3)</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>New records, %1 games: %2</source>
        <translation>Nowe rekordy (gra %1): %2</translation>
    </message>
    <message>
        <source>Best %1 games</source>
        <translation>Gra %1</translation>
    </message>
    <message>
        <source>  No games yet.</source>
        <translation>  Nie ma jeszcze gier.</translation>
    </message>
    <message>
        <source>%1. %2  %3  %4  players: %5</source>
        <translation>%1. %2  %3  %4  gracze: %5</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Gracze</translation>
    </message>
    <message>
        <source>  Games played: %1, won %2 of %3 with others</source>
        <translation>  Gry rozegrane: %1, wygrane: %2 z %3 gier wieloosobowych</translation>
    </message>
    <message>
        <source>  Best total: %1, average total: %2</source>
        <translation>  Najlepsza suma: %1, średnia suma: %2</translation>
    </message>
    <message>
        <source>  Bonus reached: %1, five of a kinds: %2</source>
        <translation>  Szansa co najmniej 20: %1, pokery: %2</translation>
    </message>
    <message>
        <source>  Average of each category:</source>
        <translation>  Średnia każdej rubryki:</translation>
    </message>
    <message>
        <source>  Last totals, oldest first: %1</source>
        <translation>  Ostatnie sumy, od najstarszej: %1</translation>
    </message>
    <message>
        <source>No games yet.</source>
        <translation>Nie ma jeszcze gier.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Imię</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Suma</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Play a game until its card is full:</source>
        <translation>Rozegraj grę do zapełnienia tabeli:</translation>
    </message>
    <message>
        <source>the best totals and each player&apos;s statistics will be here.</source>
        <translation>tu pojawią się najlepsze sumy i statystyki każdego gracza.</translation>
    </message>
    <message>
        <source>Games played</source>
        <translation>Gry rozegrane</translation>
    </message>
    <message>
        <source>Games won</source>
        <translation>Gry wygrane</translation>
    </message>
    <message>
        <source>%1 of %2 with others</source>
        <translation>%1 z %2 wieloosobowych</translation>
    </message>
    <message>
        <source>Best total</source>
        <translation>Najlepsza suma</translation>
    </message>
    <message>
        <source>Average total</source>
        <translation>Średnia suma</translation>
    </message>
    <message>
        <source>Bonus reached</source>
        <translation>Szansa co najmniej 20</translation>
    </message>
    <message>
        <source>Five of a kinds</source>
        <translation>Pokery</translation>
    </message>
    <message>
        <source>Recent totals, oldest first</source>
        <translation>Ostatnie sumy, od najstarszej</translation>
    </message>
    <message>
        <source>The records file cannot be read, so this game is not recorded; the file is left as it is.</source>
        <translation>Nie można odczytać pliku rekordów, więc gra nie została zapisana; plik pozostaje bez zmian.</translation>
    </message>
    <message>
        <source>This game is not recorded in %1: %2</source>
        <translation>Ta gra nie zostaje zapisana w %1: %2</translation>
    </message>
    <message>
        <source>This game is not recorded in %1: the records would not read back: %2</source>
        <translation>Gra nie została zapisana w rekordach w %1: nie dałoby się ich ponownie odczytać: %2</translation>
    </message>
    <message>
        <source>a name holds a control character</source>
        <translation>nazwa zawiera znak sterujący</translation>
    </message>
    <message>
        <source>the losses to perfect play do not match the games</source>
        <translation>straty względem gry idealnej nie zgadzają się z grami</translation>
    </message>
    <message>
        <source>  Lost to perfect play: %1 a game, over %2 games</source>
        <extracomment>quintor --records: %1 the expected points a game lost to perfect play on average, %2 the games reviewed.</extracomment>
        <translation>  Strata względem gry idealnej: %1 na grę, z %2 gier</translation>
    </message>
    <message>
        <source>Lost to perfect play</source>
        <extracomment>Records screen, a person&apos;s page: the expected points a game lost to perfect play on average; about 200 pixels of room for the label.</extracomment>
        <translation>Strata do ideału</translation>
    </message>
    <message>
        <source>%1 a game</source>
        <extracomment>Records screen: %1 the average loss, e.g. &quot;9.3 a game&quot;.</extracomment>
        <translation>%1 na grę</translation>
    </message>
</context>
<context>
    <name>Refusal</name>
    <message>
        <source>The computer is playing.</source>
        <translation>Teraz gra komputer.</translation>
    </message>
    <message>
        <source>Throw first, then hold dice.</source>
        <translation>Najpierw rzuć, potem zatrzymuj kości.</translation>
    </message>
    <message>
        <source>Throw first, then record a score.</source>
        <translation>Najpierw rzuć, potem zapisz wynik.</translation>
    </message>
    <message>
        <source>Wait until the dice rest.</source>
        <translation>Poczekaj, aż kości się zatrzymają.</translation>
    </message>
    <message>
        <source>No throws left: record a score.</source>
        <translation>Nie masz już rzutów: zapisz wynik.</translation>
    </message>
    <message>
        <source>Hold one to four dice first.</source>
        <translation>Najpierw zatrzymaj od jednej do czterech kości.</translation>
    </message>
    <message>
        <source>Leave at least one die to throw.</source>
        <translation>Zostaw co najmniej jedną kość do rzutu.</translation>
    </message>
    <message>
        <source>That row is already filled.</source>
        <translation>Ta rubryka jest już zapisana.</translation>
    </message>
    <message>
        <source>A Bonus under 20 must be the last row.</source>
        <translation>W grze profesjonalnej nie można zapisać Szansy poniżej 20.</translation>
    </message>
    <message>
        <source>The dice are already thrown.</source>
        <translation>Kości zostały już rzucone.</translation>
    </message>
    <message>
        <source>Choose a row with Up and Down first.</source>
        <translation>Najpierw wybierz rubrykę strzałką w górę lub w dół.</translation>
    </message>
    <message>
        <source>Throw first, then ask for advice.</source>
        <translation>Najpierw rzuć, potem poproś o poradę.</translation>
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
        <translation>%1 i %2</translation>
    </message>
    <message>
        <source>%1 wins with %2</source>
        <extracomment>Above the results table: %1 is the winner&apos;s name, %2 the winning total.</extracomment>
        <translation>%1 wygrywa z wynikiem %2</translation>
    </message>
    <message>
        <source>%1 tie with %2</source>
        <extracomment>Above the results table: %1 lists the players who share the highest total %2 (&quot;Anna and Ben&quot;).</extracomment>
        <translation>%1 remisują z wynikiem %2</translation>
    </message>
    <message>
        <source>%1 leads with %2</source>
        <extracomment>Above the results of a game ended early with End Game: %1 had the highest total, %2.</extracomment>
        <translation>%1 prowadzi z wynikiem %2</translation>
    </message>
    <message>
        <source>%1 are level with %2</source>
        <extracomment>Above the results of a game ended early: %1 lists the players level on the highest total %2.</extracomment>
        <translation>%1 mają po %2 punktów</translation>
    </message>
</context>
<context>
    <name>Review</name>
    <message>
        <source>recorded %1</source>
        <extracomment>The results&apos; costliest decisions: what the player did, recorded row %1.</extracomment>
        <translation>zapisano %1</translation>
    </message>
    <message>
        <source>kept %1</source>
        <extracomment>The results&apos; costliest decisions: what the player did, kept the dice %1 (e.g. &quot;1-1-3&quot;) and threw again.</extracomment>
        <translation>zostawiono %1</translation>
    </message>
    <message>
        <source>best record %1</source>
        <extracomment>The results&apos; costliest decisions: what was best, recording row %1.</extracomment>
        <translation>lepiej zapisać %1</translation>
    </message>
    <message>
        <source>best keep %1</source>
        <extracomment>The results&apos; costliest decisions: what was best, keeping the dice %1 (e.g. &quot;1-1-3&quot;) and throwing again.</extracomment>
        <translation>lepiej zostawić %1</translation>
    </message>
    <message>
        <source>%1 lost %2 points to perfect play</source>
        <extracomment>The results: %1 a person&apos;s name, %2 the expected points their decisions lost against the best ones.</extracomment>
        <translation>%1 stracił(a) %2 pkt względem gry idealnej</translation>
    </message>
    <message>
        <source>Turn %1, %2: %3, %4, cost %5.</source>
        <extracomment>The results&apos; costliest decisions, one line each: %1 the player&apos;s turn, %2 the dice (&quot;1-1-3-5-6&quot;), %3 what was done (&quot;kept 1-1&quot;), %4 what was best (&quot;best record Ones&quot;), %5 the expected points lost. 21-pixel font, about 90 characters of room.</extracomment>
        <translation>Tura %1, %2: %3, %4, koszt %5.</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>The results, the list of losses to perfect play of several people: %1 a name, %2 the points lost.</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Lost to perfect play: %1.</source>
        <extracomment>The results, over the table: %1 the people and what each lost, &quot;Ann 10.1, Bob 0.0&quot;.</extracomment>
        <translation>Strata względem gry idealnej: %1.</translation>
    </message>
    <message>
        <source>C or a click here: the table again.</source>
        <extracomment>The results, a line to click: back from the costliest decisions to the table. 21-pixel font.</extracomment>
        <translation>C lub kliknięcie tutaj: znów tabela.</translation>
    </message>
    <message>
        <source>C or a click here: the costliest decisions.</source>
        <extracomment>The results, a line to click: shows the person&apos;s three costliest decisions. 21-pixel font.</extracomment>
        <translation>C lub kliknięcie tutaj: najdroższe decyzje.</translation>
    </message>
    <message>
        <source>C or a click here: the costliest decisions of %1.</source>
        <extracomment>The results, a line to click: shows the three costliest decisions of the person named %1. 21-pixel font.</extracomment>
        <translation>C lub kliknięcie tutaj: najdroższe decyzje gracza %1.</translation>
    </message>
</context>
<context>
    <name>SavedGame</name>
    <message>
        <source>the camera is out of range</source>
        <translation>kamera jest poza zakresem</translation>
    </message>
    <message>
        <source>the score sheet lies out of reach</source>
        <translation>tabela wyników leży poza zasięgiem</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>to nie jest zwykły plik</translation>
    </message>
    <message>
        <source>The saved game %1 cannot be continued: %2. It was moved aside to %3.</source>
        <translation>Nie można kontynuować zapisanej gry %1: %2. Przeniesiono ją do %3.</translation>
    </message>
    <message>
        <source>The saved game %1 cannot be continued: %2. It could not be moved aside: %3.</source>
        <translation>Nie można kontynuować zapisanej gry %1: %2. Nie udało się jej przenieść na bok: %3.</translation>
    </message>
    <message>
        <source>The game cannot be saved: the folder %1 cannot be made</source>
        <translation>Nie można zapisać gry: nie można utworzyć katalogu %1</translation>
    </message>
    <message>
        <source>The game cannot be saved to %1: %2</source>
        <translation>Nie można zapisać gry do %1: %2</translation>
    </message>
    <message>
        <source>This game cannot be saved.</source>
        <translation>Tej gry nie można zapisać.</translation>
    </message>
    <message>
        <source>die %1: </source>
        <translation>kość %1: </translation>
    </message>
    <message>
        <source>it names itself die %1</source>
        <translation>podaje się za kość %1</translation>
    </message>
    <message>
        <source>its corners do not make a cube</source>
        <translation>jej wierzchołki nie tworzą sześcianu</translation>
    </message>
    <message>
        <source>it lies out of reach of the tray</source>
        <translation>leży poza zasięgiem tacki</translation>
    </message>
    <message>
        <source>it is still moving</source>
        <translation>wciąż się porusza</translation>
    </message>
    <message>
        <source>its motion is out of range</source>
        <translation>jej ruch jest poza zakresem</translation>
    </message>
    <message>
        <source>its clock is out of range</source>
        <translation>jej zegar jest poza zakresem</translation>
    </message>
    <message>
        <source>it is held but not on its slot</source>
        <translation>jest zatrzymana, ale nie leży na swoim miejscu</translation>
    </message>
    <message>
        <source>player %1 does not play but has scores</source>
        <translation>gracz %1 nie gra, ale ma wyniki</translation>
    </message>
    <message>
        <source>player %1 has %2 in row %3, which the dice cannot give</source>
        <translation>gracz %1 ma %2 w rubryce %3, czego kości nie mogą dać</translation>
    </message>
    <message>
        <source>row %1 of the shared card is taken twice</source>
        <translation>rubryka %1 wspólnej tabeli jest zajęta dwa razy</translation>
    </message>
    <message>
        <source>player %1&apos;s total is not the sum of their scores</source>
        <translation>suma gracza %1 nie zgadza się z jego wynikami w rubrykach</translation>
    </message>
    <message>
        <source>the computer waits to pass a turn it has not recorded</source>
        <translation>komputer czeka z oddaniem kolejki, w której nic nie zapisał</translation>
    </message>
    <message>
        <source>player %1 has taken %2 turns where the turn order allows %3</source>
        <translation>gracz %1 rozegrał kolejek: %2, a kolejność pozwala na %3</translation>
    </message>
    <message>
        <source>player %1 has no row left to record</source>
        <translation>gracz %1 nie ma już wolnej rubryki</translation>
    </message>
    <message>
        <source>the third throw is used but the turn does not show it</source>
        <translation>trzeci rzut jest wykorzystany, ale kolejka tego nie pokazuje</translation>
    </message>
    <message>
        <source>the computer&apos;s next step is missing</source>
        <translation>brak następnego kroku komputera</translation>
    </message>
    <message>
        <source>a person&apos;s turn holds a computer step</source>
        <translation>kolejka człowieka zawiera krok komputera</translation>
    </message>
    <message>
        <source>the computer&apos;s next step is unknown</source>
        <translation>następny krok komputera jest nieznany</translation>
    </message>
    <message>
        <source>the computer&apos;s next step does not fit the throw</source>
        <translation>następny krok komputera nie pasuje do rzutu</translation>
    </message>
    <message>
        <source>a professional game passes the turn at once</source>
        <translation>w grze profesjonalnej kolejka przechodzi od razu</translation>
    </message>
    <message>
        <source>dice are held before the turn&apos;s first throw</source>
        <translation>kości są zatrzymane przed pierwszym rzutem w kolejce</translation>
    </message>
    <message>
        <source>the game holds a player 0</source>
        <translation>gra zawiera gracza 0</translation>
    </message>
    <message>
        <source>%1 players is not a game</source>
        <translation>gra nie może mieć %1 graczy</translation>
    </message>
    <message>
        <source>a professional game has two players, not %1</source>
        <translation>gra profesjonalna ma dwóch graczy, nie %1</translation>
    </message>
    <message>
        <source>player %1 cannot be the current player</source>
        <translation>gracz %1 nie może mieć teraz kolejki</translation>
    </message>
    <message>
        <source>it is not a game in play</source>
        <translation>to nie jest trwająca gra</translation>
    </message>
    <message>
        <source>the name of player %1 is too long or holds control characters</source>
        <translation>imię gracza %1 jest za długie lub zawiera znaki sterujące</translation>
    </message>
    <message>
        <source>a status line is too long or holds control characters</source>
        <translation>wiersz stanu jest za długi lub zawiera znaki sterujące</translation>
    </message>
    <message>
        <source>the throw&apos;s clock is out of range</source>
        <translation>zegar rzutu jest poza zakresem</translation>
    </message>
    <message>
        <source>the game holds a die 0</source>
        <translation>gra zawiera kość 0</translation>
    </message>
    <message>
        <source>die %1 is missing</source>
        <translation>brak kości %1</translation>
    </message>
    <message>
        <source>%1 dice are counted as held, %2 are</source>
        <translation>liczba zatrzymanych kości: zapisana %1, faktyczna %2</translation>
    </message>
    <message>
        <source>the valuation holds a row 0</source>
        <translation>punktacja rzutu zawiera rubrykę 0</translation>
    </message>
    <message>
        <source>the valuation does not match the dice</source>
        <translation>punktacja rzutu nie zgadza się z kośćmi</translation>
    </message>
    <message>
        <source>the valuation of row %1 is one the dice cannot give</source>
        <translation>punktacji rzutu w rubryce %1 kości nie mogą dać</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is missing</source>
        <translation>%1: brak pola „%2”</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is not true or false</source>
        <translation>%1: pole „%2” nie ma wartości true ani false</translation>
    </message>
    <message>
        <source>%1 is not a whole number</source>
        <translation>%1 nie jest liczbą całkowitą</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot;</source>
        <translation>%1: pole „%2”</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is not a text</source>
        <translation>%1: pole „%2” nie jest tekstem</translation>
    </message>
    <message>
        <source>%1 is not 16 hexadecimal digits</source>
        <translation>%1 nie składa się z 16 cyfr szesnastkowych</translation>
    </message>
    <message>
        <source>%1 is not a list of %2</source>
        <translation>%1 nie jest listą %2 elementów</translation>
    </message>
    <message>
        <source>%1 is not an object</source>
        <translation>%1 nie jest obiektem</translation>
    </message>
    <message>
        <source>die %1</source>
        <translation>kość %1</translation>
    </message>
    <message>
        <source>%1 &quot;corners&quot;</source>
        <translation>%1: pole „corners”</translation>
    </message>
    <message>
        <source>%1 corner %2</source>
        <translation>%1: wierzchołek %2</translation>
    </message>
    <message>
        <source>%1 &quot;firstFaceVisible&quot;</source>
        <translation>%1: pole „firstFaceVisible”</translation>
    </message>
    <message>
        <source>%1 &quot;firstFaceVisible&quot; is not true or false</source>
        <translation>%1: pole „firstFaceVisible” nie ma samych wartości true i false</translation>
    </message>
    <message>
        <source>%1, row %2</source>
        <translation>%1 (rubryka %2)</translation>
    </message>
    <message>
        <source>it is not readable JSON (%1 at byte %2)</source>
        <translation>to nie jest czytelny JSON (%1 w bajcie %2)</translation>
    </message>
    <message>
        <source>it holds no saved game</source>
        <translation>nie zawiera zapisanej gry</translation>
    </message>
    <message>
        <source>the file&apos;s</source>
        <translation>plik</translation>
    </message>
    <message>
        <source>its format version is missing or wrong</source>
        <translation>brak wersji formatu lub jest ona błędna</translation>
    </message>
    <message>
        <source>it was saved by a newer version of Quintor (format %1; this one reads %2)</source>
        <translation>zapisała ją nowsza wersja gry Quintor (format %1; ta wersja czyta %2)</translation>
    </message>
    <message>
        <source>the game&apos;s</source>
        <translation>gra</translation>
    </message>
    <message>
        <source>%1 players with player %2 to play is not a game</source>
        <translation>gra nie może mieć %1 graczy z ruchem gracza %2</translation>
    </message>
    <message>
        <source>&quot;players&quot;</source>
        <translation>pole „players”</translation>
    </message>
    <message>
        <source>player %1</source>
        <translation>gracz %1</translation>
    </message>
    <message>
        <source>%1&apos;s scores</source>
        <translation>%1: pole „scores”</translation>
    </message>
    <message>
        <source>&quot;turn&quot;</source>
        <translation>pole „turn”</translation>
    </message>
    <message>
        <source>the turn&apos;s</source>
        <translation>kolejka</translation>
    </message>
    <message>
        <source>%1 held dice of five</source>
        <translation>zatrzymane kości: %1 z pięciu</translation>
    </message>
    <message>
        <source>the valuation</source>
        <translation>punktacja rzutu</translation>
    </message>
    <message>
        <source>advice asked for %1 times</source>
        <translation>liczba próśb o poradę: %1</translation>
    </message>
    <message>
        <source>the computer&apos;s step &quot;%1&quot; is unknown</source>
        <translation>krok komputera „%1” jest nieznany</translation>
    </message>
    <message>
        <source>&quot;dice&quot;</source>
        <translation>pole „dice”</translation>
    </message>
    <message>
        <source>&quot;view&quot;</source>
        <translation>pole „view”</translation>
    </message>
    <message>
        <source>the view&apos;s</source>
        <translation>widok</translation>
    </message>
    <message>
        <source>it cannot be read (%1)</source>
        <translation>nie można go odczytać (%1)</translation>
    </message>
    <message>
        <source>it is in play in another copy of Quintor (process %1)</source>
        <translation>toczy się w innej kopii gry Quintor (proces %1)</translation>
    </message>
    <message>
        <source>The saved game %1 cannot be continued: %2. It is left as it is.</source>
        <translation>Nie można kontynuować zapisanej gry %1: %2. Pozostaje nietknięta.</translation>
    </message>
    <message>
        <source>the saved game there cannot be read (%1), and it is left as it is</source>
        <translation>zapisanej tam gry nie można odczytać (%1) i pozostaje nietknięta</translation>
    </message>
    <message>
        <source>the saved game there is from a newer version of Quintor, and it is left as it is</source>
        <translation>zapisana tam gra pochodzi z nowszej wersji gry Quintor i pozostaje nietknięta</translation>
    </message>
    <message>
        <source>the saved game there is not the one this copy read or wrote, and it is kept</source>
        <translation>zapisana tam gra nie jest tą, którą ta kopia odczytała lub zapisała, i zostaje zachowana</translation>
    </message>
    <message>
        <source>another copy of Quintor (process %1) has its unfinished game in play there</source>
        <translation>inna kopia gry Quintor (proces %1) prowadzi tam swoją niedokończoną grę</translation>
    </message>
    <message>
        <source>dice %1 and %2 lie inside each other</source>
        <translation>kości %1 i %2 leżą jedna w drugiej</translation>
    </message>
    <message>
        <source>it is larger than a saved game can be (over %1 KiB)</source>
        <translation>jest większy, niż może być zapisana gra (ponad %1 KiB)</translation>
    </message>
    <message>
        <source>%1 message is not one the game shows there</source>
        <translation>%1: gra nie pokazuje tam takiego komunikatu</translation>
    </message>
    <message>
        <source>the prompt&apos;s</source>
        <translation>wiersz polecenia</translation>
    </message>
    <message>
        <source>the hint&apos;s</source>
        <translation>wiersz podpowiedzi</translation>
    </message>
    <message>
        <source>%1 message &quot;%2&quot; is unknown</source>
        <translation>%1: komunikat „%2” jest nieznany</translation>
    </message>
    <message>
        <source>%1 message is unknown</source>
        <translation>%1: komunikat jest nieznany</translation>
    </message>
    <message>
        <source>player %1 plays perfectly but is no computer</source>
        <translation>gracz %1 gra idealnie, ale nie jest komputerem</translation>
    </message>
    <message>
        <source>%1 records no row</source>
        <translation>%1 nie zapisuje żadnego wiersza</translation>
    </message>
    <message>
        <source>%1 &quot;keep&quot; is not true or false</source>
        <translation>%1 &quot;keep&quot; nie jest prawdą ani fałszem</translation>
    </message>
    <message>
        <source>the review is not a list</source>
        <translation>przegląd nie jest listą</translation>
    </message>
    <message>
        <source>the review holds more decisions than a game takes</source>
        <translation>przegląd zawiera więcej decyzji, niż ma gra</translation>
    </message>
    <message>
        <source>decision %1</source>
        <translation>decyzja %1</translation>
    </message>
    <message>
        <source>%1 is not one a game can take</source>
        <translation>%1 nie może wystąpić w żadnej grze</translation>
    </message>
    <message>
        <source>the last record&apos;s</source>
        <translation>ostatni zapis</translation>
    </message>
</context>
<context>
    <name>ScoreSheet</name>
    <message>
        <source>Total</source>
        <extracomment>The score sheet&apos;s last row, the sum of a player&apos;s scores; written in the label column (about 96 pixels at a 21-pixel font), like the category names.</extracomment>
        <translation>Suma</translation>
    </message>
    <message>
        <source>Score</source>
        <extracomment>The score sheet&apos;s title in its header bar, 19-pixel font; about 60 pixels of room.</extracomment>
        <translation>Wynik</translation>
    </message>
</context>
<context>
    <name>SetUp</name>
    <message>
        <source>Player %1</source>
        <extracomment>Set-up screen: caption beside a player&apos;s name box; %1 is the player&apos;s number.</extracomment>
        <translation>Gracz %1</translation>
    </message>
    <message>
        <source>Computer</source>
        <extracomment>Set-up screen: caption beside the check box that lets the computer play for this player.</extracomment>
        <translation>Komputer</translation>
    </message>
    <message>
        <source>Expert</source>
        <extracomment>Set-up screen: caption beside the check box, shown while the computer plays this player, that makes it play perfectly. 21-pixel font; about 120 pixels of room.</extracomment>
        <translation>Ekspert</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Failed to get data for &apos;%1&apos;</source>
        <translation>Nie udało się odczytać danych dla „%1”</translation>
    </message>
    <message>
        <source>Invalid data type for &apos;%1&apos;</source>
        <translation>Nieprawidłowy typ danych dla „%1”</translation>
    </message>
    <message>
        <source>Settings will not be saved: %1</source>
        <translation>Ustawienia nie zostaną zapisane: %1</translation>
    </message>
    <message>
        <source>there is no configuration folder</source>
        <translation>brak katalogu konfiguracji</translation>
    </message>
    <message>
        <source>%1 is a link to a file that does not exist</source>
        <translation>%1 to dowiązanie do nieistniejącego pliku</translation>
    </message>
    <message>
        <source>%1 is not a regular file</source>
        <translation>%1 nie jest zwykłym plikiem</translation>
    </message>
    <message>
        <source>%1 is read-only</source>
        <translation>%1 jest tylko do odczytu</translation>
    </message>
    <message>
        <source>%1 does not exist</source>
        <translation>%1 nie istnieje</translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 nie jest katalogiem</translation>
    </message>
    <message>
        <source>the folder %1 cannot be made</source>
        <translation>nie można utworzyć katalogu %1</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>nie można odczytać %1: %2</translation>
    </message>
    <message>
        <source>a new copy of %1 cannot be made beside it: %2</source>
        <translation>nie można utworzyć nowej kopii %1 w tym samym katalogu: %2</translation>
    </message>
    <message>
        <source>%1 could not be written in full: %2</source>
        <translation>nie udało się w całości zapisać %1: %2</translation>
    </message>
    <message>
        <source>the new copy cannot be written</source>
        <translation>nie można zapisać nowej kopii</translation>
    </message>
    <message>
        <source>the new copy reads back different</source>
        <translation>nowa kopia odczytana ponownie różni się od zapisanej</translation>
    </message>
    <message>
        <source>Unsupported window size %1 % for &apos;%2&apos;; the window keeps 100 %</source>
        <translation>Nieobsługiwany rozmiar okna %1 % dla „%2”; okno zostaje w rozmiarze 100 %</translation>
    </message>
    <message>
        <source>The settings file %1 cannot be used: %2. It was moved aside to %3, and the game starts with the default settings.</source>
        <translation>Nie można użyć pliku ustawień %1: %2. Przeniesiono go do %3, a gra startuje z ustawieniami domyślnymi.</translation>
    </message>
    <message>
        <source>The settings file %1 cannot be used: %2. It could not be moved aside: %3. The game starts with the default settings.</source>
        <translation>Nie można użyć pliku ustawień %1: %2. Nie udało się go przenieść: %3. Gra startuje z ustawieniami domyślnymi.</translation>
    </message>
    <message>
        <source>it holds %1 bytes, far more than any settings file of the game</source>
        <translation>ma %1 bajtów, znacznie więcej niż jakikolwiek plik ustawień gry</translation>
    </message>
    <message>
        <source>it is not in the settings format</source>
        <translation>nie jest w formacie ustawień</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2</source>
        <translation>nie można zapisać %1: %2</translation>
    </message>
    <message>
        <source>%1 is kept as it is: %2</source>
        <translation>%1 pozostaje bez zmian: %2</translation>
    </message>
    <message>
        <source>the folder %1 cannot be written: %2</source>
        <translation>nie można zapisywać w katalogu %1: %2</translation>
    </message>
    <message>
        <source>Unsupported window side %1 for &apos;%2&apos;; the window opens at its chosen size</source>
        <extracomment>A settings value out of range, when the game starts. %1 is the number stored, %2 the value&apos;s name.</extracomment>
        <translation>Nieobsługiwany bok okna %1 dla '%2'; okno otwiera się w wybranym rozmiarze</translation>
    </message>
</context>
</TS>
