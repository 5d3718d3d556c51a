<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>Category</name>
    <message>
        <location filename="../engine/category.cpp" line="+86"/>
        <source>Ace</source>
        <translation>Eins</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Two</source>
        <translation>Zwei</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Three</source>
        <translation>Drei</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Four</source>
        <translation>Vier</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Five</source>
        <translation>Fünf</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Six</source>
        <translation>Sechs</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>3 of a Kind</source>
        <translation>Dreierpasch</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>4 of a Kind</source>
        <translation>Viererpasch</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Full House</source>
        <translation>Full House</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Small Straight</source>
        <translation>Kleine Straße</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Large Straight</source>
        <translation>Große Straße</translation>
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
        <translation>die Eins</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>the two</source>
        <translation>die Zwei</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the three</source>
        <translation>die Drei</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>the four</source>
        <translation>die Vier</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the five</source>
        <translation>die Fünf</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>the six</source>
        <translation>die Sechs</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the %1 ones</source>
        <translation>die %1 Einsen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>the %1 twos</source>
        <translation>die %1 Zweien</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the %1 threes</source>
        <translation>die %1 Dreien</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>the %1 fours</source>
        <translation>die %1 Vieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the %1 fives</source>
        <translation>die %1 Fünfen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>the %1 sixes</source>
        <translation>die %1 Sechsen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>two</source>
        <translation>zwei</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>three</source>
        <translation>drei</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>four</source>
        <translation>vier</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 and %2</source>
        <extracomment>The last of a list joined to the rest: &quot;1, 2 and 4&quot;, &quot;the six and the two fours&quot;.</extracomment>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Yours: %1, the best.</source>
        <translation>Ihre Wahl: %1, die beste.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Yours: %1, a cost of %2.</source>
        <translation>Ihre Wahl: %1, Kosten %2.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Turn %1, roll %2</source>
        <translation>Runde %1, Wurf %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Turn %1, score</source>
        <translation>Runde %1, Eintragen</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>under 1%</source>
        <translation>unter 1 %</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>over 99%</source>
        <translation>über 99 %</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1%</source>
        <extracomment>A chance in percent: &quot;88%&quot;.</extracomment>
        <translation>%1 %</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>no dice</source>
        <translation>keine Würfel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>die %1</source>
        <translation>Würfel %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>dice %1</source>
        <translation>Würfel %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>roll all five again</source>
        <translation>alle fünf neu würfeln</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>keep all five</source>
        <translation>alle fünf behalten</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>hold %1 (%2)</source>
        <extracomment>%1 the faces kept, %2 the dice that show them: &quot;hold the two fives (dice 1 and 3)&quot;.</extracomment>
        <translation>%1 halten (%2)</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1: %2 leads to %3 on average with best play after it, the most any choice did.</source>
        <translation>%1: %2 führt mit bestem Spiel danach im Schnitt zu %3; keine Wahl führte zu mehr.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1: %2 leads to %3 on average with best play after it; the best, %4, leads to %5: a cost of %6.</source>
        <translation>%1: %2 führt mit bestem Spiel danach im Schnitt zu %3; die beste Wahl, %4, führt zu %5: Kosten %6.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1  (yours)</source>
        <translation>%1  (Ihre Wahl)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>best</source>
        <extracomment>The cost of the best choice, in the list&apos;s column of costs.</extracomment>
        <translation>beste</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1: the game ends with %2 on average if every later decision is the best one. No choice does better.</source>
        <translation>%1: Das Spiel endet im Schnitt mit %2, wenn jede spätere Entscheidung die beste ist. Keine Wahl ist besser.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1: the game ends with %2 on average if every later decision is the best one. That is %3 below the best choice: its cost.</source>
        <translation>%1: Das Spiel endet im Schnitt mit %2, wenn jede spätere Entscheidung die beste ist. Das sind %3 weniger als bei der besten Wahl: ihre Kosten.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Game %1, over.</source>
        <translation>Spiel %1, vorbei.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Game %1, turn %2 of %3: choose a category.</source>
        <translation>Spiel %1, Runde %2 von %3: Kategorie wählen.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Game %1, turn %2 of %3: roll %4 next.</source>
        <translation>Spiel %1, Runde %2 von %3: als Nächstes Wurf %4.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 Bonus Pentazo: every open category takes its joker score.</source>
        <extracomment>%1 is where the game stands: &quot;Game 2, turn 5 of 13: choose a category.&quot;</extracomment>
        <translation>%1 Bonus-Pentazo: Jede offene Kategorie erhält ihren Joker-Wert.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Best: %1: %2 on average.</source>
        <translation>Am besten: %1: im Schnitt %2.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Best: score %1: %2 on average.</source>
        <translation>Am besten: %1 eintragen: im Schnitt %2.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Yours: no category chosen yet.</source>
        <translation>Ihre Wahl: noch keine Kategorie gewählt.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Roll: nothing to decide yet. With best play from here: %1 on average.</source>
        <translation>Würfeln: Noch ist nichts zu entscheiden. Mit bestem Spiel von hier an: im Schnitt %1.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>No decision yet this game.</source>
        <translation>In diesem Spiel noch keine Entscheidung.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>turn %1, roll %2</source>
        <translation>Runde %1, Wurf %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>turn %1, score</source>
        <translation>Runde %1, Eintragen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Last decision (%1): %2, the best.</source>
        <translation>Letzte Entscheidung (%1): %2, die beste.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Last decision (%1): %2, a cost of %3; best was %4.</source>
        <translation>Letzte Entscheidung (%1): %2, Kosten %3; am besten war %4.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Cost this game from turn %2 on: %1 points.</source>
        <translation>Kosten in diesem Spiel ab Runde %2: %1 Punkte.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cost this game: %1 points.</source>
        <translation>Kosten in diesem Spiel: %1 Punkte.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cost this game from turn %3 on: %1 points in all, %2 a decision.</source>
        <translation>Kosten in diesem Spiel ab Runde %3: %1 Punkte insgesamt, %2 je Entscheidung.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cost this game: %1 points in all, %2 a decision.</source>
        <translation>Kosten in diesem Spiel: %1 Punkte insgesamt, %2 je Entscheidung.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>No game has ended yet.</source>
        <translation>Noch ist kein Spiel zu Ende.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Game %1: %2 points.</source>
        <translation>Spiel %1: %2 Punkte.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>From turn %5 on, best play averaged %1; your decisions cost %2 and the dice gave %3: %1 − %2 + %3 = %4.</source>
        <translation>Ab Runde %5 brachte bestes Spiel im Schnitt %1; Ihre Entscheidungen kosteten %2, und die Würfel gaben %3: %1 − %2 + %3 = %4.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>From turn %5 on, best play averaged %1; your decisions cost %2 and the dice took %3: %1 − %2 − %3 = %4.</source>
        <translation>Ab Runde %5 brachte bestes Spiel im Schnitt %1; Ihre Entscheidungen kosteten %2, und die Würfel nahmen %3: %1 − %2 − %3 = %4.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Best play averages %1 from the start; your decisions cost %2 and the dice gave %3: %1 − %2 + %3 = %4.</source>
        <translation>Bestes Spiel bringt vom Start an im Schnitt %1; Ihre Entscheidungen kosteten %2, und die Würfel gaben %3: %1 − %2 + %3 = %4.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Best play averages %1 from the start; your decisions cost %2 and the dice took %3: %1 − %2 − %3 = %4.</source>
        <translation>Bestes Spiel bringt vom Start an im Schnitt %1; Ihre Entscheidungen kosteten %2, und die Würfel nahmen %3: %1 − %2 − %3 = %4.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Cost a decision: %1 on average over %2 decisions; %3 best, %4 close (under 1 point), %5 costly.</source>
        <translation>Kosten je Entscheidung: im Schnitt %1 über %2 Entscheidungen; %3 beste, %4 knappe (unter 1 Punkt), %5 teure.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Every decision was a best one.</source>
        <translation>Jede Entscheidung war eine der besten.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Costliest:</source>
        <extracomment>The heading of the list of the game&apos;s costliest decisions.</extracomment>
        <translation>Am teuersten:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1. %2: %3; best: %4</source>
        <extracomment>A line of the costliest decisions: its rank, the decision, its cost and the best choice.</extracomment>
        <translation>%1. %2: %3; am besten: %4</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>No game has ended yet this session.</source>
        <translation>In dieser Sitzung ist noch kein Spiel zu Ende.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Games finished this session: %1. Average score: %2. Average cost a decision: %3. Average luck a game: %4.
Best game: game %5, %6 points.
</source>
        <translation>Beendete Spiele in dieser Sitzung: %1. Durchschnittliche Punktzahl: %2. Durchschnittliche Kosten je Entscheidung: %3. Durchschnittliches Glück je Spiel: %4.
Bestes Spiel: Spiel %5, %6 Punkte.
</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Game %1: %2 points, cost a decision %3, luck %4.</source>
        <translation>Spiel %1: %2 Punkte, Kosten je Entscheidung %3, Glück %4.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>With best play from here: median final score %1; %2 or more %3, %4 or more %5, %6 or more %7; upper bonus %8.</source>
        <translation>Mit bestem Spiel von hier an: Median der Endsumme %1; %2 oder mehr %3, %4 oder mehr %5, %6 oder mehr %7; Bonus oben %8.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Worked out exactly.</source>
        <translation>Genau berechnet.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>From %1 simulated games: ±%2% a chance, ±%3 the median, 95 times in 100.</source>
        <translation>Aus %1 simulierten Spielen: jeder Anteil auf ±%2 %, der Median auf ±%3 genau, in 95 von 100 Fällen.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Working out the odds from here.</source>
        <translation>Die Aussichten von hier an werden berechnet.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The odds from here could not be worked out: %1</source>
        <translation>Die Aussichten von hier an ließen sich nicht berechnen: %1</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Coach: roll all five again, %1 on average.</source>
        <translation>Trainer: alle fünf neu würfeln, im Schnitt %1.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Coach: keep all five, %1 on average.</source>
        <translation>Trainer: alle fünf behalten, im Schnitt %1.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Coach: hold %1, %2 on average.</source>
        <translation>Trainer: %1 halten, im Schnitt %2.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Coach: score %1, %2 on average.</source>
        <translation>Trainer: %1 eintragen, im Schnitt %2.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Coach: game %1 ended with %2; your decisions cost %3 points and the dice gave %4.</source>
        <translation>Trainer: Spiel %1 endete mit %2; Ihre Entscheidungen kosteten %3 Punkte, und die Würfel gaben %4.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Coach: game %1 ended with %2; your decisions cost %3 points and the dice took %4.</source>
        <translation>Trainer: Spiel %1 endete mit %2; Ihre Entscheidungen kosteten %3 Punkte, und die Würfel nahmen %4.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Coach: %1 on average from here with best play.</source>
        <translation>Trainer: im Schnitt %1 von hier an mit bestem Spiel.</translation>
    </message>
</context>
<context>
    <name>HelpPictures</name>
    <message>
        <location filename="../tools/pentazo_screenshot.cpp" line="+106"/>
        <source>Menus</source>
        <translation>Menüs</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Dice</source>
        <translation>Würfel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hold boxes</source>
        <translation>Halte-Kästchen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Prompt</source>
        <translation>Ansage</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Upper section:
Ace to Six</source>
        <translation>Oberer Teil:
Eins bis Sechs</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Upper Total
and Bonus</source>
        <translation>Summe und
Bonus oben</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Roll/Score button</source>
        <translation>Knopf Würfeln/Eintragen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Score boxes</source>
        <translation>Punktefelder</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lower section:
3 of a Kind to Chance</source>
        <translation>Unterer Teil:
Dreierpasch bis Chance</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Bonus Pentazo</source>
        <translation>Bonus-Pentazo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Game Total</source>
        <translation>Endsumme</translation>
    </message>
</context>
<context>
    <name>History</name>
    <message>
        <location filename="../engine/history_record.h" line="+26"/>
        <source> Game Number</source>
        <translation> Spielnummer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> Ace</source>
        <translation> Eins</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> Two</source>
        <translation> Zwei</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> Three</source>
        <translation> Drei</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> Four</source>
        <translation> Vier</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> Five</source>
        <translation> Fünf</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> Six</source>
        <translation> Sechs</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> Total</source>
        <translation> Summe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> Bonus</source>
        <translation> Bonus</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> 3 of a Kind</source>
        <translation> Dreierpasch</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> 4 of a Kind</source>
        <translation> Viererpasch</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> Full House</source>
        <translation> Full House</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> Small Straight</source>
        <translation> Kleine Straße</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> Large Straight</source>
        <translation> Große Straße</translation>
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
        <translation> Bonus-Pentazo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> Game Total</source>
        <translation> Endsumme</translation>
    </message>
</context>
<context>
    <name>Message</name>
    <message>
        <location filename="../engine/game_engine.h" line="+46"/>
        <source>Are you sure you want to quit this game?</source>
        <translation>Möchten Sie dieses Spiel wirklich abbrechen?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Are you sure you want to exit Pentazo?</source>
        <translation>Möchten Sie Pentazo wirklich beenden?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Congratulations! You got a Bonus Pentazo.</source>
        <translation>Glückwunsch! Sie haben einen Bonus-Pentazo gewürfelt.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You must choose a category!</source>
        <translation>Sie müssen eine Kategorie wählen!</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Game Over! Game Total of %1.</source>
        <extracomment>The end of a game; %1 is the game&apos;s total.</extracomment>
        <translation>Spiel vorbei! Endsumme: %1.</translation>
    </message>
</context>
<context>
    <name>MessageBoxTitle</name>
    <message>
        <location filename="../ui/game/message_boxes.cpp" line="+73"/>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Confirm</source>
        <translation>Bestätigen</translation>
    </message>
</context>
<context>
    <name>Spoken</name>
    <message>
        <location filename="../ui/game/spoken_text.cpp" line="+21"/>
        <source>one</source>
        <translation>eins</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>two</source>
        <translation>zwei</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>three</source>
        <translation>drei</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>four</source>
        <translation>vier</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>five</source>
        <translation>fünf</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>six</source>
        <translation>sechs</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>joker</source>
        <translation>Joker</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Upper total</source>
        <translation>Summe oben</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Upper bonus</source>
        <translation>Bonus oben</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Game total</source>
        <translation>Endsumme</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Bonus Pentazo</source>
        <translation>Bonus-Pentazo</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>%1: %2</source>
        <extracomment>A cell of the score sheet: %1 is its row, %2 its number or the word for an empty cell.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>open</source>
        <translation>offen</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Die %1: %2</source>
        <extracomment>%1 is the die&apos;s number, 1 to 5; %2 what it shows.</extracomment>
        <translation>Würfel %1: %2</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>blank</source>
        <translation>leer</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1, held</source>
        <extracomment>%1 is a die as said aloud (&quot;Die 2: five&quot;).</extracomment>
        <translation>%1, gehalten</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Hold die %1</source>
        <extracomment>The hold box under die %1.</extracomment>
        <translation>Würfel %1 halten</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Hold die %1: %2</source>
        <extracomment>The hold box under die %1, which shows %2.</extracomment>
        <translation>Würfel %1 halten: %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1, not held</source>
        <extracomment>%1 is a die as said aloud (&quot;Die 2: five&quot;).</extracomment>
        <translation>%1, nicht gehalten</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Rolled %1.</source>
        <extracomment>%1 lists the five dice&apos;s points, as &quot;4, 5, 5, 4, 5&quot;.</extracomment>
        <translation>Gewürfelt: %1.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>New game.</source>
        <translation>Neues Spiel.</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <location filename="../ui/game/main_window.ui" line="+1215"/>
        <source>Total </source>
        <translation>Summe </translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Bonus</source>
        <translation>Bonus</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Bonus Pentazo</source>
        <translation>Bonus-Pentazo</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Game Total</source>
        <translation>Endsumme</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>Game</source>
        <translation>Spiel</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+3"/>
        <source>New Game</source>
        <translation>Neues Spiel</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+3"/>
        <source>History</source>
        <translation>Verlauf</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+3"/>
        <source>Coach</source>
        <translation>Trainer</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+3"/>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+3"/>
        <source>Pentazo Help</source>
        <translation>Pentazo-Hilfe</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+3"/>
        <source>About</source>
        <translation>Über Pentazo</translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <location filename="../ui/game/about_box.ui" line="+11"/>
        <source>About</source>
        <translation>Über Pentazo</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Written by Halvorn</source>
        <translation>Geschrieben von Halvorn</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Go to Pentazo home page</source>
        <translation>Zur Pentazo-Homepage</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Home Page</source>
        <translation>Homepage</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Program icon</source>
        <translation>Programmsymbol</translation>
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
        <translation>Würfeln …</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Rolling the dice</source>
        <translation>Die Würfel rollen</translation>
    </message>
</context>
<context>
    <name>TForm4</name>
    <message>
        <location filename="../ui/game/history_window.ui" line="+11"/>
        <source>Pentazo Game History</source>
        <translation>Pentazo – Spielverlauf</translation>
    </message>
</context>
<context>
    <name>TForm5</name>
    <message>
        <location filename="../ui/coach/coach_window.ui" line="+11"/>
        <source>Pentazo Coach</source>
        <translation>Pentazo-Trainer</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Choices, best first</source>
        <translation>Möglichkeiten, die beste zuerst</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Choice</source>
        <translation>Wahl</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Average</source>
        <translation>Schnitt</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+51"/>
        <source>Cost</source>
        <translation>Kosten</translation>
    </message>
    <message>
        <location line="-24"/>
        <source>&amp;This game</source>
        <translation>&amp;Dieses Spiel</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>This game&apos;s decisions</source>
        <translation>Entscheidungen dieses Spiels</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Decision</source>
        <translation>Entscheidung</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Last game</source>
        <translation>&amp;Letztes Spiel</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>This &amp;session</source>
        <translation>Diese &amp;Sitzung</translation>
    </message>
</context>
<context>
    <name>Turn</name>
    <message>
        <location filename="../engine/game_engine.cpp" line="+14"/>
        <source>Roll #2 of 3</source>
        <translation>Wurf 2 von 3</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Roll #3 of 3</source>
        <translation>Wurf 3 von 3</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Select Category</source>
        <translation>Kategorie wählen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Roll #1 of 3</source>
        <translation>Wurf 1 von 3</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Roll</source>
        <translation>Würfeln</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Score</source>
        <translation>Eintragen</translation>
    </message>
</context>
<context>
    <name>ZeroPrompt</name>
    <message>
        <location filename="../engine/category.cpp" line="-26"/>
        <source>Aces</source>
        <translation>keine Einsen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Twos</source>
        <translation>keine Zweien</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Threes</source>
        <translation>keine Dreien</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Fours</source>
        <translation>keine Vieren</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Fives</source>
        <translation>keine Fünfen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sixes</source>
        <translation>keine Sechsen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>3 of a Kinds</source>
        <translation>keinen Dreierpasch</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>4 of a Kinds</source>
        <translation>keinen Viererpasch</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Full Houses</source>
        <translation>kein Full House</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Small Straights</source>
        <translation>keine kleine Straße</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Large Straights</source>
        <translation>keine große Straße</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Pentazos</source>
        <translation>keinen Pentazo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Chances</source>
        <translation>keine Chance</translation>
    </message>
    <message>
        <location filename="../engine/category.h" line="+81"/>
        <source>Sorry! There are no %1. Would you like to give this category a 0?</source>
        <extracomment>Asked when the dice do not fit the chosen category. %1 is what the dice have none of: one of the plurals in this group.</extracomment>
        <translation>Leider %1. Möchten Sie dieser Kategorie eine 0 geben?</translation>
    </message>
</context>
<context>
    <name>pentazo::HelpWindow</name>
    <message>
        <location filename="../ui/desktop/help_viewer.cpp" line="+88"/>
        <location line="+8"/>
        <source>Pentazo Help</source>
        <translation>Pentazo-Hilfe</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>&amp;Find:</source>
        <translation>&amp;Suchen:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Find in the page</source>
        <translation>Auf der Seite suchen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Next</source>
        <translation>&amp;Nächster</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Previous</source>
        <translation>&amp;Vorheriger</translation>
    </message>
    <message>
        <location line="+110"/>
        <source>Not found in the page</source>
        <translation>Nicht auf der Seite gefunden</translation>
    </message>
</context>
<context>
    <name>pentazo::TForm1</name>
    <message numerus="yes">
        <location filename="../ui/game/main_window.cpp" line="+244"/>
        <source>Scores %n</source>
        <comment>what the dice on the table would score in this category</comment>
        <translation>
            <numerusform>Ergibt %n Punkt</numerusform>
            <numerusform>Ergibt %n Punkte</numerusform>
        </translation>
    </message>
    <message>
        <location line="+31"/>
        <source>There was a problem opening Pentazo Help! The file may be missing.</source>
        <translation>Die Pentazo-Hilfe konnte nicht geöffnet werden! Möglicherweise fehlt die Datei.</translation>
    </message>
</context>
<context>
    <name>pentazo::TForm4</name>
    <message>
        <location filename="../ui/game/history_window.cpp" line="+53"/>
        <source>Game history</source>
        <translation>Spielverlauf</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Game %1</source>
        <translation>Spiel %1</translation>
    </message>
</context>
<context>
    <name>pentazo::TForm5</name>
    <message>
        <location filename="../ui/coach/coach_window.cpp" line="+240"/>
        <source>Average: the final score on average if every later decision is the best. Cost: how far below the best. &lt;a href=&quot;#%1&quot;&gt;What the figures mean (F1)&lt;/a&gt;</source>
        <translation>Schnitt: die Endsumme im Durchschnitt, wenn jede spätere Entscheidung die beste ist. Kosten: wie weit unter der besten Wahl. &lt;a href=&quot;#%1&quot;&gt;Was die Zahlen bedeuten (F1)&lt;/a&gt;</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Average: the final score on average if every later decision is the best. Cost: how far below the best. F1 opens the help on the coach.</source>
        <translation>Schnitt: die Endsumme im Durchschnitt, wenn jede spätere Entscheidung die beste ist. Kosten: wie weit unter der besten Wahl. F1 öffnet die Hilfe zum Trainer.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>What you can do now: the dice to hold before a roll, or the category to score.</source>
        <translation>Was Sie jetzt tun können: die Würfel, die Sie vor einem Wurf halten, oder die Kategorie, die Sie eintragen.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The final score the game ends with on average after this choice, if every later decision is the best one.</source>
        <translation>Die Endsumme, mit der das Spiel nach dieser Wahl im Schnitt endet, wenn jede spätere Entscheidung die beste ist.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>How far this choice&apos;s average falls below the best choice&apos;s: what it costs on average.</source>
        <translation>Wie weit der Schnitt dieser Wahl unter dem der besten Wahl liegt: was sie im Schnitt kostet.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Each hold you rolled with and each category you scored in this game.</source>
        <translation>Jedes Halten, mit dem Sie gewürfelt haben, und jede Kategorie, die Sie in diesem Spiel eingetragen haben.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>What the decision cost: how far its average fell below the best choice&apos;s.</source>
        <translation>Was die Entscheidung kostete: wie weit ihr Schnitt unter dem der besten Wahl lag.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>How the game ends if every decision from here is the best one: half the games end at the median or above, half at it or below.</source>
        <translation>Wie das Spiel endet, wenn jede Entscheidung von hier an die beste ist: Die Hälfte der Spiele endet beim Median oder darüber, die andere Hälfte bei ihm oder darunter.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The costs of this game&apos;s decisions added up, and their mean over the decisions that had a choice.</source>
        <translation>Die Kosten der Entscheidungen dieses Spiels zusammengezählt, und ihr Mittel über die Entscheidungen, bei denen es eine Wahl gab.</translation>
    </message>
    <message>
        <location line="+116"/>
        <source>There was a problem opening Pentazo Help! The file may be missing.</source>
        <translation>Die Pentazo-Hilfe konnte nicht geöffnet werden! Möglicherweise fehlt die Datei.</translation>
    </message>
    <message>
        <location line="+89"/>
        <source>The coach could not get ready: %1</source>
        <translation>Der Trainer konnte sich nicht bereit machen: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The coach&apos;s table file could not be used (%1). The coach is getting ready: it is working out the best play for every score sheet, which takes a few seconds. Play on meanwhile: your decisions are judged as soon as it is ready.</source>
        <translation>Die Tabellendatei des Trainers ließ sich nicht verwenden (%1). Der Trainer macht sich bereit: Er berechnet das beste Spiel für jeden Spielzettel, was einige Sekunden dauert. Spielen Sie inzwischen weiter: Ihre Entscheidungen werden bewertet, sobald er bereit ist.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The coach is getting ready: it is working out the best play for every score sheet, which takes a few seconds. Play on meanwhile: your decisions are judged as soon as it is ready.</source>
        <translation>Der Trainer macht sich bereit: Er berechnet das beste Spiel für jeden Spielzettel, was einige Sekunden dauert. Spielen Sie inzwischen weiter: Ihre Entscheidungen werden bewertet, sobald er bereit ist.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The coach could not work out this moment: %1. It tries again at your next action.</source>
        <translation>Der Trainer konnte diesen Moment nicht berechnen: %1. Er versucht es bei Ihrer nächsten Aktion erneut.</translation>
    </message>
</context>
</TS>
