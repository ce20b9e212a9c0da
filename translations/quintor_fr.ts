<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>About</name>
    <message>
        <source>Quintor by Ivel Games</source>
        <extracomment>About screen; &quot;Quintor&quot; and &quot;Ivel Games&quot; are names and stay as they are.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copyright © 2026 Ivel Games</source>
        <extracomment>About screen; the year and the name stay as they are.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version %1</source>
        <extracomment>About screen; %1 is the version number.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F1: keys and rules</source>
        <extracomment>About screen: the F1 key opens the help page.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Advice</name>
    <message>
        <source>%1 and %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ones</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>twos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>threes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>fours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>fives</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sixes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>two</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>three</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>four</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the %1 %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Advice: record %1 for %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Advice: keep %1 and throw again.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Category</name>
    <message>
        <source>Ones</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Twos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Threes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fives</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sixes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Straight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Three of a kind</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Four of a kind</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full house</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bonus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Five of a kind</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>A 3D dice game for one to five players.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shows these options and exits.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shows the version and exits.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reads the pictures and music from &lt;folder&gt; instead of the installed ones.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>folder</source>
        <extracomment>--help: the name of an option&apos;s value, written as &lt;folder&gt;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Starts, draws the first screen into &lt;file&gt; (PNG) and exits.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opens on the options screen instead of the main menu.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prints the best totals and every player&apos;s statistics and exits.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unexpected argument: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Missing value after &apos;--%1&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot write the screenshot &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>the file is cut short: its header announces %1 bytes, it holds %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
The game&apos;s data was looked for in:
  </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot open music file &quot;%1&quot;: the file does not exist or cannot be read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot open music file &quot;%1&quot;: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot play music file &quot;%1&quot;: the sound could not be decoded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot read picture &quot;%1&quot;: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 x %2 pixels is larger than the %3 x %3 allowed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it reads as %1 x %2 pixels, its header says %3 x %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the sound is not plain PCM (format %1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1-bit samples cannot be played</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 channels cannot be played</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a sample rate of %1 Hz cannot be played</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the block size %1 does not match the format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not a WAVE file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the chunk &quot;%1&quot; runs past the end of the file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the format chunk is too short</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the sound data comes before its format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>there is no sound in the file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file has no format chunk</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Game</name>
    <message>
        <source>Click on the dice you want to hold and click &quot;Roll Again&quot; button, or record your score.</source>
        <extracomment>Status line after the first throw, 21-pixel font; at most about 760 pixels wide. &quot;Roll Again&quot; is the push button&apos;s caption and should read as that button is translated.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record your score, or click on the dice you want to hold and click &quot;Roll Again&quot; button.</source>
        <extracomment>Status line after the second throw while the extra throw is left; at most about 760 pixels wide.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record your score.</source>
        <extracomment>Status line when no throw is left.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click on the screen to throw.</source>
        <extracomment>Status line at the bottom of the game screen, 21-pixel font; it must stay inside the 800-pixel window.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drag mouse to rotate screen, hold down Ctrl button to scale.</source>
        <extracomment>Status line while the dice roll, 21-pixel font; at most about 760 pixels wide.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the dice were still moving %1 s after the throw; they were stopped where they lay</source>
        <extracomment>A notice on standard error; %1 is a number of seconds.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click to quit game.</source>
        <extracomment>Bottom line under the results table: a click ends the game and goes back to the menu.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Computer</source>
        <extracomment>Top left of the game screen, under the player&apos;s name: this player is played by the computer.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Human</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainForm</name>
    <message>
        <source>Roll Again</source>
        <extracomment>Push button of the game screen, 16-pixel font on a button 120 pixels wide.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End Game</source>
        <extracomment>Push button of the game screen: ends the game at once and shows the results. Same room as &quot;Roll Again&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Advice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The window cannot take the new size now: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quintor cannot start again at the new window size: %1
The new size takes effect the next time Quintor starts.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>Back</source>
        <extracomment>Menu item at the bottom left of a screen, 40-pixel font; about 200 pixels of room.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Game</source>
        <extracomment>Menu item at the bottom right of the set-up screen, 40-pixel font; about 300 pixels of room.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Classic Game</source>
        <extracomment>Main menu item: every player fills a card of their own.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Professional Game</source>
        <extracomment>Main menu item: two players share one card. 40-pixel font; at most about 560 pixels wide.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>Main menu item that closes the program.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continue</source>
        <extracomment>Main menu item: go on with the game left unfinished.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Records</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous</source>
        <extracomment>Records screen: the page before. 40-pixel font, bottom centre.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next</source>
        <extracomment>Records screen: the page after. 40-pixel font, bottom right.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <source>Window size</source>
        <extracomment>Options screen: caption before the row of window-size check boxes, 21-pixel font.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %</source>
        <extracomment>Options screen: a window size; %1 is the percentage (100, 150, 200).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Theme</source>
        <extracomment>Options screen: caption before the two theme radio buttons, 21-pixel font.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Classic</source>
        <extracomment>Options screen: the theme of wooden dice and a green tray.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stone</source>
        <extracomment>Options screen: the theme of granite dice in a limestone tray.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play Sounds</source>
        <extracomment>Options screen: check box for the drop sound of the dice.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play Musics</source>
        <extracomment>Options screen: check box for the background music.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Draw Shadows</source>
        <extracomment>Options screen: check box for the dice&apos;s shadows on the tray floor.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Players</name>
    <message>
        <source>Player %1</source>
        <extracomment>The name a player has until it is typed in; %1 is the player&apos;s number. Up to 20 letters.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Records</name>
    <message>
        <source>This game could not be recorded.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The records file was damaged: it is moved aside and a new one is started.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>an entry of &quot;%1&quot; is not an object</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a whole number from %2 to %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a player has not twelve categories</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not JSON (%1 at byte %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not a records file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The records file %1 cannot be read: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not a file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The records file %1 is damaged: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is far too large</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The records file %1 is from a newer version of Quintor and is left as it is</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This game is not recorded: the folder %1 cannot be made</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This game is not recorded: another copy of Quintor keeps %1 busy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This game is not recorded: the lock beside %1 cannot be made</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This game is not recorded: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This game is not recorded: %1, and it cannot be moved aside</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1; it is moved aside to %2 and a new one is started</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This game is not recorded: %1 cannot be written: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ones</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Twos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Threes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fives</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sixes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Straight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Three of a kind</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Four of a kind</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full house</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bonus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Five of a kind</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>best</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2nd best</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3rd best</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4th best</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5th best</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>6th best</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>7th best</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>8th best</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>9th best</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>10th best</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a table holds more than %1 places</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a name in a table is empty or too long</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a total of %1 is out of range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a date is not valid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a game of %1 players</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a table is out of order</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a player&apos;s name is empty or too long</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the name &quot;%1&quot; is there twice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> for &quot;%1&quot;</source>
        <extracomment>Ends a fault found in a records file, after the fault itself: &quot;a total is out of range for &quot;Anna&quot;&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the games counted do not add up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a total is out of range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>more Bonuses or five of a kinds than games</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the sums of %1 are out of range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the last totals do not match the games</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a last total is out of range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Professional</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Classic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New record: %1 %2 game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New record for %1: %2 %3 game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New records, %1 games: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Best %1 games</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  No games yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1. %2  %3  %4  players: %5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Players</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  Games played: %1, won %2 of %3 with others</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  Best total: %1, average total: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  Bonus reached: %1, five of a kinds: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  Average of each category:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  Last totals, oldest first: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No games yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play a game until its card is full:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the best totals and each player&apos;s statistics will be here.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Games played</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Games won</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of %2 with others</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Best total</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Average total</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bonus reached</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Five of a kinds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recent totals, oldest first</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Refusal</name>
    <message>
        <source>The computer is playing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Throw first, then hold dice.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Throw first, then record a score.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wait until the dice rest.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No throws left: record a score.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hold one to four dice first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leave at least one die to throw.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>That row is already filled.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A Bonus under 20 must be the last row.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The dice are already thrown.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose a row with Up and Down first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Throw first, then ask for advice.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SavedGame</name>
    <message>
        <source>the camera is out of range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the score sheet lies out of reach</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The saved game %1 cannot be read: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The saved game %1 cannot be continued: %2. It was moved aside to %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The saved game %1 cannot be continued: %2. It could not be moved aside: %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>too many damaged saves beside it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The game cannot be saved: the folder %1 cannot be made</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The game cannot be saved: %1 is being written by another copy of Quintor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The game cannot be saved to %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This game cannot be saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>die %1: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it names itself die %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its corners do not make a cube</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it lies out of reach of the tray</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is still moving</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its motion is out of range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its clock is out of range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is held but not on its slot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>player %1 does not play but has scores</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>player %1 has %2 in row %3, which the dice cannot give</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>row %1 of the shared card is taken twice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>player %1&apos;s total is not the sum of their scores</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the computer waits to pass a turn it has not recorded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>player %1 has taken %2 turns where the turn order allows %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>player %1 has no row left to record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the third throw is used but the turn does not show it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the computer&apos;s next step is missing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a person&apos;s turn holds a computer step</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the computer&apos;s next step is unknown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the computer&apos;s next step does not fit the throw</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a professional game passes the turn at once</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dice are held before the turn&apos;s first throw</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the game holds a player 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 players is not a game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a professional game has two players, not %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>player %1 cannot be the current player</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is not a game in play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the name of player %1 is too long or holds control characters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a status line is too long or holds control characters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the throw&apos;s clock is out of range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the game holds a die 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>die %1 is missing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 dice are counted as held, %2 are</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the valuation holds a row 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the valuation does not match the dice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the valuation of row %1 is one the dice cannot give</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is missing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is not true or false</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not a whole number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is not a text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not 16 hexadecimal digits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not a list of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not an object</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>die %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 &quot;corners&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 corner %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 &quot;firstFaceVisible&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 &quot;firstFaceVisible&quot; is not true or false</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, row %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is not readable JSON (%1 at byte %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it holds no saved game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file&apos;s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its format version is missing or wrong</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it was saved by a newer version of Quintor (format %1; this one reads %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the game&apos;s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 players with player %2 to play is not a game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;players&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>player %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1&apos;s scores</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;turn&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the turn&apos;s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 held dice of five</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the valuation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>advice asked for %1 times</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the computer&apos;s step &quot;%1&quot; is unknown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;dice&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;view&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the view&apos;s</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SetUp</name>
    <message>
        <source>Player %1</source>
        <extracomment>Set-up screen: caption beside a player&apos;s name box; %1 is the player&apos;s number.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Computer</source>
        <extracomment>Set-up screen: caption beside the check box that lets the computer play for this player.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Failed to get data for &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid data type for &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings will not be saved: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>there is no configuration folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is a link to a file that does not exist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not a regular file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is read-only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 does not exist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the folder %1 cannot be written</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is in the way of the settings lock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is held by process %2 (%3) on host &quot;%4&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 cannot be taken</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the folder %1 cannot be made</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a new copy of %1 cannot be made beside it: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 could not be written in full: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the new copy cannot be written</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the new copy reads back different</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the permissions of the new copy cannot be set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 cannot be flushed to the disk: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 cannot be replaced: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unsupported window size %1 % for &apos;%2&apos;; the window keeps 100 %</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
