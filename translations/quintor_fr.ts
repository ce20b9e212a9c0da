<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>About</name>
    <message>
        <source>Quintor by Ivel Games</source>
        <extracomment>About screen; &quot;Quintor&quot; and &quot;Ivel Games&quot; are names and stay as they are.</extracomment>
        <translation>Quintor par Ivel Games</translation>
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
        <translation>F1 : touches et règles</translation>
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
        <translation>un</translation>
    </message>
    <message>
        <source>two</source>
        <translation>deux</translation>
    </message>
    <message>
        <source>three</source>
        <translation>trois</translation>
    </message>
    <message>
        <source>four</source>
        <translation>quatre</translation>
    </message>
    <message>
        <source>five</source>
        <translation>cinq</translation>
    </message>
    <message>
        <source>six</source>
        <translation>six</translation>
    </message>
    <message>
        <source>not thrown</source>
        <extracomment>Said of a die before the turn&apos;s throw, in place of its face.</extracomment>
        <translation>pas lancé</translation>
    </message>
    <message>
        <source>rolling</source>
        <extracomment>Said of a die while the dice fly, in place of its face.</extracomment>
        <translation>en train de rouler</translation>
    </message>
    <message>
        <source>Die %1: %2</source>
        <extracomment>A die as a screen reader names it: %1 its number from the left (the key that holds it), %2 its face (&quot;five&quot;), &quot;rolling&quot; or &quot;not thrown&quot;.</extracomment>
        <translation>Dé %1 : %2</translation>
    </message>
    <message>
        <source>Player %1 name</source>
        <extracomment>The box a player&apos;s name is typed in, as a screen reader names it; %1 the player&apos;s number.</extracomment>
        <translation>Nom du joueur %1</translation>
    </message>
    <message>
        <source>Computer plays Player %1</source>
        <extracomment>The set-up&apos;s check box that lets the computer play for a player, as a screen reader names it; %1 the player&apos;s number.</extracomment>
        <translation>L&apos;ordinateur joue pour le joueur %1</translation>
    </message>
    <message>
        <source>Results</source>
        <extracomment>The score card as a table a screen reader reads: in play, and once the game has ended.</extracomment>
        <translation>Résultats</translation>
    </message>
    <message>
        <source>Score card</source>
        <translation>Feuille de marque</translation>
    </message>
    <message>
        <source>%1 if recorded now</source>
        <extracomment>A free cell of the score card, as a screen reader describes it: what recording it would score with the dice shown.</extracomment>
        <translation>%1 si inscrit maintenant</translation>
    </message>
    <message>
        <source>Dice tray</source>
        <extracomment>The tray the dice are thrown into, as a screen reader names it.</extracomment>
        <translation>Piste de dés</translation>
    </message>
    <message>
        <source>Throw</source>
        <extracomment>The tray&apos;s action for a screen reader: throws the dice, as a click in the tray does.</extracomment>
        <translation>Lancer</translation>
    </message>
    <message>
        <source>Record</source>
        <extracomment>A free row&apos;s action for a screen reader: records the dice in it, as a click on the row does.</extracomment>
        <translation>Inscrire</translation>
    </message>
    <message>
        <source>%1&apos;s turn (%2)</source>
        <extracomment>Whose turn it is, as a screen reader says it: %1 the player&apos;s name, %2 &quot;Human&quot; or &quot;Computer&quot; as written under it.</extracomment>
        <translation>Au tour de %1 (%2)</translation>
    </message>
    <message>
        <source>Expert plays Player %1</source>
        <extracomment>The set-up&apos;s check box beside a computer switch that makes that computer play perfectly, as a screen reader names it; %1 the player&apos;s number.</extracomment>
        <translation>L’expert joue pour le joueur %1</translation>
    </message>
    <message>
        <source>%1 %2, playing</source>
        <extracomment>The standings as a screen reader reads them: %1 the name of the player whose turn it is, %2 their total.</extracomment>
        <translation>%1 %2, joue</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Standings: %1</source>
        <extracomment>The standings as a screen reader reads them: %1 every player with their total, &quot;Anna 20; Ben 28, playing; Carl 0&quot;.</extracomment>
        <translation>Classement : %1</translation>
    </message>
</context>
<context>
    <name>Advice</name>
    <message>
        <source>%1 and %2</source>
        <translation>%1 et %2</translation>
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
        <translation>deux</translation>
    </message>
    <message>
        <source>three</source>
        <translation>trois</translation>
    </message>
    <message>
        <source>four</source>
        <translation>quatre</translation>
    </message>
    <message>
        <source>the %1 %2</source>
        <translation>les %1 %2</translation>
    </message>
    <message>
        <source>the %1</source>
        <translation>les %1</translation>
    </message>
    <message>
        <source>Advice: record %1 for %2.</source>
        <translation>Conseil : inscrivez %2 dans la case %1.</translation>
    </message>
    <message>
        <source>Advice: keep %1 and throw again.</source>
        <translation>Conseil : gardez %1, puis relancez.</translation>
    </message>
    <message>
        <source>Record %1 for %2</source>
        <extracomment>Advice of perfect play, the best choice: %1 is the row, %2 what it scores now. About 90 characters of room for the whole line.</extracomment>
        <translation>Inscrire %1 pour %2</translation>
    </message>
    <message>
        <source>Keep %1 for the extra throw</source>
        <extracomment>Advice of perfect play: keep these dice and use the once-per-game third throw; %1 is e.g. &quot;the three ones&quot;.</extracomment>
        <translation>Garder %1 pour le lancer bonus</translation>
    </message>
    <message>
        <source>Keep %1 and throw again</source>
        <extracomment>Advice of perfect play: keep these dice and throw the others; %1 is e.g. &quot;the three ones&quot;.</extracomment>
        <translation>Garder %1 et relancer</translation>
    </message>
    <message>
        <source>recording %1 costs %2</source>
        <extracomment>Advice of perfect play, after the best choice: what recording row %1 instead would cost, %2 points.</extracomment>
        <translation>inscrire %1 coûte %2</translation>
    </message>
    <message>
        <source>keeping %1 costs %2</source>
        <extracomment>Advice of perfect play: what keeping the dice %1 (e.g. &quot;2-3-4&quot;) and throwing again would cost, %2 points.</extracomment>
        <translation>garder %1 coûte %2</translation>
    </message>
    <message>
        <source>%1: a lead of %2 expected.</source>
        <extracomment>Advice of perfect play in a professional game, with no other choice: %1 the choice, %2 the lead over the other player it is expected to end with.</extracomment>
        <translation>%1 : avance attendue %2.</translation>
    </message>
    <message>
        <source>%1: %2 expected.</source>
        <extracomment>Advice of perfect play with no other choice: %1 the choice, %2 the final total expected.</extracomment>
        <translation>%1 : %2 attendus.</translation>
    </message>
    <message>
        <source>%1: a lead of %2 expected; %3.</source>
        <extracomment>Advice of perfect play in a professional game: %1 the best choice, %2 the lead over the other player expected at the end with it, %3 what the next best choice costs.</extracomment>
        <translation>%1 : avance attendue %2 ; %3.</translation>
    </message>
    <message>
        <source>%1: %2 expected; %3.</source>
        <extracomment>Advice of perfect play: %1 the best choice, %2 the final total expected with it, %3 what the next best choice costs (&quot;recording Ones costs 1.7&quot;). About 90 characters for the whole line.</extracomment>
        <translation>%1 : %2 attendus ; %3.</translation>
    </message>
</context>
<context>
    <name>AsideFile</name>
    <message>
        <source>too many damaged files beside it</source>
        <translation>trop de fichiers endommagés à côté</translation>
    </message>
</context>
<context>
    <name>Category</name>
    <message>
        <source>Ones</source>
        <translation>As</translation>
    </message>
    <message>
        <source>Twos</source>
        <translation>Deux</translation>
    </message>
    <message>
        <source>Threes</source>
        <translation>Trois</translation>
    </message>
    <message>
        <source>Fours</source>
        <translation>Quatre</translation>
    </message>
    <message>
        <source>Fives</source>
        <translation>Cinq</translation>
    </message>
    <message>
        <source>Sixes</source>
        <translation>Six</translation>
    </message>
    <message>
        <source>Straight</source>
        <translation>Suite</translation>
    </message>
    <message>
        <source>Three of a kind</source>
        <translation>Brelan</translation>
    </message>
    <message>
        <source>Four of a kind</source>
        <translation>Carré</translation>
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
        <translation>Quinte</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>A 3D dice game for one to five players.</source>
        <translation>Un jeu de dés en 3D pour un à cinq joueurs.</translation>
    </message>
    <message>
        <source>Shows these options and exits.</source>
        <translation>Affiche ces options et quitte.</translation>
    </message>
    <message>
        <source>Shows the version and exits.</source>
        <translation>Affiche la version et quitte.</translation>
    </message>
    <message>
        <source>Reads the pictures and music from &lt;folder&gt; instead of the installed ones.</source>
        <translation>Lit les images et la musique dans &lt;dossier&gt; au lieu de celles qui sont installées.</translation>
    </message>
    <message>
        <source>folder</source>
        <extracomment>--help: the name of an option&apos;s value, written as &lt;folder&gt;.</extracomment>
        <translation>dossier</translation>
    </message>
    <message>
        <source>Starts, draws the first screen into &lt;file&gt; (PNG) and exits.</source>
        <translation>Démarre, dessine le premier écran dans &lt;fichier&gt; (PNG) et quitte.</translation>
    </message>
    <message>
        <source>file</source>
        <translation>fichier</translation>
    </message>
    <message>
        <source>Opens on the options screen instead of the main menu.</source>
        <translation>S’ouvre sur l’écran des options au lieu du menu principal.</translation>
    </message>
    <message>
        <source>Prints the best totals and every player&apos;s statistics and exits.</source>
        <translation>Affiche les meilleurs totaux et les statistiques de chaque joueur, puis quitte.</translation>
    </message>
    <message>
        <source>Unexpected argument: %1</source>
        <translation>Argument inattendu : %1</translation>
    </message>
    <message>
        <source>Missing value after &apos;--%1&apos;.</source>
        <translation>Valeur manquante après « --%1 ».</translation>
    </message>
    <message>
        <source>cannot write the screenshot &quot;%1&quot;</source>
        <translation>impossible d’écrire la capture d’écran « %1 »</translation>
    </message>
    <message>
        <source>%1=&quot;%2&quot; is ignored: a scale factor is a number from %3 to %4</source>
        <extracomment>Standard error, when the game starts. %1 is the environment variable&apos;s name (QT_SCALE_FACTOR), %2 what it holds; %3 and %4 are numbers written as the variable needs them, with a point.</extracomment>
        <translation>%1=&quot;%2&quot; est ignoré : un facteur d’échelle est un nombre de %3 à %4</translation>
    </message>
    <message>
        <source>closing took longer than %1 s and was cut short: the settings or the game in play may not have been saved</source>
        <extracomment>Standard error, when the game was asked to end and its saving hangs. %1 is a number of seconds.</extracomment>
        <translation>la fermeture a duré plus de %1 s et a été interrompue : les réglages ou la partie en cours n’ont peut-être pas été enregistrés</translation>
    </message>
    <message>
        <source>throw the dice</source>
        <translation>lancer les dés</translation>
    </message>
    <message>
        <source>hold a die or put it back, counted from the left</source>
        <translation>garder un dé ou le remettre, en comptant depuis la gauche</translation>
    </message>
    <message>
        <source>light a free category</source>
        <translation>éclairer une case libre</translation>
    </message>
    <message>
        <source>record the lit category</source>
        <translation>inscrire la case éclairée</translation>
    </message>
    <message>
        <source>turn the table</source>
        <translation>faire tourner la table</translation>
    </message>
    <message>
        <source>look from higher up or lower down</source>
        <translation>regarder de plus haut ou de plus bas</translation>
    </message>
    <message>
        <source>zoom in or out</source>
        <translation>rapprocher ou éloigner</translation>
    </message>
    <message>
        <source>put the view back as at the first start</source>
        <translation>remettre la vue comme au premier démarrage</translation>
    </message>
    <message>
        <source>in the computer&apos;s turn: its next step at once</source>
        <translation>pendant le tour de l’ordinateur : son étape suivante aussitôt</translation>
    </message>
    <message>
        <source>the help page, with every key</source>
        <translation>la page d’aide, avec toutes les touches</translation>
    </message>
    <message>
        <source>Keys in play:</source>
        <extracomment>--help: the heading of the list of keys, after Qt&apos;s &quot;Options:&quot;.</extracomment>
        <translation>Touches en jeu :</translation>
    </message>
    <message>
        <source>on the results: each person&apos;s costliest decisions</source>
        <translation>sur les résultats : les décisions les plus coûteuses de chacun</translation>
    </message>
</context>
<context>
    <name>EndGame</name>
    <message>
        <source>End this game? It will not be recorded.</source>
        <extracomment>Asked when End Game is pressed: a game ended before its card is full is not kept in the records.</extracomment>
        <translation>Terminer cette partie ? Elle ne sera pas ajoutée aux records.</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <extracomment>Answer to &quot;End this game?&quot;: ends it. The letter after &amp; answers from the keyboard; it must differ from No&apos;s.</extracomment>
        <translation>&amp;Oui</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <extracomment>Answer to &quot;End this game?&quot;: goes on playing. The letter after &amp; answers from the keyboard.</extracomment>
        <translation>&amp;Non</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>the file is cut short: its header announces %1 bytes, it holds %2</source>
        <translation>le fichier est tronqué : son en-tête annonce %1 octets, il en contient %2</translation>
    </message>
    <message>
        <source>
The game&apos;s data was looked for in:
  </source>
        <translation>
Les données du jeu ont été cherchées dans :
  </translation>
    </message>
    <message>
        <source>Cannot open music file &quot;%1&quot;: the file does not exist or cannot be read</source>
        <translation>Impossible d’ouvrir le fichier musical « %1 » : le fichier n’existe pas ou ne peut pas être lu</translation>
    </message>
    <message>
        <source>Cannot open music file &quot;%1&quot;: %2</source>
        <translation>Impossible d’ouvrir le fichier musical « %1 » : %2</translation>
    </message>
    <message>
        <source>Cannot play music file &quot;%1&quot;: the sound could not be decoded</source>
        <translation>Impossible de jouer le fichier musical « %1 » : le son n’a pas pu être décodé</translation>
    </message>
    <message>
        <source>Cannot read picture &quot;%1&quot;: %2</source>
        <translation>Impossible de lire l’image « %1 » : %2</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>ce n’est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>%1 x %2 pixels is larger than the %3 x %3 allowed</source>
        <translation>%1 x %2 pixels dépasse le maximum autorisé de %3 x %3</translation>
    </message>
    <message>
        <source>it reads as %1 x %2 pixels, its header says %3 x %4</source>
        <translation>sa taille réelle est de %1 x %2 pixels, son en-tête indique %3 x %4</translation>
    </message>
    <message>
        <source>the sound is not plain PCM (format %1)</source>
        <translation>le son n’est pas en PCM simple (format %1)</translation>
    </message>
    <message>
        <source>%1-bit samples cannot be played</source>
        <translation>les échantillons de %1 bits ne peuvent pas être lus</translation>
    </message>
    <message>
        <source>%1 channels cannot be played</source>
        <translation>%1 canaux ne peuvent pas être lus</translation>
    </message>
    <message>
        <source>a sample rate of %1 Hz cannot be played</source>
        <translation>une fréquence d’échantillonnage de %1 Hz ne peut pas être lue</translation>
    </message>
    <message>
        <source>the block size %1 does not match the format</source>
        <translation>la taille de bloc %1 ne correspond pas au format</translation>
    </message>
    <message>
        <source>not a WAVE file</source>
        <translation>ce n’est pas un fichier WAVE</translation>
    </message>
    <message>
        <source>the chunk &quot;%1&quot; runs past the end of the file</source>
        <translation>le bloc « %1 » dépasse la fin du fichier</translation>
    </message>
    <message>
        <source>the format chunk is too short</source>
        <translation>le bloc de format est trop court</translation>
    </message>
    <message>
        <source>the sound data comes before its format</source>
        <translation>les données sonores précèdent leur format</translation>
    </message>
    <message>
        <source>there is no sound in the file</source>
        <translation>le fichier ne contient aucun son</translation>
    </message>
    <message>
        <source>the file has no format chunk</source>
        <translation>le fichier n’a pas de bloc de format</translation>
    </message>
    <message>
        <source>not an Ogg Vorbis file</source>
        <translation>ce n&apos;est pas un fichier Ogg Vorbis</translation>
    </message>
    <message>
        <source>the file is cut short: its last page is missing</source>
        <translation>le fichier est tronqué : sa dernière page manque</translation>
    </message>
</context>
<context>
    <name>Game</name>
    <message>
        <source>You can not record Bonus less than 20 in professional game.</source>
        <extracomment>Bottom left of the game screen, after a click on the Bonus row of a professional game whose value is under 20 while other rows are still free.</extracomment>
        <translation>Partie professionnelle : pas de Chance inférieure à 20.</translation>
    </message>
    <message>
        <source>Click on the dice you want to hold and click &quot;Roll Again&quot; button, or record your score.</source>
        <extracomment>Status line after the first throw, 21-pixel font; at most about 760 pixels wide. &quot;Roll Again&quot; is the push button&apos;s caption and should read as that button is translated.</extracomment>
        <translation>Cliquez sur les dés à garder puis sur « Relancer », ou inscrivez votre résultat.</translation>
    </message>
    <message>
        <source>Record your score, or click on the dice you want to hold and click &quot;Roll Again&quot; button.</source>
        <extracomment>Status line after the second throw while the extra throw is left; at most about 760 pixels wide.</extracomment>
        <translation>Inscrivez votre résultat, ou cliquez sur les dés à garder puis sur « Relancer ».</translation>
    </message>
    <message>
        <source>Record your score.</source>
        <extracomment>Status line when no throw is left.</extracomment>
        <translation>Inscrivez votre résultat.</translation>
    </message>
    <message>
        <source>Click on the screen to throw.</source>
        <extracomment>Status line at the bottom of the game screen, 21-pixel font; it must stay inside the 800-pixel window.</extracomment>
        <translation>Cliquez sur la piste pour lancer les dés.</translation>
    </message>
    <message>
        <source>Drag mouse to rotate screen, hold down Ctrl button to scale.</source>
        <extracomment>Status line while the dice roll, 21-pixel font; at most about 760 pixels wide.</extracomment>
        <translation>Faites glisser la souris pour tourner la table, avec Ctrl pour zoomer.</translation>
    </message>
    <message>
        <source>the dice were still moving %1 s after the throw; they were stopped where they lay</source>
        <extracomment>A notice on standard error; %1 is a number of seconds.</extracomment>
        <translation>les dés bougeaient encore %1 s après le lancer ; ils ont été arrêtés là où ils étaient</translation>
    </message>
    <message>
        <source>Click to quit game.</source>
        <extracomment>Bottom line under the results table: a click ends the game and goes back to the menu.</extracomment>
        <translation>Cliquez pour quitter la partie.</translation>
    </message>
    <message>
        <source>Computer</source>
        <extracomment>Top left of the game screen, under the player&apos;s name: this player is played by the computer.</extracomment>
        <translation>Ordinateur</translation>
    </message>
    <message>
        <source>Human</source>
        <translation>Humain</translation>
    </message>
    <message>
        <source>Extra throw</source>
        <extracomment>Beside the End Game button, 21-pixel font: the dice show the player&apos;s once-per-game third throw. At most about 620 pixels wide, with &quot;Throw %1 of %2 · extra throw left&quot;.</extracomment>
        <translation>Lancer bonus</translation>
    </message>
    <message>
        <source>Throw %1 of %2 · extra throw left</source>
        <extracomment>Beside the End Game button, 21-pixel font: %1 is the throw of this turn (1 or 2), %2 the throws of a turn (2); the player may still throw a third time once in this game. At most about 620 pixels wide.</extracomment>
        <translation>Lancer %1 sur %2 · lancer bonus encore disponible</translation>
    </message>
    <message>
        <source>Throw %1 of %2</source>
        <extracomment>Beside the End Game button, 21-pixel font: %1 is the throw of this turn (1 or 2), %2 the throws of a turn (2); the player&apos;s extra throw is used up. At most about 620 pixels wide.</extracomment>
        <translation>Lancer %1 sur %2</translation>
    </message>
    <message>
        <source>%1: %2 %3</source>
        <extracomment>Over the status lines, a moment after a record: %1 the player, %2 the row, %3 its score (&quot;Ben: Full house 35&quot;).</extracomment>
        <translation>%1 : %2 %3</translation>
    </message>
    <message>
        <source>%1: %2 %3 · %4&apos;s turn</source>
        <extracomment>Over the status lines after a record, once the turn has passed: %1 the player who recorded, %2 the row, %3 its score, %4 the player whose turn it is now (&quot;Ben: Full house 35 · Anna&apos;s turn&quot;). About 760 pixels at most.</extracomment>
        <translation>%1 : %2 %3 · au tour de %4</translation>
    </message>
</context>
<context>
    <name>KeptFile</name>
    <message>
        <source>%1 is in the way of its lock: it is not a regular file</source>
        <translation>%1 gêne son verrou : ce n’est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>the folder %1 does not exist</source>
        <translation>le dossier %1 n’existe pas</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>le disque est plein</translation>
    </message>
    <message>
        <source>the disk is read-only</source>
        <translation>le disque est en lecture seule</translation>
    </message>
    <message>
        <source>there is no permission to write there</source>
        <translation>il n’y a pas la permission d’y écrire</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>ce n’est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>another copy of Quintor (process %1 on &quot;%2&quot;) holds its lock &quot;%3&quot;</source>
        <translation>une autre instance de Quintor (processus %1 sur « %2 ») tient son verrou « %3 »</translation>
    </message>
    <message>
        <source>another copy of Quintor holds its lock &quot;%1&quot;</source>
        <translation>une autre instance de Quintor tient son verrou « %1 »</translation>
    </message>
    <message>
        <source>its lock &quot;%1&quot; cannot be made: %2</source>
        <translation>son verrou « %1 » ne peut pas être créé : %2</translation>
    </message>
    <message>
        <source>the cause is unknown</source>
        <translation>la cause est inconnue</translation>
    </message>
    <message>
        <source>the new file reads back different</source>
        <translation>le nouveau fichier se relit différemment</translation>
    </message>
</context>
<context>
    <name>MainForm</name>
    <message>
        <source>Roll Again</source>
        <extracomment>Push button of the game screen, 16-pixel font on a button 120 pixels wide.</extracomment>
        <translation>Relancer</translation>
    </message>
    <message>
        <source>End Game</source>
        <extracomment>Push button of the game screen: ends the game, once the player says so, and shows the results. Same room as &quot;Roll Again&quot;.</extracomment>
        <translation>Terminer</translation>
    </message>
    <message>
        <source>Advice</source>
        <translation>Conseil</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>Back</source>
        <extracomment>Menu item at the bottom left of a screen, 40-pixel font; about 200 pixels of room.</extracomment>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Start Game</source>
        <extracomment>Menu item at the bottom right of the set-up screen, 40-pixel font; about 300 pixels of room.</extracomment>
        <translation>Démarrer</translation>
    </message>
    <message>
        <source>Classic Game</source>
        <extracomment>Main menu item: every player fills a card of their own.</extracomment>
        <translation>Partie classique</translation>
    </message>
    <message>
        <source>Professional Game</source>
        <extracomment>Main menu item: two players share one card. 40-pixel font; at most about 560 pixels wide.</extracomment>
        <translation>Partie professionnelle</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>Main menu item that closes the program.</extracomment>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Continue</source>
        <extracomment>Main menu item: go on with the game left unfinished.</extracomment>
        <translation>Continuer</translation>
    </message>
    <message>
        <source>Records</source>
        <translation>Records</translation>
    </message>
    <message>
        <source>Previous</source>
        <extracomment>Records screen: the page before. 40-pixel font, bottom centre.</extracomment>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>Next</source>
        <extracomment>Records screen: the page after. 40-pixel font, bottom right.</extracomment>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Reset view</source>
        <extracomment>Options screen item at the bottom right: puts the camera and the score sheet back as at the first start. 40-pixel font; about 300 pixels of room.</extracomment>
        <translation>Vue initiale</translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <source>Window size</source>
        <extracomment>Options screen: caption before the row of window-size check boxes, 21-pixel font.</extracomment>
        <translation>Taille de la fenêtre</translation>
    </message>
    <message>
        <source>%1 %</source>
        <extracomment>Options screen: a window size; %1 is the percentage (100, 150, 200).</extracomment>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Theme</source>
        <extracomment>Options screen: caption before the two theme radio buttons, 21-pixel font.</extracomment>
        <translation>Thème</translation>
    </message>
    <message>
        <source>Classic</source>
        <extracomment>Options screen: the theme of wooden dice and a green tray.</extracomment>
        <translation>Classique</translation>
    </message>
    <message>
        <source>Stone</source>
        <extracomment>Options screen: the theme of granite dice in a limestone tray.</extracomment>
        <translation>Pierre</translation>
    </message>
    <message>
        <source>Play Sounds</source>
        <extracomment>Options screen: check box for the drop sound of the dice.</extracomment>
        <translation>Jouer les sons</translation>
    </message>
    <message>
        <source>Play Musics</source>
        <extracomment>Options screen: check box for the background music.</extracomment>
        <translation>Jouer la musique</translation>
    </message>
    <message>
        <source>Draw Shadows</source>
        <extracomment>Options screen: check box for the dice&apos;s shadows on the tray floor.</extracomment>
        <translation>Dessiner les ombres</translation>
    </message>
    <message>
        <source>Desktop&apos;s language</source>
        <extracomment>Options screen: the language choice that follows the desktop&apos;s language. 25-pixel font.</extracomment>
        <translation>Langue du système</translation>
    </message>
    <message>
        <source>Language</source>
        <extracomment>Options screen: caption before the language choice, 21-pixel font; about 280 pixels of room.</extracomment>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Fast</source>
        <extracomment>Options screen: the computer&apos;s pace, a quarter of the usual pauses. 25-pixel font; about 200 pixels of room.</extracomment>
        <translation>Rapide</translation>
    </message>
    <message>
        <source>Normal</source>
        <extracomment>Options screen: the computer&apos;s usual pace, a person can follow every step. 25-pixel font; about 200 pixels of room.</extracomment>
        <translation>Normale</translation>
    </message>
    <message>
        <source>Computer speed</source>
        <extracomment>Options screen: caption before the computer&apos;s pace (Normal or Fast), 21-pixel font; about 280 pixels of room.</extracomment>
        <translation>Vitesse de l’ordinateur</translation>
    </message>
    <message>
        <source>View reset.</source>
        <extracomment>Options screen: said over &quot;Reset view&quot; once it is chosen, 21-pixel font, right-aligned; about 240 pixels of room.</extracomment>
        <translation>Vue rétablie.</translation>
    </message>
</context>
<context>
    <name>Players</name>
    <message>
        <source>Player %1</source>
        <extracomment>The name a player has until it is typed in; %1 is the player&apos;s number. Up to 20 letters.</extracomment>
        <translation>Joueur %1</translation>
    </message>
</context>
<context>
    <name>Records</name>
    <message>
        <source>This game could not be recorded.</source>
        <translation>Cette partie n’a pas pu être ajoutée aux records.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a text</source>
        <translation>« %1 » n’est pas un texte</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a list</source>
        <translation>« %1 » n’est pas une liste</translation>
    </message>
    <message>
        <source>an entry of &quot;%1&quot; is not an object</source>
        <translation>une entrée de « %1 » n’est pas un objet</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a whole number from %2 to %3</source>
        <translation>« %1 » n’est pas un nombre entier de %2 à %3</translation>
    </message>
    <message>
        <source>a player has not twelve categories</source>
        <translation>un joueur n’a pas douze cases</translation>
    </message>
    <message>
        <source>not JSON (%1 at byte %2)</source>
        <translation>ce n’est pas du JSON (%1 à l’octet %2)</translation>
    </message>
    <message>
        <source>not a records file</source>
        <translation>ce n’est pas un fichier de records</translation>
    </message>
    <message>
        <source>The records file %1 cannot be read: %2</source>
        <translation>Le fichier des records %1 ne peut pas être lu : %2</translation>
    </message>
    <message>
        <source>not a file</source>
        <translation>ce n’est pas un fichier</translation>
    </message>
    <message>
        <source>The records file %1 is damaged: %2</source>
        <translation>Le fichier des records %1 est endommagé : %2</translation>
    </message>
    <message>
        <source>it is far too large</source>
        <translation>il est beaucoup trop gros</translation>
    </message>
    <message>
        <source>The records file %1 is from a newer version of Quintor and is left as it is</source>
        <translation>Le fichier des records %1 vient d’une version plus récente de Quintor et reste tel quel</translation>
    </message>
    <message>
        <source>This game is not recorded: the folder %1 cannot be made</source>
        <translation>Cette partie n’est pas ajoutée aux records : le dossier %1 ne peut pas être créé</translation>
    </message>
    <message>
        <source>This game is not recorded: %1</source>
        <translation>Cette partie n’est pas ajoutée aux records : %1</translation>
    </message>
    <message>
        <source>This game is not recorded: %1 cannot be written: %2</source>
        <translation>Cette partie n’est pas ajoutée aux records : %1 ne peut pas être écrit : %2</translation>
    </message>
    <message>
        <source>best</source>
        <translation>meilleur total</translation>
    </message>
    <message>
        <source>2nd best</source>
        <translation>2e meilleur total</translation>
    </message>
    <message>
        <source>3rd best</source>
        <translation>3e meilleur total</translation>
    </message>
    <message>
        <source>4th best</source>
        <translation>4e meilleur total</translation>
    </message>
    <message>
        <source>5th best</source>
        <translation>5e meilleur total</translation>
    </message>
    <message>
        <source>6th best</source>
        <translation>6e meilleur total</translation>
    </message>
    <message>
        <source>7th best</source>
        <translation>7e meilleur total</translation>
    </message>
    <message>
        <source>8th best</source>
        <translation>8e meilleur total</translation>
    </message>
    <message>
        <source>9th best</source>
        <translation>9e meilleur total</translation>
    </message>
    <message>
        <source>10th best</source>
        <translation>10e meilleur total</translation>
    </message>
    <message>
        <source>a table holds more than %1 places</source>
        <translation>un tableau contient plus de %1 places</translation>
    </message>
    <message>
        <source>a name in a table is empty or too long</source>
        <translation>un nom dans un tableau est vide ou trop long</translation>
    </message>
    <message>
        <source>a total of %1 is out of range</source>
        <translation>un total de %1 est hors limites</translation>
    </message>
    <message>
        <source>a date is not valid</source>
        <translation>une date n’est pas valide</translation>
    </message>
    <message>
        <source>a game of %1 players</source>
        <translation>une partie à %1 joueurs</translation>
    </message>
    <message>
        <source>a table is out of order</source>
        <translation>un tableau n’est pas dans l’ordre</translation>
    </message>
    <message>
        <source>a player&apos;s name is empty or too long</source>
        <translation>le nom d’un joueur est vide ou trop long</translation>
    </message>
    <message>
        <source>the name &quot;%1&quot; is there twice</source>
        <translation>le nom « %1 » figure deux fois</translation>
    </message>
    <message>
        <source> for &quot;%1&quot;</source>
        <extracomment>Ends a fault found in a records file, after the fault itself: &quot;a total is out of range for &quot;Anna&quot;&quot;.</extracomment>
        <translation> pour « %1 »</translation>
    </message>
    <message>
        <source>the games counted do not add up</source>
        <translation>le nombre de parties ne concorde pas</translation>
    </message>
    <message>
        <source>a total is out of range</source>
        <translation>un total est hors limites</translation>
    </message>
    <message>
        <source>more Bonuses or five of a kinds than games</source>
        <translation>plus de Chances ou de Quintes que de parties</translation>
    </message>
    <message>
        <source>the sums of %1 are out of range</source>
        <translation>les sommes de la case %1 sont hors limites</translation>
    </message>
    <message>
        <source>the last totals do not match the games</source>
        <translation>les derniers totaux ne correspondent pas aux parties</translation>
    </message>
    <message>
        <source>a last total is out of range</source>
        <translation>un dernier total est hors limites</translation>
    </message>
    <message>
        <source>Professional</source>
        <translation>professionnelles</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>classiques</translation>
    </message>
    <message>
        <source>New record: %1 %2 game</source>
        <translation>Nouveau record : %1 des parties %2</translation>
    </message>
    <message>
        <source>New record for %1: %2 %3 game</source>
        <translation>Nouveau record pour %1 : %2 des parties %3</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>New records, %1 games: %2</source>
        <translation>Nouveaux records des parties %1 : %2</translation>
    </message>
    <message>
        <source>Best %1 games</source>
        <translation>Parties %1</translation>
    </message>
    <message>
        <source>  No games yet.</source>
        <translation>  Aucune partie pour l’instant.</translation>
    </message>
    <message>
        <source>%1. %2  %3  %4  players: %5</source>
        <translation>%1. %2  %3  %4  joueurs : %5</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Joueurs</translation>
    </message>
    <message>
        <source>  Games played: %1, won %2 of %3 with others</source>
        <translation>  Parties jouées : %1, gagnées %2 sur %3 à plusieurs</translation>
    </message>
    <message>
        <source>  Best total: %1, average total: %2</source>
        <translation>  Meilleur total : %1, total moyen : %2</translation>
    </message>
    <message>
        <source>  Bonus reached: %1, five of a kinds: %2</source>
        <translation>  Chance à 20 ou plus : %1, quintes : %2</translation>
    </message>
    <message>
        <source>  Average of each category:</source>
        <translation>  Moyenne de chaque case :</translation>
    </message>
    <message>
        <source>  Last totals, oldest first: %1</source>
        <translation>  Derniers totaux, du plus ancien au plus récent : %1</translation>
    </message>
    <message>
        <source>No games yet.</source>
        <translation>Aucune partie pour l’instant.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Play a game until its card is full:</source>
        <translation>Jouez une partie jusqu’à ce que la feuille soit pleine :</translation>
    </message>
    <message>
        <source>the best totals and each player&apos;s statistics will be here.</source>
        <translation>les meilleurs totaux et les statistiques de chaque joueur apparaîtront ici.</translation>
    </message>
    <message>
        <source>Games played</source>
        <translation>Parties jouées</translation>
    </message>
    <message>
        <source>Games won</source>
        <translation>Parties gagnées</translation>
    </message>
    <message>
        <source>%1 of %2 with others</source>
        <translation>%1 sur %2 à plusieurs</translation>
    </message>
    <message>
        <source>Best total</source>
        <translation>Meilleur total</translation>
    </message>
    <message>
        <source>Average total</source>
        <translation>Total moyen</translation>
    </message>
    <message>
        <source>Bonus reached</source>
        <translation>Chance à 20 ou plus</translation>
    </message>
    <message>
        <source>Five of a kinds</source>
        <translation>Quintes</translation>
    </message>
    <message>
        <source>Recent totals, oldest first</source>
        <translation>Derniers totaux, du plus ancien au plus récent</translation>
    </message>
    <message>
        <source>The records file cannot be read, so this game is not recorded; the file is left as it is.</source>
        <translation>Le fichier des records ne peut pas être lu : cette partie n’y est donc pas ajoutée, et le fichier est laissé tel quel.</translation>
    </message>
    <message>
        <source>This game is not recorded in %1: %2</source>
        <translation>Cette partie n’est pas ajoutée aux records de %1 : %2</translation>
    </message>
    <message>
        <source>This game is not recorded in %1: the records would not read back: %2</source>
        <translation>Cette partie n’est pas ajoutée aux records dans %1 : les records ne pourraient pas être relus : %2</translation>
    </message>
    <message>
        <source>a name holds a control character</source>
        <translation>un nom contient un caractère de contrôle</translation>
    </message>
    <message>
        <source>the losses to perfect play do not match the games</source>
        <translation>les pertes face au jeu parfait ne correspondent pas aux parties</translation>
    </message>
    <message>
        <source>  Lost to perfect play: %1 a game, over %2 games</source>
        <extracomment>quintor --records: %1 the expected points a game lost to perfect play on average, %2 the games reviewed.</extracomment>
        <translation>  Perte face au jeu parfait : %1 par partie, sur %2 parties</translation>
    </message>
    <message>
        <source>Lost to perfect play</source>
        <extracomment>Records screen, a person&apos;s page: the expected points a game lost to perfect play on average; about 200 pixels of room for the label.</extracomment>
        <translation>Perte au jeu parfait</translation>
    </message>
    <message>
        <source>%1 a game</source>
        <extracomment>Records screen: %1 the average loss, e.g. &quot;9.3 a game&quot;.</extracomment>
        <translation>%1 par partie</translation>
    </message>
</context>
<context>
    <name>Refusal</name>
    <message>
        <source>The computer is playing.</source>
        <translation>C’est au tour de l’ordinateur.</translation>
    </message>
    <message>
        <source>Throw first, then hold dice.</source>
        <translation>Lancez d’abord, puis gardez des dés.</translation>
    </message>
    <message>
        <source>Throw first, then record a score.</source>
        <translation>Lancez d’abord, puis inscrivez un résultat.</translation>
    </message>
    <message>
        <source>Wait until the dice rest.</source>
        <translation>Attendez que les dés s’arrêtent.</translation>
    </message>
    <message>
        <source>No throws left: record a score.</source>
        <translation>Plus de lancer : inscrivez un résultat.</translation>
    </message>
    <message>
        <source>Hold one to four dice first.</source>
        <translation>Gardez d’abord un à quatre dés.</translation>
    </message>
    <message>
        <source>Leave at least one die to throw.</source>
        <translation>Laissez au moins un dé à lancer.</translation>
    </message>
    <message>
        <source>That row is already filled.</source>
        <translation>Cette case est déjà remplie.</translation>
    </message>
    <message>
        <source>A Bonus under 20 must be the last row.</source>
        <translation>Une Chance de moins de 20 doit être la dernière case.</translation>
    </message>
    <message>
        <source>The dice are already thrown.</source>
        <translation>Les dés sont déjà lancés.</translation>
    </message>
    <message>
        <source>Choose a row with Up and Down first.</source>
        <translation>Choisissez d’abord une case avec les flèches.</translation>
    </message>
    <message>
        <source>Throw first, then ask for advice.</source>
        <translation>Lancez d’abord, puis demandez un conseil.</translation>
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
        <translation>%1 et %2</translation>
    </message>
    <message>
        <source>%1 wins with %2</source>
        <extracomment>Above the results table: %1 is the winner&apos;s name, %2 the winning total.</extracomment>
        <translation>%1 gagne avec %2</translation>
    </message>
    <message>
        <source>%1 tie with %2</source>
        <extracomment>Above the results table: %1 lists the players who share the highest total %2 (&quot;Anna and Ben&quot;).</extracomment>
        <translation>%1 sont à égalité avec %2</translation>
    </message>
    <message>
        <source>%1 leads with %2</source>
        <extracomment>Above the results of a game ended early with End Game: %1 had the highest total, %2.</extracomment>
        <translation>%1 mène avec %2</translation>
    </message>
    <message>
        <source>%1 are level with %2</source>
        <extracomment>Above the results of a game ended early: %1 lists the players level on the highest total %2.</extracomment>
        <translation>%1 sont à égalité avec %2</translation>
    </message>
</context>
<context>
    <name>Review</name>
    <message>
        <source>recorded %1</source>
        <extracomment>The results&apos; costliest decisions: what the player did, recorded row %1.</extracomment>
        <translation>inscrit %1</translation>
    </message>
    <message>
        <source>kept %1</source>
        <extracomment>The results&apos; costliest decisions: what the player did, kept the dice %1 (e.g. &quot;1-1-3&quot;) and threw again.</extracomment>
        <translation>gardé %1</translation>
    </message>
    <message>
        <source>best record %1</source>
        <extracomment>The results&apos; costliest decisions: what was best, recording row %1.</extracomment>
        <translation>mieux : inscrire %1</translation>
    </message>
    <message>
        <source>best keep %1</source>
        <extracomment>The results&apos; costliest decisions: what was best, keeping the dice %1 (e.g. &quot;1-1-3&quot;) and throwing again.</extracomment>
        <translation>mieux : garder %1</translation>
    </message>
    <message>
        <source>%1 lost %2 points to perfect play</source>
        <extracomment>The results: %1 a person&apos;s name, %2 the expected points their decisions lost against the best ones.</extracomment>
        <translation>%1 a perdu %2 points face au jeu parfait</translation>
    </message>
    <message>
        <source>Turn %1, %2: %3, %4, cost %5.</source>
        <extracomment>The results&apos; costliest decisions, one line each: %1 the player&apos;s turn, %2 the dice (&quot;1-1-3-5-6&quot;), %3 what was done (&quot;kept 1-1&quot;), %4 what was best (&quot;best record Ones&quot;), %5 the expected points lost. 21-pixel font, about 90 characters of room.</extracomment>
        <translation>Tour %1, %2 : %3, %4, coût %5.</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>The results, the list of losses to perfect play of several people: %1 a name, %2 the points lost.</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Lost to perfect play: %1.</source>
        <extracomment>The results, over the table: %1 the people and what each lost, &quot;Ann 10.1, Bob 0.0&quot;.</extracomment>
        <translation>Perte face au jeu parfait : %1.</translation>
    </message>
    <message>
        <source>C or a click here: the table again.</source>
        <extracomment>The results, a line to click: back from the costliest decisions to the table. 21-pixel font.</extracomment>
        <translation>C ou un clic ici : revoir le tableau.</translation>
    </message>
    <message>
        <source>C or a click here: the costliest decisions.</source>
        <extracomment>The results, a line to click: shows the person&apos;s three costliest decisions. 21-pixel font.</extracomment>
        <translation>C ou un clic ici : les décisions les plus coûteuses.</translation>
    </message>
    <message>
        <source>C or a click here: the costliest decisions of %1.</source>
        <extracomment>The results, a line to click: shows the three costliest decisions of the person named %1. 21-pixel font.</extracomment>
        <translation>C ou un clic ici : les décisions les plus coûteuses de %1.</translation>
    </message>
</context>
<context>
    <name>SavedGame</name>
    <message>
        <source>the camera is out of range</source>
        <translation>la caméra est hors limites</translation>
    </message>
    <message>
        <source>the score sheet lies out of reach</source>
        <translation>la feuille de marque est hors d’atteinte</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>ce n’est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>The saved game %1 cannot be continued: %2. It was moved aside to %3.</source>
        <translation>La partie sauvegardée %1 ne peut pas être reprise : %2. Elle a été mise de côté sous %3.</translation>
    </message>
    <message>
        <source>The saved game %1 cannot be continued: %2. It could not be moved aside: %3.</source>
        <translation>La partie sauvegardée %1 ne peut pas être reprise : %2. Elle n’a pas pu être mise de côté : %3.</translation>
    </message>
    <message>
        <source>The game cannot be saved: the folder %1 cannot be made</source>
        <translation>La partie ne peut pas être sauvegardée : le dossier %1 ne peut pas être créé</translation>
    </message>
    <message>
        <source>The game cannot be saved to %1: %2</source>
        <translation>La partie ne peut pas être sauvegardée dans %1 : %2</translation>
    </message>
    <message>
        <source>This game cannot be saved.</source>
        <translation>Cette partie ne peut pas être sauvegardée.</translation>
    </message>
    <message>
        <source>die %1: </source>
        <translation>dé %1 : </translation>
    </message>
    <message>
        <source>it names itself die %1</source>
        <translation>il se présente comme le dé %1</translation>
    </message>
    <message>
        <source>its corners do not make a cube</source>
        <translation>ses coins ne forment pas un cube</translation>
    </message>
    <message>
        <source>it lies out of reach of the tray</source>
        <translation>il se trouve hors de la piste</translation>
    </message>
    <message>
        <source>it is still moving</source>
        <translation>il est encore en mouvement</translation>
    </message>
    <message>
        <source>its motion is out of range</source>
        <translation>son mouvement est hors limites</translation>
    </message>
    <message>
        <source>its clock is out of range</source>
        <translation>son horloge est hors limites</translation>
    </message>
    <message>
        <source>it is held but not on its slot</source>
        <translation>il est gardé mais pas à sa place</translation>
    </message>
    <message>
        <source>player %1 does not play but has scores</source>
        <translation>le joueur %1 ne joue pas mais a des points</translation>
    </message>
    <message>
        <source>player %1 has %2 in row %3, which the dice cannot give</source>
        <translation>le joueur %1 a %2 dans la case %3, ce que les dés ne peuvent pas donner</translation>
    </message>
    <message>
        <source>row %1 of the shared card is taken twice</source>
        <translation>la case %1 de la feuille commune est prise deux fois</translation>
    </message>
    <message>
        <source>player %1&apos;s total is not the sum of their scores</source>
        <translation>le total du joueur %1 n’est pas la somme de ses points</translation>
    </message>
    <message>
        <source>the computer waits to pass a turn it has not recorded</source>
        <translation>l’ordinateur attend de passer un tour qu’il n’a pas inscrit</translation>
    </message>
    <message>
        <source>player %1 has taken %2 turns where the turn order allows %3</source>
        <translation>le joueur %1 a joué %2 tours alors que l’ordre des tours en permet %3</translation>
    </message>
    <message>
        <source>player %1 has no row left to record</source>
        <translation>il ne reste au joueur %1 aucune case à inscrire</translation>
    </message>
    <message>
        <source>the third throw is used but the turn does not show it</source>
        <translation>le troisième lancer est utilisé mais le tour ne l’indique pas</translation>
    </message>
    <message>
        <source>the computer&apos;s next step is missing</source>
        <translation>la prochaine étape de l’ordinateur est absente</translation>
    </message>
    <message>
        <source>a person&apos;s turn holds a computer step</source>
        <translation>le tour d’un humain contient une étape de l’ordinateur</translation>
    </message>
    <message>
        <source>the computer&apos;s next step is unknown</source>
        <translation>la prochaine étape de l’ordinateur est inconnue</translation>
    </message>
    <message>
        <source>the computer&apos;s next step does not fit the throw</source>
        <translation>la prochaine étape de l’ordinateur ne correspond pas au lancer</translation>
    </message>
    <message>
        <source>a professional game passes the turn at once</source>
        <translation>une partie professionnelle passe le tour aussitôt</translation>
    </message>
    <message>
        <source>dice are held before the turn&apos;s first throw</source>
        <translation>des dés sont gardés avant le premier lancer du tour</translation>
    </message>
    <message>
        <source>the game holds a player 0</source>
        <translation>la partie contient un joueur 0</translation>
    </message>
    <message>
        <source>%1 players is not a game</source>
        <translation>%1 joueurs ne font pas une partie</translation>
    </message>
    <message>
        <source>a professional game has two players, not %1</source>
        <translation>une partie professionnelle a deux joueurs, pas %1</translation>
    </message>
    <message>
        <source>player %1 cannot be the current player</source>
        <translation>le joueur %1 ne peut pas être le joueur en cours</translation>
    </message>
    <message>
        <source>it is not a game in play</source>
        <translation>ce n’est pas une partie en cours</translation>
    </message>
    <message>
        <source>the name of player %1 is too long or holds control characters</source>
        <translation>le nom du joueur %1 est trop long ou contient des caractères de contrôle</translation>
    </message>
    <message>
        <source>a status line is too long or holds control characters</source>
        <translation>une ligne d’état est trop longue ou contient des caractères de contrôle</translation>
    </message>
    <message>
        <source>the throw&apos;s clock is out of range</source>
        <translation>l’horloge du lancer est hors limites</translation>
    </message>
    <message>
        <source>the game holds a die 0</source>
        <translation>la partie contient un dé 0</translation>
    </message>
    <message>
        <source>die %1 is missing</source>
        <translation>le dé %1 est absent</translation>
    </message>
    <message>
        <source>%1 dice are counted as held, %2 are</source>
        <translation>%1 dés sont comptés comme gardés, mais %2 le sont</translation>
    </message>
    <message>
        <source>the valuation holds a row 0</source>
        <translation>l’évaluation contient une case 0</translation>
    </message>
    <message>
        <source>the valuation does not match the dice</source>
        <translation>l’évaluation ne correspond pas aux dés</translation>
    </message>
    <message>
        <source>the valuation of row %1 is one the dice cannot give</source>
        <translation>l’évaluation de la case %1 est impossible avec ces dés</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is missing</source>
        <translation>« %2 » (%1) est absent</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is not true or false</source>
        <translation>« %2 » (%1) n’est ni true ni false</translation>
    </message>
    <message>
        <source>%1 is not a whole number</source>
        <translation>%1 n’est pas un nombre entier</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot;</source>
        <translation>« %2 » (%1)</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is not a text</source>
        <translation>« %2 » (%1) n’est pas un texte</translation>
    </message>
    <message>
        <source>%1 is not 16 hexadecimal digits</source>
        <translation>%1 n’est pas formé de 16 chiffres hexadécimaux</translation>
    </message>
    <message>
        <source>%1 is not a list of %2</source>
        <translation>%1 n’est pas une liste de %2</translation>
    </message>
    <message>
        <source>%1 is not an object</source>
        <translation>%1 n’est pas un objet</translation>
    </message>
    <message>
        <source>die %1</source>
        <translation>dé %1</translation>
    </message>
    <message>
        <source>%1 &quot;corners&quot;</source>
        <translation>« corners » (%1)</translation>
    </message>
    <message>
        <source>%1 corner %2</source>
        <translation>%1, coin %2</translation>
    </message>
    <message>
        <source>%1 &quot;firstFaceVisible&quot;</source>
        <translation>« firstFaceVisible » (%1)</translation>
    </message>
    <message>
        <source>%1 &quot;firstFaceVisible&quot; is not true or false</source>
        <translation>« firstFaceVisible » (%1) n’est ni true ni false</translation>
    </message>
    <message>
        <source>%1, row %2</source>
        <translation>%1, case %2</translation>
    </message>
    <message>
        <source>it is not readable JSON (%1 at byte %2)</source>
        <translation>ce n’est pas du JSON lisible (%1 à l’octet %2)</translation>
    </message>
    <message>
        <source>it holds no saved game</source>
        <translation>il ne contient aucune partie sauvegardée</translation>
    </message>
    <message>
        <source>the file&apos;s</source>
        <translation>fichier</translation>
    </message>
    <message>
        <source>its format version is missing or wrong</source>
        <translation>sa version de format est absente ou erronée</translation>
    </message>
    <message>
        <source>it was saved by a newer version of Quintor (format %1; this one reads %2)</source>
        <translation>il a été sauvegardé par une version plus récente de Quintor (format %1 ; celle-ci lit le format %2)</translation>
    </message>
    <message>
        <source>the game&apos;s</source>
        <translation>partie</translation>
    </message>
    <message>
        <source>%1 players with player %2 to play is not a game</source>
        <translation>%1 joueurs avec le joueur %2 au jeu, ce n’est pas une partie</translation>
    </message>
    <message>
        <source>&quot;players&quot;</source>
        <translation>« players »</translation>
    </message>
    <message>
        <source>player %1</source>
        <translation>joueur %1</translation>
    </message>
    <message>
        <source>%1&apos;s scores</source>
        <translation>points du %1</translation>
    </message>
    <message>
        <source>&quot;turn&quot;</source>
        <translation>« turn »</translation>
    </message>
    <message>
        <source>the turn&apos;s</source>
        <translation>tour</translation>
    </message>
    <message>
        <source>%1 held dice of five</source>
        <translation>%1 dés gardés sur cinq</translation>
    </message>
    <message>
        <source>the valuation</source>
        <translation>l’évaluation</translation>
    </message>
    <message>
        <source>advice asked for %1 times</source>
        <translation>conseil demandé %1 fois</translation>
    </message>
    <message>
        <source>the computer&apos;s step &quot;%1&quot; is unknown</source>
        <translation>l’étape « %1 » de l’ordinateur est inconnue</translation>
    </message>
    <message>
        <source>&quot;dice&quot;</source>
        <translation>« dice »</translation>
    </message>
    <message>
        <source>&quot;view&quot;</source>
        <translation>« view »</translation>
    </message>
    <message>
        <source>the view&apos;s</source>
        <translation>vue</translation>
    </message>
    <message>
        <source>it cannot be read (%1)</source>
        <translation>il ne peut pas être lu (%1)</translation>
    </message>
    <message>
        <source>it is in play in another copy of Quintor (process %1)</source>
        <translation>elle est en cours dans une autre instance de Quintor (processus %1)</translation>
    </message>
    <message>
        <source>The saved game %1 cannot be continued: %2. It is left as it is.</source>
        <translation>La partie sauvegardée %1 ne peut pas être reprise : %2. Elle est laissée telle quelle.</translation>
    </message>
    <message>
        <source>the saved game there cannot be read (%1), and it is left as it is</source>
        <translation>la partie sauvegardée qui s’y trouve ne peut pas être lue (%1) et est laissée telle quelle</translation>
    </message>
    <message>
        <source>the saved game there is from a newer version of Quintor, and it is left as it is</source>
        <translation>la partie sauvegardée qui s’y trouve vient d’une version plus récente de Quintor et est laissée telle quelle</translation>
    </message>
    <message>
        <source>the saved game there is not the one this copy read or wrote, and it is kept</source>
        <translation>la partie sauvegardée qui s’y trouve n’est pas celle que cette instance a lue ou écrite, et elle est conservée</translation>
    </message>
    <message>
        <source>another copy of Quintor (process %1) has its unfinished game in play there</source>
        <translation>une autre instance de Quintor (processus %1) y a sa partie inachevée en cours</translation>
    </message>
    <message>
        <source>dice %1 and %2 lie inside each other</source>
        <translation>les dés %1 et %2 se trouvent l’un dans l’autre</translation>
    </message>
    <message>
        <source>it is larger than a saved game can be (over %1 KiB)</source>
        <translation>il est plus grand qu’une partie sauvegardée ne peut l’être (plus de %1 Kio)</translation>
    </message>
    <message>
        <source>%1 message is not one the game shows there</source>
        <translation>le message (%1) n’est pas de ceux que le jeu y affiche</translation>
    </message>
    <message>
        <source>the prompt&apos;s</source>
        <translation>ligne d’invite</translation>
    </message>
    <message>
        <source>the hint&apos;s</source>
        <translation>ligne d’aide</translation>
    </message>
    <message>
        <source>%1 message &quot;%2&quot; is unknown</source>
        <translation>le message « %2 » (%1) est inconnu</translation>
    </message>
    <message>
        <source>%1 message is unknown</source>
        <translation>le message (%1) est inconnu</translation>
    </message>
    <message>
        <source>player %1 plays perfectly but is no computer</source>
        <translation>le joueur %1 joue parfaitement mais n&apos;est pas l&apos;ordinateur</translation>
    </message>
    <message>
        <source>%1 records no row</source>
        <translation>%1 n&apos;inscrit aucune ligne</translation>
    </message>
    <message>
        <source>%1 &quot;keep&quot; is not true or false</source>
        <translation>%1 « keep » n&apos;est ni vrai ni faux</translation>
    </message>
    <message>
        <source>the review is not a list</source>
        <translation>l&apos;analyse n&apos;est pas une liste</translation>
    </message>
    <message>
        <source>the review holds more decisions than a game takes</source>
        <translation>l&apos;analyse contient plus de décisions qu&apos;une partie n&apos;en compte</translation>
    </message>
    <message>
        <source>decision %1</source>
        <translation>décision %1</translation>
    </message>
    <message>
        <source>%1 is not one a game can take</source>
        <translation>%1 ne peut survenir dans aucune partie</translation>
    </message>
    <message>
        <source>the last record&apos;s</source>
        <translation>dernière inscription</translation>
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
        <translation>Points</translation>
    </message>
</context>
<context>
    <name>SetUp</name>
    <message>
        <source>Player %1</source>
        <extracomment>Set-up screen: caption beside a player&apos;s name box; %1 is the player&apos;s number.</extracomment>
        <translation>Joueur %1</translation>
    </message>
    <message>
        <source>Computer</source>
        <extracomment>Set-up screen: caption beside the check box that lets the computer play for this player.</extracomment>
        <translation>Ordinateur</translation>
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
        <translation>Impossible d’obtenir les données de « %1 »</translation>
    </message>
    <message>
        <source>Invalid data type for &apos;%1&apos;</source>
        <translation>Type de données non valide pour « %1 »</translation>
    </message>
    <message>
        <source>Settings will not be saved: %1</source>
        <translation>Les réglages ne seront pas enregistrés : %1</translation>
    </message>
    <message>
        <source>there is no configuration folder</source>
        <translation>il n’y a pas de dossier de configuration</translation>
    </message>
    <message>
        <source>%1 is a link to a file that does not exist</source>
        <translation>%1 est un lien vers un fichier qui n’existe pas</translation>
    </message>
    <message>
        <source>%1 is not a regular file</source>
        <translation>%1 n’est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>%1 is read-only</source>
        <translation>%1 est en lecture seule</translation>
    </message>
    <message>
        <source>%1 does not exist</source>
        <translation>%1 n’existe pas</translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 n’est pas un dossier</translation>
    </message>
    <message>
        <source>the folder %1 cannot be made</source>
        <translation>le dossier %1 ne peut pas être créé</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>%1 ne peut pas être lu : %2</translation>
    </message>
    <message>
        <source>a new copy of %1 cannot be made beside it: %2</source>
        <translation>une nouvelle copie de %1 ne peut pas être créée à côté : %2</translation>
    </message>
    <message>
        <source>%1 could not be written in full: %2</source>
        <translation>%1 n’a pas pu être écrit en entier : %2</translation>
    </message>
    <message>
        <source>the new copy cannot be written</source>
        <translation>la nouvelle copie ne peut pas être écrite</translation>
    </message>
    <message>
        <source>the new copy reads back different</source>
        <translation>la nouvelle copie relue est différente</translation>
    </message>
    <message>
        <source>Unsupported window size %1 % for &apos;%2&apos;; the window keeps 100 %</source>
        <translation>Taille de fenêtre %1 % non prise en charge pour « %2 » ; la fenêtre reste à 100 %</translation>
    </message>
    <message>
        <source>The settings file %1 cannot be used: %2. It was moved aside to %3, and the game starts with the default settings.</source>
        <translation>Le fichier de réglages %1 ne peut pas être utilisé : %2. Il a été mis de côté sous %3, et le jeu démarre avec les réglages par défaut.</translation>
    </message>
    <message>
        <source>The settings file %1 cannot be used: %2. It could not be moved aside: %3. The game starts with the default settings.</source>
        <translation>Le fichier de réglages %1 ne peut pas être utilisé : %2. Il n’a pas pu être mis de côté : %3. Le jeu démarre avec les réglages par défaut.</translation>
    </message>
    <message>
        <source>it holds %1 bytes, far more than any settings file of the game</source>
        <translation>il contient %1 octets, bien plus que tout fichier de réglages du jeu</translation>
    </message>
    <message>
        <source>it is not in the settings format</source>
        <translation>il n’est pas au format des réglages</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2</source>
        <translation>%1 ne peut pas être écrit : %2</translation>
    </message>
    <message>
        <source>%1 is kept as it is: %2</source>
        <translation>%1 est laissé tel quel : %2</translation>
    </message>
    <message>
        <source>the folder %1 cannot be written: %2</source>
        <translation>le dossier %1 n’est pas accessible en écriture : %2</translation>
    </message>
    <message>
        <source>Unsupported window side %1 for &apos;%2&apos;; the window opens at its chosen size</source>
        <extracomment>A settings value out of range, when the game starts. %1 is the number stored, %2 the value&apos;s name.</extracomment>
        <translation>Côté de fenêtre %1 non pris en charge pour '%2' ; la fenêtre s'ouvre à la taille choisie</translation>
    </message>
</context>
</TS>
