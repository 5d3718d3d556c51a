<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>Category</name>
    <message>
        <location filename="../engine/category.cpp" line="+86"/>
        <source>Ace</source>
        <translation>As</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Two</source>
        <translation>Deux</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Three</source>
        <translation>Trois</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Four</source>
        <translation>Quatre</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Five</source>
        <translation>Cinq</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Six</source>
        <translation>Six</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>3 of a Kind</source>
        <translation>Brelan</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>4 of a Kind</source>
        <translation>Carré</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Full House</source>
        <translation>Full</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Small Straight</source>
        <translation>Petite suite</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Large Straight</source>
        <translation>Grande suite</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Pentazo</source>
        <translation>Pentazo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Chance</source>
        <translation>Chance</translation>
    </message>
</context>
<context>
    <name>Coach</name>
    <message>
        <location filename="../advisor/coach_text.cpp" line="+28"/>
        <source>the one</source>
        <translation>l&apos;as</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>the two</source>
        <translation>le deux</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the three</source>
        <translation>le trois</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>the four</source>
        <translation>le quatre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the five</source>
        <translation>le cinq</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>the six</source>
        <translation>le six</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the %1 ones</source>
        <translation>les %1 as</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>the %1 twos</source>
        <translation>les %1 deux</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the %1 threes</source>
        <translation>les %1 trois</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>the %1 fours</source>
        <translation>les %1 quatre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the %1 fives</source>
        <translation>les %1 cinq</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>the %1 sixes</source>
        <translation>les %1 six</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>two</source>
        <translation>deux</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>three</source>
        <translation>trois</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>four</source>
        <translation>quatre</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 and %2</source>
        <extracomment>The last of a list joined to the rest: &quot;1, 2 and 4&quot;, &quot;the six and the two fours&quot;.</extracomment>
        <translation>%1 et %2</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Yours: %1, the best.</source>
        <translation>Votre choix&#xa0;: %1, le meilleur.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Yours: %1, a cost of %2.</source>
        <translation>Votre choix&#xa0;: %1, un coût de %2.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Turn %1, roll %2</source>
        <translation>Tour %1, lancer %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Turn %1, score</source>
        <translation>Tour %1, marque</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>under 1%</source>
        <translation>moins de 1&#xa0;%</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>over 99%</source>
        <translation>plus de 99&#xa0;%</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1%</source>
        <extracomment>A chance in percent: &quot;88%&quot;.</extracomment>
        <translation>%1&#xa0;%</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>no dice</source>
        <translation>aucun dé</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>die %1</source>
        <translation>le dé %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>dice %1</source>
        <translation>les dés %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>roll all five again</source>
        <translation>relancer les cinq</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>keep all five</source>
        <translation>garder les cinq</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>hold %1 (%2)</source>
        <extracomment>%1 the faces kept, %2 the dice that show them: &quot;hold the two fives (dice 1 and 3)&quot;.</extracomment>
        <translation>garder %1 (%2)</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1: %2</source>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1: %2 leads to %3 on average with best play after it, the most any choice did.</source>
        <translation>%1&#xa0;: %2 mène en moyenne à %3 avec le meilleur jeu ensuite&#xa0;; aucun choix ne menait plus haut.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1: %2 leads to %3 on average with best play after it; the best, %4, leads to %5: a cost of %6.</source>
        <translation>%1&#xa0;: %2 mène en moyenne à %3 avec le meilleur jeu ensuite&#xa0;; le meilleur choix, %4, mène à %5&#xa0;: un coût de %6.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1  (yours)</source>
        <translation>%1  (votre choix)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>best</source>
        <extracomment>The cost of the best choice, in the list&apos;s column of costs.</extracomment>
        <translation>idéal</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1: the game ends with %2 on average if every later decision is the best one. No choice does better.</source>
        <translation>%1&#xa0;: la partie finit en moyenne à %2 si chaque décision suivante est la meilleure. Aucun choix ne fait mieux.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1: the game ends with %2 on average if every later decision is the best one. That is %3 below the best choice: its cost.</source>
        <translation>%1&#xa0;: la partie finit en moyenne à %2 si chaque décision suivante est la meilleure. C&apos;est %3 de moins que le meilleur choix&#xa0;: son coût.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Game %1, over.</source>
        <translation>Partie %1, terminée.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Game %1, turn %2 of %3: choose a category.</source>
        <translation>Partie %1, tour %2 sur %3&#xa0;: choisissez une case.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Game %1, turn %2 of %3: roll %4 next.</source>
        <translation>Partie %1, tour %2 sur %3&#xa0;: lancer %4 à venir.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 Bonus Pentazo: every open category takes its joker score.</source>
        <extracomment>%1 is where the game stands: &quot;Game 2, turn 5 of 13: choose a category.&quot;</extracomment>
        <translation>%1 Bonus Pentazo&#xa0;: chaque case libre prend sa valeur de joker.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Best: %1: %2 on average.</source>
        <translation>Le mieux&#xa0;: %1&#xa0;: %2 en moyenne.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Best: score %1: %2 on average.</source>
        <translation>Le mieux&#xa0;: marquer %1&#xa0;: %2 en moyenne.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Yours: no category chosen yet.</source>
        <translation>Votre choix&#xa0;: aucune case choisie pour l&apos;instant.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Roll: nothing to decide yet. With best play from here: %1 on average.</source>
        <translation>Lancer&#xa0;: rien à décider pour l&apos;instant. Avec le meilleur jeu à partir d&apos;ici&#xa0;: %1 en moyenne.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>No decision yet this game.</source>
        <translation>Aucune décision encore dans cette partie.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>turn %1, roll %2</source>
        <translation>tour %1, lancer %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>turn %1, score</source>
        <translation>tour %1, marque</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Last decision (%1): %2, the best.</source>
        <translation>Dernière décision (%1)&#xa0;: %2, la meilleure.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Last decision (%1): %2, a cost of %3; best was %4.</source>
        <translation>Dernière décision (%1)&#xa0;: %2, un coût de %3&#xa0;; le mieux était %4.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Cost this game from turn %2 on: %1 points.</source>
        <translation>Coût de cette partie depuis le tour %2&#xa0;: %1 points.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cost this game: %1 points.</source>
        <translation>Coût de cette partie&#xa0;: %1 points.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cost this game from turn %3 on: %1 points in all, %2 a decision.</source>
        <translation>Coût de cette partie depuis le tour %3&#xa0;: %1 points en tout, %2 par décision.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cost this game: %1 points in all, %2 a decision.</source>
        <translation>Coût de cette partie&#xa0;: %1 points en tout, %2 par décision.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>No game has ended yet.</source>
        <translation>Aucune partie n&apos;est encore terminée.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Game %1: %2 points.</source>
        <translation>Partie %1&#xa0;: %2 points.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>From turn %5 on, best play averaged %1; your decisions cost %2 and the dice gave %3: %1 − %2 + %3 = %4.</source>
        <translation>À partir du tour %5, le meilleur jeu donnait en moyenne %1&#xa0;; vos décisions ont coûté %2 et les dés ont donné %3&#xa0;: %1 − %2 + %3 = %4.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>From turn %5 on, best play averaged %1; your decisions cost %2 and the dice took %3: %1 − %2 − %3 = %4.</source>
        <translation>À partir du tour %5, le meilleur jeu donnait en moyenne %1&#xa0;; vos décisions ont coûté %2 et les dés ont pris %3&#xa0;: %1 − %2 − %3 = %4.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Best play averages %1 from the start; your decisions cost %2 and the dice gave %3: %1 − %2 + %3 = %4.</source>
        <translation>Le meilleur jeu donne en moyenne %1 depuis le départ&#xa0;; vos décisions ont coûté %2 et les dés ont donné %3&#xa0;: %1 − %2 + %3 = %4.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Best play averages %1 from the start; your decisions cost %2 and the dice took %3: %1 − %2 − %3 = %4.</source>
        <translation>Le meilleur jeu donne en moyenne %1 depuis le départ&#xa0;; vos décisions ont coûté %2 et les dés ont pris %3&#xa0;: %1 − %2 − %3 = %4.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Cost a decision: %1 on average over %2 decisions; %3 best, %4 close (under 1 point), %5 costly.</source>
        <translation>Coût par décision&#xa0;: %1 en moyenne sur %2 décisions&#xa0;; %3 meilleures, %4 proches (moins de 1 point), %5 coûteuses.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Every decision was a best one.</source>
        <translation>Chaque décision était l&apos;une des meilleures.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Costliest:</source>
        <extracomment>The heading of the list of the game&apos;s costliest decisions.</extracomment>
        <translation>Les plus coûteuses&#xa0;:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1. %2: %3; best: %4</source>
        <extracomment>A line of the costliest decisions: its rank, the decision, its cost and the best choice.</extracomment>
        <translation>%1. %2&#xa0;: %3&#xa0;; le mieux&#xa0;: %4</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>No game has ended yet this session.</source>
        <translation>Aucune partie n&apos;est encore terminée dans cette session.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Games finished this session: %1. Average score: %2. Average cost a decision: %3. Average luck a game: %4.
Best game: game %5, %6 points.
</source>
        <translation>Parties terminées dans cette session&#xa0;: %1. Score moyen&#xa0;: %2. Coût moyen par décision&#xa0;: %3. Chance moyenne par partie&#xa0;: %4.
Meilleure partie&#xa0;: partie %5, %6 points.
</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Game %1: %2 points, cost a decision %3, luck %4.</source>
        <translation>Partie %1&#xa0;: %2 points, coût par décision %3, chance %4.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>With best play from here: median final score %1; %2 or more %3, %4 or more %5, %6 or more %7; upper bonus %8.</source>
        <translation>Avec le meilleur jeu à partir d&apos;ici&#xa0;: score final médian %1&#xa0;; %2 ou plus %3, %4 ou plus %5, %6 ou plus %7&#xa0;; bonus du haut %8.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Worked out exactly.</source>
        <translation>Calculé exactement.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>From %1 simulated games: ±%2% a chance, ±%3 the median, 95 times in 100.</source>
        <translation>D&apos;après %1 parties simulées&#xa0;: ±%2&#xa0;% par probabilité, ±%3 pour la médiane, 95 fois sur 100.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Working out the odds from here.</source>
        <translation>Calcul des perspectives à partir d&apos;ici.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The odds from here could not be worked out: %1</source>
        <translation>Les perspectives à partir d&apos;ici n&apos;ont pas pu être calculées&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Coach: roll all five again, %1 on average.</source>
        <translation>Entraîneur&#xa0;: relancer les cinq, %1 en moyenne.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Coach: keep all five, %1 on average.</source>
        <translation>Entraîneur&#xa0;: garder les cinq, %1 en moyenne.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Coach: hold %1, %2 on average.</source>
        <translation>Entraîneur&#xa0;: garder %1, %2 en moyenne.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Coach: score %1, %2 on average.</source>
        <translation>Entraîneur&#xa0;: marquer %1, %2 en moyenne.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Coach: game %1 ended with %2; your decisions cost %3 points and the dice gave %4.</source>
        <translation>Entraîneur&#xa0;: la partie %1 a fini à %2&#xa0;; vos décisions ont coûté %3 points et les dés ont donné %4.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Coach: game %1 ended with %2; your decisions cost %3 points and the dice took %4.</source>
        <translation>Entraîneur&#xa0;: la partie %1 a fini à %2&#xa0;; vos décisions ont coûté %3 points et les dés ont pris %4.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Coach: %1 on average from here with best play.</source>
        <translation>Entraîneur&#xa0;: %1 en moyenne à partir d&apos;ici avec le meilleur jeu.</translation>
    </message>
</context>
<context>
    <name>HelpPictures</name>
    <message>
        <location filename="../tools/pentazo_screenshot.cpp" line="+106"/>
        <source>Menus</source>
        <translation>Menus</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Dice</source>
        <translation>Dés</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hold boxes</source>
        <translation>Cases pour garder</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Prompt</source>
        <translation>Indication</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Upper section:
Ace to Six</source>
        <translation>Partie haute&#xa0;:
As à Six</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Upper Total
and Bonus</source>
        <translation>Total et bonus
du haut</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Roll/Score button</source>
        <translation>Bouton Lancer/Marquer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Score boxes</source>
        <translation>Cases des points</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lower section:
3 of a Kind to Chance</source>
        <translation>Partie basse&#xa0;:
Brelan à Chance</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Bonus Pentazo</source>
        <translation>Bonus Pentazo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Game Total</source>
        <translation>Total général</translation>
    </message>
</context>
<context>
    <name>History</name>
    <message>
        <location filename="../engine/history_record.h" line="+26"/>
        <source> Game Number</source>
        <translation> N° de partie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> Ace</source>
        <translation> As</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> Two</source>
        <translation> Deux</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> Three</source>
        <translation> Trois</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> Four</source>
        <translation> Quatre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> Five</source>
        <translation> Cinq</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> Six</source>
        <translation> Six</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> Total</source>
        <translation> Total</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> Bonus</source>
        <translation> Bonus</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> 3 of a Kind</source>
        <translation> Brelan</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> 4 of a Kind</source>
        <translation> Carré</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> Full House</source>
        <translation> Full</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> Small Straight</source>
        <translation> Petite suite</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> Large Straight</source>
        <translation> Grande suite</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> Pentazo</source>
        <translation> Pentazo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> Chance</source>
        <translation> Chance</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> Bonus Pentazo</source>
        <translation> Bonus Pentazo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> Game Total</source>
        <translation> Total général</translation>
    </message>
</context>
<context>
    <name>Message</name>
    <message>
        <location filename="../engine/game_engine.h" line="+46"/>
        <source>Are you sure you want to quit this game?</source>
        <translation>Voulez-vous vraiment abandonner cette partie&#xa0;?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Are you sure you want to exit Pentazo?</source>
        <translation>Voulez-vous vraiment quitter Pentazo&#xa0;?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Congratulations! You got a Bonus Pentazo.</source>
        <translation>Félicitations&#xa0;! Vous avez obtenu un Bonus Pentazo.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You must choose a category!</source>
        <translation>Vous devez choisir une case&#xa0;!</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Game Over! Game Total of %1.</source>
        <extracomment>The end of a game; %1 is the game&apos;s total.</extracomment>
        <translation>Partie terminée&#xa0;! Total général&#xa0;: %1.</translation>
    </message>
</context>
<context>
    <name>MessageBoxTitle</name>
    <message>
        <location filename="../ui/game/message_boxes.cpp" line="+73"/>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Confirm</source>
        <translation>Confirmation</translation>
    </message>
</context>
<context>
    <name>Spoken</name>
    <message>
        <location filename="../ui/game/spoken_text.cpp" line="+21"/>
        <source>one</source>
        <translation>un</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>two</source>
        <translation>deux</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>three</source>
        <translation>trois</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>four</source>
        <translation>quatre</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>five</source>
        <translation>cinq</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>six</source>
        <translation>six</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>joker</source>
        <translation>joker</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Upper total</source>
        <translation>Total du haut</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Upper bonus</source>
        <translation>Bonus du haut</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Game total</source>
        <translation>Total général</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Bonus Pentazo</source>
        <translation>Bonus Pentazo</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>%1: %2</source>
        <extracomment>A cell of the score sheet: %1 is its row, %2 its number or the word for an empty cell.</extracomment>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>open</source>
        <translation>libre</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Die %1: %2</source>
        <extracomment>%1 is the die&apos;s number, 1 to 5; %2 what it shows.</extracomment>
        <translation>Dé %1&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>blank</source>
        <translation>vide</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1, held</source>
        <extracomment>%1 is a die as said aloud (&quot;Die 2: five&quot;).</extracomment>
        <translation>%1, gardé</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Hold die %1</source>
        <extracomment>The hold box under die %1.</extracomment>
        <translation>Garder le dé %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Hold die %1: %2</source>
        <extracomment>The hold box under die %1, which shows %2.</extracomment>
        <translation>Garder le dé %1&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1, not held</source>
        <extracomment>%1 is a die as said aloud (&quot;Die 2: five&quot;).</extracomment>
        <translation>%1, non gardé</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Rolled %1.</source>
        <extracomment>%1 lists the five dice&apos;s points, as &quot;4, 5, 5, 4, 5&quot;.</extracomment>
        <translation>Lancer&#xa0;: %1.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>New game.</source>
        <translation>Nouvelle partie.</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <location filename="../ui/game/main_window.ui" line="+1215"/>
        <source>Total </source>
        <translation>Total </translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Bonus</source>
        <translation>Bonus</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Bonus Pentazo</source>
        <translation>Bonus Pentazo</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Game Total</source>
        <translation>Total général</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>Game</source>
        <translation>Partie</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+3"/>
        <source>New Game</source>
        <translation>Nouvelle partie</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+3"/>
        <source>History</source>
        <translation>Historique</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+3"/>
        <source>Coach</source>
        <translation>Entraîneur</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+3"/>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+3"/>
        <source>Pentazo Help</source>
        <translation>Aide de Pentazo</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+3"/>
        <source>About</source>
        <translation>À propos</translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <location filename="../ui/game/about_box.ui" line="+11"/>
        <source>About</source>
        <translation>À propos de Pentazo</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Written by Halvorn</source>
        <translation>Écrit par Halvorn</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Go to Pentazo home page</source>
        <translation>Aller sur le site de Pentazo</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Home Page</source>
        <translation>Site web</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Program icon</source>
        <translation>Icône du programme</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Version 3.0 - 2018</source>
        <translation>Version 3.0 - 2018</translation>
    </message>
</context>
<context>
    <name>TForm3</name>
    <message>
        <location filename="../ui/game/rolling_dialog.ui" line="+11"/>
        <source>Rolling...</source>
        <translation>Lancer des dés…</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Rolling the dice</source>
        <translation>Les dés roulent</translation>
    </message>
</context>
<context>
    <name>TForm4</name>
    <message>
        <location filename="../ui/game/history_window.ui" line="+11"/>
        <source>Pentazo Game History</source>
        <translation>Historique des parties de Pentazo</translation>
    </message>
</context>
<context>
    <name>TForm5</name>
    <message>
        <location filename="../ui/coach/coach_window.ui" line="+11"/>
        <source>Pentazo Coach</source>
        <translation>Entraîneur de Pentazo</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Choices, best first</source>
        <translation>Choix, le meilleur en premier</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Choice</source>
        <translation>Choix</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Average</source>
        <translation>Moyenne</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+51"/>
        <source>Cost</source>
        <translation>Coût</translation>
    </message>
    <message>
        <location line="-24"/>
        <source>&amp;This game</source>
        <translation>&amp;Cette partie</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>This game&apos;s decisions</source>
        <translation>Décisions de cette partie</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Decision</source>
        <translation>Décision</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Last game</source>
        <translation>&amp;Dernière partie</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>This &amp;session</source>
        <translation>Cette &amp;session</translation>
    </message>
</context>
<context>
    <name>Turn</name>
    <message>
        <location filename="../engine/game_engine.cpp" line="+14"/>
        <source>Roll #2 of 3</source>
        <translation>Lancer 2 sur 3</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Roll #3 of 3</source>
        <translation>Lancer 3 sur 3</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Select Category</source>
        <translation>Choisir une case</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Roll #1 of 3</source>
        <translation>Lancer 1 sur 3</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Roll</source>
        <translation>Lancer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Score</source>
        <translation>Marquer</translation>
    </message>
</context>
<context>
    <name>ZeroPrompt</name>
    <message>
        <location filename="../engine/category.cpp" line="-26"/>
        <source>Aces</source>
        <translation>pas d&apos;as</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Twos</source>
        <translation>pas de deux</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Threes</source>
        <translation>pas de trois</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Fours</source>
        <translation>pas de quatre</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Fives</source>
        <translation>pas de cinq</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sixes</source>
        <translation>pas de six</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>3 of a Kinds</source>
        <translation>pas de brelan</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>4 of a Kinds</source>
        <translation>pas de carré</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Full Houses</source>
        <translation>pas de full</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Small Straights</source>
        <translation>pas de petite suite</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Large Straights</source>
        <translation>pas de grande suite</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Pentazos</source>
        <translation>pas de Pentazo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Chances</source>
        <translation>pas de chance</translation>
    </message>
    <message>
        <location filename="../engine/category.h" line="+81"/>
        <source>Sorry! There are no %1. Would you like to give this category a 0?</source>
        <extracomment>Asked when the dice do not fit the chosen category. %1 is what the dice have none of: one of the plurals in this group.</extracomment>
        <translation>Désolé&#xa0;! Il n&apos;y a %1. Voulez-vous inscrire 0 dans cette case&#xa0;?</translation>
    </message>
</context>
<context>
    <name>pentazo::HelpWindow</name>
    <message>
        <location filename="../ui/desktop/help_viewer.cpp" line="+88"/>
        <location line="+8"/>
        <source>Pentazo Help</source>
        <translation>Aide de Pentazo</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>&amp;Find:</source>
        <translation>&amp;Rechercher&#xa0;:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Find in the page</source>
        <translation>Rechercher dans la page</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Next</source>
        <translation>&amp;Suivant</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Previous</source>
        <translation>&amp;Précédent</translation>
    </message>
    <message>
        <location line="+110"/>
        <source>Not found in the page</source>
        <translation>Introuvable dans la page</translation>
    </message>
</context>
<context>
    <name>pentazo::TForm1</name>
    <message numerus="yes">
        <location filename="../ui/game/main_window.cpp" line="+244"/>
        <source>Scores %n</source>
        <comment>what the dice on the table would score in this category</comment>
        <translation>
            <numerusform>Vaut %n point</numerusform>
            <numerusform>Vaut %n points</numerusform>
        </translation>
    </message>
    <message>
        <location line="+31"/>
        <source>There was a problem opening Pentazo Help! The file may be missing.</source>
        <translation>Impossible d&apos;ouvrir l&apos;aide de Pentazo&#xa0;! Le fichier est peut-être manquant.</translation>
    </message>
</context>
<context>
    <name>pentazo::TForm4</name>
    <message>
        <location filename="../ui/game/history_window.cpp" line="+53"/>
        <source>Game history</source>
        <translation>Historique des parties</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Game %1</source>
        <translation>Partie %1</translation>
    </message>
</context>
<context>
    <name>pentazo::TForm5</name>
    <message>
        <location filename="../ui/coach/coach_window.cpp" line="+240"/>
        <source>Average: the final score on average if every later decision is the best. Cost: how far below the best. &lt;a href=&quot;#%1&quot;&gt;What the figures mean (F1)&lt;/a&gt;</source>
        <translation>Moyenne&#xa0;: le score final moyen si chaque décision suivante est la meilleure. Coût&#xa0;: l&apos;écart avec le meilleur choix. &lt;a href=&quot;#%1&quot;&gt;Ce que disent les chiffres (F1)&lt;/a&gt;</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Average: the final score on average if every later decision is the best. Cost: how far below the best. F1 opens the help on the coach.</source>
        <translation>Moyenne&#xa0;: le score final moyen si chaque décision suivante est la meilleure. Coût&#xa0;: l&apos;écart avec le meilleur choix. F1 ouvre l&apos;aide sur l&apos;entraîneur.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>What you can do now: the dice to hold before a roll, or the category to score.</source>
        <translation>Ce que vous pouvez faire maintenant&#xa0;: les dés à garder avant un lancer, ou la case à marquer.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The final score the game ends with on average after this choice, if every later decision is the best one.</source>
        <translation>Le score final auquel la partie aboutit en moyenne après ce choix, si chaque décision suivante est la meilleure.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>How far this choice&apos;s average falls below the best choice&apos;s: what it costs on average.</source>
        <translation>L&apos;écart entre la moyenne de ce choix et celle du meilleur choix&#xa0;: ce qu&apos;il coûte en moyenne.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Each hold you rolled with and each category you scored in this game.</source>
        <translation>Chaque choix de dés gardés avec lequel vous avez lancé, et chaque case que vous avez marquée dans cette partie.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>What the decision cost: how far its average fell below the best choice&apos;s.</source>
        <translation>Ce que la décision a coûté&#xa0;: l&apos;écart entre sa moyenne et celle du meilleur choix.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>How the game ends if every decision from here is the best one: half the games end at the median or above, half at it or below.</source>
        <translation>Comment la partie finit si chaque décision à partir d&apos;ici est la meilleure&#xa0;: la moitié des parties finit à la médiane ou au-dessus, l&apos;autre moitié à la médiane ou en dessous.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The costs of this game&apos;s decisions added up, and their mean over the decisions that had a choice.</source>
        <translation>Les coûts des décisions de cette partie additionnés, et leur moyenne sur les décisions qui offraient un choix.</translation>
    </message>
    <message>
        <location line="+116"/>
        <source>There was a problem opening Pentazo Help! The file may be missing.</source>
        <translation>Impossible d&apos;ouvrir l&apos;aide de Pentazo&#xa0;! Le fichier est peut-être manquant.</translation>
    </message>
    <message>
        <location line="+89"/>
        <source>The coach could not get ready: %1</source>
        <translation>L&apos;entraîneur n&apos;a pas pu se préparer&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The coach&apos;s table file could not be used (%1). The coach is getting ready: it is working out the best play for every score sheet, which takes a few seconds. Play on meanwhile: your decisions are judged as soon as it is ready.</source>
        <translation>Le fichier de table de l&apos;entraîneur est inutilisable (%1). L&apos;entraîneur se prépare&#xa0;: il calcule le meilleur jeu pour chaque feuille de score, ce qui prend quelques secondes. Continuez à jouer en attendant&#xa0;: vos décisions seront jugées dès qu&apos;il sera prêt.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The coach is getting ready: it is working out the best play for every score sheet, which takes a few seconds. Play on meanwhile: your decisions are judged as soon as it is ready.</source>
        <translation>L&apos;entraîneur se prépare&#xa0;: il calcule le meilleur jeu pour chaque feuille de score, ce qui prend quelques secondes. Continuez à jouer en attendant&#xa0;: vos décisions seront jugées dès qu&apos;il sera prêt.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The coach could not work out this moment: %1. It tries again at your next action.</source>
        <translation>L&apos;entraîneur n&apos;a pas pu calculer ce moment&#xa0;: %1. Il réessaiera à votre prochaine action.</translation>
    </message>
</context>
</TS>
